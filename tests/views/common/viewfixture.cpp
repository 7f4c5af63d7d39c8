/*
 * Builds the files that view tests open, then reads back what the views show or export. A
 * ViewStore lays entries out in a temporary folder, points the program's store path at it and
 * holds the main window; its prompts supply the save path for the next export and keep the
 * messages shown. Around it stand free functions that make bytes and times, add data rows, drive
 * dialogs and check tables, curves and workbooks. Curve checks take their times from fixtureTime,
 * so a record must be stamped with the same function to match.
 */
#include "tests/views/common/viewfixture.h"

#include "app/viewdispatch.h"
#include "framework/picreportelement.h"
#include "framework/settings.h"
#include "framework/subwindow.h"
#include "views/common/spectrumoptionsdialog.h"
#include "views/common/trendchart.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>
#include <cstring>
#include <qwt_plot_curve.h>

QByteArray setFile(int code, float ratio, int size)
{
    // All 848 bytes are built before the cut, so a short size loses the tail: 300 bytes still hold
    // the code at 236 but no longer the ratio at 372. A size of 0 gives an empty array, which
    // addEntry and addTask take as no ".SET" at all.
    ByteWriter w(848);
    w.i32(232 + 4, code).f32(232 + 140, ratio).f32(232 + 144, 1.0f);
    return w.bytes().left(size);
}

void addUnusableSettingsRows()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("setBytes");
    QTest::newRow("no .SET") << 2 << 0;
    QTest::newRow("short .SET") << 2 << 300;
    QTest::newRow("code 10") << 10 << 848;
}

void addWiringFamilyRows()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QVector<int>>("phases");
    // The expected phases come from fixturePhasesOf, so a change there moves the expectation of
    // every test that uses these rows.
    for (int code : {2, 4, 8, 7, 9})
        QTest::newRow(qPrintable(QString::number(code))) << code << fixturePhasesOf(code);
}

QStringList modelHeaders(const QAbstractItemModel *m, int role)
{
    QStringList h;
    for (int c = 0; c < m->columnCount(); ++c)
        h << m->headerData(c, Qt::Horizontal, role).toString();
    return h;
}

QStringList modelRowTexts(const QAbstractItemModel *m, int row)
{
    QStringList r;
    for (int c = 0; c < m->columnCount(); ++c)
        r << m->data(m->index(row, c)).toString();
    return r;
}

QStringList shownCellTexts(const QWidget *view)
{
    QStringList texts;
    for (const QTableView *t : view->findChildren<QTableView *>()) {
        const QAbstractItemModel *m = t->model();
        // A view may have no model; testing m first ends the loop before rowCount is called on
        // null.
        for (int r = 0; m && r < m->rowCount(); ++r)
            texts << modelRowTexts(m, r);
    }
    // A cell that was never given an item is null and is skipped, so a text's place in the list
    // does not tell its row and column.
    for (const QTableWidget *t : view->findChildren<QTableWidget *>())
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                if (const QTableWidgetItem *item = t->item(r, c))
                    texts << item->text();
    return texts;
}

// Each row needs an item in column 0, since its text is measured without a null check.
bool valueTableFits(const QTableWidget *t, int width, int height)
{
    int rows = 0, label = 0;
    for (int r = 0; r < t->rowCount(); ++r) {
        rows += t->rowHeight(r);
        label = std::max(label, t->fontMetrics().horizontalAdvance(t->item(r, 0)->text()));
    }
    // Equal minimum and maximum sizes are what make the table fixed. With the 38 pixel inset, a
    // longest label of 120 pixels needs column 0 to be at least 158 wide.
    return t->minimumSize() == t->maximumSize() && t->minimumHeight() == height &&
           t->minimumWidth() >= width && rows <= height &&
           t->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && 38 + label <= t->columnWidth(0);
}

bool fitsFormPlace(const QWidget *w, const QRect &at, int shift)
{
    // For a place of 80 and a hint of 95, the sizes 80 to 95 pass while 79 and 96 fail. Where the
    // hint is below the place, nothing but the exact size passes.
    const auto fits = [](int size, int place, int hint) {
        return size == place || (size > place && size <= hint);
    };
    return w->y() == at.y() && w->x() == at.x() + shift &&
           fits(w->width(), at.width(), w->sizeHint().width()) &&
           fits(w->height(), at.height(), w->sizeHint().height());
}

