#pragma once
// A multi-bar chart whose values of one sample are nested bars from the
// baseline (each later value narrower, drawn in front) in one colour per
// sample. Horizontal orientation stacks the values.

#include <QColor>
#include <QList>
#include <QMap>
#include <qwt_column_symbol.h>
#include <qwt_plot_abstract_barchart.h>
#include <qwt_series_data.h>
#include <qwt_series_store.h>
#include <qwt_text.h>

class QwtPlot;
class QwtScaleDraw;
class PQPlotMultiBarChart : public QwtPlotAbstractBarChart, public QwtSeriesStore<QwtSetSample>
{
public:
    explicit PQPlotMultiBarChart(const QString &title = QString());
    explicit PQPlotMultiBarChart(const QwtText &title);
    ~PQPlotMultiBarChart() override;

    // The bar plot set up on `plot` (titled, a new grid, `xScaleDraw` on the
    // bottom axis) with a new chart of the summary's spacing attached.
    static PQPlotMultiBarChart *attachSummaryChart(QwtPlot *plot, const QwtText &title,
                                                   QwtScaleDraw *xScaleDraw);

    int rtti() const override { return QwtPlotItem::Rtti_PlotMultiBarChart; }

    void setBarTitles(const QList<QwtText> &titles);
    QList<QwtText> barTitles() const { return m_barTitles; }
    void setSampleColors(const QList<QColor> &colors);
    QList<QColor> sampleColors() const { return m_sampleColors; }

    void setSamples(const QVector<QVector<double>> &samples);
    void setSamples(const QVector<QwtSetSample> &samples);
    void setSamples(QwtSeriesData<QwtSetSample> *data);

    void setSymbol(int valueIndex, QwtColumnSymbol *symbol);
    const QwtColumnSymbol *symbol(int valueIndex) const;
    void resetSymbolMap();

    QRectF boundingRect() const override;
    QList<QwtLegendData> legendData() const override;
    QwtGraphic legendIcon(int index, const QSizeF &size) const override;
    void drawSeries(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                    const QRectF &canvasRect, int from, int to) const override;

    struct Bar
    {
        int valueIndex;
        QwtColumnRect rect;
    };
    // The bars of one sample of width `width`, in the order they are drawn
    // (a zero value gives none).
    QList<Bar> bars(const QwtScaleMap &xMap, const QwtScaleMap &yMap, double width,
                    const QwtSetSample &sample) const;

protected:
    virtual QwtColumnSymbol *specialSymbol(int sampleIndex, int valueIndex) const;
    virtual void drawSample(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                            const QRectF &canvasRect, const QwtInterval &boundingInterval, int index,
                            const QwtSetSample &sample) const;
    virtual void drawBar(QPainter *painter, int sampleIndex, int valueIndex, const QwtColumnRect &rect) const;

private:
    QList<Bar> stackedBars(const QwtScaleMap &xMap, const QwtScaleMap &yMap, double width,
                           const QwtSetSample &sample) const;

    QList<QwtText> m_barTitles;
    QList<QColor> m_sampleColors;
    QMap<int, QwtColumnSymbol *> m_symbols;
};
