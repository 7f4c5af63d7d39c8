#pragma once
// What the two event lists share: the table of event and limit rows with its
// delegate, and beside it the plot area: the RMS trend of a double-clicked
// event's block (voltages, currents) and one page of ten of its waveform
// records (voltages, currents), with coupled pickers. The page operations
// move through the waveform of the drawn event, not through the table.
//
// A list names the source of each row (an entry of the store, a record of a
// measurement's event part) by a number; the subclass reads its event block
// and says where its waveforms lie.

#include "framework/plot/plottools.h"
#include "views/common/measurementview.h"
#include "views/common/trendchart.h"
#include "views/events/eventrecords.h"
#include "views/events/eventrows.h"
#include "views/events/eventwaveform.h"

#include <QVector>

class CanvasPicker;
class EventItemDelegate;
class MyStandardItemModel;
class QModelIndex;
class QScrollArea;
class QTableView;
class QwtPlot;
class QwtPlotCurve;

class EventListView : public MeasurementView
{
    Q_OBJECT
public:
    ~EventListView() override;

    void setMouseArrowMode() override;
    void setHandPointMode() override;
    void setZoomMode() override;
    void setNarrowMode() override;
    void setLocalZoomMode() override;
    void setRegionalNarrowMode() override;
    bool firstPage() override;
    void pageUp() override;
    void pageDown() override;
    bool lastPage() override;
    bool addToPicReport() override;

    enum PlotIndex { PlotURms, PlotIRms, PlotUWave, PlotIWave, PlotCount };
    QStandardItemModel *tableModel() const;
    QTableView *table() const { return m_table; }
    QScrollArea *plotArea() const { return m_scrollArea; }
    QwtPlot *plot(PlotIndex p) const { return m_plots[p]; }
    CanvasPicker *picker(PlotIndex p) const { return m_pickers[p]; }
    const PlotTools &plotTools(PlotIndex p) const { return m_tools[p]; }
    // The curve of a channel slot in the RMS plots or the waveform plots.
    QwtPlotCurve *rmsCurve(WaveChannel c) const { return m_curves[c]; }
    QwtPlotCurve *waveCurve(WaveChannel c) const { return m_curves[WaveChannelCount + c]; }
    WaveDisplayOptionsDialog *optionsDialog() const { return m_options; }
    int currentRow() const { return m_currentRow; }
    int currentPage() const { return page; }
    int waveformRecordCount() const { return m_waveformRecords; }

private slots:
    void slotRowDoubleClicked(int row);
    void on_tableView_doubleClicked(const QModelIndex &index);
    void slot_displayOptionChange();
    void selectedPoint_slot_trend(int point);
    void selectedPoint_slot_wave(int point);

protected:
    EventListView(QWidget *parent, const QString &openingText);

    struct Form
    {
        QTableView *table;
        QScrollArea *scrollArea;
        QwtPlot *plots[PlotCount];
    };
    // Takes the form's widgets (after setupUi): hides the plot area, gives the
    // table its model, headers (translated in `context`) and delegate, and
    // makes the options dialog.
    void takeForm(const Form &form, const char *context);
    // The plots, pickers and curves; the voltage axis title follows the
    // voltage ratio of the view's settings.
    void initPlots();
    void setVoltageTitle(bool unityRatio);
    // The closing signal, the header's double click, the dialog and the
    // pickers; then row 0 is drawn.
    void finishView(QWidget *mainWindow);

    void setRows(const QVector<EventRow> &rows);
    void optionsChanged() override { slot_displayOptionChange(); }

    // The event block of a source; false when it cannot be read.
    virtual bool readEventBlock(int source, EventBlock &block) = 0;
    // Full path of the file of a source's waveforms (empty: none).
    virtual QString waveformPath(int source) const = 0;
    // The wiring code that lays out a source's waveforms.
    virtual int wiringCodeOf(int source) const
    {
        Q_UNUSED(source)
        return wiringCode();
    }
    // Called before a source is drawn.
    virtual void sourceDrawn(int source) { Q_UNUSED(source) }

    // The steps of drawing a source.
    void clearPlotData();
    // False when the block draws nothing: it cannot be read, or its first
    // event has no valid time.
    bool plotRmsTrend(int source);
    void initPlotTools();
    void loadWaveformWiring2(int source);
    void loadWaveformWiring4(int source);
    void loadWaveformWiring8(int source);
    void loadWaveformWiring7(int source);
    void loadWaveformWiring9(int source);

private:
    // Source and sub-file of a row from its hidden index text; false when the
    // row has none.
    bool rowSource(int row, int *source, int *subFile) const;
    void drawRow(int row);
    // Reads waveform page p of a source into the samples and the page
    // counters; the records read.
    int readWaveformPage(int source, int p);
    void loadWaveform(const EventWaveformLayout &layout, int source);
    void showWaveform(const EventWaveformLayout *layout);
    // Empties the waveform curves.
    void showNoWaveform();
    void applyMouseMode();

    QTableView *m_table = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QwtPlot *m_plots[PlotCount] = {};
    MyStandardItemModel *m_model = nullptr;
    EventItemDelegate *m_delegate = nullptr;
    WaveDisplayOptionsDialog *m_options = nullptr;
    QwtPlotCurve *m_curves[2 * WaveChannelCount] = {};
    CanvasPicker *m_pickers[PlotCount] = {};
    PlotTools m_tools[PlotCount];
    MouseMode m_mouseMode = MouseMode::Arrow;

    EventBlock m_block{};
    QVector<double> m_rmsX, m_rms[WaveChannelCount];
    QVector<double> m_waveX, m_wave[WaveChannelCount];
    double m_t0 = 0;
    int m_currentRow = 0;
    int m_waveformRecords = 0;
    QString m_shownWaveform; // the file whose waveform the curves show
};
