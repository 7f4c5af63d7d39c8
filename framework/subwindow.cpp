/*
 * Gives the data views their common base: the stored file's entry, the page shown, page markers,
 * report pieces and exports. Paging sets `page` and calls loadPage. Exports of whole files go
 * through runExportPages, which calls a page writer until the data ends and then a file writer,
 * both on a worker thread; the page writers fill the open workbook through writeExcelRow, which
 * shares `excel` and `excelRow` with them. reportExport then tells the user the outcome from the
 * flags and counts left behind.
 */
#include "framework/subwindow.h"

#include "framework/backgroundtask.h"
#include "framework/picreportelement.h"
#include "framework/statusmessage.h"
#include "framework/timespandialog.h"
#include "framework/uiprompt.h"
#include "framework/xlsx/document.h"
#include "store/filekind.h"
#include "store/records.h"
#include "store/storepath.h"
#include "store/textfield.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTextStream>
#include <algorithm>
#include <cmath>

// Shared by all windows, so that pieces added from different views get different file names.
int SubWindow::reportElementCounter = 0;

namespace {

QString trSub(const char *text)
{
    return QCoreApplication::translate("SubWindow", text);
}

// Title labels by view code.
const char *const kViewLabels[] = {
    QT_TRANSLATE_NOOP("SubWindow", "数据列表 "),
    QT_TRANSLATE_NOOP("SubWindow", "趋势图 "),
    QT_TRANSLATE_NOOP("SubWindow", "数据列表2 "),
    QT_TRANSLATE_NOOP("SubWindow", "柱状图"),
    QT_TRANSLATE_NOOP("SubWindow", "任务详情"),
    QT_TRANSLATE_NOOP("SubWindow", "波形图 "),
    QT_TRANSLATE_NOOP("SubWindow", "电能质量概览 "),
    QT_TRANSLATE_NOOP("SubWindow", "闪变 | 数据列表 "),
    QT_TRANSLATE_NOOP("SubWindow", "闪变 | 趋势图 "),
    QT_TRANSLATE_NOOP("SubWindow", "骤升骤降 | 数据列表 "),
    QT_TRANSLATE_NOOP("SubWindow", "骤升骤降 | 趋势图 "),
    QT_TRANSLATE_NOOP("SubWindow", "骤升骤降 | 数据列表2 "),
};

QString noteTitle()
{
    return QCoreApplication::translate("SubWindow", "提示");
}

// Whether a cell's sort value is a number that is not finite: the cell
// stands for a value the file does not hold, whatever its text.
bool standsForNoFiniteNumber(const QVariant &sortValue)
{
    return sortValue.userType() == QMetaType::Double && !std::isfinite(sortValue.toDouble());
}

// A text cell of an export: "--" where the cell stands for a value that
// is no finite number.
void writeTextCell(xlsx::Document &doc, int row, int column, const QString &text, const QVariant &sortValue)
{
    if (standsForNoFiniteNumber(sortValue))
        doc.write(row, column, sortValue.toDouble());
    else
        doc.write(row, column, text);
}

// Writes a cell into the current export: a value that is no finite number
// as "--"; then numbers as numbers, "--" and anything that is no number as
// text; an empty text (a hidden index cell) as the number 0.
void writeTextOrNumber(xlsx::Document &doc, int row, int column, const QString &text,
                       const QVariant &sortValue, const xlsx::Format &format)
{
    if (standsForNoFiniteNumber(sortValue)) {
        doc.write(row, column, sortValue.toDouble(), format);
        return;
    }
    if (text.isEmpty()) {
        doc.write(row, column, 0.0, format);
        return;
    }
    bool ok = false;
    // Text with "--" leaves ok false and stays text, while "12.5" becomes the number 12.5. The
    // conversion uses the C locale, so a decimal comma is not read as a number.
    const double v = text.contains(QLatin1String("--")) ? 0 : text.toDouble(&ok);
    if (ok)
        doc.write(row, column, v, format);
    else
        doc.write(row, column, text, xlsx::Format());
}

} // namespace

SubWindow::SubWindow() : exportRowsPerSheet(xlsx::kMaxRows)
{
    // Created without a parent widget, so no parent deletes it and the destructor has to.
    timeSpanDialog = new TimeSpanDialog(nullptr);
}

SubWindow::~SubWindow()
{
    delete timeSpanDialog;
}

QString SubWindow::saveFailedText()
{
    return QCoreApplication::translate("SubWindow", "保存失败");
}

