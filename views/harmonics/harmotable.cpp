/*
 * Binds the shared paged spectrum list to harmonic records: it supplies the record reader, the
 * column shape, the form and the options dialog, and leaves paging, sorting and export to the
 * base. Page filling and export writing both branch on the wiring code to a small method per
 * wiring, which passes its family index back to the base. A bare form has neither options dialog
 * nor opened file.
 */
#include "views/harmonics/harmotable.h"

#include "views/harmonics/harmodisplayoptionsdialog.h"
#include "views/harmonics/harmonictables.h"

#include <QGridLayout>

HarmoTable::HarmoTable(QWidget *parent, const FILE_INFO &file) : HarmoTable(parent, false, file) {}

HarmoTable::HarmoTable(QWidget *parent, bool fromTask, const FILE_INFO &file)
    : SpectrumListView(parent, tr("正在打开谐波数据列表,请稍后......"), readHarmonicRecords,
                       kHarmonicListShape, fromTask, fromTask ? 2 : 0)
{
    // The order matters: setupForm creates ui.tableView and the next line the dialog, and openList
    // is given both pointers, which are null until then.
    setupForm();
    optionsDialog = new HarmoDisplayOptionsDialog(this);
    openList(parent, ui.tableView, optionsDialog, file);
}

HarmoTable::HarmoTable(QWidget *parent)
    : SpectrumListView(parent, tr("正在打开谐波数据列表,请稍后......"), readHarmonicRecords,
                       kHarmonicListShape, false, 0)
{
    setupForm();
}

HarmoTable::~HarmoTable() = default;

void HarmoTable::setupForm()
{
    // A name that is already set is kept.
    if (objectName().isEmpty())
        setObjectName("HarmoTable");
    resize(633, 486);
    // Layout and table view are children of this widget, so Qt deletes them with it and the
    // destructor has nothing to free.
    ui.gridLayout = new QGridLayout(this);
    ui.gridLayout->setObjectName("gridLayout");
    ui.tableView = new QTableView(this);
    ui.tableView->setObjectName("tableView");
    ui.gridLayout->addWidget(ui.tableView, 0, 0, 1, 1);
    setWindowTitle(tr("谐波数据列表"));
    pageNotes = PageExportNotes::Outcome; // "保存成功", or "保存失败" for a cancelled dialog
}

int HarmoTable::initHeaderLabels()
{
    return headerLabels();
}

void HarmoTable::fillFamilyRows()
{
    // The array is in family-index order, not in numeric order of the codes: wiring 7 stands
    // fourth and its method passes 3. A new or moved entry must keep position and index together.
    dispatchWiringFamily(
        wiringCode(), this,
        std::array<void (HarmoTable::*)(), 5>{&HarmoTable::fillPageWiring2, &HarmoTable::fillPageWiring4,
                                              &HarmoTable::fillPageWiring8, &HarmoTable::fillPageWiring7,
                                              &HarmoTable::fillPageWiring9});
}

void HarmoTable::fillPageWiring2()
{
    fillPage(0);
}
void HarmoTable::fillPageWiring4()
{
    fillPage(1);
}
void HarmoTable::fillPageWiring8()
{
    fillPage(2);
}
void HarmoTable::fillPageWiring7()
{
    fillPage(3);
}
void HarmoTable::fillPageWiring9()
{
    fillPage(4);
}

void HarmoTable::writeFamilyRows(const QVector<HarmonicRecord> &records, const SpectrumListLayout &layout)
{
    using Writer = void (HarmoTable::*)(const QVector<HarmonicRecord> &, const SpectrumListLayout &);
    // Same family order as in fillFamilyRows; a different order would write the exported rows with
    // another family's channel layout than the page shows. The records and the layout are handed
    // on to the chosen writer unchanged.
    dispatchWiringFamily(
        wiringCode(), this,
        std::array<Writer, 5>{&HarmoTable::writeExcelRowsWiring2, &HarmoTable::writeExcelRowsWiring4,
                              &HarmoTable::writeExcelRowsWiring8, &HarmoTable::writeExcelRowsWiring7,
                              &HarmoTable::writeExcelRowsWiring9},
        records, layout);
}

void HarmoTable::writeExcelRowsWiring2(const QVector<HarmonicRecord> &r, const SpectrumListLayout &l)
{
    writeRows(0, r, l);
}
void HarmoTable::writeExcelRowsWiring4(const QVector<HarmonicRecord> &r, const SpectrumListLayout &l)
{
    writeRows(1, r, l);
}
void HarmoTable::writeExcelRowsWiring8(const QVector<HarmonicRecord> &r, const SpectrumListLayout &l)
{
    writeRows(2, r, l);
}
void HarmoTable::writeExcelRowsWiring7(const QVector<HarmonicRecord> &r, const SpectrumListLayout &l)
{
    writeRows(3, r, l);
}
void HarmoTable::writeExcelRowsWiring9(const QVector<HarmonicRecord> &r, const SpectrumListLayout &l)
{
    writeRows(4, r, l);
}

QString HarmoTable::exportAllToExcel(QWidget *)
{
    // The dialog exists only in views constructed with a file, so its pointer tells the two forms
    // apart.
    if (!optionsDialog)
        return QString(); // the bare form exports nothing
    return exportAll();
}

void HarmoTable::showTrends()
{
    // Sibling 1 is the trend view; the browser and the trend chart ask for 0 to come back to a
    // table.
    requestSibling(1);
}

void HarmoTable::slot_sortByColumn(int column)
{
    if (tableModel()) // not in the bare form
        sortByColumn(column);
}

void HarmoTable::slot_displayOptionChange()
{
    loadPage();
}
