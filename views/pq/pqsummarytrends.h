#pragma once
// The trend chart of power-quality summary records: eleven plots (voltage
// and current RMS, voltage deviation, a harmonic order of voltage and of
// current, both THD, the sequence components and unbalance factors of
// voltage and current), each with a read-out of the picked record; the
// display options and the wiring family choose what is drawn.

#include "store/records.h"
#include "views/common/recordviews.h"

#include <QItemDelegate>

class PQSummaryTrendsDisplayOptionsDialog;
struct PqTrendOptions;

// The read-out tables: a grey name column, A, B and C with their colour.
class ItemDelegate4PQSumaryTrends : public QItemDelegate
{
public:
    using QItemDelegate::QItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // Every event is consumed: no cell is edited.
    bool editorEvent(QEvent *, QAbstractItemModel *, const QStyleOptionViewItem &,
                     const QModelIndex &) override
    {
        return true;
    }
};

class PQSummaryTrends : public RecordTrendView<PQSummaryRecord>
{
    Q_OBJECT
public:
    static constexpr int kRecordsPerPage = 600;
    static constexpr int kPlots = 11;

    // Source 2: part 8 of a task file; otherwise part 0 of the file.
    PQSummaryTrends(QWidget *parent, const FILE_INFO &file, int source);
    ~PQSummaryTrends() override;

    void showTableView() override { requestSibling(0); }
    bool addToPicReport() override;

    void buildCurvesWiring2() { buildCurves(0); }
    void buildCurvesWiring4() { buildCurves(1); }
    void buildCurvesWiring8() { buildCurves(2); }
    void buildCurvesWiring7() { buildCurves(3); }
    void buildCurvesWiring9() { buildCurves(4); }

    PQSummaryTrendsDisplayOptionsDialog *displayOptions() const { return optionsDialog; }
    int source() const { return m_source; }

public slots:
    void slot_displayOptionChange() { loadPage(); }
    void selectedPointURms_slot(int point) { readOut(0, point); }
    void selectedPointIRms_slot(int point) { readOut(1, point); }
    void selectedPointUDev_slot(int point) { readOut(2, point); }
    void selectedPointUHarm_slot(int point) { readOut(3, point); }
    void selectedPointUTHD_slot(int point) { readOut(4, point); }
    void selectedPointIHarm_slot(int point) { readOut(5, point); }
    void selectedPointITHD_slot(int point) { readOut(6, point); }
    void selectedPointUMag_slot(int point) { readOut(7, point); }
    void selectedPointUnbaln_slot(int point) { readOut(8, point); }
    void selectedPointIMag_slot(int point) { readOut(9, point); }
    void selectedPointInbaln_slot(int point) { readOut(10, point); }

private:
    void optionsChanged() override { slot_displayOptionChange(); }
    void buildCurves() override;
    void buildCurves(int familyIndex);
    // A page or every record, page by page: only the drawn values are kept.
    PageSampler pageSampler() override;
    void showSamples() override;
    void writeReadOut(int plot, int point) override;
    // The field offset of curve `curve` of plot `plot`; -1 when it has none
    // (or the plot's harmonic order is "no").
    int curveOffset(int plot, int curve, const PqTrendOptions &o) const;

    ItemDelegate4PQSumaryTrends *delegate = nullptr;
    PQSummaryTrendsDisplayOptionsDialog *optionsDialog = nullptr;
    int m_source = 0;
};
