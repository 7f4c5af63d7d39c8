#pragma once
// The paged data list of voltage, current and frequency records: one row per
// record and phase of the wiring family, the columns chosen in the display
// options, sortable by a header click, exportable page by page or whole.

#include "views/common/recordviews.h"
#include "views/vah/vahcolumns.h"

class StandardItemModelForVAHTable;
class ItemDelegateForVAHTable;
class VAHDisplayOptionsDialog;
namespace Ui {
class VAHTableView;
}

class VAHTableView : public RecordListView<VahRecord>
{
    Q_OBJECT
public:
    static constexpr int kRecordsPerPage = 600;

    VAHTableView(QWidget *parent, const FILE_INFO &file);
    VAHTableView(QWidget *parent, bool fromTask, const FILE_INFO &file);
    // A sample table of 300 rows, without a file.
    explicit VAHTableView(QWidget *parent);
    ~VAHTableView() override;

    bool addToPicReport() override;
    void showTrends() override;
    QString exportAllToExcel(QWidget *parent) override;

    // Clears the model, sets the header of the current options; returns the
    // number of columns (2 when no value column is chosen).
    int initHeaderLabels();
    void fillPageWiring2();
    void fillPageWiring4();
    void fillPageWiring8();
    void fillPageWiring7();
    void fillPageWiring9();
    // The rows of `records` for the export, from the layout the export's
    // header was made of.
    void writeExcelRowsWiring2(const QVector<VahRecord> &records, const VahListLayout &layout);
    void writeExcelRowsWiring4(const QVector<VahRecord> &records, const VahListLayout &layout);
    void writeExcelRowsWiring8(const QVector<VahRecord> &records, const VahListLayout &layout);
    void writeExcelRowsWiring7(const QVector<VahRecord> &records, const VahListLayout &layout);
    void writeExcelRowsWiring9(const QVector<VahRecord> &records, const VahListLayout &layout);

    StandardItemModelForVAHTable *tableModel() const { return model; }
    VAHDisplayOptionsDialog *displayOptions() const { return optionsDialog; }

public slots:
    void slot_sortByColumn(int column);
    void slot_displayOptionChange();

private:
    void initView(QWidget *parent, const FILE_INFO &file);
    void showRecords() override;
    void optionsChanged() override { slot_displayOptionChange(); }
    void fillPage(int familyIndex);
    void writeExcelRows(int familyIndex, const QVector<VahRecord> &records, const VahListLayout &layout);
    VahListLayout currentLayout() const;

    Ui::VAHTableView *ui;
    StandardItemModelForVAHTable *model = nullptr;
    ItemDelegateForVAHTable *delegate = nullptr;
    VAHDisplayOptionsDialog *optionsDialog = nullptr;
    VahListLayout shownLayout; // the layout of the header on screen
};
