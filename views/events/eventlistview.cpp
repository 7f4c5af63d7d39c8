/*
 * Shows event rows in a table and, for a chosen row, the RMS trend and waveform of its event. A
 * derived class calls takeForm, initPlots, setRows and finishView in that order and supplies the
 * data through readEventBlock, waveformPath, wiringCodeOf and sourceDrawn. Drawing goes through
 * drawRow, which finds the row's source in the index column, plots the trend and then loads one
 * waveform page. Double clicks, option changes and page steps all end there. m_t0, set by the
 * trend, is also the time base of the waveform, so the trend has to come first.
 */
#include "views/events/eventlistview.h"

#include "files/filetable.h"
#include "framework/plot/canvaspicker.h"
#include "framework/plot/plotlook.h"
#include "views/common/listpage.h"
#include "views/common/recordtime.h"
#include "views/events/eventitemdelegate.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollArea>
#include <QTableView>
#include <algorithm>
#include <array>
#include <cstring>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>

namespace {

// QT_TRANSLATE_NOOP only marks the texts for translation; takeForm translates them when it sets
// the headers.
const char *const kHeaders[EventColumns] = {
    QT_TRANSLATE_NOOP("EventList", "事件发生时间"), QT_TRANSLATE_NOOP("EventList", "类型"),
    QT_TRANSLATE_NOOP("EventList", "程度"), QT_TRANSLATE_NOOP("EventList", "持续时间"), "index"};
constexpr int kColumnWidths[4] = {118, 90, 90, 90};
// Curve colours of each plot in channel order A, B, C, N (Qt colour numbers:
// yellow, green, red, and anything else for white).
constexpr int kCurveColours[4] = {12, 8, 7, 0};

// The first event's time as the x value of trend point 0 (ms since the epoch).
double timeBase(const EventBlock &b)
{
    // Needs a valid time in event 0, which plotRmsTrend checks before calling.
    return double(recordDateTime(b.events[0].eventTime).toMSecsSinceEpoch());
}

} // namespace

EventListView::EventListView(QWidget *parent, const QString &openingText)
    : MeasurementView(parent, openingText)
{
}

EventListView::~EventListView()
{
    // Both were created without a parent, and a table view does not own its model or delegate, so
    // they are deleted here.
    delete m_model;
    delete m_delegate;
}

QStandardItemModel *EventListView::tableModel() const
{
    return m_model;
}

// Must run before the other methods, as it sets the table, plots, model and options they use.
void EventListView::takeForm(const Form &form, const char *context)
{
    m_table = form.table;
    m_scrollArea = form.scrollArea;
    std::copy(std::begin(form.plots), std::end(form.plots), m_plots);
    m_scrollArea->hide(); // until a row with waveforms is drawn

    m_delegate = new EventItemDelegate(nullptr);
    m_model = new MyStandardItemModel(nullptr);
    m_model->setColumnCount(EventColumns);
    for (int c = 0; c < EventColumns; ++c) {
        const QString text = c == EventIndexColumn ? QString::fromLatin1(kHeaders[c])
                                                   : QCoreApplication::translate(context, kHeaders[c]);
        // QStandardItem keeps edit and display text as one, so the edit role sets the visible
        // header.
        m_model->setHeaderData(c, Qt::Horizontal, text, Qt::EditRole);
    }
    m_table->setModel(m_model);
    m_table->setItemDelegate(m_delegate);
    for (int c = 0; c < 4; ++c)
        m_table->setColumnWidth(c, kColumnWidths[c]);

    m_options = new WaveDisplayOptionsDialog(this);
    attachOptions(m_options);
}