// A negative part stands for the part the view currently reads. Returns true only when the user
// has been told, so that a caller can show its own message otherwise.
bool SubWindow::sayIfFileGone(QWidget *parent, int part)
{
    if (validStorePath(file).isEmpty())
        return false; // no stored file
    const QString path = dataPartPath(storeRootPath, file, part < 0 ? dataPart() : uint32_t(part));
    return sayIfFileGone(parent, path, decodeGbkField(file.name, sizeof(file.name)));
}

bool SubWindow::fileGone(const QString &path)
{
    const QFileInfo info(path);
    // An empty path names no file and so does not count as gone; a folder of that name or a file
    // without read permission does.
    return !path.isEmpty() && !(info.isFile() && info.isReadable());
}

bool SubWindow::sayIfFileGone(QWidget *parent, const QString &path, QString name)
{
    if (!fileGone(path))
        return false;
    const QFileInfo info(path);
    if (name.isEmpty())
        name = info.fileName();
    UiPrompt::warning(
        parent, noteTitle(),
        QCoreApplication::translate("SubWindow", "文件\"%1\"已无法读取(%2),它可能已被删除或移走。")
            .arg(name, QDir::toNativeSeparators(path)));
    return true;
}

// Joins the caller's notes on missing data with a count of untimed records per data part. Returns
// an empty string when there is nothing to tell, so the result also answers whether the file is
// damaged.
QString SubWindow::damagedFileNote(const FILE_INFO &entry, const QStringList &missing,
                                   const QVector<ReadPage> &pages)
{
    QStringList notes;
    for (const QString &text : missing)
        if (!notes.contains(text))
            notes << text;
    // Per part, each page once (the larger of its reads: a file that grew).
    QMap<int, QMap<int, ReadPage>> parts;
    for (const ReadPage &p : pages) {
        ReadPage &kept = parts[p.part][p.page];
        // Pages may be read more than once, and adding up the reads would inflate the totals: page
        // 3 read with 80 and later with 100 records counts as 100, not 180. On equal counts the
        // later read is kept.
        if (p.records >= kept.records)
            kept = p;
    }
    // QMap iterates in key order, so the notes come out by ascending part; part 1 is shown as
    // ".001".
    for (auto part = parts.cbegin(); part != parts.cend(); ++part) {
        qint64 records = 0, untimed = 0;
        for (const ReadPage &p : part.value()) {
            records += p.records;
            untimed += p.untimed;
        }
        if (untimed > 0)
            notes << QCoreApplication::translate("MeasurementView",
                                                 "数据部分 .%1 读取的 %2 条记录中有 %3 条没有有效时间")
                         .arg(part.key(), 3, 10, QLatin1Char('0'))
                         .arg(records)
                         .arg(untimed);
    }
    if (notes.isEmpty())
        return QString();
    // Both texts go into one arg() call, which fills the places in a single pass, so a "%1" inside
    // the file name is not taken for a place.
    return QCoreApplication::translate("SubWindow", "文件\"%1\"不完整: %2。")
        .arg(decodeGbkField(entry.name, sizeof(entry.name)), notes.join(QStringLiteral("; ")));
}

// Composes name, kind label, view label and modification text. An unknown kind or a code outside
// kViewLabels leaves its label empty, and the rest of the title still stands.
QString SubWindow::windowTitleFor(const FILE_INFO &entry, int code)
{
    QString kindLabel;
    if (const FileKindInfo *k = fileKindInfo(entry.kind); k && k->titleText)
        kindLabel = k->textsTranslated ? trSub(k->titleText) : QString::fromUtf8(k->titleText);
    const int labels = int(sizeof(kViewLabels) / sizeof(kViewLabels[0]));
    const QString viewLabel = code >= 0 && code < labels ? trSub(kViewLabels[code]) : QString();
    return decodeGbkField(entry.name, sizeof(entry.name)) + " | " + kindLabel + viewLabel +
           latin1Field(entry.modified, sizeof(entry.modified));
}

QString SubWindow::defaultExportName(int kind)
{
    const FileKindInfo *k = fileKindInfo(kind);
    if (!k || !k->exportName)
        return QStringLiteral("data");
    return k->textsTranslated ? trSub(k->exportName) : QString::fromUtf8(k->exportName);
}

