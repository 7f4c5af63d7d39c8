/*
 * Shows waveform records as a list with one row per record and phase, and writes the same kinds of
 * column to Excel. initView() builds the model, delegates, phasor diagram and options dialog
 * before it opens the records, since filling a page needs them. To draw a page, showRecords() has
 * initHeaderLabels() freeze the options into shownOptions and shownColumns, and fillPage() lays
 * out the cells from these two. A hidden column carries the record position of a row, which
 * slotRowClicked() reads back to show the angles. The export takes its own snapshot of the options
 * and leaves the one on screen alone.
 */
#include "views/wave/wavetable.h"

#include "framework/plot/phasordiagram.h"
#include "framework/settings.h"
#include "ui_wavetable.h"
#include "views/common/itemdelegates.h"
#include "views/common/listpage.h"
#include "views/common/listtablemodel.h"
#include "views/common/narrowedtext.h"
#include "views/common/phasetabledelegates.h"
#include "views/common/recordtime.h"
#include "views/wave/waveangles.h"
#include "views/wave/wavetables.h"

#include <QHeaderView>
#include <QVBoxLayout>
#include <array>
#include <cmath>

namespace {
// Must match the place of "index" in the headers of waveListColumns() and of indexCell() in
// fillPage(): after time (0) and phase (1).
constexpr int kIndexColumn = 2;

// The hidden column's item: no text, the record's position under role 1.
ListCellText indexCell(int position)
{
    ListCellText cell = numberCell(position, QString());
    // slotRowClicked() asks for this same role, so the two must change together.
    cell.extraRole = Qt::DecorationRole;
    cell.extraValue = position;
    return cell;
}

// The number a cell text stands for: rounded to its decimals, in single precision.
double cellNumber(double value, int decimals)
{
    // With 4 decimals, 1.23456 is scaled to 12345.6, rounded to 12346 and divided back to 1.2346,
    // then narrowed to float. std::round takes halves away from zero.
    const double scale = std::pow(10.0, decimals);
    return double(float(std::round(value * scale) / scale));
}
} // namespace

WaveTable::WaveTable(QWidget *parent, const FILE_INFO &file) : WaveTable(parent, false, file) {}

// A task keeps the records of its waveform measurement in part 11.
WaveTable::WaveTable(QWidget *parent, bool fromTask, const FILE_INFO &file)
    : RecordListView(parent, tr("正在打开波形数据列表,请稍后......"), readWaveRecords, kRecordsPerPage,
                     fromTask, waveRecordsPart(fromTask)),
      ui(new Ui::WaveTable)
{
    initView(parent, file);
}

WaveTable::WaveTable(QWidget *parent)
    : RecordListView(parent, tr("正在打开波形数据列表,请稍后......"), readWaveRecords, kRecordsPerPage),
      ui(new Ui::WaveTable)
{
    // initView() is not run here, so the model, options dialog and diagram pointers stay null;
    // slotRowClicked() and exportAllToExcel() test for that.
    ui->setupUi(this);
}

void WaveTable::initView(QWidget *parent, const FILE_INFO &file)
{
    ui->setupUi(this);
    model = new StandardItemModelForVAHTable;
    listDelegate = new NarrowingDelegate<ItemDelegateForVAHTable>(0, ui->tableView); // goes with its table
    setListTable(ui->tableView, model);

    phasor = makeWavePhasorDiagram();
    auto *box = new QVBoxLayout(ui->widget_2);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(phasor);

    legendDelegate = new ItemDelegateForPhaseTable(ui->tableWidget);
    // Row 0 becomes one cell across both columns; the angles stand below it in rows 1 to 3, as
    // kWaveAngleCells places them.
    ui->tableWidget->setSpan(0, 0, 1, 2);
    ui->tableWidget->setItemDelegate(legendDelegate);

    // Has to exist before the page is loaded: initHeaderLabels() reads its options without a null
    // test.
    optionsDialog = new WaveDisplayOptionsTableDialog(this);
    attachOptions(optionsDialog);

    openRecords(file, 0);
    loadPage();
    connect(ui->tableView->verticalHeader(), &QHeaderView::sectionClicked, this, &WaveTable::slotRowClicked);
    connectToMainWindow(parent);
    // Starts with the angles of the record in the first row. On an empty page the position reads
    // as 0, fails the size test and the call changes nothing.
    slotRowClicked(0);
}

