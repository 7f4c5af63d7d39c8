/*
 * Leaves paging and slider picking to RecordBrowserView and adds the form, the options and the
 * layout of a record in the tables. The base class calls back through showRecord and
 * optionsChanged; the five wiring methods differ only in the family index they pass to
 * showRecordOf.
 */
#pragma once
// The single-record browser of voltage, current and frequency records: the
// record picked with the slider among those of the page, as three tables of
// its maximum, average and minimum values.

#include "views/common/recordviews.h"
#include "views/vah/vahrecord.h"

class ItemDelegateForVAHTable2;
class QTableWidget;
class VAHDisplayOptionsDialog2;
namespace Ui {
class VAHTableView2;
}

class VAHTableView2 : public RecordBrowserView<VahRecord>
{
    Q_OBJECT
public:
    static constexpr int kRecordsPerPage = 600;

    VAHTableView2(QWidget *parent, const FILE_INFO &file);
    VAHTableView2(QWidget *parent, bool fromTask, const FILE_INFO &file);
    explicit VAHTableView2(QWidget *parent);
    ~VAHTableView2() override;

    void showTrends() override;
    bool addToPicReport() override;

    // Takes an index into the loaded page, not into the whole file.
    void showRecord(int index) override;
    void showRecordWiring2(const VahRecord &record);
    void showRecordWiring4(const VahRecord &record);
    void showRecordWiring8(const VahRecord &record);
    void showRecordWiring7(const VahRecord &record);
    void showRecordWiring9(const VahRecord &record);

    Ui::VAHTableView2 *form() const { return ui; }
    VAHDisplayOptionsDialog2 *displayOptions() const { return optionsDialog; }

public slots:
    void slot_displayOptionChange();
    void slot_valueChanged(double value);

private:
    void initView(QWidget *parent, const FILE_INFO &file);
    void optionsChanged() override { slot_displayOptionChange(); }
    // Expects an index into kWiringFamilies, 0 to 4, not a wiring code.
    void showRecordOf(int familyIndex, const VahRecord &record);
    // Accepts 0, 1 or 2 for Max, Avg, Min; the index is not checked.
    QTableWidget *statTable(int stat) const;

    Ui::VAHTableView2 *ui;
    ItemDelegateForVAHTable2 *delegate = nullptr;
    // Null in a view made by the constructor without a file, as is the delegate.
    VAHDisplayOptionsDialog2 *optionsDialog = nullptr;
};
