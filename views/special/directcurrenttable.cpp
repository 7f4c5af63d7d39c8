/*
 * Shows DC-charger records as a paged list with a fixed set of columns, so there is no options
 * dialog and nothing to choose by wiring. The constructors that take a file pass the reader, the
 * time heading and the data part to FlatListView, and initView builds the form, hands over the
 * table view, opens the records and loads the page, in that order.
 */
#include "views/special/directcurrenttable.h"

#include "ui_directcurrenttable.h"

namespace {
#define T(text) QT_TRANSLATE_NOOP("DirectCurrentTable", text)
// kColumns counts the time column too, so the table below holds 23 - 1 = 22 entries. A row added
// without raising kColumns does not compile, but a row removed without lowering it leaves a
// default entry that shownColumns still returns.
constexpr CellKind F = CellKind::General, I = CellKind::Integer, X = CellKind::Text;
// Header and tool tip are the same text; the time column comes first.
const FlatColumn kColumnTable[DirectCurrentTable::kColumns - 1] = {
    {T("实测电压"), T("实测电压"), 0, F, 0, true},
    {T("充电桩电压"), T("充电桩电压"), 24, F, 0, true},
    {T("电压误差"), T("电压误差"), 48, F, 0, true},
    {T("实测电流"), T("实测电流"), 4, F, 0, true},
    {T("充电桩电流"), T("充电桩电流"), 28, F, 0, true},
    {T("电流误差"), T("电流误差"), 52, F, 0, true},
    {T("实测功率"), T("实测功率"), 8, F, 0, true},
    {T("实测累计电量"), T("实测累计电量"), 12, F, 0, true},
    {T("充电桩累计电量"), T("充电桩累计电量"), 36, F, 0, true},
    {T("累计电量误差"), T("累计电量误差"), 60, F, 0, true},
    {T("电能误差"), T("电能误差"), 64, F, 0, true},
    {T("实测电费"), T("实测电费"), 20, F, 0, true},
    {T("充电桩电费"), T("充电桩电费"), 44, F, 0, true},
    {T("电费误差"), T("电费误差"), 68, F, 0, true},
    {T("圈数"), T("圈数"), 72, I, 0, true},
    {T("被试常数"), T("被试常数"), 76, F, 0, true},
    {T("脉冲输出"), T("脉冲输出"), 80, I, 0, true},
    {T("测量点名称"), T("测量点名称"), dc::kNameOffset, X, dc::kNameWidth, true},
    {T("测量点地址"), T("测量点地址"), dc::kAddressOffset, X, dc::kAddressWidth, true},
    {T("资产编号"), T("资产编号"), dc::kAssetOffset, X, dc::kAssetWidth, true},
    {T("温度"), T("温度"), dc::kTemperature, F, 0, true},
    {T("相对湿度"), T("相对湿度"), dc::kHumidity, F, 0, true},
};
#undef T
constexpr int kOwnPart = 1, kTaskPart = 12;
} // namespace

DirectCurrentTable::DirectCurrentTable(QWidget *parent, const FILE_INFO &file)
    : DirectCurrentTable(parent, kOwnPart, file)
{
}

// The part also sets the task flag: 12 gives true, and the part 1 passed by the shorter
// constructor gives false.
DirectCurrentTable::DirectCurrentTable(QWidget *parent, int part, const FILE_INFO &file)
    : FlatListView(parent, tr("正在打开直流数据列表,请稍后......"), readDCChargerRecords,
                   "DirectCurrentTable", QT_TRANSLATE_NOOP("DirectCurrentTable", "事件发生时间"),
                   part == kTaskPart, part),
      ui(new Ui::DirectCurrentTable)
{
    initView(parent, file);
}

// Builds the form only; the table view is not handed to the base and no records are opened.
DirectCurrentTable::DirectCurrentTable(QWidget *parent)
    : FlatListView(parent, tr("正在打开直流数据列表,请稍后......"), readDCChargerRecords,
                   "DirectCurrentTable", "事件发生时间", false, kOwnPart),
      ui(new Ui::DirectCurrentTable)
{
    ui->setupUi(this);
}

void DirectCurrentTable::initView(QWidget *parent, const FILE_INFO &file)
{
    ui->setupUi(this);
    setFlatTable(ui->tableView);
    openRecords(file, 0);
    loadPage();
    connectToMainWindow(parent);
}

DirectCurrentTable::~DirectCurrentTable()
{
    delete ui;
}

// Returns pointers into the static table, which stay valid for the life of the program, in the
// order of its rows.
QVector<const FlatColumn *> DirectCurrentTable::shownColumns() const
{
    QVector<const FlatColumn *> columns;
    for (const FlatColumn &c : kColumnTable)
        columns.append(&c);
    return columns;
}

// The result is false whatever the storing call does, so a caller cannot read success from it.
bool DirectCurrentTable::addToPicReport()
{
    storeReportPiece(ui->tableView, {windowTitle()});
    return false;
}
