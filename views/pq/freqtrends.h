#pragma once
// The trend chart of a power-quality file's frequency records: the
// frequency and its deviation over time, each with a read-out of the
// picked record; a pick on one plot moves the other.

#include "store/records.h"
#include "views/common/recordviews.h"

class QItemDelegate;

class FreqTrends : public RecordTrendView<FrequencyRecord>
{
    Q_OBJECT
public:
    static constexpr int kRecordsPerPage = 600;
    static constexpr int kTaskPart = 15; // a task keeps its frequency records here

    // The records of data part `part` (4 of a power-quality file, 15 of a task).
    FreqTrends(QWidget *parent, const FILE_INFO &file, int part);
    ~FreqTrends() override;

    void showTableView() override { requestSibling(0); }
    bool addToPicReport() override;
    // On a page that is not full, draws the same page again.
    void pageDown() override;

    void buildCurvesWiring2();
    // Every family draws the same curves.
    void buildCurvesWiring4() { buildCurvesWiring2(); }
    void buildCurvesWiring8() { buildCurvesWiring2(); }
    void buildCurvesWiring7() { buildCurvesWiring2(); }
    void buildCurvesWiring9() { buildCurvesWiring2(); }

public slots:
    void slot_displayOptionChange() { loadPage(); }
    void selectedPointFreq_slot(int point) { readOut(0, point); }
    void selectedPointFreqDev_slot(int point) { readOut(1, point); }

private:
    void buildCurves() override;
    // A page or every record, page by page: only the drawn values are kept.
    PageSampler pageSampler() override;
    void showSamples() override;
    void writeReadOut(int plot, int point) override;

    QItemDelegate *delegate = nullptr;
};
