#pragma once
// The paged data list of triggered recordings: one row per record and phase
// of the wiring family with the quantities and statistics chosen in the
// display options, sortable, exportable page by page or whole.

#include "views/common/recordviews.h"
#include "views/trigger/triggercolumns.h"

class StandardItemModelForVAHTable;
class ItemDelegateForVAHTable;
class TriggerDisplayOptionsDialog;
namespace Ui {
class TriggerTable;
}

class TriggerTable : public RecordListView<TriggerRecord>
{
    Q_OBJECT
public:
    static constexpr int kRecordsPerPage = 600;
    static constexpr int kTaskPart = 10;

    // The bare form, without a file.
    explicit TriggerTable(QWidget *parent);
    TriggerTable(QWidget *parent, const FILE_INFO &file);
    TriggerTable(QWidget *parent, bool fromTask, const FILE_INFO &file);
    ~TriggerTable() override;

    void showTrends() override;
    bool addToPicReport() override;
    // Both exports say when they saved.
    QString exportPageToExcel(QWidget *parent, QStandardItemModel *model) override;
    QString exportAllToExcel(QWidget *parent) override;

    // Clears the model and sets the header of the current options; returns
    // the number of columns (2 when no value column is chosen).
    int initHeaderLabels();
    void fillPageWiring2();
    void fillPageWiring4();
    void fillPageWiring8();
    void fillPageWiring7();
    void fillPageWiring9();
    // The export rows of `records` under `layout` (the export's own snapshot).
    void writeExcelRowsWiring2(const QVector<TriggerRecord> &records, const TriggerListLayout &layout);
    void writeExcelRowsWiring4(const QVector<TriggerRecord> &records, const TriggerListLayout &layout);
    void writeExcelRowsWiring8(const QVector<TriggerRecord> &records, const TriggerListLayout &layout);
    void writeExcelRowsWiring7(const QVector<TriggerRecord> &records, const TriggerListLayout &layout);
    void writeExcelRowsWiring9(const QVector<TriggerRecord> &records, const TriggerListLayout &layout);

    StandardItemModelForVAHTable *tableModel() const { return model; }
    TriggerDisplayOptionsDialog *displayOptions() const { return optionsDialog; }

public slots:
    void slot_sortByColumn(int column);
    void slot_displayOptionChange();

private:
    void initView(QWidget *parent, const FILE_INFO &file);
    void showRecords() override;
    void optionsChanged() override { slot_displayOptionChange(); }
    void fillPage();
    void writeExcelRows(const QVector<TriggerRecord> &records, const TriggerListLayout &layout);
    TriggerListLayout currentLayout() const;

    Ui::TriggerTable *ui;
    StandardItemModelForVAHTable *model = nullptr;
    ItemDelegateForVAHTable *delegate = nullptr;
    TriggerDisplayOptionsDialog *optionsDialog = nullptr;
    TriggerListLayout shownLayout; // the layout of the header on screen
    HeaderWidthsShowingTexts widths;
};
