#pragma once
// The single-event browser of dips and swells (also inrush and transient)
// records: the event picked with the slider among those of the page, as
// three tables of its maximum, average and minimum RMS voltage and current.

#include "views/common/recordviews.h"
#include "views/dips/dipswellrecord.h"

class ItemDelegateForVAHTable2;
class QTableWidget;
class VAHDisplayOptionsDialog2;
namespace Ui {
class DipSwellsTable2;
}

class DipSwellsTable2 : public RecordBrowserView<DipSwellRecord>
{
    Q_OBJECT
public:
    static constexpr int kRecordsPerPage = 600;

    DipSwellsTable2(QWidget *parent, const FILE_INFO &file);
    // Data part 4 of a .FLK, 5 of a .QLT, or 1, 6, 9 of a task.
    DipSwellsTable2(QWidget *parent, int part, const FILE_INFO &file);
    explicit DipSwellsTable2(QWidget *parent);
    ~DipSwellsTable2() override;

    void showTrends() override;
    bool addToPicReport() override;

    void showRecord(int index) override;
    void showRecordWiring2(const DipSwellRecord &record);
    void showRecordWiring4(const DipSwellRecord &record);
    void showRecordWiring8(const DipSwellRecord &record);
    void showRecordWiring7(const DipSwellRecord &record);
    void showRecordWiring9(const DipSwellRecord &record);

    Ui::DipSwellsTable2 *form() const { return ui; }
    VAHDisplayOptionsDialog2 *displayOptions() const { return optionsDialog; }

public slots:
    void slot_displayOptionChange();
    void slot_valueChanged(double value);

private:
    void initView(QWidget *parent, const FILE_INFO &file);
    void optionsChanged() override { slot_displayOptionChange(); }
    void showRecordOf(int familyIndex, const DipSwellRecord &record);
    QTableWidget *statTable(int stat) const;

    Ui::DipSwellsTable2 *ui;
    ItemDelegateForVAHTable2 *valueDelegate = nullptr;
    VAHDisplayOptionsDialog2 *optionsDialog = nullptr;
};