void addPagingRows()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("endPage");
    QTest::addColumn<int>("lastPage");
    QTest::addColumn<int>("lastRecords");
    // One record short of a page: the page is not full, so page down is expected to stay on page
    // 0.
    QTest::newRow("599") << 599 << 0 << 0 << 599;
    QTest::newRow("600: onto the empty page 1") << 600 << 1 << 0 << 600;
    QTest::newRow("601") << 601 << 1 << 1 << 1;
    // Two full pages of 600: each page down from a full page moves on, and the third finds the
    // empty page 2 and stays.
    QTest::newRow("1200: onto the empty page 2") << 1200 << 2 << 1 << 600;
}

QList<QStringList> xlsxCells(const QString &path, int sheet)
{
    QList<QStringList> out;
    // An empty row still yields one empty cell, and a cell text that itself holds a '|' would be
    // split in two.
    for (const QString &row : readXlsx(path, sheet))
        out << row.split('|');
    return out;
}

// The store must have no messages yet, because the whole message list is compared. A failed
// QCOMPARE returns from this helper alone, so the calling test runs on unless it asks whether it
// has failed.
void checkExportsCancelledOrFailing(ViewStore &s, SubWindow *view)
{
    const int asked = s.prompts.asked.size();
    // An empty path is how the recorder plays a cancelled file dialog.
    s.prompts.nextPath.clear();
    QCOMPARE(view->exportAllToExcel(nullptr), QString());
    QCOMPARE(s.prompts.messages(), QStringList({"提示: 保存失败"}));
    QCOMPARE(view->exportPageToExcel(nullptr, nullptr), QString());
    // Still the one message of the all-pages export: the cancelled page export added none.
    QCOMPARE(s.prompts.messages().size(), 1);
    // The parent folders do not exist, so the workbook cannot be created there.
    s.prompts.nextPath = s.tempPath("no/such/folder/x.xlsx");
    QCOMPARE(view->exportAllToExcel(nullptr), QString());
    QCOMPARE(view->exportPageToExcel(nullptr, nullptr), QString());
    // One message from the cancelled all-pages export and one from each of the two failing
    // exports.
    QCOMPARE(s.prompts.messages(), QStringList({"提示: 保存失败", "提示: 保存失败", "提示: 保存失败"}));
    QCOMPARE(s.prompts.count(UiPromptRequest::Critical), 3);
    QVERIFY(s.prompts.asked.size() > asked);
}

bool exportPageAndAll(ViewStore &s, SubWindow *view)
{
    s.prompts.nextPath = s.tempPath("page.xlsx");
    // The result is kept aside because the path must change before the second export.
    const bool page = !view->exportPageToExcel(nullptr, nullptr).isEmpty();
    s.prompts.nextPath = s.tempPath("all.xlsx");
    // The export stands left of the &&, so it runs even when the page export has failed.
    return !view->exportAllToExcel(nullptr).isEmpty() && page;
}

QLineEdit *openCellEditor(const QTableView *table)
{
    // Item views make their cell editors children of the viewport, so that is where they are
    // looked for.
    for (QLineEdit *e : table->viewport()->findChildren<QLineEdit *>())
        if (e->isVisible()) // a closed editor is hidden until it is deleted
            return e;
    return nullptr;
}

double readBackNumber(const QString &cell)
{
    return cell.mid(2, cell.indexOf('@') - 2).toDouble();
}

bool takeReportPiece(int index, PicReportElement *piece)
{
    const QString name = QStringLiteral("reportElement%1").arg(index);
    const bool read = loadReportPiece(name, *piece);
    // Removed whether or not it could be read, so that a later check cannot pick up an old piece.
    // The path is relative to the working directory.
    QFile::remove(QStringLiteral("report_temp/") + name + QStringLiteral(".dat"));
    return read;
}

