/*
 * Shows pages of unbalance records in a table view and exports them. initView() builds the
 * widgets, opens the file and loads a page; showRecords() takes one layout from the display
 * options, sets the header from it and has fillPage() write the rows from that same layout, kept
 * in shownLayout. A hidden column carries the record position of each row, by which
 * slotRowClicked() finds the record whose Avg angles go to the legend and the phasor diagram. The
 * export takes a layout of its own and uses its separate list of phases.
 */
#include "views/unbalance/unbalancetable.h"

#include "framework/plot/phasordiagram.h"
#include "ui_unbalancetable.h"
#include "views/common/itemdelegates.h"
#include "views/common/listpage.h"
#include "views/common/listtablemodel.h"
#include "views/common/narrowedtext.h"
#include "views/common/phasetabledelegates.h"
#include "views/common/recordrows.h"
#include "views/unbalance/unbalancedisplayoptionsdialog.h"

#include <QHeaderView>
#include <QVBoxLayout>
#include <array>

namespace {
const QString kAbsent = QStringLiteral("------");

// The number a cell's text stands for: what the list shows.
ExcelValue cellExcelValue(const UnbalanceCellValue &c)
{
    return c.absent ? ExcelValue(kAbsent) : ExcelValue(listNumber(c.value, c.decimals));
}
} // namespace

// Sets up the form only: the model, the delegates, the options dialog and the diagram stay null,
// so calls that need them, such as currentLayout(), are not for this form.
UnbalanceTable::UnbalanceTable(QWidget *parent)
    : RecordListView(parent, tr("正在打开不平衡数据列表,请稍后......"), readUnbalanceRecords,
                     kRecordsPerPage),
      ui(new Ui::UnbalanceTable)
{
    ui->setupUi(this);
}

UnbalanceTable::UnbalanceTable(QWidget *parent, const FILE_INFO &file) : UnbalanceTable(parent, false, file)
{
}

// A task keeps its unbalance records in data part 5.
UnbalanceTable::UnbalanceTable(QWidget *parent, bool fromTask, const FILE_INFO &file)
    : RecordListView(parent, tr("正在打开不平衡数据列表,请稍后......"), readUnbalanceRecords, kRecordsPerPage,
                     fromTask, fromTask ? kTaskPart : 0),
      ui(new Ui::UnbalanceTable)
{
    initView(parent, file);
}

// The order matters. The options dialog, the delegate and the model must exist before loadPage(),
// because showing records uses all three, and openRecords() must come first as well, since the
// base constructor is not given `file`.
void UnbalanceTable::initView(QWidget *parent, const FILE_INFO &file)
{
    ui->setupUi(this);
    phasorDiagram = new PhasorDiagram;
    phasorDiagram->setPalette(PhasorDiagram::dialPalette(QColor(Qt::darkGray).darker(150)));
    auto *dialLayout = new QVBoxLayout(ui->widget_2);
    dialLayout->setContentsMargins(0, 0, 0, 0);
    dialLayout->addWidget(phasorDiagram);
    phaseDelegate = new ItemDelegateForPhaseTable;
    // Row 0 becomes one cell across both columns; slotRowClicked() writes the voltage angles below
    // it in column 0 and the current angles in column 1, rows 1 to 3.
    ui->tableWidget->setSpan(0, 0, 1, 2);
    ui->tableWidget->setItemDelegate(phaseDelegate);
    optionsDialog = new UnbalanceDisplayOptionsDialog(this);
    attachOptions(optionsDialog, OptionsModality::Modeless);
    tableDelegate = new NarrowingDelegate<ItemDelegateForVAHTable>(0); // a whole time in 150 pixels
    model = new StandardItemModelForVAHTable;
    setListTable(ui->tableView, model);
    openRecords(file);
    // The list keeps one title whatever it reads.
    setWindowTitle(tr("不平衡 | 数据列表"));
    loadPage();
    connect(ui->tableView->verticalHeader(), &QHeaderView::sectionClicked, this,
            &UnbalanceTable::slotRowClicked);
    connectToMainWindow(parent);
    // Shows the angles of the first row without waiting for a click. On an empty page the call
    // returns early.
    slotRowClicked(0);
}

// Runs before the base destructor deletes the child widgets. The model and the delegates were
// created without a parent, so they are deleted here; the options dialog is a child of this widget
// and the diagram sits in the form's layout, so Qt deletes those two.
UnbalanceTable::~UnbalanceTable()
{
    delete ui;
    delete model;
    delete tableDelegate;
    delete phaseDelegate;
}

