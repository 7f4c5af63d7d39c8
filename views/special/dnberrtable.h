#pragma once
// The paged list of an energy-meter error measurement: one row per record,
// the time and the values chosen in the display options that the wiring
// family has.

#include "views/special/flatlistview.h"

class DnbErrDisplayOptionsDialog;
namespace Ui {
class DnbErrTable;
}

// The value columns of the meter-error views, in list order, each with the
// wiring families that have it.
struct MeterErrorQuantity
{
    FlatColumn column;
    bool (DnbErrDisplayOptionsDialog::*checked)() const;
    int families; // bit i: family i of kWiringFamilies (2, 4, 8, 7, 9)
};
extern const MeterErrorQuantity kMeterErrorQuantities[20];
// Whether quantity `q` belongs to the family of a wiring code (code 10: the
// columns of every family but 8's rule "all but 8").
bool meterErrorQuantityIn(const MeterErrorQuantity &q, int wiringCode);

class DnbErrTable : public FlatListView<MeterErrorRecord>
{
    Q_OBJECT
public:
    DnbErrTable(QWidget *parent, const FILE_INFO &file);
    // Data part 12 is a task's measurement.
    DnbErrTable(QWidget *parent, int part, const FILE_INFO &file);
    explicit DnbErrTable(QWidget *parent);
    ~DnbErrTable() override;

    void showTrends() override { requestSibling(1); }
    void showPhaseVoltage() override { requestSibling(2); }
    bool addToPicReport() override;

    void fillPageWiring2() { fillRows(); }
    void fillPageWiring4() { fillRows(); }
    void fillPageWiring8() { fillRows(); }
    void fillPageWiring7() { fillRows(); }
    void fillPageWiring9() { fillRows(); }

    DnbErrDisplayOptionsDialog *displayOptions() const { return optionsDialog; }

public slots:
    void slot_sortByColumn(int column) { sortByColumn(column); }
    void slot_displayOptionChange() { loadPage(); }

private:
    void initView(QWidget *parent, const FILE_INFO &file);
    void optionsChanged() override { slot_displayOptionChange(); }
    QVector<const FlatColumn *> shownColumns() const override;
    bool fillsRows() const override;

    Ui::DnbErrTable *ui;
    DnbErrDisplayOptionsDialog *optionsDialog = nullptr;
};
