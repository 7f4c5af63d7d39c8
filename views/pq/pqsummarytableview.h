#pragma once
// The paged data list of power-quality summary records: one row per record,
// the time and the quantities the display options choose ("------" for the
// phases the wiring lacks), sortable by a header click, exportable page by
// page or whole.

#include "views/common/recordviews.h"
#include "views/pq/pqlistcolumns.h"

class StandardItemModelForVAHTable;
class PQSummaryTableDisplayOptionsDialog;

class PQSummaryTableView : public RecordListView<PQSummaryRecord>
{
    Q_OBJECT
public:
    static constexpr int kRecordsPerPage = 600;

    // Source 2: part 8 of a task file; otherwise part 0 of the file.
    PQSummaryTableView(QWidget *parent, const FILE_INFO &file, int source);
    PQSummaryTableView(QWidget *parent, const FILE_INFO &file) : PQSummaryTableView(parent, file, 0) {}
    ~PQSummaryTableView() override;

    bool addToPicReport() override;
    void showTrends() override { requestSibling(1); }
    QString exportPageToExcel(QWidget *parent, QStandardItemModel *model) override;
    QString exportAllToExcel(QWidget *parent) override;

    // Clears the model and sets the header of the current options; returns
    // the number of columns (rows need at least three).
    int initHeaderLabels();
    void fillPageWiring2() { fillPage(0); }
    void fillPageWiring4() { fillPage(1); }
    void fillPageWiring8() { fillPage(2); }
    void fillPageWiring7() { fillPage(3); }
    void fillPageWiring9() { fillPage(4); }
    void writeExcelRowsWiring2(const QVector<PQSummaryRecord> &r, const PqListLayout &l)
    {
        writeExcelRows(0, r, l);
    }
    void writeExcelRowsWiring4(const QVector<PQSummaryRecord> &r, const PqListLayout &l)
    {
        writeExcelRows(1, r, l);
    }
    void writeExcelRowsWiring8(const QVector<PQSummaryRecord> &r, const PqListLayout &l)
    {
        writeExcelRows(2, r, l);
    }
    void writeExcelRowsWiring7(const QVector<PQSummaryRecord> &r, const PqListLayout &l)
    {
        writeExcelRows(3, r, l);
    }
    void writeExcelRowsWiring9(const QVector<PQSummaryRecord> &r, const PqListLayout &l)
    {
        writeExcelRows(4, r, l);
    }

    StandardItemModelForVAHTable *tableModel() const { return model; }
    QTableView *tableView() const { return view; }
    PQSummaryTableDisplayOptionsDialog *displayOptions() const { return optionsDialog; }
    int source() const { return m_source; }

public slots:
    void slot_sortByColumn(int column) { sortByColumn(column); }
    void slot_displayOptionChange() { loadPage(); }

private:
    void showRecords() override;
    void optionsChanged() override { slot_displayOptionChange(); }
    void fillPage(int familyIndex);
    void writeExcelRows(int familyIndex, const QVector<PQSummaryRecord> &records, const PqListLayout &layout);
    PqListLayout currentLayout() const;

    QTableView *view = nullptr;
    StandardItemModelForVAHTable *model = nullptr;
    PQSummaryTableDisplayOptionsDialog *optionsDialog = nullptr;
    PqListLayout shownLayout; // the header on screen
    int m_source = 0;
};
