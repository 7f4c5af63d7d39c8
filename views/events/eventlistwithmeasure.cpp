/*
 * Builds the event table of one measurement from its five event parts and tells the base class
 * which block and waveform file belong to a row. The event records stay in memory after a load,
 * and an event row's source number is its index in that list, so drawing a block does not read the
 * event part again. Limit records become rows and are dropped. Each fill appends to one shared row
 * list, which goes to the table in one step.
 */
#include "views/events/eventlistwithmeasure.h"

#include "framework/settings.h"
#include "store/eventparts.h"
#include "ui_eventlistwithmeasure.h"
#include "views/common/wiringfamily.h"
#include "views/events/eventpartreader.h"

#include <QTableView>
#include <array>
#include <cstring>

EventListWithMeasure::EventListWithMeasure(QWidget *parent, FILE_INFO file) : EventListView(parent, QString())
{
    initView(parent, file);
}

EventListWithMeasure::EventListWithMeasure(QWidget *parent, bool fromTask, FILE_INFO file)
    : EventListView(parent, QString())
{
    // Both come before initView, whose loadPage asks isFromTask and takes the part numbers from
    // m_parts; the other constructor keeps the default, a measurement's own parts.
    setFromTask(fromTask);
    m_parts = measureEventParts(fromTask);
    initView(parent, file);
}

EventListWithMeasure::~EventListWithMeasure()
{
    delete ui;
}

void EventListWithMeasure::initView(QWidget *parent, const FILE_INFO &entry)
{
    ui = new Ui::EventListWithMeasure;
    ui->setupUi(this);
    takeForm({ui->tableView,
              ui->scrollArea,
              {ui->qwtPlotURms, ui->qwtPlotIRms, ui->qwtPlotUWave, ui->qwtPlotIWave}},
             "EventListWithMeasure");
    setFileInfo(entry, this, 0);
    setStorePath(parentPath());
    // The settings are read ahead of loadPage, which needs hasSettings, the wiring code and the
    // frequency period.
    readSettings(storePath(), file, 0);
    initPlots();
    setVoltageTitle(true); // the trend is drawn as stored, whatever the ratio
    loadPage();
    finishView(parent);
}

void EventListWithMeasure::loadPage()
{
    // The slots run 2, 4, 8, 7, 9, not in numeric order; dispatchWiringFamily gets just the code
    // and this array, so the order carries the meaning.
    static constexpr std::array<void (EventListWithMeasure::*)(), 5> fills = {
        &EventListWithMeasure::fillPageWiring2, &EventListWithMeasure::fillPageWiring4,
        &EventListWithMeasure::fillPageWiring8, &EventListWithMeasure::fillPageWiring7,
        &EventListWithMeasure::fillPageWiring9};
    // Emptied even if nothing is read below: readEventBlock accepts any index inside m_records, so
    // blocks of the previous load could still be drawn.
    m_records.clear();
    m_rows.clear();
    // A record that carries no event parts (a setting, an event file, a page
    // of no stored file) lists nothing: its parts of these numbers hold other
    // records. The rows take nothing from the settings: a file without them
    // lists its rows all the same.
    if (hasMeasureEvents(storePath(), file, isFromTask())) {
        if (!hasSettings()) {
            fillEventRows();
            fillLimitRows();
        } else {
            dispatchWiringFamily(wiringCode(), this, fills);
        }
    }
    setRows(m_rows);
    m_rows = QVector<EventRow>();
    ui->tableView->setColumnHidden(EventIndexColumn, true);
}

void EventListWithMeasure::fillPageWiring2()
{
    fillEventRowsWiring2();
    fillLimitRows();
}
void EventListWithMeasure::fillPageWiring4()
{
    fillEventRowsWiring4();
    fillLimitRows();
}
void EventListWithMeasure::fillPageWiring8()
{
    fillEventRowsWiring8();
    fillLimitRows();
}
void EventListWithMeasure::fillPageWiring7()
{
    fillEventRowsWiring7();
    fillLimitRows();
}
void EventListWithMeasure::fillPageWiring9()
{
    fillEventRowsWiring9();
    fillLimitRows();
}
void EventListWithMeasure::fillEventRowsWiring2()
{
    fillEventRows();
}
void EventListWithMeasure::fillEventRowsWiring4()
{
    fillEventRows();
}
void EventListWithMeasure::fillEventRowsWiring8()
{
    fillEventRows();
}
void EventListWithMeasure::fillEventRowsWiring7()
{
    fillEventRows();
}
void EventListWithMeasure::fillEventRowsWiring9()
{
    fillEventRows();
}

