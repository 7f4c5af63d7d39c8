#pragma once
// The event list of the store's event entries (kind 24, ".EVN"): every live
// entry of the store, or one opened entry. Each entry stands for one data
// part of an event recording; its rows follow those of the entries before
// it: the events of part 1, the limit rows of parts 3, 5, 6 and 7. The
// settings of the list (those of its first entry) choose the fill of every
// entry, and a list without settings lists every entry all the same; an
// entry's own ".SET" gives its frequency period and the layout and axis of
// its waveform. An entry without one reads the period from zero blocks, as
// one of zeros, and draws no waveform.

#include "views/events/eventlistview.h"

#include <QHash>

namespace Ui {
class EventList;
}

class EventList : public EventListView
{
    Q_OBJECT
public:
    // Every event entry of the store's master lists, on their first 200 pages.
    explicit EventList(QWidget *parent);
    // One entry.
    EventList(QWidget *parent, FILE_INFO file);
    ~EventList() override;

    void loadPage() override;
    // The list of every event of the store shows no one file.
    bool showsOneFile() const override { return !m_storeWide; }

    int listedEntryCount() const { return m_entries.size(); }
    FILE_INFO listedEntry(int i) const { return m_entries.at(i).entry; }
    // Entries that should give rows but could not be read: an invalid path,
    // a part that is missing, unreadable or short, or all of them where the
    // list's settings give no wiring family (a wiring code of 10 or more).
    int skippedEntryCount() const { return m_skipped; }

protected:
    bool readEventBlock(int source, EventBlock &block) override;
    QString waveformPath(int source) const override;
    int wiringCodeOf(int source) const override;
    void sourceDrawn(int source) override;

private:
    // The rows of one entry, by the list's wiring family (the same rows for all).
    void fillPageWiring2(int entry);
    void fillPageWiring4(int entry);
    void fillPageWiring8(int entry);
    void fillPageWiring7(int entry);
    void fillPageWiring9(int entry);
    void appendEntryRows(int entry);

    void setUpForm();
    void listStoreEntries();
    void addEntry(const FILE_INFO &entry);
    // Takes the settings just read as those of the list.
    void takeListSettings();
    // The settings of entry `source`; zero blocks and no wiring code when
    // it has none.
    const MeasureDateAndSetting &settingsOf(int source) const;

    struct Listed
    {
        FILE_INFO entry;
        int subFile;
        int settings; // into m_settings; -1: none readable
    };
    Ui::EventList *ui = nullptr;
    QVector<Listed> m_entries;
    QVector<MeasureDateAndSetting> m_settings;
    QHash<QString, int> m_settingsOfPath; // one read per ".SET"
    QVector<EventRow> m_rows;             // while filling
    int m_skipped = 0;
    bool m_listHasSettings = false;
    int m_listWiring = -1;    // the list's wiring code
    bool m_storeWide = false; // every event entry of the store
};
