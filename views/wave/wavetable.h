#pragma once
// The paged data list of a waveform capture: one row per record and phase of
// the wiring family, the columns chosen in the display options, sortable by
// a header click, exportable page by page or whole; beside it the angles and
// phasor diagram of the record whose row header was clicked last.

#include "views/common/recordviews.h"
#include "views/wave/wavedisplayoptionstabledialog.h"
#include "views/wave/waverecord.h"

class ItemDelegateForPhaseTable;
class ItemDelegateForVAHTable;
class PhasorDiagram;
class QTableWidget;
class StandardItemModelForVAHTable;
namespace Ui {
class WaveTable;
}

class WaveTable : public RecordListView<WaveRecord>
{
    Q_OBJECT
public:
    static constexpr int kRecordsPerPage = 600;

    WaveTable(QWidget *parent, const FILE_INFO &file);
    WaveTable(QWidget *parent, bool fromTask, const FILE_INFO &file);
    // The form alone, without a file.
    explicit WaveTable(QWidget *parent);
    ~WaveTable() override;

    bool addToPicReport() override;
    void showTrends() override;
    void showPhaseVoltage() override;
    QString exportAllToExcel(QWidget *parent) override;

    // Clears the model and sets the header of the current options; returns
    // the number of columns (3 when no quantity column is chosen).
    int initHeaderLabels();
    void fillPageWiring2();
    void fillPageWiring4();
    void fillPageWiring8();
    void fillPageWiring7();
    void fillPageWiring9();
    // The rows of `records` for the export, in the columns its header names.
    void writeExcelRowsWiring2(const QVector<WaveRecord> &records, const StatColumns &columns);
    void writeExcelRowsWiring4(const QVector<WaveRecord> &records, const StatColumns &columns);
    void writeExcelRowsWiring8(const QVector<WaveRecord> &records, const StatColumns &columns);
    void writeExcelRowsWiring7(const QVector<WaveRecord> &records, const StatColumns &columns);
    void writeExcelRowsWiring9(const QVector<WaveRecord> &records, const StatColumns &columns);

    StandardItemModelForVAHTable *tableModel() const { return model; }
    WaveDisplayOptionsTableDialog *displayOptions() const { return optionsDialog; }
    PhasorDiagram *phasorDiagram() const { return phasor; }
    QTableWidget *angleLegend() const;

public slots:
    void slot_sortByColumn(int column);
    void slot_displayOptionChange();
    void slotRowClicked(int index);

private:
    void initView(QWidget *parent, const FILE_INFO &file);
    void showRecords() override;
    void optionsChanged() override { slot_displayOptionChange(); }
    void fillPage(int familyIndex);
    void writeExcelRows(int familyIndex, const QVector<WaveRecord> &records, const StatColumns &columns);
    // The phases of the family that get rows (A, B, C; never N), those whose
    // box is off left out when `byOptions`.
    QVector<int> rowPhases(const WiringFamilyLayout &family, const WaveListOptions &o, bool byOptions) const;

    Ui::WaveTable *ui;
    StandardItemModelForVAHTable *model = nullptr;
    ItemDelegateForVAHTable *listDelegate = nullptr;
    ItemDelegateForPhaseTable *legendDelegate = nullptr;
    WaveDisplayOptionsTableDialog *optionsDialog = nullptr;
    PhasorDiagram *phasor = nullptr;
    WaveListOptions shownOptions; // of the header on screen
    StatColumns shownColumns;
    HeaderWidthsShowingTexts widths;
};
