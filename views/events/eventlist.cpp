/*
 * Collects event entries, reads the data part each one stands for and turns its records into table
 * rows. Both constructors build the form, read settings, create the plots, fill the table through
 * loadPage and let finishView draw the first row. A row carries the index of its entry in
 * m_entries as its source; when it is drawn, EventListView passes that index back to
 * readEventBlock, waveformPath, wiringCodeOf and sourceDrawn. Entries may therefore be appended
 * but not reordered while rows are shown.
 */
#include "views/events/eventlist.h"

#include "framework/settings.h"
#include "store/filekind.h"
#include "store/layout.h"
#include "store/storelists.h"
#include "store/storepath.h"
#include "ui_eventlist.h"
#include "views/common/wiringfamily.h"
#include "views/events/eventpartreader.h"

#include <QDir>
#include <QTableView>
#include <array>
#include <memory>

EventList::EventList(QWidget *parent)
    : EventListView(parent, QString::fromUtf8("正在打开事件列表,请稍后......")) // shown untranslated
{
    m_storeWide = true;
    setUpForm();
    setStorePath(parentPath());
    listStoreEntries();
    // The first entry supplies the settings of the whole list. A store without event entries still
    // gets its plots, but no rows.
    if (!m_entries.isEmpty()) {
        setFileInfo(m_entries.first().entry, this, 0);
        readSettings(storePath(), file, 0);
        takeListSettings();
    }
    // Comes after the settings are read, because the title of the voltage axis depends on the
    // voltage ratio.
    initPlots();
    loadPage();
    finishView(parent);
}

EventList::EventList(QWidget *parent, FILE_INFO entry)
    : EventListView(parent, tr("正在打开事件列表,请稍后......"))
{
    setUpForm();
    setFileInfo(entry, this, 0);
    setStorePath(parentPath());
    readSettings(storePath(), file, 0);
    takeListSettings();
    initPlots();
    // The entry's kind is not tested here, unlike in listStoreEntries. The store path must already
    // be set, since addEntry looks for the ".SET" under it.
    addEntry(file);
    loadPage();
    finishView(parent);
}

EventList::~EventList()
{
    // Frees only the struct of pointers; the widgets are children of this view and go with it.
    delete ui;
}

void EventList::setUpForm()
{
    ui = new Ui::EventList;
    ui->setupUi(this);
    // The four plots are taken by position and later found by PlotIndex, so their order here
    // counts. The text is the translation context of the column headers.
    takeForm({ui->tableView,
              ui->scrollArea,
              {ui->qwtPlotURms, ui->qwtPlotIRms, ui->qwtPlotUWave, ui->qwtPlotIWave}},
             "EventList");
}

namespace {
constexpr int kMasterPagesLooked = 200;
} // namespace

void EventList::listStoreEntries()
{
    const QString root = storePath();
    // Without a MYDB folder the list stays empty and no system files are loaded.
    if (root.isEmpty() || !QDir(QDir(root).filePath(QStringLiteral("MYDB"))).exists())
        return;
    loadStoreSysFilesFor(root);
    // The first 200 pages of the master lists; a count the buffer cannot hold ends the walk.
    QVector<FILE_INFO> buffer(kEntriesPerPage);
    for (int call = 0; call < kMasterPagesLooked; ++call) {
        const int n = readMasterListPage(root, buffer.data(), call);
        // Zero or a negative count ends the walk as well, so the page limit is reached only in a
        // long store.
        if (n <= 0 || n > buffer.size())
            break;
        for (int i = 0; i < n; ++i)
            if (buffer[i].kind == int(FileKind::Events))
                addEntry(buffer[i]);
    }
}

// Keeps copies because sourceDrawn later overwrites the view's own settings with those of the
// drawn entry. A reload must still fill by the list's settings.
void EventList::takeListSettings()
{
    m_listHasSettings = hasSettings();
    m_listWiring = wiringCode();
}

void EventList::addEntry(const FILE_INFO &entry)
{
    Listed l{entry, eventSubFileIndex(entry), -1};
    const QString set = storeFilePath(storePath(), entry, QStringLiteral("SET"));
    if (!set.isEmpty()) {
        // Entries sharing a ".SET" share one element of m_settings. A failed read is remembered
        // too, as -1, so the file is not tried again for the next entry.
        auto found = m_settingsOfPath.constFind(set);
        if (found == m_settingsOfPath.constEnd()) {
            MeasureDateAndSetting s;
            // The size before the append is the new element's index: 0 for the first readable
            // file, 1 for the second. An index stays good when the vector grows, where a pointer
            // would not.
            const int index = s.readSettings(storePath(), entry, 0) ? m_settings.size() : -1;
            if (index >= 0)
                m_settings.append(s);
            found = m_settingsOfPath.insert(set, index);
        }
        l.settings = found.value();
    }
    m_entries.append(l);
}

