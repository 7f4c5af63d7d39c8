#pragma once
// The store every view test opens files from: a temporary store laid out by
// FixtureStore, a real main window on it (every view class registered), and
// prompts answered by the test. A family's fixture adds only its record bytes.
//
//   ViewStore s;
//   FILE_INFO e = s.addEntry(9, harmonicRecords(2, 30), setFile(2));
//   s.window()->openingFile(e);
//   auto *list = s.view<HarmoTable>();

#include "store/fileinfo.h"
#include "tests/support/bytewriter.h"
#include "tests/support/promptrecorder.h"
#include "tests/support/storefixture.h"
#include "tests/support/xlsxreadback.h"

#include <QByteArray>
#include <QDateTime>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <functional>
#include <memory>

class MainWindow;
class SpectrumOptionsDialog;
class SubWindow;
class QAbstractItemModel;
class QTableWidget;
class QWidget;
class PicReportElement;
class TrendChart;

// A ".SET" of 848 bytes (804 without the scale block): wiring code at 236,
// voltage ratio at 372, current ratio 1.0 at 376; cut to `size` bytes.
QByteArray setFile(int wiringCode, float voltageRatio = 1.0f, int size = 848);
// Data rows (columns "code" and "setBytes") of files whose settings give no
// wiring family: no ".SET", a short one, and wiring code 10.
void addUnusableSettingsRows();

// Data rows (columns "code" and "phases", the family's phases in stored
// order) of one wiring code of each family, in the order 2, 4, 8, 7, 9.
void addWiringFamilyRows();

// The horizontal header texts (or another role) and the texts of one row of a list's model.
QStringList modelHeaders(const QAbstractItemModel *model, int role = Qt::DisplayRole);
QStringList modelRowTexts(const QAbstractItemModel *model, int row);
// Every cell text `view` shows: the rows of each of its table views' models,
// then the items of each of its table widgets (value tables, read-outs).
QStringList shownCellTexts(const QWidget *view);

// A value table of a fixed `width` x `height` (wider where this machine's
// fonts need it): its rows within it, no scroll bars, and the labels of
// column 0, drawn 38 pixels in, within their column.
bool valueTableFits(const QTableWidget *table, int width = 202, int height = 272);

// A widget of a form of fixed places stands at its place `at` moved right by
// `shift` (what widgets before it in its row grew by), as large as its place,
// or, where its text needs more, larger but no larger than its size hint.
bool fitsFormPlace(const QWidget *widget, const QRect &at, int shift = 0);

// Data rows of the paging of a list of 600 records a page, of 599, 600,
// 601 and 1200 records ("records"): after three page downs the page is
// "endPage", which may be the empty page after a full last page, while the
// list shows the rows of "lastPage", "lastRecords" records.
void addPagingRows();

// A sheet of a workbook read back (readXlsx), each row split into its cells.
QList<QStringList> xlsxCells(const QString &path, int sheet = 0);

class SubWindow;
class ViewStore;
// Both Excel exports of `view`: a cancelled file dialog writes nothing and
// says "保存失败" in the all-pages export, nothing in the page export; a
// file that cannot be written says "保存失败" and nothing else.
void checkExportsCancelledOrFailing(ViewStore &store, SubWindow *view);

// Both Excel exports of `view`, into "page.xlsx" and "all.xlsx" of the
// store's temporary folder; whether both wrote their file.
bool exportPageAndAll(ViewStore &store, SubWindow *view);

// The line editor open on a cell of `table`, or null.
class QLineEdit;
class QTableView;
QLineEdit *openCellEditor(const QTableView *table);

// The value of a read-back number cell "n:VALUE@FORMAT" (readXlsx).
double readBackNumber(const QString &cell);

// Reads picture-report piece `index` (report_temp/reportElement<index>.dat)
// and removes its file.
bool takeReportPiece(int index, PicReportElement *piece);

// Option steps on a spectrum options dialog, then a close as the user does:
// "U", "I", "P" click a quantity; "h1=N", "h2=N" pick an order; "percent"
// checks the percent box; "N" checks the box checkBoxN, "-Max" unchecks
// checkBoxMax.
void applySpectrumOptions(SpectrumOptionsDialog *dialog, const QStringList &steps);

// Data rows (columns "code" and "records") of files whose list has no rows
// to export: no records, and records of wiring code 10.
void addNothingToExportRows();

// Record i of a fixture is stamped start + i seconds with i % 1000 milliseconds.
QDateTime fixtureTime(int record);
// The analyser's record time at `offset`: BCD year (from 2000), month, day,
// hour, minute, second, then the milliseconds as a 16-bit number.
void writeRecordTime(ByteWriter &w, int offset, const QDateTime &t);
// The 8 bytes of a record time that makes no date and time, of five kinds
// by `which` % 5: month 13, 31 February, hour 24, minute 61, 1000 ms.
QByteArray untimedStamp(int which);

FILE_INFO toFileInfo(const FixtureEntry &e);

// Phases of a wiring code's family in stored order (0 A, 1 B, 2 C, 3 N);
// none for code 10.
QVector<int> fixturePhasesOf(int wiringCode);

// What differs when the curve of each phase of `phases` on each of the
// first `plots` plots of `chart` (a plot whose curves stop before the phase
// has none) does not hold records first .. first + n - 1, each at its
// fixture time and of y value(record, plot, phase); empty when every one does.
QString pageCurvesDiffer(const TrendChart *chart, int plots, const QVector<int> &phases, int first, int n,
                         const std::function<double(int record, int plot, int phase)> &value);

// A view whose connections to the main window can be counted: the closing
// signal and the sibling request.
template <class V> struct ConnectionProbe : V
{
    using V::V;
    int closingReceivers() const { return this->receivers(SIGNAL(emit_closeingSubwindow_signals(int))); }
    int viewFileReceivers() const
    {
        return this->receivers(SIGNAL(emit_viewFile_signals(FILE_INFO, int, bool)));
    }
};

class ViewStore
{
public:
    ViewStore();
    ~ViewStore();

    // An entry of `kind` with `data` in data part `part` and `set` as its
    // ".SET" (empty: none); the entry records `size` bytes (0: none).
    FILE_INFO addEntry(int kind, const QByteArray &data, const QByteArray &set, int part = 0,
                       uint32_t size = 0);
    // A task entry (kind 1, a 440-byte task file) with `data` in part `part`.
    FILE_INFO addTask(const QByteArray &data, const QByteArray &set, int part);

    FixtureStore &store() { return m_store; }
    QString folder() const { return dir.path() + "/"; }
    QString tempPath(const QString &name) const { return dir.path() + "/" + name; }

    MainWindow *window() const { return mainWindow.get(); }
    // The last view of class V the main window holds, or null.
    template <class V> V *view() const;

    PromptRecorder prompts;

    // What is wrong when the page and all-pages exports of `list`, which has
    // no rows to write, do not save a workbook of exactly `headerRows`
    // non-empty rows (its header rows, one per table; 0: an empty sheet),
    // the all-pages export saying "保存成功", the page export too when
    // `pageSaysSaved` (else nothing); empty when they do.
    QString headerOnlyExportProblem(SubWindow *list, bool pageSaysSaved, int headerRows = 1);

private:
    QTemporaryDir dir;
    FixtureStore m_store;
    std::unique_ptr<MainWindow> mainWindow;
};

#include "app/mainwindow.h"

template <class V> V *ViewStore::view() const
{
    const QList<V *> all = mainWindow->findChildren<V *>();
    return all.isEmpty() ? nullptr : all.last();
}