// Maps the one-digit codes "0" to "3" to A, B, C and N, so "2" gives "C". Other text, such as "12"
// or an empty string, comes back unchanged; the size test must come first because it guards the
// access to code[0].
QString SubWindow::phaseName(const QString &code)
{
    static const QString names[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                    QStringLiteral("N")};
    if (code.size() == 1 && code[0] >= QLatin1Char('0') && code[0] <= QLatin1Char('3'))
        return names[code[0].unicode() - '0'];
    return code;
}

// Stores the entry and view code that paging, titles and export names rely on. Without a page
// widget the title step is left out.
void SubWindow::setFileInfo(const FILE_INFO &entry, QWidget *pageWidget, int code)
{
    viewCode = code;
    file = entry;
    if (pageWidget)
        pageWidget->setWindowTitle(windowTitleFor(entry, code));
}

void SubWindow::showTimeSpan()
{
    if (timeSpanDialog)
        timeSpanDialog->show();
}

// Loads the page even when it is already the first, which makes this a reload as well; lastPage in
// contrast does nothing for data of one page.
bool SubWindow::firstPage()
{
    page = 0;
    loadPage();
    return true;
}

int SubWindow::lastPageIndex(uint64_t totalBytes, uint64_t bytesPerPage)
{
    if (bytesPerPage == 0)
        return -1;
    // Rounds up by testing the remainder, because adding bytesPerPage - 1 first could overflow.
    // 1000 bytes at 400 per page are 3 pages, so the last index is 2; an empty file gives -1. The
    // clamp below keeps the result within int.
    const uint64_t pages = totalBytes / bytesPerPage + (totalBytes % bytesPerPage != 0);
    return int(std::min<uint64_t>(pages, uint64_t(INT32_MAX))) - 1;
}

bool SubWindow::lastPage()
{
    // A full page's bytes, not those of the page last read: after a short
    // last page or a draw of all records those would count wrongly.
    const uint64_t perPage2 = fullPageBytes2 ? fullPageBytes2 : pageBytes2;
    const uint64_t perPage = fullPageBytes ? fullPageBytes : pageBytes;
    int n;
    // Codes 7 and 8 are the flicker list and flicker trend of kViewLabels, paged by the second set
    // of byte counters. While no page size is known for that set, the first set decides.
    if (toFileKind(file.kind) == FileKind::PowerQuality && (viewCode == 7 || viewCode == 8) && perPage2 != 0)
        n = lastPageIndex(fileBytes2, perPage2);
    else
        n = lastPageIndex(fileBytes, perPage);
    // 0 is a single page and -1 an empty file or unknown page size; in both cases the view stays
    // where it is.
    if (n <= 0)
        return false;
    page = n;
    loadPage();
    return true;
}

bool SubWindow::addMarker()
{
    // Marking a page again adds nothing to the set, but makes it the current marker.
    markers.insert(page);
    currentMarker = page;
    return true;
}

bool SubWindow::nextMarker()
{
    return stepMarker(false);
}

bool SubWindow::removeMarker()
{
    return stepMarker(true);
}

// Moves to the next marker in page order and wraps at the end: with markers 2, 5 and 9 it goes
// from 5 to 9 and from 9 to 2. With removeCurrent the marker being left is deleted as well.
// Returns false when there are no markers.
bool SubWindow::stepMarker(bool removeCurrent)
{
    if (markers.isEmpty())
        return false;
    QList<int> sorted = markers.values();
    std::sort(sorted.begin(), sorted.end());
    const int i = sorted.indexOf(currentMarker);
    // The current marker is not in the set: nothing is removed and the view is sent to page 0.
    if (i < 0) {
        currentMarker = 0;
    } else {
        if (removeCurrent)
            markers.remove(currentMarker);
        // `sorted` was copied before the removal, so i still points at the old marker and i + 1 at
        // its successor.
        if (sorted.size() > 1)
            currentMarker = sorted[(i + 1) % sorted.size()];
        else if (removeCurrent)
            currentMarker = 0;
        // Moving on from the only marker stays on it.
    }
    // No page is loaded here, unlike in firstPage and lastPage.
    page = currentMarker;
    return true;
}

// Makes sure the report folder exists, creating missing parent folders too. Writing the piece
// itself is the job of storeReportPiece.
bool SubWindow::addToPicReport()
{
    QDir dir(reportDir);
    if (dir.exists())
        return true;
    return QDir().mkpath(dir.absolutePath());
}

