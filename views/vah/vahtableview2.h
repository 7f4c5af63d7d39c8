#pragma once
// The single-record browser of voltage, current and frequency records: the
// record picked with the slider among those of the page, as three tables of
// its maximum, average and minimum values.

#include "framework/measuredateandsetting.h"
#include "framework/subwindow.h"
#include "views/vah/vahrecord.h"

#include <QVector>
#include <QWidget>

class ItemDelegateForVAHTable2;
class QTableWidget;
class VAHDisplayOptionsDialog2;
namespace Ui {
class VAHTableView2;
}

class VAHTableView2 : public QWidget, public SubWindow, public MeasureDateAndSetting
{
    Q_OBJECT
public:
    static constexpr int kRecordsPerPage = 600;

    VAHTableView2(QWidget *parent, const FILE_INFO &file);
    VAHTableView2(QWidget *parent, bool fromTask, const FILE_INFO &file);
    explicit VAHTableView2(QWidget *parent);
    ~VAHTableView2() override;

    void loadPage() override;
    void showDisplayOptions() override;
    void showTrends() override;
    void pageUp() override;
    void pageDown() override;
    bool addToPicReport() override;

    void showRecord(int index);
    void showRecordWiring2(const VahRecord &record);
    void showRecordWiring4(const VahRecord &record);
    void showRecordWiring8(const VahRecord &record);
    void showRecordWiring7(const VahRecord &record);
    void showRecordWiring9(const VahRecord &record);

    Ui::VAHTableView2 *form() const { return ui; }
    VAHDisplayOptionsDialog2 *displayOptions() const { return optionsDialog; }
    int currentPage() const { return page; }
    const QVector<VahRecord> &pageRecords() const { return records; }

signals:
    void emit_closeingSubwindow_signals(int);
    void emit_viewFile_signals(FILE_INFO, int, bool);

public slots:
    void slot_displayOptionChange();
    void slot_valueChanged(double value);

private:
    void initView(QWidget *parent, const FILE_INFO &file);
    bool showPage(int p);
    void showRecordOf(int familyIndex, const VahRecord &record);
    QTableWidget *statTable(int stat) const;

    Ui::VAHTableView2 *ui;
    ItemDelegateForVAHTable2 *delegate = nullptr;
    QVector<VahRecord> records;
    VAHDisplayOptionsDialog2 *optionsDialog = nullptr;
};