// Expects the settings to be read already, since the unit in the first title follows the voltage
// ratio. setVoltageTitle changes it later for each drawn entry.
void EventListView::initPlots()
{
    initPlot(m_plots[PlotURms], QwtText(isUnityVoltageRatio() ? "V rms(V)" : "V rms(KV)"), true);
    initPlot(m_plots[PlotIRms], QwtText("A rms(A)"), true);
    initPlot(m_plots[PlotUWave], QwtText("V wave"), false);
    initPlot(m_plots[PlotIWave], QwtText("A wave"), false);
    for (int p = 0; p < PlotCount; ++p)
        m_pickers[p] = new CanvasPicker(m_plots[p]);
    // Curve 4 * p + k is channel k of plot p: channel 3 of plot 2 is curve 11.
    for (int p = 0; p < PlotCount; ++p)
        for (int k = 0; k < 4; ++k)
            createCurve(m_plots[p], m_curves[4 * p + k], kCurveColours[k]);
}

void EventListView::setVoltageTitle(bool unityRatio)
{
    m_plots[PlotURms]->setAxisTitle(QwtPlot::yLeft, QwtText(unityRatio ? "V rms(V)" : "V rms(KV)"));
}

void EventListView::finishView(QWidget *mainWindow)
{
    connect(m_table->verticalHeader(), &QHeaderView::sectionDoubleClicked, this,
            &EventListView::slotRowDoubleClicked);
    connectToMainWindow(mainWindow, false);
    // Trend and waveform pickers get separate slots because their point numbers mean different
    // things: seconds in the trend, samples in the waveform.
    for (PlotIndex p : {PlotURms, PlotIRms})
        connect(m_pickers[p], &CanvasPicker::selectedPoint_signals, this,
                &EventListView::selectedPoint_slot_trend);
    for (PlotIndex p : {PlotUWave, PlotIWave})
        connect(m_pickers[p], &CanvasPicker::selectedPoint_signals, this,
                &EventListView::selectedPoint_slot_wave);
    // Draws the first row on opening. In an empty table rowSource finds no item, and nothing is
    // drawn.
    slotRowDoubleClicked(0);
}

void EventListView::setRows(const QVector<EventRow> &rows)
{
    // Has to be taken before the model is refilled, which would otherwise lose the state that
    // restore puts back.
    const ListPageState kept(m_table);
    setEventRows(m_model, rows);
    kept.restore();
}

// ---- drawing ---------------------------------------------------------------

void EventListView::on_tableView_doubleClicked(const QModelIndex &index)
{
    // The method's name has the on_object_signal form by which Qt connects slots to a form's
    // widgets, so renaming it can cut the connection.
    slotRowDoubleClicked(index.row());
}

void EventListView::slot_displayOptionChange()
{
    slotRowDoubleClicked(m_currentRow);
}

void EventListView::slotRowDoubleClicked(int row)
{
    drawRow(row);
}

// Splits the hidden text "source;subFile": "3;1" gives source 3 and sub-file 1. On false the
// outputs are not set and must not be read.
bool EventListView::rowSource(int row, int *source, int *subFile) const
{
    const QStandardItem *item = row >= 0 ? m_model->item(row, EventIndexColumn) : nullptr;
    if (!item)
        return false;
    const QStringList parts = item->data(kIndexRole).toString().split(QLatin1Char(';'));
    if (parts.size() < 2)
        return false;
    *source = parts[0].toInt();
    *subFile = parts[1].toInt();
    return true;
}

