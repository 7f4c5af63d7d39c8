/*
 * Ties the generic paged list to interharmonic records: the base gets the record reader, the
 * column shape and the file part, while this class adds the form, the options dialog and the
 * choice by wiring. Page filling and row export go through fillFamilyRows and writeFamilyRows,
 * which pick a method by wiring code; that method hands its family index back to the base. The
 * dialog pointer stays null in a view built without a file.
 */
#include "views/interharmonics/harmitable.h"

#include "views/interharmonics/harmidisplayoptionsdialog.h"
#include "views/interharmonics/interharmonictables.h"

#include "ui_harmitable.h"

HarmITable::HarmITable(QWidget *parent, const FILE_INFO &file) : HarmITable(parent, false, file) {}

// The last base argument is the part of the file to read: 3 when the file belongs to a task, 0 for
// a plain measurement file.
HarmITable::HarmITable(QWidget *parent, bool fromTask, const FILE_INFO &file)
    : SpectrumListView(parent, tr("正在打开间谐波数据列表,请稍后......"), readInterharmonicRecords,
                       kInterharmonicListShape, fromTask, fromTask ? 3 : 0),
      ui(new Ui::HarmITable)
{
    // setupUi creates tableView, so it has to run before openList receives that pointer.
    ui->setupUi(this);
    optionsDialog = new HarmIDisplayOptionsDialog(this);
    // The list asks for no other view.
    openList(parent, ui->tableView, optionsDialog, file, false);
}

HarmITable::HarmITable(QWidget *parent)
    : SpectrumListView(parent, tr("正在打开间谐波数据列表,请稍后......"), readInterharmonicRecords,
                       kInterharmonicListShape, false, 0),
      ui(new Ui::HarmITable)
{
    // No dialog is made and no file is opened here, so optionsDialog keeps its null initializer.
    ui->setupUi(this);
}

HarmITable::~HarmITable()
{
    // The Ui object is a plain struct outside Qt's parent ownership, so it is deleted by hand; the
    // widgets it points to belong to this view.
    delete ui;
}

int HarmITable::initHeaderLabels()
{
    return headerLabels();
}

void HarmITable::fillFamilyRows()
{
    // The array is in family index order 0 to 4, which is wiring 2, 4, 8, 7, 9: 8 stands before 7.
    // The indexes passed to fillPage below follow the same order.
    dispatchWiringFamily(
        wiringCode(), this,
        std::array<void (HarmITable::*)(), 5>{&HarmITable::fillPageWiring2, &HarmITable::fillPageWiring4,
                                              &HarmITable::fillPageWiring8, &HarmITable::fillPageWiring7,
                                              &HarmITable::fillPageWiring9});
}

void HarmITable::fillPageWiring2()
{
    fillPage(0);
}
void HarmITable::fillPageWiring4()
{
    fillPage(1);
}
void HarmITable::fillPageWiring8()
{
    fillPage(2);
}
void HarmITable::fillPageWiring7()
{
    fillPage(3);
}
void HarmITable::fillPageWiring9()
{
    fillPage(4);
}

void HarmITable::writeFamilyRows(const QVector<InterharmonicRecord> &records,
                                 const SpectrumListLayout &layout)
{
    using Writer = void (HarmITable::*)(const QVector<InterharmonicRecord> &, const SpectrumListLayout &);
    // Same family order as in fillFamilyRows; records and layout are passed on to the chosen
    // writer.
    dispatchWiringFamily(
        wiringCode(), this,
        std::array<Writer, 5>{&HarmITable::writeExcelRowsWiring2, &HarmITable::writeExcelRowsWiring4,
                              &HarmITable::writeExcelRowsWiring8, &HarmITable::writeExcelRowsWiring7,
                              &HarmITable::writeExcelRowsWiring9},
        records, layout);
}

void HarmITable::writeExcelRowsWiring2(const QVector<InterharmonicRecord> &r, const SpectrumListLayout &l)
{
    writeRows(0, r, l);
}
void HarmITable::writeExcelRowsWiring4(const QVector<InterharmonicRecord> &r, const SpectrumListLayout &l)
{
    writeRows(1, r, l);
}
void HarmITable::writeExcelRowsWiring8(const QVector<InterharmonicRecord> &r, const SpectrumListLayout &l)
{
    writeRows(2, r, l);
}
void HarmITable::writeExcelRowsWiring7(const QVector<InterharmonicRecord> &r, const SpectrumListLayout &l)
{
    writeRows(3, r, l);
}
void HarmITable::writeExcelRowsWiring9(const QVector<InterharmonicRecord> &r, const SpectrumListLayout &l)
{
    writeRows(4, r, l);
}

QString HarmITable::exportAllToExcel(QWidget *)
{
    if (!optionsDialog)
        return QString(); // the bare form exports nothing
    return exportAll();
}

void HarmITable::slot_sortByColumn(int column)
{
    if (tableModel()) // not in the bare form
        sortByColumn(column);
}

void HarmITable::slot_displayOptionChange()
{
    loadPage();
}