bool SubWindow::storeReportPiece(QWidget *display, const QStringList &texts)
{
    // The qualified name runs this class's folder step and no override of it.
    bool written = SubWindow::addToPicReport();
    if (written) {
        PicReportElement element;
        // Without a display widget the piece carries its texts and an empty pixmap.
        if (display)
            element.pixmap = display->grab();
        element.texts = texts;
        written = saveReportElement(&element);
    }
    // A piece added says nothing; one that could not be written is announced.
    if (!written)
        showStatusMessage(
            display,
            QCoreApplication::translate("SubWindow", "未能添加为图文报告元素: %1").arg(texts.value(0)), 5000);
    return written;
}

bool SubWindow::saveReportElement(PicReportElement *element)
{
    if (!element)
        return false;
    const QString path = reportDir + "/reportElement" + QString::number(reportElementCounter) + ".dat";
    // The element goes to a temporary file that commit() renames, so an early return leaves no
    // half-written element under the final name.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&f);
    out << *element;
    if (out.status() != QDataStream::Ok || !f.commit())
        return false;
    // Advanced only after a successful commit, so a failed attempt leaves its number to the next
    // piece.
    ++reportElementCounter;
    return true;
}

void SubWindow::drawAllData()
{
    const int kept = page;
    // -1 asks loadPage for all records instead of one page. The old value is put back afterwards
    // so that paging and markers continue from the page the user was on.
    page = -1;
    loadPage();
    page = kept;
    sayDrawn();
}

void SubWindow::sayDrawn(const QString &text)
{
    UiPrompt::information(nullptr, QCoreApplication::translate("QObject", "提示"),
                          text.isEmpty() ? QCoreApplication::translate("QObject", "已经将所有数据绘制到趋势图中")
                                         : text);
}

QString SubWindow::chooseExportFile(QWidget *parent, const QString &suffix, const QString &proposedName)
{
    const QString filter = suffix == QLatin1String(".txt")
                               ? QCoreApplication::translate("SubWindow", "文件 (*.txt)")
                               : QCoreApplication::translate("SubWindow", "文件 (*.xlsx)");
    return UiPrompt::getSaveFileName(parent, QCoreApplication::translate("SubWindow", "保存"),
                                     proposedName.isEmpty() ? defaultExportName(file.kind) : proposedName,
                                     filter, suffix);
}

// Asks for the target and returns its path; no data is written at this level.
QString SubWindow::exportAllToExcel(QWidget *parent)
{
    return chooseExportFile(parent, QStringLiteral(".xlsx"));
}

QString SubWindow::exportAllToText(QWidget *parent)
{
    return chooseExportFile(parent, QStringLiteral(".txt"));
}

QString SubWindow::exportPageToExcel(QWidget *parent, QStandardItemModel *model)
{
    if (!model)
        return QString();
    return exportModelsToExcel(parent, {model}, {});
}

