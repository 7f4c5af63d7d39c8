#pragma once
// The base through which the main window drives every page of its MDI area:
// the stored file the page shows, its page and byte counters, marked pages,
// picture-report pieces and Excel exports. A plain class beside QWidget;
// pages override the operations they support.
//
// Status messages: a page reaches the main window's status bar through
// showStatusMessage() (statusmessage.h), which calls the invokable
// `showStatusMessage(QString,int)` of the nearest parent that has one.

#include "framework/xlsx/format.h"
#include "store/fileinfo.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <algorithm>
#include <functional>
#include <memory>

class PicReportElement;
class QStandardItem;
class QStandardItemModel;
class QTextStream;
class QWidget;
class TaskProgress;
class TimeSpanDialog;

namespace xlsx {
class Document;
}

// One cell of an export row: a number, or a text that is always written as text.
struct ExcelValue
{
    ExcelValue(double v) : number(v) {}
    // A number a list shows as `shown`: columns 1 and 2 take the text.
    ExcelValue(double v, const QString &shown) : number(v), text(shown) {}
    ExcelValue(const QString &t) : text(t), isText(true) {}
    ExcelValue(const char *t) : text(QString::fromUtf8(t)), isText(true) {}
    double number = 0;
    QString text;
    bool isText = false;
};

class SubWindow
{
public:
    SubWindow();
    virtual ~SubWindow();
    SubWindow(const SubWindow &) = delete;
    SubWindow &operator=(const SubWindow &) = delete;

    // --- the 31 operations the main window calls on the current page ---
    virtual void closeView() {}
    virtual void loadPage() {}
    virtual void save() {}
    virtual void setTotalSetup(bool on) { totalSetup = on; }
    virtual void setViewMode(bool on) { viewMode = on; }
    virtual void loadSettings() {}
    // Whether "查看事件" lists the events of the page's record: for every
    // page (a record without event parts gives an empty list).
    virtual bool hasEvents() { return true; }
    // Whether "查看设置" shows the settings of the page's record: for every
    // page (a page without a stored file shows empty forms; a stored file
    // whose ".SET" sibling cannot be read is said so).
    virtual bool hasSetups() { return true; }
    virtual void showTimeSpan();
    virtual void showDisplayOptions() {}
    virtual void showTrends() {}
    virtual void showPhaseVoltage() {}
    virtual void showTableView() {}
    virtual void setMouseArrowMode() {}
    virtual void setHandPointMode() {}
    virtual void setZoomMode() {}
    virtual void setNarrowMode() {}
    virtual void setLocalZoomMode() {}
    virtual void setRegionalNarrowMode() {}
    virtual bool firstPage();
    virtual void pageUp() {}
    virtual void pageDown() {}
    virtual bool lastPage();
    virtual bool addMarker();
    virtual bool removeMarker();
    virtual bool nextMarker();
    virtual bool addToPicReport();
    // Writes the model into a fresh workbook; returns the path, empty when
    // cancelled, without a model, or when the save failed ("保存失败" shown).
    virtual QString exportPageToExcel(QWidget *parent, QStandardItemModel *model);
    // What a page export says besides a failed save: nothing, or "保存成功"
    // once saved and "保存失败" for a cancelled file dialog.
    enum class PageExportNotes { FailureOnly, Outcome };
    // The same for several models, one block below the other (header, then
    // rows), with gaps[i] empty rows after block i; the file dialog proposes
    // `proposedName` (empty: the name of the file's kind).
    QString exportModelsToExcel(QWidget *parent, const QVector<const QStandardItemModel *> &models,
                                const QVector<int> &gaps, const QString &proposedName = QString(),
                                PageExportNotes notes = PageExportNotes::FailureOnly);
    // Ask for an ".xlsx" / ".txt" name; write nothing. Empty when cancelled.
    virtual QString exportAllToExcel(QWidget *parent);
    virtual QString exportAllToText(QWidget *parent);
    virtual void drawAllData();
    // The box a draw of all data shows, without parent: `text`, or that all
    // data was drawn.
    static void sayDrawn(const QString &text = QString());

