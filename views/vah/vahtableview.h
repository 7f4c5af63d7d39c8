#pragma once
// The paged data list of voltage, current and frequency records: one row per
// record and phase of the wiring family, the columns chosen in the display
// options, sortable by a header click, exportable page by page or whole.

#include "framework/measuredateandsetting.h"
#include "framework/subwindow.h"
#include "views/vah/vahcolumns.h"

#include <QVector>
#include <QWidget>

class QLabel;
class StandardItemModelForVAHTable;
class ItemDelegateForVAHTable;
class VAHDisplayOptionsDialog;
namespace Ui {
class VAHTableView;
}

class VAHTableView : public QWidget, public SubWindow, public MeasureDateAndSetting
{
    Q_OBJECT
public:
    static constexpr int kRecordsPerPage = 600;

    VAHTableView(QWidget *parent, const FILE_INFO &file);
    VAHTableView(QWidget *parent, bool fromTask, const FILE_INFO &file);
    // A sample table of 300 rows, without a file.
    explicit VAHTableView(QWidget *parent);
    ~VAHTableView() override;

    void closeView() override;
    void save() override;
    void showDisplayOptions() override;
    void loadPage() override;
    void pageUp() override;
    void pageDown() override;
    bool addToPicReport() override;
    void showTrends() override;
    QString exportPageToExcel(QWidget *parent, QStandardItemModel *model) override;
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
    QLabel *pageNumberLabel() const { return pageLabel; }
    int currentPage() const { return page; }
    const QVector<VahRecord> &pageRecords() const { return records; }

signals:
    void emit_closeingSubwindow_signals(int);
    void emit_viewFile_signals(FILE_INFO, int, bool);

public slots:
    void slot_sortByColumn(int column);
    void slot_displayOptionChange();

private:
    void initView(QWidget *parent, const FILE_INFO &file);
    // Reads page p into `out` with the given byte counters (the view's own,
    // or an export's); the number of records read.
    int readPage(int p, QVector<VahRecord> &out, uint32_t &fileSize, uint32_t &pageSize);
    // Moves to page p only when it holds records.
    bool showPage(int p);
    void showRecords();
    void fillPage(int familyIndex);
    void writeExcelRows(int familyIndex, const QVector<VahRecord> &records, const VahListLayout &layout);
    VahListLayout currentLayout() const;

    Ui::VAHTableView *ui;
    StandardItemModelForVAHTable *model = nullptr;
    ItemDelegateForVAHTable *delegate = nullptr;
    QVector<VahRecord> records;
    VAHDisplayOptionsDialog *optionsDialog = nullptr;
    QLabel *pageLabel = nullptr;
    VahListLayout shownLayout; // the layout of the header on screen
};