void EventListWithMeasure::fillLimitRows()
{
    // The order of these calls is the order of the rows in the table.
    fillStatisticRows();
    fillShortTermFlickerRows();
    fillLongTermFlickerRows();
    fillFrequencyRows();
}

void EventListWithMeasure::fillEventRows()
{
    // A failed read leaves the list empty, so no rows follow and the note gets zeros. A full page
    // takes 600 x 32920 bytes, about 20 MB, and stays until the next load.
    readEventPart(storePath(), file, m_parts.events.part, m_records);
    // The note counts the events of the blocks read.
    int events = 0, untimed = 0;
    for (int r = 0; r < m_records.size(); ++r) {
        // Counts events of unknown type too, though the `true` below keeps them out of the table:
        // a block of 5 with one such event notes 5 and adds 4 rows.
        events += eventCountOf(m_records[r].block);
        untimed += appendEventBlockRows(m_rows, m_records[r].block, true, r);
    }
    countReadPage(int(m_parts.events.part), 0, events, untimed);
}

void EventListWithMeasure::fillStatisticRows()
{
    // Local, unlike m_records: r in a limit row counts within its own part, and the sub-file
    // number tells it from the index of an event block.
    QVector<MeasureStatisticRecord> records;
    readEventPart(storePath(), file, m_parts.statistics.part, records);
    int untimed = 0;
    for (int r = 0; r < records.size(); ++r)
        untimed += !appendStatisticRows(m_rows, records[r].limits, stampOf(records[r]), r, SubFileStatistics);
    countReadPage(int(m_parts.statistics.part), 0, records.size(), untimed);
}

void EventListWithMeasure::fillShortTermFlickerRows()
{
    fillFlickerRows(m_parts.shortFlicker.part, kShortFlickerSeconds, SubFileShortFlicker);
}

void EventListWithMeasure::fillLongTermFlickerRows()
{
    fillFlickerRows(m_parts.longFlicker.part, kLongFlickerSeconds, SubFileLongFlicker);
}

void EventListWithMeasure::fillFlickerRows(uint32_t part, int intervalSeconds, int subFile)
{
    QVector<MeasureFlickerRecord> records;
    readEventPart(storePath(), file, part, records);
    int untimed = 0;
    for (int r = 0; r < records.size(); ++r)
        untimed += !appendFlickerRows(m_rows, records[r].limits.fields, stampOf(records[r]), intervalSeconds,
                                      r, subFile);
    countReadPage(int(part), 0, records.size(), untimed);
}

void EventListWithMeasure::fillFrequencyRows()
{
    QVector<MeasureFrequencyRecord> records;
    readEventPart(storePath(), file, m_parts.frequency.part, records);
    // A file without settings has zero blocks: their period reads as one of zeros does.
    const int interval = frequencyIntervalSeconds(setup.measurement2.frequencyCycleIndex);
    // With a zeroed setup the index is 0 and the interval 1 second, so a stamp of 10:00:05 is
    // listed as 10:00:04.
    int untimed = 0;
    for (int r = 0; r < records.size(); ++r)
        untimed += !appendFrequencyRows(m_rows, records[r].limits.fields, stampOf(records[r]), interval, r,
                                        SubFileFrequency);
    countReadPage(int(m_parts.frequency.part), 0, records.size(), untimed);
}

bool EventListWithMeasure::readEventBlock(int source, EventBlock &block)
{
    if (source < 0 || source >= m_records.size())
        return false;
    block = m_records[source].block;
    return true;
}

QString EventListWithMeasure::waveformPartPath(const MeasureEventRecord &record) const
{
    // The path is outside input: the store's rules for a storePath hold for it.
    FILE_INFO named{};
    // Copied as raw bytes, since a path that fills its whole field has no ending zero.
    std::memcpy(named.storePath, record.eventPath, sizeof named.storePath);
    return dataPartPath(storePath(), named, kEventWaveformPart);
}

QString EventListWithMeasure::waveformPath(int source) const
{
    return source >= 0 && source < m_records.size() ? waveformPartPath(m_records[source]) : QString();
}