    // --- non-virtual operations ---
    void setStorePath(const QString &path) { storeRootPath = path; }
    QString storePath() const { return storeRootPath; }
    void setTabIndex(int index) { m_tabIndex = index; }
    int tabIndex() const { return m_tabIndex; }
    bool isTotalSetup() const { return totalSetup; }
    bool isViewMode() const { return viewMode; }
    FILE_INFO fileInfo() const { return file; }
    // Stores the entry and view code and titles `page` (may be null).
    void setFileInfo(const FILE_INFO &entry, QWidget *page, int code);
    int viewCodeOf() const { return viewCode; }
    bool isFromTask() const { return fromTask; }
    void setFromTask(bool on) { fromTask = on; }
    bool isExcelExportable() const { return canExportExcel; }
    // The size of a full page of the main reader and of the 10-minute flicker
    // reader, for lastPage (e.g. 600 records of 352 bytes).
    void setPageSize(int recordsPerPage, uint64_t recordSize)
    {
        fullPageBytes = uint64_t(std::max(recordsPerPage, 0)) * recordSize;
    }
    void setFlickerPageSize(int recordsPerPage, uint64_t recordSize)
    {
        fullPageBytes2 = uint64_t(std::max(recordsPerPage, 0)) * recordSize;
    }
    bool isDrawAllDataPossible() const { return canDrawAllData; }

    // The page's window title for an entry and view code.
    static QString windowTitleFor(const FILE_INFO &entry, int code);
    // Default export file name for a file kind.
    static QString defaultExportName(int kind);
    // "0".."3" -> "A", "B", "C", "N"; anything else unchanged.
    static QString phaseName(const QString &code);
    // The text the page export writes for the phase code of a row; phaseName
    // unless the view names its rows otherwise.
    virtual QString exportedPhaseName(const QString &code) const { return phaseName(code); }

    // Writes one row at `excelRow` of the current export and advances it:
    // items 0 and 1 as text ("--" for a value that is no finite number), the
    // rest as numbers (text containing "--", or that is no number, as text). Only inside exportAllPages' page
    // writer: outside an export there is no workbook and nothing is written.
    void writeExcelRow(const QList<QStandardItem *> &row);
    // The same for values a view computes directly from its records: a
    // number in column 1 or 2 as the text it carries, where it has one.
    void writeExcelRow(const QVector<ExcelValue> &row);
    // The next `rows` rows written are one record's: a sheet that cannot
    // take them all ends before them, and they begin the next sheet.
    void keepExcelRowsTogether(int rows);

    // Reads page `page` (0, 1, ...) of the export's own records and writes
    // their rows with writeExcelRow; returns the number of records read, 0
    // at the end, below 0 when the page could not be read (the export then
    // fails, whatever it wrote before). It runs on a worker thread while the
    // window stays live: it
    // uses its own record list and byte counters and values taken before the
    // export, and touches no widget; the view's page, entry and byte
    // counters are put back afterwards anyway.
    using ExportPageWriter = std::function<int(int page)>;
    // The procedure of every list view's exportAllToExcel: asks for the file,
    // writes `header` into row 1 and every page from row 2 into a
    // constant-memory workbook (continuing on a new sheet with the header
    // repeated past a sheet's last row), saves and reports. `page`, the
    // records and byte counters of the view stay as they were. `pageCount`
    // is the length of the progress dialog's first stage, the pages (0 when
    // unknown: a busy bar); its second stage is writing the file. Returns the
    // written path, or empty when cancelled, empty or failed.
    QString exportAllPages(QWidget *parent, const QStringList &header, int pageCount,
                           const ExportPageWriter &writePage);
    // The same for a text file: `writePage` appends the lines of page `page`.
    using TextPageWriter = std::function<int(int page, QTextStream &out)>;
    QString exportAllPagesToText(QWidget *parent, int pageCount, const TextPageWriter &writePage);
    // The data part the page reads (views of a part of a file say which).
    virtual uint32_t dataPart() const { return 0; }
    // When the page's stored file can no longer be read (its data part gone,
    // or something other than a file in its place), says so over `parent`,
    // naming the file, and returns true. `part` names the data part to look
    // at (below 0: dataPart()).
    bool sayIfFileGone(QWidget *parent, int part = -1);
    // The same for the file at `path`, named `name` (empty: its file name).
    static bool sayIfFileGone(QWidget *parent, const QString &path, QString name);
    // Whether the file at `path` can no longer be read, said to no one.
    static bool fileGone(const QString &path);
    // What the page found missing of its file when it opened it, a text a
    // damaged part; none for a whole file.
    virtual QStringList missingParts() const { return QStringList(); }
    // A page of a data part the page read: its records, and how many of them
    // have a time stamp that makes no date and time.
    struct ReadPage
    {
        int part = 0, page = 0, records = 0, untimed = 0;
    };
    // Every page the page read of its file, as last read.
    virtual QVector<ReadPage> readPages() const { return {}; }
    // Whether the page shows its one stored file (fileInfo), to which the
    // note of that file belongs.
    virtual bool showsOneFile() const { return true; }
    // The note on a file whose views miss `missing` (texts of missingParts,
    // each said once) and read `pages` (readPages of the views: a page read
    // by several counts once), or empty for a whole file: what the main
    // window says for the file shown.
    static QString damagedFileNote(const FILE_INFO &entry, const QStringList &missing,
                                   const QVector<ReadPage> &pages);
    // Whether data part `part` could be read when the page opened its file
    // (a part gone since is one that could); a page that reads no part, yes.
    virtual bool partReadableWhenOpened(int part) const
    {
        Q_UNUSED(part)
        return true;
    }
    // Rows per sheet of all-pages exports (tests lower it).
    void setExportRowsPerSheet(int rows) { exportRowsPerSheet = rows; }