QTableWidget *UnbalanceTable::angleLegend() const
{
    return ui->tableWidget;
}

// Built anew from the present ticks at each call. A caller that needs header and cells to agree
// must keep the result, as initHeaderLabels() and exportAllToExcel() do.
UnbalanceListLayout UnbalanceTable::currentLayout() const
{
    return unbalanceListLayout(optionsDialog->options(), familyLayoutOf(wiringCode()), isUnityVoltageRatio());
}

int UnbalanceTable::initHeaderLabels()
{
    // Stored before anything is drawn, because fillPage() takes its cells and phases from here.
    // With only the U, Max and Avg boxes ticked there are 3 + 2 = 5 headers.
    shownLayout = currentLayout();
    setHeader(shownLayout.headers, {});
    ui->tableView->setItemDelegate(tableDelegate);
    ui->tableView->setColumnHidden(kIndexColumn, true);
    return shownLayout.headers.size();
}

void UnbalanceTable::showRecords()
{
    // Three headers are time, channel and the hidden index, so no value is chosen: the page gets
    // its header and widths but no rows.
    if (initHeaderLabels() <= 3) {
        headerWidths();
        return;
    }
    // The entries stand in the order of the wiring families, 2, 4, 8, 7, 9, which is not numeric;
    // the export and the trend chart use the same order. Swapping two entries would call the
    // method named for another family.
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (UnbalanceTable::*)(), 5>{
                             &UnbalanceTable::fillPageWiring2, &UnbalanceTable::fillPageWiring4,
                             &UnbalanceTable::fillPageWiring8, &UnbalanceTable::fillPageWiring7,
                             &UnbalanceTable::fillPageWiring9});
    ui->tableView->setColumnHidden(kIndexColumn, true);
    // The header's widths, a value column wider where its texts would be cut.
    widths.give(ui->tableView);
    showPageNumber();
}

// The families differ only in the phases that get rows (the layout's).
void UnbalanceTable::fillPageWiring2()
{
    fillPage();
}
void UnbalanceTable::fillPageWiring4()
{
    fillPage();
}
void UnbalanceTable::fillPageWiring8()
{
    fillPage();
}
void UnbalanceTable::fillPageWiring7()
{
    fillPage();
}
void UnbalanceTable::fillPageWiring9()
{
    fillPage();
}

void UnbalanceTable::fillPage()
{
    // The layout of the header on screen, not a fresh one: the options dialog is modeless, and a
    // tick changed since the header was set would shift the cells against it.
    const UnbalanceListLayout &layout = shownLayout;
    fillRecordRows(model, records, layout.rowPhases, layout.headers.size(),
                   [&](const UnbalanceRecord &r, int index, int phase, const auto &put) {
                       // Supplies the columns from 2 on: first the item that carries the record
                       // position, then one item per layout cell. The number and order of the
                       // put() calls must match the headers.
                       ListCellText place;
                       place.extraRole = kRecordIndexRole;
                       place.extraValue = index;
                       put(std::move(place));
                       for (const UnbalanceCell &cell : layout.cells) {
                           const UnbalanceCellValue v = unbalanceCell(r, cell, phase);
                           put(v.absent ? textCell(kAbsent) : fixedCell(v.value, v.decimals));
                       }
                   });
}

void UnbalanceTable::slot_sortByColumn(int column)
{
    sortByColumn(column);
}

void UnbalanceTable::slot_displayOptionChange()
{
    // The ticks decide which columns and rows exist at all, so the page is built again instead of
    // hiding parts of it.
    loadPage();
}

