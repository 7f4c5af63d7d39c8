#pragma once
// The events recorded with one measurement: parts 6 to 10 of a measurement
// file, or 16 to 20 of a task file for a measurement of the task. The table
// holds the events of every block of the event part, then the statistic,
// short- and long-term flicker and frequency limit rows; the plots draw a
// block from the records read, its waveforms from the file its record names
// and the layout of the file's wiring code (none without settings).

#include "views/events/eventlistview.h"

namespace Ui {
class EventListWithMeasure;
}

class EventListWithMeasure : public EventListView
{
    Q_OBJECT
public:
    EventListWithMeasure(QWidget *parent, FILE_INFO file);
    EventListWithMeasure(QWidget *parent, bool fromTask, FILE_INFO file);
    ~EventListWithMeasure() override;

    void loadPage() override;

    const QVector<MeasureEventRecord> &eventRecords() const { return m_records; }
    const MeasureEventParts &parts() const { return m_parts; }
    // The full path of the file holding a record's waveforms: part 2 beside
    // the file its eventPath names; empty when that path is no valid store path.
    QString waveformPartPath(const MeasureEventRecord &record) const;

protected:
    bool readEventBlock(int source, EventBlock &block) override;
    QString waveformPath(int source) const override;

private:
    void initView(QWidget *parent, const FILE_INFO &file);

    // The table of each wiring family: the same rows for all.
    void fillPageWiring2();
    void fillPageWiring4();
    void fillPageWiring8();
    void fillPageWiring7();
    void fillPageWiring9();
    void fillEventRowsWiring2();
    void fillEventRowsWiring4();
    void fillEventRowsWiring8();
    void fillEventRowsWiring7();
    void fillEventRowsWiring9();
    void fillEventRows();
    void fillStatisticRows();
    void fillShortTermFlickerRows();
    void fillLongTermFlickerRows();
    void fillFlickerRows(uint32_t part, int intervalSeconds, int subFile);
    void fillFrequencyRows();
    void fillLimitRows();

    Ui::EventListWithMeasure *ui = nullptr;
    MeasureEventParts m_parts = kMeasureEventParts;
    QVector<MeasureEventRecord> m_records;
    QVector<EventRow> m_rows; // while filling
};