    // Writes one picture-report piece as report_temp/reportElementN.dat;
    // N advances only when the piece was written. Returns success.
    bool saveReportElement(PicReportElement *element);
    static int reportElementCount() { return reportElementCounter; }
    // What every view's addToPicReport override does after the base: makes
    // sure the folder exists, stores a grab of `display` (the whole widget at
    // its size) with the caption lines (the title, then for measurement views
    // "接线方式: " + the wiring-mode name). Returns whether it was written;
    // a piece that was not is announced in the status bar.
    bool storeReportPiece(QWidget *display, const QStringList &texts);

protected:
    xlsx::Format numberFormat;
    QString reportDir = QStringLiteral("report_temp");
    QString storeRootPath;
    int m_tabIndex = -1;
    bool totalSetup = false;
    bool viewMode = false;
    FILE_INFO file{};
    int viewCode = 0;
    TimeSpanDialog *timeSpanDialog = nullptr;
    int page = 0;
    int currentMarker = 0;
    // Byte counters of the readers: the data part's size and the bytes of the
    // page last read (64-bit: a data part can pass 4 GiB).
    uint64_t fileBytes = 1, pageBytes = 1;
    uint64_t fileBytes2 = 1, pageBytes2 = 1;
    uint64_t fileBytes3 = 1, pageBytes3 = 1;
    QSet<int> markers;
    bool fromTask = false;
    bool canExportExcel = false;
    // Whether column 1 of a list holds phase codes, which its page export
    // writes as the phase letters; false: a value column like the others.
    bool exportPhaseColumn = true;
    bool canDrawAllData = false;
    // The workbook of the export in progress; every export starts a new one.
    std::unique_ptr<xlsx::Document> excel;
    int excelRow = 0;
    // The data part that a failed page of the running export could not
    // read, when the page writer names it (below 0: dataPart()).
    int exportFailedPart = -1;
    // Bytes of one full page (records per page x record size) of the main
    // reader and of the 10-minute flicker reader, for the page count of
    // lastPage. Views set them; while 0 the bytes of the page last read
    // stand in for a full page.
    uint64_t fullPageBytes = 0;
    uint64_t fullPageBytes2 = 0;
    int exportRowsPerSheet;

    static int reportElementCounter;

    // Last page index of `totalBytes` in pages of `bytesPerPage`: -1 when unknown.
    static int lastPageIndex(uint64_t totalBytes, uint64_t bytesPerPage);
    // Asks for a file name with `suffix` (".xlsx" or ".txt"), proposing
    // `proposedName` (empty: the name of the file's kind); empty when cancelled
    // or when an existing file of the final name is not to be replaced.
    QString chooseExportFile(QWidget *parent, const QString &suffix, const QString &proposedName = QString());
    static QString saveFailedText();

private:
    // nextMarker / removeMarker: move to the marker after the current one.
    bool stepMarker(bool removeCurrent);
    // Runs the page loop, then `writeFile` (false when it was cancelled), on
    // a worker thread under a cancellable progress dialog: the records
    // written, 0 when none (no file written), or -1 when cancelled.
    qint64 runExportPages(QWidget *parent, int pageCount, const ExportPageWriter &writePage,
                          const std::function<bool(TaskProgress &)> &writeFile);
    // Tells the user the outcome; returns `path` on success.
    QString reportExport(QWidget *parent, const QString &path, qint64 records, int sheets, bool saved);

    bool exportReadFailed = false; // a page of the running export could not be read
};