void EventList::loadPage()
{
    if (m_entries.isEmpty())
        return; // the index column stays in sight
    // In the family order 2, 4, 8, 7, 9 that dispatchWiringFamily expects. When it finds no family
    // for the list's code the entry counts as skipped.
    static constexpr std::array<void (EventList::*)(int), 5> fills = {
        &EventList::fillPageWiring2, &EventList::fillPageWiring4, &EventList::fillPageWiring8,
        &EventList::fillPageWiring7, &EventList::fillPageWiring9};
    m_rows.clear();
    // Counted afresh on each load, or a reload would add to the old number.
    m_skipped = 0;
    for (int i = 0; i < m_entries.size(); ++i) {
        const int subFile = m_entries[i].subFile;
        if (subFile == SubFileNone || subFile == SubFilePart4)
            continue; // stands for no listed part
        // The rows take nothing from the settings: a list without them fills
        // every entry all the same.
        if (!m_listHasSettings)
            appendEntryRows(i);
        else if (!dispatchWiringFamily(m_listWiring, this, fills, i))
            ++m_skipped;
    }
    setRows(m_rows);
    // Releases the rows, which are needed only while filling.
    m_rows = QVector<EventRow>();
    // Hidden, not removed: rowSource reads the entry index and part from this column.
    ui->tableView->setColumnHidden(EventIndexColumn, true);
}

void EventList::fillPageWiring2(int entry)
{
    appendEntryRows(entry);
}
void EventList::fillPageWiring4(int entry)
{
    appendEntryRows(entry);
}
void EventList::fillPageWiring8(int entry)
{
    appendEntryRows(entry);
}
void EventList::fillPageWiring7(int entry)
{
    appendEntryRows(entry);
}
void EventList::fillPageWiring9(int entry)
{
    appendEntryRows(entry);
}

// Appends the rows of entry `i` and counts what was read. An append function returning false marks
// a record without a valid time, and `!` turns that into 1. With 40 records read and 2 of them
// untimed, countReadPage gets 40 and 2.
void EventList::appendEntryRows(int i)
{
    const Listed &l = m_entries[i];
    const QString root = storePath();
    const uint32_t part = eventPartOf(l.subFile);
    int read = 0, untimed = 0; // records (events of a block) read, and those without a valid time
    switch (l.subFile) {
    case SubFileEvents: {
        auto block = std::make_unique<EventBlock>();
        read = readEventBlock(i, *block) ? eventCountOf(*block) : kReadFailed;
        if (read >= 0)
            untimed = appendEventBlockRows(m_rows, *block, false, i);
        break;
    }
    case SubFileStatistics: {
        QVector<StatisticLimitRecord> records;
        read = readEventPart(root, l.entry, part, records);
        for (const StatisticLimitRecord &r : records)
            untimed += !appendStatisticRows(m_rows, r, stampOf(r), i, l.subFile);
        break;
    }
    case SubFileShortFlicker:
    case SubFileLongFlicker: {
        QVector<FlickerLimitRecord> records;
        read = readEventPart(root, l.entry, part, records);
        const int interval = l.subFile == SubFileShortFlicker ? kShortFlickerSeconds : kLongFlickerSeconds;
        for (const FlickerLimitRecord &r : records)
            untimed += !appendFlickerRows(m_rows, r.fields, stampOf(r), interval, i, l.subFile);
        break;
    }
    case SubFileFrequency: {
        QVector<FrequencyLimitRecord> records;
        read = readEventPart(root, l.entry, part, records);
        // Taken from the entry's own settings, not the list's, as entries may have been recorded
        // with different periods.
        const int interval = frequencyIntervalSeconds(settingsOf(i).setup.measurement2.frequencyCycleIndex);
        for (const FrequencyLimitRecord &r : records)
            untimed += !appendFrequencyRows(m_rows, r.fields, stampOf(r), interval, i, l.subFile);
        break;
    }
    default:
        break;
    }
    // Only a negative result is a failure; an empty part counts neither as skipped nor as a page.
    if (read < 0)
        ++m_skipped;
    else if (read > 0)
        countReadPage(int(part), i, read, untimed); // each entry counts as a page of its part
}

bool EventList::readEventBlock(int source, EventBlock &block)
{
    if (source < 0 || source >= m_entries.size())
        return false;
    FILE_INFO copy = m_entries[source].entry;
    // The record is read straight into the caller's struct, so its memory layout must match the
    // stored part byte for byte.
    Block b{sizeof block, reinterpret_cast<char *>(&block)};
    BlockList list;
    list.entry = &copy;
    list.blocks = &b;
    list.count = 1;
    uint64_t total = 0, bytes = 0;
    // Only a whole block counts: a short part gives no events.
    return readRecordAtChecked(storePath(), &list, 0, eventPartOf(SubFileEvents), total, bytes);
}

QString EventList::waveformPath(int source) const
{
    // An unknown source gives an empty path, which readWaveformPage takes as no waveform.
    if (source < 0 || source >= m_entries.size())
        return QString();
    return dataPartPath(storePath(), m_entries[source].entry, kEventWaveformPart);
}

const MeasureDateAndSetting &EventList::settingsOf(int source) const
{
    // One shared empty object lets the method return a reference in every case. A reference into
    // m_settings holds only until the next entry is added.
    static const MeasureDateAndSetting none;
    const int s = source >= 0 && source < m_entries.size() ? m_entries[source].settings : -1;
    return s >= 0 ? m_settings[s] : none;
}

int EventList::wiringCodeOf(int source) const
{
    return settingsOf(source).wiringCode();
}

// drawRow calls this before it plots. The assignment replaces just the settings part of the view,
// and the ratio is asked afterwards so that it is the new entry's.
void EventList::sourceDrawn(int source)
{
    // The caption and the voltage axis follow the drawn entry's settings.
    static_cast<MeasureDateAndSetting &>(*this) = settingsOf(source);
    setVoltageTitle(isUnityVoltageRatio());
}