WaveTable::~WaveTable()
{
    if (model) {
        ui->tableView->setModel(nullptr); // the table lets go of the model before it goes
        delete model;
    }
    // Frees the struct of widget pointers; the widgets themselves are children of this view and go
    // with it.
    delete ui;
}

QTableWidget *WaveTable::angleLegend() const
{
    return ui->tableWidget;
}

int WaveTable::initHeaderLabels()
{
    // Kept as members so that fillPage() works from the choice the header shows and not from the
    // dialog.
    shownOptions = optionsDialog->options();
    shownColumns =
        waveListColumns(shownOptions, familyLayoutOf(wiringCode()) != nullptr, isUnityVoltageRatio());
    setHeader(shownColumns.headers, shownColumns.tips);
    ui->tableView->setItemDelegate(listDelegate);
    return shownColumns.headers.size();
}

void WaveTable::showRecords()
{
    // Time, phase and index alone make 3 columns: no quantity is chosen, so the method ends with
    // the header and fills no rows.
    if (initHeaderLabels() <= 3) {
        headerWidths();
        return;
    }
    // The array follows kWiringFamilies: entry 0 is wiring 2, then come 4, 8, 7 and 9, and each
    // method passes its own entry number on to fillPage(). Moving one without the other would read
    // records with another family's layout.
    dispatchWiringFamily(
        wiringCode(), this,
        std::array<void (WaveTable::*)(), 5>{&WaveTable::fillPageWiring2, &WaveTable::fillPageWiring4,
                                             &WaveTable::fillPageWiring8, &WaveTable::fillPageWiring7,
                                             &WaveTable::fillPageWiring9});
    // Hidden and not left out, because slotRowClicked() needs the record position stored there.
    ui->tableView->setColumnHidden(kIndexColumn, true);
    // The header's widths, a value column wider only where a text would be cut.
    widths.give(ui->tableView);
    showPageNumber();
}

void WaveTable::fillPageWiring2()
{
    fillPage(0);
}
void WaveTable::fillPageWiring4()
{
    fillPage(1);
}
void WaveTable::fillPageWiring8()
{
    fillPage(2);
}
void WaveTable::fillPageWiring7()
{
    fillPage(3);
}
void WaveTable::fillPageWiring9()
{
    fillPage(4);
}

// Runs through A, B, C in that order, which is also the row order within a record; with box B off,
// a three-phase family gives A and C. When `byOptions` is false `o` is not looked at, so
// writeExcelRows() can pass default options although their boxes are all off. The result may be
// empty.
QVector<int> WaveTable::rowPhases(const WiringFamilyLayout &family, const WaveListOptions &o,
                                  bool byOptions) const
{
    QVector<int> phases;
    for (int phase : {PhaseA, PhaseB, PhaseC}) {
        if (familyHasPhase(family, phase) && (!byOptions || o.phase[phase]))
            phases.append(phase);
    }
    return phases;
}

// Writes records.size() times phases.size() rows, those of one record next to each other: 600
// records with A, B and C shown give 1800 rows. With no phase box on there are no rows.
void WaveTable::fillPage(int familyIndex)
{
    const WaveRecordReader reader(kWiringFamilies[familyIndex]);
    const QVector<int> phases = rowPhases(reader.family(), shownOptions, true);
    const StatColumns &columns = shownColumns;
    fillListRows(model, records.size() * phases.size(), columns.headers.size(), [&](const auto &set) {
        int row = 0;
        for (int i = 0; i < records.size(); ++i) {
            const WaveRecord &r = records[i];
            const QString time = recordTimeText(r.time);
            for (int phase : phases) {
                // The counter runs in step with the headers: three fixed cells, then one cell per
                // entry of columns.values. A change of order here needs the same change in
                // waveListColumns().
                int column = 0;
                set(row, column++, textCell(time));
                set(row, column++, phaseCell(phase));
                set(row, column++, indexCell(i));
                for (const StatColumn &c : columns.values) {
                    const double v = waveListValue(reader, r, c, phase);
                    set(row, column++, fixedCell(v, kWaveListGroups[c.key].decimals));
                }
                ++row;
            }
        }
    });
}

void WaveTable::slot_sortByColumn(int column)
{
    sortByColumn(column);
}

// The options decide the header as well as the rows, so the page is loaded again instead of
// patching cells.
void WaveTable::slot_displayOptionChange()
{
    loadPage();
}