void UnbalanceTable::slotRowClicked(int row)
{
    if (row < 0)
        return;
    // A row without a record position reads as record 0; one that names no
    // record of the page (a row still shown after a page that held none)
    // changes nothing.
    const int p = model->index(row, kIndexColumn).data(kRecordIndexRole).toInt();
    // An empty page ends here too: its missing item reads as 0, and 0 >= 0 holds.
    if (p < 0 || p >= records.size())
        return;
    const UnbalanceRecord r = records[p];
    // Quantities 27 to 33 of the Avg block, in the order setPhasors() is given them: Ia, Ib, Ic,
    // Ub, Uc and the two extras. The Ub angle is therefore a[30 - 27] = a[3].
    float a[7];
    for (int k = 0; k < 7; ++k)
        a[k] = unbalanceValue(r, 1, UbAngIa + k);
    QTableWidget *legend = ui->tableWidget;
    // Ua is the reference for the other angles and has no stored quantity, so its text is fixed.
    setColouredCell(legend, 1, 0, QStringLiteral("ΦUa=0.0°"));
    setColouredCell(legend, 2, 0, angleText(QStringLiteral("ΦUb="), double(a[UbAngUb - UbAngIa])));
    setColouredCell(legend, 3, 0, angleText(QStringLiteral("ΦUc="), double(a[UbAngUc - UbAngIa])));
    setColouredCell(legend, 1, 1, angleText(QStringLiteral("ΦIa="), double(a[0])));
    setColouredCell(legend, 2, 1, angleText(QStringLiteral("ΦIb="), double(a[1])));
    setColouredCell(legend, 3, 1, angleText(QStringLiteral("ΦIc="), double(a[2])));
    // Comes after the legend is written: for a wiring code without a family the legend still shows
    // the stored angles, while the diagram is given zeros.
    if (!familyLayoutOf(wiringCode()))
        std::fill(std::begin(a), std::end(a), 0.0f);
    // A record without a valid time passes no angles to the diagram, only the wiring code.
    if (r.time.isValid())
        phasorDiagram->setPhasors(wiringCode(), a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
    else
        phasorDiagram->setUntimedPhasors(wiringCode());
}

void UnbalanceTable::showTrends()
{
    // Sibling numbers are shared with the trend chart: 0 is this list, 1 the trends, 2 the phase
    // voltage view.
    requestSibling(1);
}

void UnbalanceTable::showPhaseVoltage()
{
    requestSibling(2);
}

bool UnbalanceTable::addToPicReport()
{
    return storePicture(this, windowTitle());
}

QString UnbalanceTable::exportAllToExcel(QWidget *)
{
    if (!optionsDialog)
        return QString(); // the bare form exports nothing
    // One snapshot of the options gives the header and every row.
    const UnbalanceListLayout layout = currentLayout();
    // Without a family, or without a phase to export, the headers are still handed over but no
    // rows are announced.
    const bool writesRows = familyLayoutOf(wiringCode()) && !layout.exportPhases.isEmpty();
    return exportRecordPages(layout.headers, writesRows, [&](const QVector<UnbalanceRecord> &page) {
        dispatchWiringFamily(
            wiringCode(), this,
            std::array<
                void (UnbalanceTable::*)(const QVector<UnbalanceRecord> &, const UnbalanceListLayout &), 5>{
                &UnbalanceTable::writeExcelRowsWiring2, &UnbalanceTable::writeExcelRowsWiring4,
                &UnbalanceTable::writeExcelRowsWiring8, &UnbalanceTable::writeExcelRowsWiring7,
                &UnbalanceTable::writeExcelRowsWiring9},
            page, layout);
    });
}

// Like the page fills, the five export methods do the same work; what differs between families is
// already in the layout's exportPhases.
void UnbalanceTable::writeExcelRowsWiring2(const QVector<UnbalanceRecord> &r, const UnbalanceListLayout &l)
{
    writeExcelRows(r, l);
}
void UnbalanceTable::writeExcelRowsWiring4(const QVector<UnbalanceRecord> &r, const UnbalanceListLayout &l)
{
    writeExcelRows(r, l);
}
void UnbalanceTable::writeExcelRowsWiring8(const QVector<UnbalanceRecord> &r, const UnbalanceListLayout &l)
{
    writeExcelRows(r, l);
}
void UnbalanceTable::writeExcelRowsWiring7(const QVector<UnbalanceRecord> &r, const UnbalanceListLayout &l)
{
    writeExcelRows(r, l);
}
void UnbalanceTable::writeExcelRowsWiring9(const QVector<UnbalanceRecord> &r, const UnbalanceListLayout &l)
{
    writeExcelRows(r, l);
}

// The rows of the page fill, with the phase letters, for the export's
// phases; the index item has no text and is written as the number 0.
void UnbalanceTable::writeExcelRows(const QVector<UnbalanceRecord> &recs, const UnbalanceListLayout &layout)
{
    writeRecordRows(*this, recs, layout.exportPhases,
                    [&](const UnbalanceRecord &r, int phase, QVector<ExcelValue> &row) {
                        // Holds the place of the index column. Without it each value would move
                        // one column left of its header.
                        row.append(ExcelValue(0.0));
                        for (const UnbalanceCell &cell : layout.cells)
                            row.append(cellExcelValue(unbalanceCell(r, cell, phase)));
                    });
}
