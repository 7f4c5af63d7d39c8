#pragma once
// The paged data list of unbalance records: one row per record and phase of
// the wiring family with the columns chosen in the display options, and
// beside it the phase angles of the record whose row header was clicked, as
// a legend and a phasor diagram.

#include "views/common/recordviews.h"
#include "views/unbalance/unbalancecolumns.h"

class StandardItemModelForVAHTable;
class ItemDelegateForVAHTable;
class ItemDelegateForPhaseTable;
class PhasorDiagram;
class QTableWidget;
class UnbalanceDisplayOptionsDialog;
namespace Ui {
class UnbalanceTable;
}

class UnbalanceTable : public RecordListView<UnbalanceRecord>
{
    Q_OBJECT
public:
    static constexpr int kRecordsPerPage = 600;
    static constexpr int kTaskPart = 5;

    // The bare form, without a file.
    explicit UnbalanceTable(QWidget *parent);
    UnbalanceTable(QWidget *parent, const FILE_INFO &file);
    UnbalanceTable(QWidget *parent, bool fromTask, const FILE_INFO &file);
    ~UnbalanceTable() override;

    void showTrends() override;
    void showPhaseVoltage() override;
    bool addToPicReport() override;
    QString exportAllToExcel(QWidget *parent) override;

    // Clears the model and sets the header of the current options; returns
    // the number of columns (3 when no value column is chosen).
    int initHeaderLabels();
    void fillPageWiring2();
    void fillPageWiring4();
    void fillPageWiring8();
    void fillPageWiring7();
    void fillPageWiring9();
    // The export rows of `records` under `layout` (the export's own snapshot).
    void writeExcelRowsWiring2(const QVector<UnbalanceRecord> &records, const UnbalanceListLayout &layout);
    void writeExcelRowsWiring4(const QVector<UnbalanceRecord> &records, const UnbalanceListLayout &layout);
    void writeExcelRowsWiring8(const QVector<UnbalanceRecord> &records, const UnbalanceListLayout &layout);
    void writeExcelRowsWiring7(const QVector<UnbalanceRecord> &records, const UnbalanceListLayout &layout);
    void writeExcelRowsWiring9(const QVector<UnbalanceRecord> &records, const UnbalanceListLayout &layout);

    StandardItemModelForVAHTable *tableModel() const { return model; }
    UnbalanceDisplayOptionsDialog *displayOptions() const { return optionsDialog; }
    PhasorDiagram *phasor() const { return phasorDiagram; }
    QTableWidget *angleLegend() const;

public slots:
    void slot_sortByColumn(int column);
    void slot_displayOptionChange();
    void slotRowClicked(int row);

private:
    void initView(QWidget *parent, const FILE_INFO &file);
    void showRecords() override;
    void optionsChanged() override { slot_displayOptionChange(); }
    void fillPage();
    void writeExcelRows(const QVector<UnbalanceRecord> &records, const UnbalanceListLayout &layout);
    UnbalanceListLayout currentLayout() const;

    Ui::UnbalanceTable *ui;
    StandardItemModelForVAHTable *model = nullptr;
    ItemDelegateForVAHTable *tableDelegate = nullptr;
    ItemDelegateForPhaseTable *phaseDelegate = nullptr;
    UnbalanceDisplayOptionsDialog *optionsDialog = nullptr;
    PhasorDiagram *phasorDiagram = nullptr;
    UnbalanceListLayout shownLayout; // the layout of the header on screen
    HeaderWidthsShowingTexts widths;
};