// `index` is a row number, not a record number: with three phases shown, rows 3 to 5 as filled
// belong to the second record, and the hidden column gives position 1 for all three.
void WaveTable::slotRowClicked(int index)
{
    // A row without a record position reads as record 0; one that names no
    // record of the page (a row still shown after a page that held none)
    // changes nothing.
    if (!model || index < 0)
        return;
    const int position = model->index(index, kIndexColumn).data(Qt::DecorationRole).toInt();
    if (position < 0 || position >= records.size())
        return;
    showWaveAngles(*this, ui->tableWidget, phasor, records[position], false);
}

bool WaveTable::addToPicReport()
{
    return storePicture(this, windowTitle());
}

void WaveTable::showTrends()
{
    requestSibling(1);
}

void WaveTable::showPhaseVoltage()
{
    requestSibling(2);
}

QString WaveTable::exportAllToExcel(QWidget *)
{
    if (!optionsDialog)
        return QString(); // the bare form exports nothing
    // One snapshot of the options gives the header and every row.
    const WaveListOptions o = optionsDialog->options();
    // Without a family for the wiring code the angle groups add no columns, just as in the list.
    const WiringFamilyLayout *family = familyLayoutOf(wiringCode());
    const StatColumns columns = waveListColumns(o, family != nullptr, isUnityVoltageRatio());
    return exportRecordPages(columns.headers, family != nullptr, [&](const QVector<WaveRecord> &pageRecords) {
        // Same entry order as in showRecords(). The callback works from the records and columns
        // handed to it, not from `records` or shownColumns.
        dispatchWiringFamily(
            wiringCode(), this,
            std::array<void (WaveTable::*)(const QVector<WaveRecord> &, const StatColumns &), 5>{
                &WaveTable::writeExcelRowsWiring2, &WaveTable::writeExcelRowsWiring4,
                &WaveTable::writeExcelRowsWiring8, &WaveTable::writeExcelRowsWiring7,
                &WaveTable::writeExcelRowsWiring9},
            pageRecords, columns);
    });
}

void WaveTable::writeExcelRowsWiring2(const QVector<WaveRecord> &r, const StatColumns &c)
{
    writeExcelRows(0, r, c);
}
void WaveTable::writeExcelRowsWiring4(const QVector<WaveRecord> &r, const StatColumns &c)
{
    writeExcelRows(1, r, c);
}
void WaveTable::writeExcelRowsWiring8(const QVector<WaveRecord> &r, const StatColumns &c)
{
    writeExcelRows(2, r, c);
}
void WaveTable::writeExcelRowsWiring7(const QVector<WaveRecord> &r, const StatColumns &c)
{
    writeExcelRows(3, r, c);
}
void WaveTable::writeExcelRowsWiring9(const QVector<WaveRecord> &r, const StatColumns &c)
{
    writeExcelRows(4, r, c);
}

// Every phase row of the family, whatever the phase boxes say; the hidden
// "index" column holds 0.
void WaveTable::writeExcelRows(int familyIndex, const QVector<WaveRecord> &recs, const StatColumns &columns)
{
    // Indexed by phase number, which holds because rowPhases() yields A, B and C and never N.
    static const QString kLetters[3] = {"A", "B", "C"};
    const WaveRecordReader reader(kWiringFamilies[familyIndex]);
    const QVector<int> phases = rowPhases(reader.family(), WaveListOptions(), false);
    // One buffer, cleared and refilled for each row; the 3 counts the time, phase and index cells.
    QVector<ExcelValue> row;
    row.reserve(3 + columns.values.size());
    for (const WaveRecord &r : recs) {
        const QString time = recordTimeText(r.time);
        keepExcelRowsTogether(phases.size()); // a record's rows share a sheet
        for (int phase : phases) {
            row.clear();
            row.append(ExcelValue(time));
            row.append(ExcelValue(kLetters[phase]));
            row.append(ExcelValue(0.0));
            // Numbers are rounded to the decimals the list uses for its texts: 4 for the statistic
            // groups, 1 for the angles.
            for (const StatColumn &c : columns.values)
                row.append(ExcelValue(
                    cellNumber(waveListValue(reader, r, c, phase), kWaveListGroups[c.key].decimals)));
            writeExcelRow(row);
        }
    }
}