// Writes the models one below the other on a sheet, each block with its own header row and
// followed by its entry in `gaps` as empty rows. Returns the path only when the file was saved.
// The notes argument decides whether a cancelled dialog and a success are announced; a failed save
// is announced in either case.
QString SubWindow::exportModelsToExcel(QWidget *parent, const QVector<const QStandardItemModel *> &models,
                                       const QVector<int> &gaps, const QString &proposedName,
                                       PageExportNotes notes)
{
    const QString path = chooseExportFile(parent, QStringLiteral(".xlsx"), proposedName);
    if (path.isEmpty()) {
        if (notes == PageExportNotes::Outcome)
            UiPrompt::critical(parent, noteTitle(), saveFailedText());
        return QString();
    }

    xlsx::Document doc; // every export starts from an empty workbook
    const xlsx::Format fixed4 = xlsx::Format::number(QStringLiteral("0.0000"));
    int first = 1; // the block's header row
    for (int i = 0; i < models.size(); ++i) {
        const QStandardItemModel *model = models[i];
        for (int c = 0; c < model->columnCount(); ++c)
            doc.write(first, c + 1, model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        for (int r = 0; r < model->rowCount(); ++r) {
            const auto text = [model, r](int c) {
                return model->index(r, c).data(Qt::DisplayRole).toString();
            };
            // The sort role carries the raw value behind the shown text, which is how a number
            // that is not finite is recognised.
            const auto sortValue = [model, r](int c) { return model->index(r, c).data(model->sortRole()); };
            const int row = first + 1 + r;
            // Columns 1 and 2 as text (the phase letters where column 2 holds
            // phase codes), the others as numbers.
            if (model->columnCount() > 0)
                writeTextCell(doc, row, 1, text(0), sortValue(0));
            if (model->columnCount() > 1)
                writeTextCell(doc, row, 2, exportPhaseColumn ? exportedPhaseName(text(1)) : text(1),
                              sortValue(1));
            for (int c = 2; c < model->columnCount(); ++c)
                writeTextOrNumber(doc, row, c + 1, text(c), sortValue(c), fixed4);
        }
        // Header, rows and gap: a block starting at row 1 with 10 rows and a gap of 2 puts the
        // next header at row 14. A missing entry in `gaps` counts as 0.
        first += 1 + model->rowCount() + (i < gaps.size() ? gaps[i] : 0);
    }
    if (!doc.saveAs(path)) {
        UiPrompt::critical(parent, noteTitle(), saveFailedText());
        return QString();
    }
    if (notes == PageExportNotes::Outcome)
        UiPrompt::information(parent, noteTitle(), QCoreApplication::translate("SubWindow", "保存成功"));
    return path;
}

// Appends a row of items to the open export at excelRow and moves on. Without an open export it
// does nothing, so the row number stays too.
void SubWindow::writeExcelRow(const QList<QStandardItem *> &row)
{
    if (!excel)
        return;
    for (int i = 0; i < row.size(); ++i) {
        // A null item leaves its cell empty while the later items keep their columns.
        if (!row[i])
            continue;
        const QString text = row[i]->text();
        const QStandardItemModel *model = row[i]->model();
        // An item outside a model has no sort role to ask for. The invalid QVariant then lets the
        // text alone decide how the cell is written.
        const QVariant sortValue = model ? row[i]->data(model->sortRole()) : QVariant();
        if (i < 2)
            writeTextCell(*excel, excelRow, i + 1, text, sortValue);
        else
            writeTextOrNumber(*excel, excelRow, i + 1, text, sortValue, numberFormat);
    }
    ++excelRow;
}

void SubWindow::keepExcelRowsTogether(int rows)
{
    if (excel)
        excel->keepRowsTogether(excelRow, rows);
}

void SubWindow::writeExcelRow(const QVector<ExcelValue> &row)
{
    if (!excel)
        return;
    for (int i = 0; i < row.size(); ++i) {
        const ExcelValue &v = row[i];
        // In the first two columns a given text wins over the number, unless the number is not
        // finite. isNull() tells a text that was not given from one given as empty, which is still
        // written as text.
        if (v.isText || (i < 2 && !v.text.isNull() && std::isfinite(v.number)))
            excel->write(excelRow, i + 1, v.text);
        else
            excel->write(excelRow, i + 1, v.number, numberFormat);
    }
    ++excelRow;
}

// Streams header and pages into a workbook on disk. The page writer fills it through
// writeExcelRow, which is why `excel` and `excelRow` must be set before the pages run.
QString SubWindow::exportAllPages(QWidget *parent, const QStringList &header, int pageCount,
                                  const ExportPageWriter &writePage)
{
    const QString path = chooseExportFile(parent, QStringLiteral(".xlsx"));
    if (path.isEmpty()) {
        UiPrompt::critical(parent, noteTitle(), saveFailedText()); // a cancelled dialog saves nothing
        return QString();
    }

    excel = xlsx::Document::openStreaming(path, exportRowsPerSheet);
    if (!excel) {
        UiPrompt::critical(parent, noteTitle(), saveFailedText());
        return QString();
    }
    for (int c = 0; c < header.size(); ++c)
        excel->write(1, c + 1, header[c]);
    excelRow = 2;

    bool saved = false;
    const qint64 records = runExportPages(parent, pageCount, writePage, [&](TaskProgress &progress) {
        saved = excel->save([&progress] { return progress.isCanceled(); });
        // False turns the result into -1, which reportExport passes over in silence. A save that
        // failed without a cancel must therefore return true, so that `saved` == false is
        // announced as an error.
        return saved || !progress.isCanceled(); // a file in place is said, whenever a cancel came
    });
    // Read before the reset below, which ends the document.
    const int sheets = excel->streamedSheets();
    excel.reset(); // an unsaved stream removes its temporary file
    return reportExport(parent, path, records, sheets, saved);
}

QString SubWindow::exportAllPagesToText(QWidget *parent, int pageCount, const TextPageWriter &writePage)
{
    const QString path = chooseExportFile(parent, QStringLiteral(".txt"));
    if (path.isEmpty()) {
        UiPrompt::critical(parent, noteTitle(), saveFailedText());
        return QString();
    }
    // Written to a temporary file, so an existing file of that name stays as it is until commit()
    // succeeds.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        UiPrompt::critical(parent, noteTitle(), saveFailedText());
        return QString();
    }
    QTextStream stream(&out);
    bool saved = false;
    const qint64 records = runExportPages(
        parent, pageCount, [&](int p) { return writePage(p, stream); },
        [&](TaskProgress &progress) {
            // The text stream buffers, so without the flush a write error could go unseen and
            // commit() could miss the last lines.
            stream.flush();
            if (progress.isCanceled())
                return false;
            saved = stream.status() == QTextStream::Ok && out.commit();
            // Also true when the commit failed: that is no cancel, and `saved` reports it.
            return true;
        });
    if (!saved)
        out.cancelWriting();
    return reportExport(parent, path, records, 1, saved);
}

