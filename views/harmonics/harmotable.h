#pragma once
// The paged data list of a harmonic file: one row per record and channel,
// one column per chosen order and statistic of the one chosen quantity,
// sortable by a header click, exportable page by page or whole.

#include "views/common/spectrumlistview.h"
#include "views/harmonics/harmonicrecord.h"

class HarmoDisplayOptionsDialog;
class QGridLayout;

class HarmoTable : public SpectrumListView<HarmonicRecord, HarmonicReader>
{
    Q_OBJECT
public:
    HarmoTable(QWidget *parent, const FILE_INFO &file);
    // A task's harmonic measurement lies in part 2 of the task's file.
    HarmoTable(QWidget *parent, bool fromTask, const FILE_INFO &file);
    // The bare form only.
    explicit HarmoTable(QWidget *parent);
    ~HarmoTable() override;

    void showTrends() override;
    QString exportAllToExcel(QWidget *parent) override;

    // Clears the model and sets the header of the current options; the
    // number of columns (2 when no value column is chosen).
    int initHeaderLabels();
    void fillPageWiring2();
    void fillPageWiring4();
    void fillPageWiring8();
    void fillPageWiring7();
    void fillPageWiring9();
    void writeExcelRowsWiring2(const QVector<HarmonicRecord> &records, const SpectrumListLayout &layout);
    void writeExcelRowsWiring4(const QVector<HarmonicRecord> &records, const SpectrumListLayout &layout);
    void writeExcelRowsWiring8(const QVector<HarmonicRecord> &records, const SpectrumListLayout &layout);
    void writeExcelRowsWiring7(const QVector<HarmonicRecord> &records, const SpectrumListLayout &layout);
    void writeExcelRowsWiring9(const QVector<HarmonicRecord> &records, const SpectrumListLayout &layout);

    HarmoDisplayOptionsDialog *displayOptions() const { return optionsDialog; }

public slots:
    void slot_sortByColumn(int column);
    void slot_displayOptionChange();

private:
    void setupForm();
    void optionsChanged() override { slot_displayOptionChange(); }
    void fillFamilyRows() override;
    void writeFamilyRows(const QVector<HarmonicRecord> &records, const SpectrumListLayout &layout) override;

    // The form, built in code: the table view in a grid.
    struct
    {
        QGridLayout *gridLayout = nullptr;
        QTableView *tableView = nullptr;
    } ui;
    HarmoDisplayOptionsDialog *optionsDialog = nullptr;
};