void applySpectrumOptions(SpectrumOptionsDialog *d, const QStringList &steps)
{
    // Steps run in the order given, and the box or list a step names must exist, as the lookup is
    // not checked.
    for (const QString &step : steps) {
        // click() flips the box and emits clicked as a user would; the setChecked steps below set
        // a state and emit no clicked.
        if (step == "U" || step == "I" || step == "P")
            d->findChild<QCheckBox *>("checkBox" + step)->click();
        else if (step.startsWith("h1=") || step.startsWith("h2="))
            d->findChild<QComboBox *>("comboBoxH" + step.mid(1, 1))->setCurrentIndex(step.mid(3).toInt());
        else if (step == "percent")
            d->findChild<QCheckBox *>("checkBox")->setChecked(true);
        else if (step.startsWith('-'))
            d->findChild<QCheckBox *>("checkBox" + step.mid(1))->setChecked(false);
        else
            d->findChild<QCheckBox *>("checkBox" + step)->setChecked(true);
    }
    d->reject();
}

void addNothingToExportRows()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("headerRows"); // an empty sheet where no page built the header
    QTest::newRow("no records") << 2 << 0 << 0;
    QTest::newRow("wiring code 10") << 10 << 3 << 1;
}

QDateTime fixtureTime(int record)
{
    // Record 600 is stamped 10:30:30.600. Times rise strictly even where the milliseconds wrap:
    // record 999 is at 999.999 seconds after the start and record 1000 at 1000.000.
    return QDateTime(QDate(2018, 9, 13), QTime(10, 20, 30)).addSecs(record).addMSecs(record % 1000);
}

namespace {
uint8_t bcd(int v)
{
    // Holds for 0 to 99: 18 becomes 1 * 16 + 8, which is 0x18.
    return uint8_t((v / 10) * 16 + v % 10);
}
} // namespace

void writeRecordTime(ByteWriter &w, int offset, const QDateTime &t)
{
    const QDate d = t.date();
    const QTime c = t.time();
    // The year must lie in 2000 to 2099 to fit two BCD digits.
    w.u8(offset, bcd(d.year() - 2000)).u8(offset + 1, bcd(d.month())).u8(offset + 2, bcd(d.day()));
    w.u8(offset + 3, bcd(c.hour())).u8(offset + 4, bcd(c.minute())).u8(offset + 5, bcd(c.second()));
    // The milliseconds are a plain binary number, unlike the six BCD bytes before them.
    w.u16(offset + 6, uint16_t(c.msec()));
}

QByteArray untimedStamp(int which)
{
    // Already BCD, so 0x13 as a month reads as 13; the last row is a valid date and time.
    static const uint8_t fields[5][6] = {{0x18, 0x13, 0x01, 0x10, 0x20, 0x30},
                                         {0x18, 0x02, 0x31, 0x10, 0x20, 0x30},
                                         {0x18, 0x09, 0x13, 0x24, 0x00, 0x00},
                                         {0x18, 0x09, 0x13, 0x10, 0x61, 0x30},
                                         {0x18, 0x09, 0x13, 0x10, 0x20, 0x30}};
    ByteWriter w(8);
    // Only kind 4 carries 1000 milliseconds, so each kind has one thing wrong. A negative `which`
    // would index before the table.
    w.raw(0, fields[which % 5], 6).u16(6, which % 5 == 4 ? 1000 : 0);
    return w.bytes();
}

QVector<int> fixturePhasesOf(int code)
{
    // The position in the list matters as well: code 7 gives {0, 3}, so N comes second, which is
    // slot 1 in a dips record.
    switch (code) {
    case 2:
    case 3:
    case 5:
        return {0, 1, 2, 3};
    case 0:
    case 1:
    case 4:
    case 6:
        return {0, 1, 2};
    case 9:
        return {0, 1, 3};
    case 7:
        return {0, 3};
    case 8:
        return {0};
    default:
        return {};
    }
}

FILE_INFO toFileInfo(const FixtureEntry &e)
{
    const QByteArray bytes = FixtureStore::record(e);
    FILE_INFO info;
    // The record must hold at least sizeof(FILE_INFO) bytes, as the length is not checked here.
    std::memcpy(&info, bytes.constData(), sizeof info);
    return info;
}

// m_store is built from dir, so dir must stay declared before it.
ViewStore::ViewStore() : m_store(dir.path())
{
    m_store.createSkeleton();
    // Static because one test may build several stores, while the views are registered once for
    // the whole process.
    static bool registered = false;
    if (!registered) {
        registerViews();
        registered = true;
    }
    mainWindow = std::make_unique<MainWindow>();
    // One path shared by the whole program: the store built last owns it, so open an earlier
    // store's files before building the next.
    storeParentPath = folder();
}