// Runs the page writer and then writeFile. The result is the number of records, or -1 after a
// cancel. A read failure is no cancel: it returns the count so far and sets exportReadFailed for
// reportExport.
qint64 SubWindow::runExportPages(QWidget *parent, int pageCount, const ExportPageWriter &writePage,
                                 const std::function<bool(TaskProgress &)> &writeFile)
{
    // Whatever the page writer reads with, the view's page, entry (readers
    // rewrite its extension) and byte counters come back as they were.
    const int keptPage = page;
    const FILE_INFO keptFile = file;
    const uint64_t keptBytes[] = {fileBytes, pageBytes, fileBytes2, pageBytes2, fileBytes3, pageBytes3};
    const auto restore = qScopeGuard([&] {
        page = keptPage;
        file = keptFile;
        uint64_t *const counters[] = {&fileBytes,  &pageBytes,  &fileBytes2,
                                      &pageBytes2, &fileBytes3, &pageBytes3};
        for (int i = 0; i < 6; ++i)
            *counters[i] = keptBytes[i];
    });
    exportReadFailed = false;
    // -1 means that no particular part has been named; reportExport then takes the current one.
    exportFailedPart = -1;
    // The pages, then the file, are written on a worker thread: the window
    // stays live through both stages, and cancel works in both.
    return runWithProgress(
        parent, QCoreApplication::translate("SubWindow", "正在导出..."), std::max(pageCount, 0),
        [&](TaskProgress &progress) -> qint64 {
            const DataPartSession session; // every page of a data part through one descriptor
            qint64 total = 0;
            // pageCount only scales the progress display. The loop ends when the writer returns 0
            // for no more data or a negative number for a failed read, so a wrong estimate cuts
            // nothing off.
            for (int p = 0;; ++p) {
                if (progress.isCanceled())
                    return -1;
                const int n = writePage(p);
                exportReadFailed = n < 0; // read by the GUI thread once the work has ended
                if (n <= 0)
                    break;
                total += n;
                progress.setValue(p + 1);
            }
            if (exportReadFailed)
                return total; // a page missing: no file is written
            progress.setStage(QCoreApplication::translate("SubWindow", "正在写入文件..."), 0);
            return writeFile(progress) ? total : -1;
        });
}

QString SubWindow::reportExport(QWidget *parent, const QString &path, qint64 records, int sheets, bool saved)
{
    // The order of the tests matters: a cancel also leaves `saved` false and would otherwise be
    // shown as a failed save, and so would a failed read, whose own cause is explained below.
    if (records < 0)
        return QString(); // cancelled in the progress dialog
    if (exportReadFailed) {
        // A part that never could be read holds nothing to export; one gone
        // since is said (not the target's fault).
        const int part = exportFailedPart < 0 ? int(dataPart()) : exportFailedPart;
        if (!partReadableWhenOpened(part))
            UiPrompt::information(parent, noteTitle(),
                                  QCoreApplication::translate("SubWindow", "没有可导出的数据"));
        else if (!sayIfFileGone(parent, part))
            UiPrompt::critical(parent, noteTitle(), saveFailedText());
        return QString();
    }
    if (!saved) {
        UiPrompt::critical(parent, noteTitle(), saveFailedText());
        return QString();
    }
    QString text = QCoreApplication::translate("SubWindow", "保存成功");
    // One sheet needs no remark; the text export passes 1 and so gets the plain message.
    if (sheets > 1)
        text +=
            "\n" + QCoreApplication::translate("SubWindow", "数据超过一个工作表的行数，已续写到 %1 个工作表")
                       .arg(sheets);
    UiPrompt::information(parent, noteTitle(), text);
    return path;
}
