/*
 * Shows CT-ratio records as a paged list whose value columns follow the ticks in an options
 * dialog. The constructors that take a file give the reader, the time heading and the data part to
 * FlatListView, and initView then builds the form and the dialog before it opens the records and
 * loads the page. shownColumns and fillsRows are the two answers this class gives its base about
 * what to show. A change of the options ends in loadPage again.
 */
#include "views/special/ctbbtable.h"

#include "ui_ctbbtable.h"
#include "views/common/wiringfamily.h"
#include "views/special/ctbbdisplayoptionsdialog.h"

namespace {
// Only marks the text for translation under the context CTBBTable and leaves the literal in place.
// A tr() call here would run during static initialisation, before main could install a translator.
#define TIP(text) QT_TRANSLATE_NOOP("CTBBTable", text)
// In column order; the frequency comes last although the record holds it before the angles.
const FlatColumn kColumns[13] = {
    {"Ia1(A)", TIP("A相一次电流(A)"), ct::kI1A, CellKind::Fixed4},
    {"Ib1(A)", TIP("B相一次电流(A)"), ct::kI1B, CellKind::Fixed4},
    {"Ic1(A)", TIP("C相一次电流(A)"), ct::kI1C, CellKind::Fixed4},
    {"Ia2(A)", TIP("A相二次电流(A)"), ct::kI2A, CellKind::Fixed4},
    {"Ib2(A)", TIP("B相二次电流(A)"), ct::kI2B, CellKind::Fixed4},
    {"Ic2(A)", TIP("C相二次电流(A)"), ct::kI2C, CellKind::Fixed4},
    {"Fa", TIP("A相角差 δ"), ct::kJcA, CellKind::Fixed4},
    {"Fb", TIP("B相角差 δ"), ct::kJcB, CellKind::Fixed4},
    {"Fc", TIP("C相角差 δ"), ct::kJcC, CellKind::Fixed4},
    {"Ka", TIP("A相CT变比 K"), ct::kKA, CellKind::Fixed4},
    {"Kb", TIP("B相CT变比 K"), ct::kKB, CellKind::Fixed4},
    {"Kc", TIP("C相CT变比 K"), ct::kKC, CellKind::Fixed4},
    {"Freq", TIP("频率 Hz"), ct::kFreq, CellKind::Fixed4},
};
#undef TIP
constexpr int kTaskPart = 12;
} // namespace

CTBBTable::CTBBTable(QWidget *parent, const FILE_INFO &file) : CTBBTable(parent, 0, file) {}

CTBBTable::CTBBTable(QWidget *parent, int part, const FILE_INFO &file)
    : FlatListView(parent, tr("正在打开CT变比据列表,请稍后......"), readCTRatioRecords, "CTBBTable",
                   QT_TRANSLATE_NOOP("CTBBTable", "测量时间"), part == kTaskPart, part),
      ui(new Ui::CTBBTable)
{
    initView(parent, file);
}

// Builds the form alone: no records are opened and optionsDialog stays null, while shownColumns
// dereferences it. Loading a page therefore needs a list built through initView.
CTBBTable::CTBBTable(QWidget *parent)
    : FlatListView(parent, tr("正在打开CT变比据列表,请稍后......"), readCTRatioRecords, "CTBBTable",
                   "测量时间", false, 0),
      ui(new Ui::CTBBTable)
{
    ui->setupUi(this);
}

void CTBBTable::initView(QWidget *parent, const FILE_INFO &file)
{
    ui->setupUi(this);
    // A child of the list, so Qt deletes it and the destructor frees only the form. It has to
    // exist before loadPage, because the columns are chosen from its boxes.
    optionsDialog = new CTBBDisplayOptionsDialog(this);
    attachOptions(optionsDialog);
    setFlatTable(ui->tableView);
    minimumColumns = 3; // a single value column shows the header alone
    openRecords(file, 0);
    loadPage();
    connectToMainWindow(parent);
}

CTBBTable::~CTBBTable()
{
    delete ui;
}

QVector<const FlatColumn *> CTBBTable::shownColumns() const
{
    const CTBBDisplayOptionsDialog *o = optionsDialog;
    // The flags stand in the order of kColumns and are matched by index alone, so a column that
    // moves there must move here too. With only Ib1 and the frequency ticked, entries 1 and 12 are
    // true and the list gets &kColumns[1] and &kColumns[12].
    const bool shown[13] = {o->isI1AChecked(),    o->isI1BChecked(),    o->isI1CChecked(),
                            o->isI2AChecked(),    o->isI2BChecked(),    o->isI2CChecked(),
                            o->isJcAChecked(),    o->isJcBChecked(),    o->isJcCChecked(),
                            o->isCTBBKAChecked(), o->isCTBBKBChecked(), o->isCTBBKCChecked(),
                            o->isFreqChecked()};
    QVector<const FlatColumn *> columns;
    for (int i = 0; i < 13; ++i)
        if (shown[i])
            columns.append(&kColumns[i]);
    return columns;
}

bool CTBBTable::fillsRows() const
{
    return familyLayoutOf(wiringCode()) != nullptr;
}

// The main window opens nothing for views 1 and 2 of a CT-ratio file.
void CTBBTable::showTrends()
{
    emit emit_viewFile_signals(file, 1, fromTask);
}
void CTBBTable::showPhaseVoltage()
{
    emit emit_viewFile_signals(file, 2, fromTask);
}

bool CTBBTable::addToPicReport()
{
    return storePicture(ui->tableView, windowTitle());
}
