#pragma once
// The trend chart of a spectrum family (harmonics, interharmonics): one
// TrendChart row per quantity and statistic, one curve per phase of the one
// order chosen in the options, each plot with a nine-row read-out table of
// the picked record. Draw all data goes page by page and keeps only the
// drawn values. The family gives a table of its plots and reads a value by
// plot, phase and order.

#include "views/common/harmotabledelegate.h"
#include "views/common/listtablemodel.h"
#include "views/common/recordtime.h"
#include "views/common/recordviews.h"
#include "views/common/spectrumbars.h"
#include "views/common/spectrumoptionsdialog.h"
#include "views/common/trendchart.h"
#include "views/common/wiringfamily.h"

#include <QCoreApplication>
#include <cstring>

struct SpectrumTrendShape
{
    const char *context;
    const SpectrumPlotRow *rows;
    int rowCount;
    const char *titleUnits[3][2]; // by quantity: when the voltage ratio is 1, and when not
    const char *tableLabels[3][9];
    QSize size;
    TrendChartStyle style;
};

// The look of a spectrum trend chart's form: 202 x 272 labelled read-out
// tables, plots without a height limit, `widget` at most `widgetMaxHeight`
// high in contents of `contents`.
inline TrendChartStyle spectrumTrendStyle(int widgetMaxHeight, const QRect &contents)
{
    TrendChartStyle s;
    s.labelledTables = true;
    s.tableSize = QSize(202, 272);
    s.plotMaxHeight = 0;
    s.widgetMaxHeight = widgetMaxHeight;
    s.contentsGeometry = contents;
    s.viewGrid = "gridLayout_2";
    s.contentsName = "scrollAreaWidgetContents";
    s.contentsGrid = "gridLayout";
    return s;
}

