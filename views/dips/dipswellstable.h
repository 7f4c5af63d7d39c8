#pragma once
// The paged list of dips and swells (also inrush and transient) events: one
// row per event and phase, the maximum, average and minimum RMS voltage and
// current chosen in the display options, sortable, exportable.

#include "views/common/recordviews.h"
#include "views/dips/dipswellcolumns.h"

class StandardItemModelForVAHTable;
class ItemDelegateForVAHTable;
namespace Ui {
class DipSwellsTable;
}

class DipSwellsTable : public RecordListView<DipSwellRecord>
{
    Q_OBJECT
public:
    static constexpr int kRecordsPerPage = 600;

    DipSwellsTable(QWidget *parent, const FILE_INFO &file);
    // Data part 4 of a .FLK, 5 of a .QLT, or 1, 6, 9 of a task.
    DipSwellsTable(QWidget *parent, int part, const FILE_INFO &file);
    explicit DipSwellsTable(QWidget *parent);
    ~DipSwellsTable() override;

    bool addToPicReport() override;
    void showTrends() override;
    QString exportAllToExcel(QWidget *parent) override;

    int initHeaderLabels();
    void fillPageWiring2();
    void fillPageWiring4();
    void fillPageWiring8();
    void fillPageWiring7();
    void fillPageWiring9();
    void writeExcelRowsWiring2(const QVector<DipSwellRecord> &records, const DipSwellListLayout &layout);
    void writeExcelRowsWiring4(const QVector<DipSwellRecord> &records, const DipSwellListLayout &layout);
    void writeExcelRowsWiring8(const QVector<DipSwellRecord> &records, const DipSwellListLayout &layout);
    void writeExcelRowsWiring7(const QVector<DipSwellRecord> &records, const DipSwellListLayout &layout);
    void writeExcelRowsWiring9(const QVector<DipSwellRecord> &records, const DipSwellListLayout &layout);

    StandardItemModelForVAHTable *tableModel() const { return model; }
    DipSwellDisplayOptionsDialog *displayOptions() const { return optionsDialog; }

public slots:
    void slot_sortByColumn(int column);
    void slot_displayOptionChange();

private:
    void initView(QWidget *parent, const FILE_INFO &file);
    void showRecords() override;
    void optionsChanged() override { slot_displayOptionChange(); }
    void fillPage(int familyIndex);
    void writeExcelRows(int familyIndex, const QVector<DipSwellRecord> &records,
                        const DipSwellListLayout &layout);
    DipSwellListLayout currentLayout() const;

    Ui::DipSwellsTable *ui;
    StandardItemModelForVAHTable *model = nullptr;
    ItemDelegateForVAHTable *phaseDelegate = nullptr;
    DipSwellDisplayOptionsDialog *optionsDialog = nullptr;
    DipSwellListLayout shownLayout;
};