void EventListView::drawRow(int row)
{
    clearPlotData();
    // Reset before the early returns, so that pageDown does nothing while no waveform is loaded.
    m_waveformRecords = 0;
    int source, subFile;
    if (!rowSource(row, &source, &subFile))
        return;
    if (subFile != SubFileEvents) {
        // A row without waveforms hides the plots (their curves as they were).
        m_scrollArea->hide();
        m_currentRow = 0;
        return;
    }
    m_scrollArea->show();
    // Before the plotting, so that the caption and the voltage unit already belong to this entry.
    sourceDrawn(source);
    if (!plotRmsTrend(source)) {
        showNoWaveform(); // its times are none the file holds
        initPlotTools();
        m_currentRow = row;
        return;
    }
    // Indexed by eventWaveformLayoutIndex, so the order must be that of kEventWaveformLayouts. A
    // negative index means the wiring has no layout, and the waveform is emptied.
    static constexpr std::array<void (EventListView::*)(int), 5> loaders = {
        &EventListView::loadWaveformWiring2, &EventListView::loadWaveformWiring4,
        &EventListView::loadWaveformWiring8, &EventListView::loadWaveformWiring7,
        &EventListView::loadWaveformWiring9};
    const int layout = eventWaveformLayoutIndex(wiringCodeOf(source));
    if (layout >= 0)
        (this->*loaders[std::size_t(layout)])(source);
    else
        showNoWaveform();
    // Comes after the curves and axes are set, so that new tools start on a drawn plot.
    initPlotTools();
    m_currentRow = row;
}

// The loading methods append, so points of the last event would run on into the next one without
// this.
void EventListView::clearPlotData()
{
    m_rmsX.clear();
    m_waveX.clear();
    for (int c = 0; c < WaveChannelCount; ++c) {
        m_rms[c].clear();
        m_wave[c].clear();
    }
}

// Returns whether the source has a usable block. Without one the trend is emptied, and drawRow
// loads no waveform.
bool EventListView::plotRmsTrend(int source)
{
    // A block that cannot be read draws nothing rather than the block before
    // it; nor does one whose first event, the time of its trend's and
    // waveform's first point, has no valid time.
    const bool read = readEventBlock(source, m_block) && m_block.events[0].eventTime.isValid();
    // Replaced by an empty block, so that m_block does not keep a half-read or earlier event.
    if (!read)
        m_block = EventBlock{};
    m_t0 = read ? timeBase(m_block) : 0.0;
    const int n = read ? trendPointsOf(m_block) : 0;
    m_rmsX.reserve(n);
    for (int i = 0; i < n; ++i) {
        // The trend has one point per second on an axis in milliseconds: point 3 lies at m_t0 +
        // 3000.
        m_rmsX.append(m_t0 + 1000.0 * i);
        for (int c = 0; c < WaveChannelCount; ++c)
            m_rms[c].append(double(m_block.rmsTrend[c][i]));
    }
    for (int c = 0; c < WaveChannelCount; ++c) {
        QwtPlotCurve *curve = rmsCurve(WaveChannel(c));
        const bool shown = m_options->isChecked(WaveChannel(c));
        // A hidden curve is not refilled. Ticking its channel runs the whole drawing again, which
        // fills it.
        if (shown)
            setCurveSamples(curve, m_rmsX, m_rms[c]);
        curve->setVisible(shown);
    }
    for (PlotIndex p : {PlotURms, PlotIRms}) {
        if (m_rmsX.isEmpty())
            m_plots[p]->replot(); // no points: the axis stays as it was
        else
            setTimeAxisDivision(m_plots[p], m_rmsX);
    }
    return read;
}

// The five loaders differ only in the layout they pass: families 2, 4, 8, 7 and 9 take indexes 0
// to 4.
void EventListView::loadWaveformWiring2(int source)
{
    loadWaveform(kEventWaveformLayouts[0], source);
}
void EventListView::loadWaveformWiring4(int source)
{
    loadWaveform(kEventWaveformLayouts[1], source);
}
void EventListView::loadWaveformWiring8(int source)
{
    loadWaveform(kEventWaveformLayouts[2], source);
}
void EventListView::loadWaveformWiring7(int source)
{
    loadWaveform(kEventWaveformLayouts[3], source);
}
void EventListView::loadWaveformWiring9(int source)
{
    loadWaveform(kEventWaveformLayouts[4], source);
}

