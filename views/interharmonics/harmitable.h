#pragma once
// The paged data list of an interharmonic file: one row per record and
// channel, one column per chosen order and statistic of the one chosen
// quantity, sortable by a header click, exportable page by page or whole.

#include "views/common/spectrumlistview.h"
#include "views/interharmonics/interharmonicrecord.h"

class HarmIDisplayOptionsDialog;
namespace Ui {
class HarmITable;
}

class HarmITable : public SpectrumListView<InterharmonicRecord, InterharmonicReader>
{
    Q_OBJECT
public:
    HarmITable(QWidget *parent, const FILE_INFO &file);
    // A task's interharmonic measurement lies in part 3 of the task's file.
    HarmITable(QWidget *parent, bool fromTask, const FILE_INFO &file);
    // The form only.
    explicit HarmITable(QWidget *parent);
    ~HarmITable() override;

    QString exportAllToExcel(QWidget *parent) override;

    // Clears the model and sets the header of the current options; the
    // number of columns (2 when no value column is chosen).
    int initHeaderLabels();
    void fillPageWiring2();
    void fillPageWiring4();
    void fillPageWiring8();
    void fillPageWiring7();
    void fillPageWiring9();
    void writeExcelRowsWiring2(const QVector<InterharmonicRecord> &records, const SpectrumListLayout &layout);
    void writeExcelRowsWiring4(const QVector<InterharmonicRecord> &records, const SpectrumListLayout &layout);
    void writeExcelRowsWiring8(const QVector<InterharmonicRecord> &records, const SpectrumListLayout &layout);
    void writeExcelRowsWiring7(const QVector<InterharmonicRecord> &records, const SpectrumListLayout &layout);
    void writeExcelRowsWiring9(const QVector<InterharmonicRecord> &records, const SpectrumListLayout &layout);

    HarmIDisplayOptionsDialog *displayOptions() const { return optionsDialog; }

public slots:
    void slot_sortByColumn(int column);
    void slot_displayOptionChange();

private:
    void optionsChanged() override { slot_displayOptionChange(); }
    void fillFamilyRows() override;
    void writeFamilyRows(const QVector<InterharmonicRecord> &records,
                         const SpectrumListLayout &layout) override;

    Ui::HarmITable *ui;
    HarmIDisplayOptionsDialog *optionsDialog = nullptr;
};
