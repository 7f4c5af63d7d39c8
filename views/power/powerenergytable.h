#pragma once
// The paged data list of power and energy records: per record a row for each
// phase and the total that the wiring family has, the columns chosen in the
// display options, sortable by a header click, exportable page by page, all
// pages to a workbook, and the RMS values of all pages to a text file.

#include "views/common/recordviews.h"
#include "views/power/powerlistlayout.h"

class ItemDelegateForPETable;
class PowerEnergyDisplayOptionsDialog;
class QTextStream;
class StandardItemModelForVAHTable;
namespace Ui {
class PowerEnergyTable;
}

class PowerEnergyTable : public RecordListView<PowerEnergyRecord>
{
    Q_OBJECT
public:
    static constexpr int kRecordsPerPage = 600;

    PowerEnergyTable(QWidget *parent, const FILE_INFO &file);
    // A task's measurement (fromTask) lies in part 4 of the task's file.
    PowerEnergyTable(QWidget *parent, bool fromTask, const FILE_INFO &file);
    // The form alone: no file, options or data.
    explicit PowerEnergyTable(QWidget *parent);
    ~PowerEnergyTable() override;

    void showTrends() override;
    bool addToPicReport() override;
    QString exportAllToExcel(QWidget *parent) override;
    QString exportAllToText(QWidget *parent) override;
    // "A", "B", "C" and "总" for the phase codes, as the exports of all pages write them.
    QString exportedPhaseName(const QString &code) const override;

    // Clears the model, sets the header of the current options; returns the
    // number of columns (2 when no value column is chosen).
    int initHeaderLabels();
    void fillPageWiring2();
    void fillPageWiring8();
    void fillPageWiring7();
    void fillPageWiring9();
    // The rows of `records` for the export, from the layout its header was made of.
    void writeExcelRowsWiring2(const QVector<PowerEnergyRecord> &records, const PowerListLayout &layout);
    void writeExcelRowsWiring8(const QVector<PowerEnergyRecord> &records, const PowerListLayout &layout);
    void writeExcelRowsWiring7(const QVector<PowerEnergyRecord> &records, const PowerListLayout &layout);
    void writeExcelRowsWiring9(const QVector<PowerEnergyRecord> &records, const PowerListLayout &layout);
    // The text lines of `records` (wiring families 2 and 4).
    void writeTextRowsWiring2(const QVector<PowerEnergyRecord> &records, QTextStream &out);

    StandardItemModelForVAHTable *tableModel() const { return model; }
    PowerEnergyDisplayOptionsDialog *displayOptions() const { return optionsDialog; }

public slots:
    void slot_sortByColumn(int column);
    void slot_displayOptionChange();
    void on_toolButton_clicked();

private:
    void initView(QWidget *parent, const FILE_INFO &file);
    void showRecords() override;
    void optionsChanged() override { slot_displayOptionChange(); }
    // The rows of the layout's family; the wrappers above name them per family.
    void fillPage();
    void writeExcelRows(const QVector<PowerEnergyRecord> &records, const PowerListLayout &layout);
    PowerListLayout currentLayout() const;

    Ui::PowerEnergyTable *ui;
    StandardItemModelForVAHTable *model = nullptr;
    ItemDelegateForPETable *delegate = nullptr;
    PowerEnergyDisplayOptionsDialog *optionsDialog = nullptr;
    PowerListLayout shownLayout; // the layout of the header on screen
    HeaderWidthsShowingTexts widths;
};