// Appends page `p` of the waveform file to m_waveX and m_wave and returns the number of records, 0
// for a failure as well as for an empty page. The arrays must have been cleared before.
int EventListView::readWaveformPage(int source, int p)
{
    const EventWaveformLayout *layout = eventWaveformLayoutOf(wiringCodeOf(source));
    const QString path = waveformPath(source);
    if (!layout || path.isEmpty() || p < 0)
        return 0;
    const uint32_t size = layout->recordSize();
    // Left uninitialised because only the `n` records actually read are looked at below.
    QByteArray records(int(size) * kEventWaveformRecordsPerPage, Qt::Uninitialized);
    // A value no file size reaches, so an unchanged total means the file was not found, while 0 is
    // a real, empty file. Only a found file updates the sizes that lastPage uses.
    constexpr uint64_t kUnread = UINT64_MAX;
    uint64_t total = kUnread, bytes = kUnread;
    const int n =
        readRecordPageFromPath(path, records.data(), p, kEventWaveformRecordsPerPage, size, total, bytes);
    if (total != kUnread) { // the file was found
        fileBytes = total;
        pageBytes = bytes;
        setPageSize(kEventWaveformRecordsPerPage, size);
    }
    if (n <= 0)
        return 0;
    m_waveX.reserve(n * kEventWaveformSamples);
    for (int c = 0; c < layout->channelCount; ++c)
        m_wave[layout->channels[c]].reserve(n * kEventWaveformSamples);
    for (int r = 0; r < n; ++r) {
        // Widened before multiplying, so the offset is not computed in 32 bits.
        const char *record = records.constData() + qint64(r) * size;
        for (int s = 0; s < kEventWaveformSamples; ++s) {
            // Samples are 1 ms apart and records follow without a gap: sample 5 of record 2 lies 2
            // * kEventWaveformSamples + 5 ms after m_t0.
            m_waveX.append(m_t0 + double(kEventWaveformSamples) * r + s);
            for (int c = 0; c < layout->channelCount; ++c) {
                int16_t v;
                // A record holds its channels one after another, two bytes a sample, so channel 1
                // starts at byte 2 * kEventWaveformSamples. memcpy reads the value without needing
                // an aligned address.
                std::memcpy(&v, record + 2 * (kEventWaveformSamples * c + s), sizeof v);
                // `c` is the channel's place in the record, channels[c] the channel it belongs to.
                m_wave[layout->channels[c]].append(double(v));
            }
        }
    }
    return n;
}

void EventListView::loadWaveform(const EventWaveformLayout &layout, int source)
{
    // The page number is kept when another row is chosen; only the page methods here change it.
    m_waveformRecords = readWaveformPage(source, page);
    if (m_waveformRecords > 0) {
        showWaveform(&layout);
        // Remembers whose waveform is on the plots, which decides whether a later empty page may
        // leave them alone.
        m_shownWaveform = waveformPath(source);
    } else if (waveformPath(source) != m_shownWaveform) {
        showNoWaveform(); // this event's page holds none: not another's waveform either
    }
    // A page of the file shown that holds no record leaves its drawing as it is.
}

void EventListView::showNoWaveform()
{
    showWaveform(nullptr);
    // Forgetting the path too keeps a later empty page from counting the cleared plots as that
    // file's drawing.
    m_shownWaveform.clear();
}

// A null layout empties all waveform curves. Otherwise channels outside the layout are emptied, so
// none keeps samples from an event with more channels.
void EventListView::showWaveform(const EventWaveformLayout *layout)
{
    bool inLayout[WaveChannelCount] = {};
    for (int c = 0; layout && c < layout->channelCount; ++c)
        inLayout[layout->channels[c]] = true;
    for (int c = 0; c < WaveChannelCount; ++c) {
        QwtPlotCurve *curve = waveCurve(WaveChannel(c));
        if (!inLayout[c]) {
            curve->setSamples(QVector<QPointF>());
            continue;
        }
        const bool shown = m_options->isChecked(WaveChannel(c));
        if (shown)
            setCurveSamples(curve, m_waveX, m_wave[c]);
        curve->setVisible(shown);
    }
    for (PlotIndex p : {PlotUWave, PlotIWave}) {
        // Without points there is no time range to divide, so the plots are just redrawn.
        if (m_waveX.isEmpty())
            m_plots[p]->replot();
        else
            setTimeAxisDivision(m_plots[p], m_waveX);
    }
}

