/*
 * Defines the table of meter-error quantities and the paged list that shows them. Each row of the
 * table ties a column to the dialog getter that switches it on and to a bit mask of the wiring
 * families that have it. shownColumns keeps a row when both the tick and the mask agree, so the
 * columns depend on the file's wiring code as well as on the user. initView must create the dialog
 * before the page is loaded.
 */
#include "views/special/dnberrtable.h"

#include "ui_dnberrtable.h"
#include "views/common/wiringfamily.h"
#include "views/special/dnberrdisplayoptionsdialog.h"

namespace {
using D = DnbErrDisplayOptionsDialog;
constexpr CellKind F = CellKind::Fixed4, E = CellKind::Error;
// Families by their place in kWiringFamilies: 2, 4, 8, 7, 9.
constexpr int kAll = 0x1f, k249 = 0x1 | 0x2 | 0x10, k24 = 0x1 | 0x2, k279 = 0x1 | 0x8 | 0x10;
// Clears bit 2, the place of family 8: 0x1f & ~0x4 = 0x1b, which leaves 2, 4, 7 and 9. In the same
// way k249 is 0x13 and k279 is 0x19.
constexpr int kAllBut8 = kAll & ~0x4;
constexpr int kTaskPart = 12;
} // namespace

#define T(text) QT_TRANSLATE_NOOP("DnbErrTable", text)
// Stands outside the unnamed namespace because the header declares it extern for other views. The
// order of the rows is the order of the columns.
const MeterErrorQuantity kMeterErrorQuantities[20] = {
    {{T("电能表误差1"), T("电能表误差1"), me::kErr1, E, 0, true}, &D::isDnbErr1Checked, kAll},
    {{T("电能表误差2"), T("电能表误差2"), me::kErr2, E, 0, true}, &D::isDnbErr2Checked, kAll},
    {{"Hz", T("频率"), me::kFreq, F}, &D::isFreqChecked, kAll},
    {{"COSΦ", T("功率因数"), me::kCos, F}, &D::isCosChecked, kAll},
    {{"UaRms", T("电压A相有效值"), me::kUaRms, F}, &D::isUaRmsChecked, kAll},
    {{"UbRms", T("电压B相有效值"), me::kUbRms, F}, &D::isUbRmsChecked, k249},
    {{"UcRms", T("电压C相有效值"), me::kUcRms, F}, &D::isUcRmsChecked, k24},
    {{"UnRms", T("电压N相有效值"), me::kUnRms, F}, &D::isUnRmsChecked, k279},
    {{"IaRms", T("电流A相有效值"), me::kIaRms, F}, &D::isIaRmsChecked, kAll},
    {{"IbRms", T("电流B相有效值"), me::kIbRms, F}, &D::isIbRmsChecked, k249},
    {{"IcRms", T("电流C相有效值"), me::kIcRms, F}, &D::isIcRmsChecked, k24},
    {{"InRms", T("电流N相有效值"), me::kInRms, F}, &D::isInRmsChecked, k279},
    {{"Pa", T("A相有功功率"), me::kPa, F}, &D::isPaChecked, kAll},
    {{"Pb", T("B相有功功率"), me::kPb, F}, &D::isPbChecked, k249},
    {{"Pc", T("C相有功功率"), me::kPc, F}, &D::isPcChecked, k24},
    {{"Σ P", T("总有功功率"), me::kPtot, F}, &D::isPtotChecked, kAllBut8},
    {{"Qa", T("A相无功功率"), me::kQa, F}, &D::isQaChecked, kAll},
    {{"Qb", T("B相无功功率"), me::kQb, F}, &D::isQbChecked, k249},
    {{"Qc", T("C相无功功率"), me::kQc, F}, &D::isQcChecked, k24},
    {{"Σ Q", T("总无功功率"), me::kQtot, F}, &D::isQtotChecked, kAllBut8},
};
#undef T

// Tests the bit at the family's index. Family 8 has index 2, so the mask 0x13 of UbRms gives 0x13
// >> 2 = 4, whose lowest bit is 0, and the column is refused; kAll gives 7 and is admitted.
bool meterErrorQuantityIn(const MeterErrorQuantity &q, int wiringCode)
{
    const int i = familyIndexOf(wiringCode);
    // The early return also keeps a negative index out of the shift below, which would be
    // undefined.
    if (i < 0) // no family: only the rules "all" and "all but 8" admit a column
        return q.families == kAll || q.families == kAllBut8;
    return (q.families >> i) & 1;
}

DnbErrTable::DnbErrTable(QWidget *parent, const FILE_INFO &file) : DnbErrTable(parent, 0, file) {}

DnbErrTable::DnbErrTable(QWidget *parent, int part, const FILE_INFO &file)
    : FlatListView(parent, tr("正在打开电能表误差数据列表,请稍后......"), readMeterErrorRecords,
                   "DnbErrTable", QT_TRANSLATE_NOOP("DnbErrTable", "事件发生时间"), part == kTaskPart, part),
      ui(new Ui::DnbErrTable)
{
    initView(parent, file);
}

// Leaves optionsDialog null and opens no records, so shownColumns must not be called on a list
// built this way.
DnbErrTable::DnbErrTable(QWidget *parent)
    : FlatListView(parent, tr("正在打开电能表误差数据列表,请稍后......"), readMeterErrorRecords,
                   "DnbErrTable", "事件发生时间", false, 0),
      ui(new Ui::DnbErrTable)
{
    ui->setupUi(this);
}

void DnbErrTable::initView(QWidget *parent, const FILE_INFO &file)
{
    ui->setupUi(this);
    optionsDialog = new DnbErrDisplayOptionsDialog(this);
    attachOptions(optionsDialog);
    setFlatTable(ui->tableView);
    minimumColumns = 3; // the time and a single value show the header alone
    openRecords(file, 0);
    loadPage();
    connectToMainWindow(parent);
}

DnbErrTable::~DnbErrTable()
{
    delete ui;
}

// With every box ticked, family 2 gets all 20 columns, family 4 gets 18 (no N voltage or current),
// family 8 gets the 8 marked kAll, and a code without a family gets 10.
QVector<const FlatColumn *> DnbErrTable::shownColumns() const
{
    QVector<const FlatColumn *> columns;
    for (const MeterErrorQuantity &q : kMeterErrorQuantities)
        if ((optionsDialog->*q.checked)() && meterErrorQuantityIn(q, wiringCode()))
            columns.append(&q.column);
    return columns;
}

// False for a wiring code that has no family layout, although shownColumns may still return
// columns for it.
bool DnbErrTable::fillsRows() const
{
    return familyLayoutOf(wiringCode()) != nullptr;
}

bool DnbErrTable::addToPicReport()
{
    return storePicture(ui->tableView, windowTitle());
}