template <class R> class SpectrumTrendView : public RecordTrendView<R>
{
    using Base = RecordTrendView<R>;

protected:
    SpectrumTrendView(QWidget *parent, const QString &openingText, typename Base::Reader reader,
                      const SpectrumTrendShape &shape, bool fromTask = false, int taskPart = 0)
        : Base(parent, openingText, reader, recordKindInfo(R::kind).perPage, fromTask, taskPart), shape(shape)
    {
    }
    ~SpectrumTrendView() override { delete delegate; }

    void setupForm()
    {
        if (this->objectName().isEmpty())
            this->setObjectName(shape.context);
        this->resize(shape.size);
        QVector<TrendPlotRow> rows;
        for (int i = 0; i < shape.rowCount; ++i) {
            const SpectrumPlotRow &r = shape.rows[i];
            static const int kPhaseColours[4] = {Qt::yellow, Qt::green, Qt::red, Qt::white};
            TrendPlotRow row{r.plotName, r.tableName, r.title, title(r, true), Qt::white, title(r, false)};
            row.curveColours = QVector<int>(kPhaseColours, kPhaseColours + r.phases);
            for (const char *label : shape.tableLabels[r.quantity])
                row.readOutLabels << QLatin1String(label);
            rows.append(row);
        }
        this->buildChart(rows, shape.context, shape.style);
        this->setWindowTitle(QStringLiteral("Form"));
    }

    // After the form: the options in trend mode, the settings, page 0 of
    // `file` (view code 1) drawn, its first record in every read-out.
    void openTrends(QWidget *parent, SpectrumOptionsDialog *dialog, const FILE_INFO &file)
    {
        options = dialog;
        options->setTrendMode(true);
        this->attachOptions(options);
        orderChanged(options->currentH1Index());
        delegate = new ItemDelegateForHarmoTable2;
        this->m_chart->setDelegate(delegate);
        this->sharePageReads();
        this->drawAllByPages(recordKindInfo(R::kind).readAllCap);
        this->openRecords(file, 1);
        this->m_chart->setVoltageUnit(this->isUnityVoltageRatio());
        this->loadPage();
        this->connectToMainWindow(parent);
    }

    // Calls the family's curve builder (buildCurvesWiringN).
    virtual void buildFamilyCurves() = 0;
    // Where a record's body holds the float of order `order` (0..50,
    // kSpectrumThd) of phase `phase` on plot `plot`.
    virtual int curveOffset(const WiringFamilyLayout &f, int plot, int phase, int order) const = 0;
    // Read-out rows 1-4 and 5-8 of a phase.
    virtual void readOutValues(const R &r, const WiringFamilyLayout &f, int plot, int phase, int order,
                               double *row1, double *row5) const = 0;
    virtual double frequency(const R &r, const WiringFamilyLayout &f, int stat) const = 0;
    // The read-outs now show order `order` (labels of a family that names it).
    virtual void orderChanged(int order) { readOutOrder = order; }

    // A close of the options dialog: the page drawn again with its choice.
    void redrawForOptions()
    {
        orderChanged(options->currentH1Index());
        this->loadPage();
    }

    // The page's curves: none without a statistic (the plots keep what they
    // show) or without a wiring family.
    void buildCurves() override
    {
        if (!options->options().anyStat())
            return;
        buildFamilyCurves();
    }
    // What every builder does: the page's records on the curves.
    void buildCurvesOf(int familyIndex)
    {
        Q_UNUSED(familyIndex)
        this->sampleCurves();
    }

    // The values of the order chosen now, each curve's float read at its
    // one offset in every record.
    typename Base::PageSampler pageSampler() override
    {
        const WiringFamilyLayout *family = familyLayoutOf(this->wiringCode());
        curveOrder = options->currentH1Index();
        const int order = curveOrder;
        return [this, family, order](const QVector<R> &page, TrendSamples &into) {
            if (!family)
                return;
            for (const R &r : page)
                into.addTime(recordTimeX(r.time));
            for (int i = 0, c = 0; i < shape.rowCount; ++i) {
                for (int p = 0; p < shape.rows[i].phases; ++p, ++c) {
                    if (!familyHasPhase(*family, p))
                        continue;
                    const int at = curveOffset(*family, i, p, order);
                    QVector<double> &v = into.curve(c);
                    const int from = v.size();
                    v.resize(from + page.size());
                    double *out = v.data() + from;
                    for (const R &r : page) {
                        float value;
                        std::memcpy(&value, r.body + at, sizeof value);
                        *out++ = value;
                    }
                }
            }
        };
    }

    void showSamples() override
    {
        const WiringFamilyLayout *family = familyLayoutOf(this->wiringCode());
        if (!family)
            return;
        const SpectrumOptions o = options->options();
        TrendChart *chart = this->m_chart;
        for (int i = 0, c = 0; i < shape.rowCount; ++i) {
            const SpectrumPlotRow &row = shape.rows[i];
            chart->setRowVisible(i, o.quantity[row.quantity] && o.stat[row.stat]);
            for (int p = 0; p < row.phases; ++p, ++c) {
                // A phase whose box is off keeps its last samples, hidden.
                if (familyHasPhase(*family, p) && o.phase[p])
                    chart->setCurve(i, p, this->samples.times, this->samples.curveAt(c), true);
                else
                    chart->setCurveVisible(i, p, false);
            }
            if (!this->samples.times.isEmpty())
                chart->divideTimeAxis(i, this->samples.times);
        }
    }

    void writeReadOut(int plot, int point) override
    {
        const R *r = this->recordAt(point);
        const WiringFamilyLayout *family = familyLayoutOf(this->wiringCode());
        if (!r || !family)
            return;
        static const QString kAbsent = QStringLiteral("------");
        auto number = [](double v) { return valueText(v); };
        QStringList rows1, rows5;
        for (int p = 0; p < 4; ++p) {
            if (!familyHasPhase(*family, p)) {
                rows1 << kAbsent;
                rows5 << kAbsent;
                continue;
            }
            double a = 0, b = 0;
            readOutValues(*r, *family, plot, p, readOutOrder, &a, &b);
            rows1 << number(a);
            rows5 << number(b);
        }
        this->m_chart->setReadOut(plot, QStringList{number(frequency(*r, *family, shape.rows[plot].stat))} +
                                            rows1 + rows5);
    }

    const SpectrumTrendShape &shape;
    SpectrumOptionsDialog *options = nullptr;
    int readOutOrder = 0; // the order the read-outs show

private:
    QString title(const SpectrumPlotRow &r, bool unity) const
    {
        const char *unit = shape.titleUnits[r.quantity][unity ? 0 : 1];
        return QCoreApplication::translate(shape.context, r.title) +
               (unit ? QLatin1String(unit) : QLatin1String());
    }

    ItemDelegateForHarmoTable2 *delegate = nullptr;
    int curveOrder = 0;
};