// ---- tools and pickers -----------------------------------------------------

void EventListView::initPlotTools()
{
    bool created = false;
    for (int p = 0; p < PlotCount; ++p) {
        // An existing zoomer marks a plot whose tools are made, so repeated drawing does not
        // create them twice.
        if (m_tools[p].zoomer)
            continue;
        createPlotTools(m_plots[p], m_tools[p], false);
        created = true;
    }
    // Tools made after the user chose a mode take that mode.
    if (created)
        applyMouseMode();
}

void EventListView::applyMouseMode()
{
    for (PlotTools &t : m_tools)
        useMouseMode(t, m_mouseMode);
}

void EventListView::setMouseArrowMode()
{
    m_mouseMode = MouseMode::Arrow;
    applyMouseMode();
}
void EventListView::setHandPointMode()
{
    m_mouseMode = MouseMode::Hand;
    applyMouseMode();
}
void EventListView::setZoomMode()
{
    m_mouseMode = MouseMode::ZoomIn;
    applyMouseMode();
}
void EventListView::setNarrowMode()
{
    m_mouseMode = MouseMode::ZoomOut;
    applyMouseMode();
}
void EventListView::setLocalZoomMode()
{
    m_mouseMode = MouseMode::LocalZoom;
    applyMouseMode();
}
void EventListView::setRegionalNarrowMode()
{
    m_mouseMode = MouseMode::RegionalNarrow;
    applyMouseMode();
}

void EventListView::selectedPoint_slot_trend(int point)
{
    // sender() is null when the slot is called directly and not by a signal; nothing is done then.
    const auto *from = qobject_cast<CanvasPicker *>(sender());
    if (!from)
        return;
    // Selects the same point in the partner plot. The sending picker is left out, as it already
    // has the point.
    for (PlotIndex p : {PlotURms, PlotIRms})
        if (m_pickers[p] != from)
            m_pickers[p]->setSelectedPoint(point);
}

void EventListView::selectedPoint_slot_wave(int point)
{
    const auto *from = qobject_cast<CanvasPicker *>(sender());
    if (!from)
        return;
    // The same for the waveform pair; the trend plots keep their own selection.
    for (PlotIndex p : {PlotUWave, PlotIWave})
        if (m_pickers[p] != from)
            m_pickers[p]->setSelectedPoint(point);
}

// ---- pages of the drawn waveform -------------------------------------------

bool EventListView::firstPage()
{
    // Redraws even when page 0 is already shown, so this also works as a refresh.
    page = 0;
    drawRow(m_currentRow);
    return true;
}

void EventListView::pageUp()
{
    if (page <= 0)
        return;
    --page;
    drawRow(m_currentRow);
}

void EventListView::pageDown()
{
    // Only after a full page; the next one may hold no record.
    if (m_waveformRecords <= kEventWaveformRecordsPerPage - 1)
        return;
    // If the full page was the last, the next read gives 0 records: the drawing stays, and the
    // count of 0 stops further steps until pageUp goes back.
    ++page;
    drawRow(m_currentRow);
}

bool EventListView::lastPage()
{
    // Uses the size of a full page when known, since the last page read may be shorter and would
    // give too high an index. A result of 0 means there is no later page to go to.
    const int n = lastPageIndex(fileBytes, fullPageBytes ? fullPageBytes : pageBytes);
    if (n <= 0)
        return false;
    page = n;
    drawRow(m_currentRow);
    return true;
}

bool EventListView::addToPicReport()
{
    // The picture is of the whole view, table and plots together.
    return storePicture(this, windowTitle());
}
