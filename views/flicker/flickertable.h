#pragma once
// The paged data list of flicker measurements: three tables side by side for
// the 1-minute, 10-minute and 2-hour lists of one page, a row per record and
// phase of the wiring family, exportable page by page or whole.

#include "views/common/listpage.h"
#include "views/common/pagenumberlabel.h"
#include "views/flicker/flickerlists.h"

#include <QPointer>

class StandardItemModelForVAHTable;
class ItemDelegateForVAHTable;
class FlickerDisplayOptionsDialog;
class QTableView;
namespace Ui {
class FlickerTable;
}

class FlickerTable : public FlickerView
{
    Q_OBJECT
public:
    // The bare form, without a file.
    explicit FlickerTable(QWidget *parent);
    // `source`: 0 a ".FLK" file, 1 a ".QLT" file, 2 a task.
    FlickerTable(QWidget *parent, const FILE_INFO &file, int source);
    ~FlickerTable() override;

    void showTrends() override;
    bool addToPicReport() override;
    // The three tables one block below the other; both exports say when they saved.
    QString exportPageToExcel(QWidget *parent, QStandardItemModel *model) override;
    QString exportAllToExcel(QWidget *parent) override;

    // Clears the three models and sets their headers; returns the largest
    // column count (2 when no list has a value column).
    int initHeaderLabels();
    void headerWidths();
    void fillPageWiring2();
    void fillPageWiring4();
    void fillPageWiring8();
    void fillPageWiring7();
    void fillPageWiring9();
    // The export rows of one page of one list (the export's own options snapshot).
    void writeExcelRows1MWiring2(const QVector<FlickerRecord1M> &records, const FlickerOptions &options);
    void writeExcelRows1MWiring4(const QVector<FlickerRecord1M> &records, const FlickerOptions &options);
    void writeExcelRows1MWiring8(const QVector<FlickerRecord1M> &records, const FlickerOptions &options);
    void writeExcelRows1MWiring7(const QVector<FlickerRecord1M> &records, const FlickerOptions &options);
    void writeExcelRows1MWiring9(const QVector<FlickerRecord1M> &records, const FlickerOptions &options);
    void writeExcelRows10MWiring2(const QVector<FlickerRecordPst> &records, const FlickerOptions &options);
    void writeExcelRows10MWiring4(const QVector<FlickerRecordPst> &records, const FlickerOptions &options);
    void writeExcelRows10MWiring8(const QVector<FlickerRecordPst> &records, const FlickerOptions &options);
    void writeExcelRows10MWiring7(const QVector<FlickerRecordPst> &records, const FlickerOptions &options);
    void writeExcelRows10MWiring9(const QVector<FlickerRecordPst> &records, const FlickerOptions &options);
    void writeExcelRows2HWiring2(const QVector<FlickerRecordPlt> &records, const FlickerOptions &options);
    void writeExcelRows2HWiring4(const QVector<FlickerRecordPlt> &records, const FlickerOptions &options);
    void writeExcelRows2HWiring8(const QVector<FlickerRecordPlt> &records, const FlickerOptions &options);
    void writeExcelRows2HWiring7(const QVector<FlickerRecordPlt> &records, const FlickerOptions &options);
    void writeExcelRows2HWiring9(const QVector<FlickerRecordPlt> &records, const FlickerOptions &options);

    StandardItemModelForVAHTable *tableModel(int list) const { return models[list]; }
    QTableView *table(int list) const;
    PageNumberLabel *pageNumberLabel(int list) const { return pageLabels[list]; }
    FlickerDisplayOptionsDialog *displayOptions() const { return optionsDialog; }

public slots:
    void slot_sortByColumn1M(int column);
    void slot_sortByColumn10M(int column);
    void slot_sortByColumn2H(int column);
    void slot_displayOptionChange();

private:
    void setupForm();
    void initView(QWidget *parent, const FILE_INFO &file);
    void showLists() override;
    void optionsChanged() override { slot_displayOptionChange(); }
    void fillPage(int familyIndex);
    template <class R>
    void writeExcelRows(const QVector<R> &records, int list, int familyIndex, const FlickerOptions &options);
    QStringList headerOf(int list, const FlickerOptions &options) const;
    void sortTable(int list, int column);

    Ui::FlickerTable *ui;
    StandardItemModelForVAHTable *models[3] = {};
    ItemDelegateForVAHTable *delegate = nullptr;
    FlickerDisplayOptionsDialog *optionsDialog = nullptr;
    QPointer<PageNumberLabel> pageLabels[3]; // null once a table took its corner down
    HeaderWidthsShowingTexts widths[3];
};