ViewStore::~ViewStore()
{
    // Without this the window would be destroyed after the body, with the store path already
    // empty.
    mainWindow.reset();
    storeParentPath.clear();
}

FILE_INFO ViewStore::addEntry(int kind, const QByteArray &data, const QByteArray &set, int part,
                              uint32_t size)
{
    FixtureEntry wanted;
    wanted.kind = kind;
    wanted.modified = "2018-09-13 10:20:30";
    wanted.size = size;
    // The files are written for the entry the store returns, not for the one asked for, and the
    // result is made from it too.
    FixtureEntry e = m_store.addEntry(wanted);
    m_store.writeDataPart(e, part, data);
    if (!set.isEmpty())
        m_store.writeSibling(e, "SET", set);
    return toFileInfo(e);
}

FILE_INFO ViewStore::addTask(const QByteArray &data, const QByteArray &set, int part)
{
    FixtureEntry e = m_store.addEntry(1, "2018-09-13 10:20:30");
    // The zeroed task file is the entry's own content; the records go into a data part beside it.
    m_store.writeContent(e, QByteArray(440, '\0'));
    m_store.writeDataPart(e, part, data);
    if (!set.isEmpty())
        m_store.writeSibling(e, "SET", set);
    return toFileInfo(e);
}

QString ViewStore::headerOnlyExportProblem(SubWindow *list, bool pageSaysSaved, int headerRows)
{
    const QStringList saved{QStringLiteral("提示: 保存成功")};
    // The non-empty rows of the workbook at `path` (the empty rows between
    // tables aside), -1 when there is none.
    const auto rowsOf = [](const QString &path) {
        if (!QFile::exists(path))
            return -1;
        int rows = 0;
        for (const QString &row : readXlsx(path))
            rows += !QString(row).remove('|').isEmpty();
        return rows;
    };
    const auto wrong = [&](const char *exportName, const QString &path) {
        return QStringLiteral("the %1 export wrote %2 rows, not %3")
            .arg(QLatin1String(exportName))
            .arg(rowsOf(path))
            .arg(headerRows);
    };
    // Cleared before each export, so the messages compared below belong to that export alone.
    prompts.asked.clear();
    prompts.nextPath = tempPath("all-header.xlsx");
    // The export runs first in this condition; the workbook is read only when the returned path is
    // right.
    if (list->exportAllToExcel(nullptr) != prompts.nextPath || rowsOf(prompts.nextPath) != headerRows)
        return wrong("all-pages", prompts.nextPath);
    if (prompts.messages() != saved)
        return QStringLiteral("the all-pages export said: ") + prompts.messages().join("; ");
    prompts.asked.clear();
    prompts.nextPath = tempPath("page-header.xlsx");
    if (list->exportPageToExcel(nullptr, nullptr) != prompts.nextPath || rowsOf(prompts.nextPath) != headerRows)
        return wrong("page", prompts.nextPath);
    if (prompts.messages() != (pageSaysSaved ? saved : QStringList()))
        return QStringLiteral("the page export said: ") + prompts.messages().join("; ");
    return QString();
}

QString pageCurvesDiffer(const TrendChart *chart, int plots, const QVector<int> &phases, int first, int n,
                         const std::function<double(int, int, int)> &value)
{
    for (int i = 0; i < plots; ++i) {
        for (int p : phases) {
            // A plot with fewer curves is passed over without a report, so a curve that ought to
            // exist is not missed here.
            if (p >= chart->curveCount(i))
                continue;
            const QwtPlotCurve *c = chart->curve(i, p);
            const QString at = QStringLiteral("plot %1, phase %2: ").arg(i).arg(p);
            // Checked before the samples, which keeps sample(k) in range below.
            if (int(c->dataSize()) != n)
                return at + QStringLiteral("%1 samples").arg(c->dataSize());
            for (int k = 0; k < n; ++k) {
                const QPointF want(double(fixtureTime(first + k).toMSecsSinceEpoch()),
                                   value(first + k, i, p));
                const QPointF got = c->sample(k);
                // The first difference ends the search. The 'f' format prints the milliseconds
                // since 1970 in full instead of as an exponent.
                if (got != want)
                    return at +
                           QStringLiteral("sample %1 is (%2, %3)").arg(k).arg(got.x(), 0, 'f').arg(got.y());
            }
        }
    }
    return QString();
}
