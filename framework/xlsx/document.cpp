#include "framework/xlsx/document.h"

#include "framework/writefailure.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <system_error>
#include <thread>
#include <xlsxwriter.h>

// libxlsxwriter's close dates the document (created, modified) with gmtime,
// whose result is one static struct in the C library: two closes at once
// would write it together. The program's own gmtime, exported to the
// libraries it links (libxlsxwriter imports the name), comes before the C
// library's, and a sanitizer's, in the dynamic linker's search, so every
// call of the process reaches this one, whose result is per thread.
extern "C" struct tm *gmtime(const time_t *timer) noexcept
{
    thread_local struct tm result;
    return gmtime_r(timer, &result);
}

namespace xlsx {

namespace {

// Messages reach the user: in the interface's language.
QString text(const char *source)
{
    return QCoreApplication::translate("xlsx::Document", source);
}

const QString kNotANumber = QStringLiteral("--");

bool isFiniteNumber(double v)
{
    return std::isfinite(v);
}
} // namespace

double floatDecimal(double v)
{
    const float f = float(v);
    if (double(f) != v || std::trunc(v) == v)
        return v;
    char text[32];
    const std::to_chars_result shortest = std::to_chars(text, text + sizeof text, f);
    double decimal = v;
    if (shortest.ec == std::errc())
        std::from_chars(text, shortest.ptr, decimal);
    return decimal;
}

namespace {
// The workbook goes to a temporary name in the target's folder first.
QString temporaryPathFor(const QString &target)
{
    const QFileInfo info(target);
    return info.absolutePath() + "/." + info.fileName() + "." +
           QUuid::createUuid().toString(QUuid::Id128).left(12) + ".tmp";
}

bool replaceWith(const QString &temporary, const QString &target, QString *error, int *errorNumber)
{
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    *errorNumber = writeFailureError(target, errno);
    QFile::remove(target);
    if (QFile::rename(temporary, target))
        return true;
    QFile::remove(temporary);
    *error = text("无法替换文件 %1").arg(target);
    return false;
}

QString lxwError(lxw_error e)
{
    return QString::fromUtf8(lxw_strerror(e));
}

QByteArray clippedUtf8(const QString &text)
{
    return text.size() > kMaxTextLength ? text.left(kMaxTextLength).toUtf8() : text.toUtf8();
}

lxw_format *makeFormat(lxw_workbook *wb, const Format &f)
{
    lxw_format *x = workbook_add_format(wb);
    if (!f.numberFormat.isEmpty())
        format_set_num_format(x, f.numberFormat.toUtf8().constData());
    if (f.bold)
        format_set_bold(x);
    if (f.fontSize > 0)
        format_set_font_size(x, f.fontSize);
    if (!f.fontName.isEmpty())
        format_set_font_name(x, f.fontName.toUtf8().constData());
    if (f.fontColor.isValid())
        format_set_font_color(x, f.fontColor.rgb() & 0xFFFFFF);
    if (f.fillColor.isValid()) {
        format_set_pattern(x, LXW_PATTERN_SOLID);
        format_set_bg_color(x, f.fillColor.rgb() & 0xFFFFFF);
    }
    static const uint8_t h[] = {LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
    static const uint8_t v[] = {LXW_ALIGN_NONE, LXW_ALIGN_VERTICAL_TOP, LXW_ALIGN_VERTICAL_CENTER,
                                LXW_ALIGN_VERTICAL_BOTTOM};
    if (f.hAlign != Format::HAlignNone)
        format_set_align(x, h[f.hAlign]);
    if (f.vAlign != Format::VAlignNone)
        format_set_align(x, v[f.vAlign]);
    if (f.border)
        format_set_border(x, LXW_BORDER_THIN);
    if (f.wrap)
        format_set_text_wrap(x);
    if (f.rotation != 0)
        format_set_rotation(x, int16_t(f.rotation));
    return x;
}

// What a close's thread and the caller waiting for it share.
struct CloseJob
{
    std::mutex lock;
    std::condition_variable ended;
    bool done = false;      // under lock
    bool abandoned = false; // under lock: the thread then owns the workbook and its file
    lxw_error result = LXW_NO_ERROR;
    int error = 0;

    bool isDone()
    {
        const std::lock_guard<std::mutex> hold(lock);
        return done;
    }
};

// The closes whose caller a cancel stopped waiting for. Each runs on to its
// end on its own thread, beside any other close; such threads are joined
// once they are done, and at the latest at exit.
class Closes
{
public:
    ~Closes() { joinAbandoned(); }

    void abandon(std::thread thread, std::shared_ptr<CloseJob> job)
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        for (auto it = m_abandoned.begin(); it != m_abandoned.end();) {
            if (it->second->isDone()) {
                it->first.join();
                it = m_abandoned.erase(it);
            } else {
                ++it;
            }
        }
        m_abandoned.emplace_back(std::move(thread), std::move(job));
    }

    void joinAbandoned()
    {
        for (;;) {
            std::vector<std::pair<std::thread, std::shared_ptr<CloseJob>>> threads;
            {
                const std::lock_guard<std::mutex> hold(m_lock);
                threads.swap(m_abandoned);
            }
            if (threads.empty())
                return;
            for (auto &t : threads)
                t.first.join();
        }
    }

private:
    std::mutex m_lock;
    std::vector<std::pair<std::thread, std::shared_ptr<CloseJob>>> m_abandoned; // under m_lock
};

Closes &closes()
{
    static Closes instance;
    return instance;
}

// errno as the close left it goes to *error. Closes run at once on any
// number of threads: the one static result the library's close uses,
// gmtime's, is per thread (gmtime above).
lxw_error closeHere(lxw_workbook *workbook, int *error)
{
    errno = 0;
    const lxw_error e = workbook_close(workbook);
    *error = errno;
    return e;
}

// A workbook that is not to be written: freed, its output removed.
void discard(lxw_workbook *workbook, const QString &temporary)
{
    lxw_workbook_free(workbook);
    QFile::remove(temporary);
}

// workbook_close of a large workbook compresses for seconds and cannot be
// stopped half-way. With a cancel to ask, it runs on a thread of its own
// while `cancelled` is asked every 20 ms; a cancel ends the wait at once
// (*stopped) and hands the workbook to that thread, which removes
// `temporary`, the close's output, when the close has ended. Otherwise
// *error takes errno as the close left it.
lxw_error closeWorkbook(lxw_workbook *workbook, const QString &temporary,
                        const std::function<bool()> &cancelled, bool *stopped, int *error)
{
    *stopped = false;
    if (!cancelled)
        return closeHere(workbook, error);
    const auto job = std::make_shared<CloseJob>();
    std::thread thread;
    try {
        thread = std::thread([job, workbook, output = QFile::encodeName(temporary)] {
            int closeError = 0;
            const lxw_error e = closeHere(workbook, &closeError);
            bool abandoned;
            {
                const std::lock_guard<std::mutex> hold(job->lock);
                job->result = e;
                job->error = closeError;
                job->done = true;
                abandoned = job->abandoned;
                job->ended.notify_all();
            }
            if (abandoned)
                std::remove(output.constData());
        });
    } catch (const std::system_error &) { // no thread to be had: closed here, to its end
        return closeHere(workbook, error);
    }
    std::unique_lock<std::mutex> lock(job->lock);
    while (!job->ended.wait_for(lock, std::chrono::milliseconds(20), [&] { return job->done; })) {
        lock.unlock();
        const bool stop = cancelled();
        lock.lock();
        if (stop && !job->done) {
            job->abandoned = true;
            lock.unlock();
            closes().abandon(std::move(thread), job);
            *stopped = true;
            *error = 0;
            return LXW_NO_ERROR;
        }
    }
    lock.unlock();
    thread.join();
    *error = job->error;
    return job->result;
}

} // namespace

bool cellFromName(const QString &name, int *row, int *column)
{
    static const QRegularExpression re(QStringLiteral("^\\$?([A-Za-z]{1,3})\\$?([0-9]{1,7})$"));
    const QRegularExpressionMatch m = re.match(name.trimmed());
    if (!m.hasMatch())
        return false;
    int c = 0;
    for (QChar ch : m.captured(1).toUpper())
        c = c * 26 + (ch.unicode() - 'A' + 1);
    const int r = m.captured(2).toInt();
    if (r < 1 || r > kMaxRows || c < 1 || c > kMaxColumns)
        return false;
    *row = r;
    *column = c;
    return true;
}

// A constant-memory workbook being written.
struct Document::Stream
{
    lxw_workbook *workbook = nullptr;
    std::vector<lxw_worksheet *> sheets;
    // The logical row at row 2 of each sheet after the first (row 1 repeats the header).
    std::vector<int> firstRows;
    std::vector<lxw_format *> formats; // by Document format index
    QString target;
    QString temporary;
    int rowsPerSheet = kMaxRows;
    std::map<int, Cell> header; // row 1 of the first sheet, repeated on continuations
    std::vector<std::pair<std::pair<int, int>, double>> columnWidths; // given to every sheet
    bool closed = false;

    ~Stream()
    {
        if (!closed && workbook)
            discard(workbook, temporary); // unwritten: closing would write the whole workbook first
    }
};

Document::Document()
{
    m_sheets.push_back(Sheet{QStringLiteral("Sheet1"), {}, {}, {}, {}, {}});
}

Document::~Document() = default;

std::unique_ptr<Document> Document::openStreaming(const QString &path, int rowsPerSheet, QString *error)
{
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
        if (error)
            *error = text("%1 的文件夹不存在").arg(path);
        return nullptr;
    }
    std::unique_ptr<Document> doc(new Document);
    auto s = std::make_unique<Stream>();
    s->target = path;
    s->temporary = temporaryPathFor(path);
    s->rowsPerSheet = qBound(2, rowsPerSheet, kMaxRows);
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    options.use_zip64 = LXW_TRUE;
    s->workbook = workbook_new_opt(QFile::encodeName(s->temporary).constData(), &options);
    lxw_worksheet *first = s->workbook ? workbook_add_worksheet(s->workbook, "Sheet1") : nullptr;
    if (!first) {
        if (error)
            *error = text("无法在 %1 新建工作簿").arg(path);
        return nullptr; // the stream's end frees a workbook unwritten and removes its file
    }
    s->sheets.push_back(first);
    doc->m_path = path;
    doc->m_stream = std::move(s);
    return doc;
}

int Document::sheetCount() const
{
    return m_stream ? int(m_stream->sheets.size()) : int(m_sheets.size());
}

int Document::streamedSheets() const
{
    return m_stream ? int(m_stream->sheets.size()) : 0;
}

QString Document::uniqueSheetName(const QString &wanted) const
{
    auto taken = [this](const QString &n) {
        for (const Sheet &s : m_sheets)
            if (s.name.compare(n, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    if (!wanted.isEmpty()) {
        // A name Excel refuses would only fail at the save: refuse it here.
        static const QRegularExpression refused(QStringLiteral("[\\[\\]:*?/\\\\]|^'|'$"));
        const QString name = wanted.left(31);
        return name.contains(refused) || taken(name) ? QString() : name;
    }
    for (int i = int(m_sheets.size()) + 1;; ++i) {
        const QString n = QStringLiteral("Sheet%1").arg(i);
        if (!taken(n))
            return n;
    }
}

bool Document::renameSheet(const QString &name)
{
    if (m_stream)
        return false;
    Sheet &sheet = m_sheets[m_current];
    const QString kept = sheet.name;
    sheet.name.clear(); // its own name is free for it
    const QString n = uniqueSheetName(name);
    sheet.name = n.isEmpty() ? kept : n;
    return !n.isEmpty();
}

bool Document::addSheet(const QString &name)
{
    if (m_stream)
        return false;
    const QString n = uniqueSheetName(name);
    if (n.isEmpty())
        return false;
    m_sheets.push_back(Sheet{n, {}, {}, {}, {}, {}});
    m_current = int(m_sheets.size()) - 1;
    return true;
}

bool Document::selectSheet(int index)
{
    if (m_stream || index < 0 || index >= int(m_sheets.size()))
        return false;
    m_current = index;
    return true;
}

int Document::formatIndex(const Format &format)
{
    if (format.isDefault())
        return -1;
    for (size_t i = 0; i < m_formats.size(); ++i)
        if (m_formats[i] == format)
            return int(i);
    m_formats.push_back(format);
    return int(m_formats.size()) - 1;
}

bool Document::write(int row, int column, const QString &text, const Format &format)
{
    Cell c;
    c.isText = true;
    c.text = text;
    c.format = formatIndex(format);
    return writeCell(row, column, std::move(c));
}

bool Document::write(int row, int column, double value, const Format &format)
{
    Cell c;
    if (isFiniteNumber(value)) {
        c.number = floatDecimal(value);
    } else {
        c.isText = true;
        c.text = kNotANumber;
    }
    c.format = formatIndex(format);
    return writeCell(row, column, std::move(c));
}

bool Document::writeValue(int row, int column, const QVariant &value, const Format &format)
{
    switch (value.userType()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return write(row, column, value.toDouble(), format);
    default:
        return write(row, column, value.toString(), format);
    }
}

bool Document::write(const QString &cell, const QString &text, const Format &format)
{
    int r, c;
    return cellFromName(cell, &r, &c) && write(r, c, text, format);
}

bool Document::write(const QString &cell, double value, const Format &format)
{
    int r, c;
    return cellFromName(cell, &r, &c) && write(r, c, value, format);
}

bool Document::writeCell(int row, int column, Cell &&cell)
{
    // A streamed document's rows are logical: past a sheet's last row they
    // go on in the next sheet, so only the column is bounded.
    if (m_stream)
        return row >= 1 && inRange(1, column) && writeStreamed(row, column, cell);
    if (!inRange(row, column))
        return false;
    m_sheets[m_current].cells[{row, column}] = std::move(cell);
    return true;
}

bool Document::putStreamed(lxw_worksheet *ws, int row, int column, const Cell &cell)
{
    Stream &s = *m_stream;
    lxw_format *fmt = nullptr;
    if (cell.format >= 0) {
        if (int(s.formats.size()) <= cell.format)
            s.formats.resize(m_formats.size(), nullptr);
        if (!s.formats[cell.format])
            s.formats[cell.format] = makeFormat(s.workbook, m_formats[cell.format]);
        fmt = s.formats[cell.format];
    }
    const lxw_row_t r = lxw_row_t(row - 1);
    const lxw_col_t c = lxw_col_t(column - 1);
    return (cell.isText ? worksheet_write_string(ws, r, c, clippedUtf8(cell.text).constData(), fmt)
                        : worksheet_write_number(ws, r, c, cell.number, fmt)) == LXW_NO_ERROR;
}

lxw_worksheet *Document::addStreamedSheet(int firstRow)
{
    Stream &s = *m_stream;
    const QByteArray name = QStringLiteral("Sheet%1").arg(s.sheets.size() + 1).toUtf8();
    lxw_worksheet *ws = workbook_add_worksheet(s.workbook, name.constData());
    if (!ws)
        return nullptr;
    s.sheets.push_back(ws);
    s.firstRows.push_back(firstRow);
    for (const auto &w : s.columnWidths)
        worksheet_set_column(ws, lxw_col_t(w.first.first - 1), lxw_col_t(w.first.second - 1), w.second,
                             nullptr);
    for (const auto &h : s.header)
        putStreamed(ws, 1, h.first, h.second);
    return ws;
}

lxw_worksheet *Document::streamedSheetFor(int row, int *physical)
{
    Stream &s = *m_stream;
    if (s.closed || row < 1)
        return nullptr;
    // The last sheet that begins at or before the row; rows come in order,
    // so a row past its end begins the next sheet.
    size_t sheet = s.firstRows.size();
    while (sheet > 0 && s.firstRows[sheet - 1] > row)
        --sheet;
    *physical = sheet == 0 ? row : 2 + (row - s.firstRows[sheet - 1]);
    if (*physical <= s.rowsPerSheet)
        return s.sheets[sheet];
    if (sheet != s.firstRows.size())
        return nullptr; // past a sheet that already ended
    *physical = 2;
    return addStreamedSheet(row);
}

bool Document::keepRowsTogether(int firstRow, int count)
{
    if (!m_stream || m_stream->closed || firstRow < 2 || count < 1)
        return false;
    Stream &s = *m_stream;
    int physical;
    if (!streamedSheetFor(firstRow, &physical))
        return false;
    const int rowsLeft = s.rowsPerSheet - physical + 1;
    // A group that fits, or that would not fit on an empty sheet either, stays.
    if (count <= rowsLeft || physical == 2 || count > s.rowsPerSheet - 1)
        return true;
    return addStreamedSheet(firstRow) != nullptr;
}

bool Document::writeStreamed(int row, int column, const Cell &cell)
{
    int physical;
    lxw_worksheet *ws = streamedSheetFor(row, &physical);
    if (!ws)
        return false;
    if (row == 1)
        m_stream->header[column] = cell;
    return putStreamed(ws, physical, column, cell);
}

bool Document::mergeCells(int firstRow, int firstColumn, int lastRow, int lastColumn, const QString &text,
                          const Format &format)
{
    if (m_stream || !inRange(firstRow, firstColumn) || !inRange(lastRow, lastColumn) || lastRow < firstRow ||
        lastColumn < firstColumn)
        return false;
    m_sheets[m_current].merges.push_back(
        {firstRow, firstColumn, lastRow, lastColumn, text, formatIndex(format)});
    return true;
}

bool Document::insertImage(int row, int column, const QImage &image, int xOffset, int yOffset, double xScale,
                           double yScale)
{
    if (m_stream || !inRange(row, column) || image.isNull())
        return false;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return false;
    m_sheets[m_current].images.push_back({row, column, xOffset, yOffset, xScale, yScale, png});
    return true;
}

bool Document::setRowHeight(int row, double points)
{
    if (points < 0)
        return false;
    if (m_stream) {
        // Constant-memory rows take their height before their cells.
        int physical;
        lxw_worksheet *ws = streamedSheetFor(row, &physical);
        return ws && worksheet_set_row(ws, lxw_row_t(physical - 1), points, nullptr) == LXW_NO_ERROR;
    }
    if (!inRange(row, 1))
        return false;
    m_sheets[m_current].rowHeights[row] = points;
    return true;
}

bool Document::setColumnWidth(int firstColumn, int lastColumn, double width)
{
    if (!inRange(1, firstColumn) || !inRange(1, lastColumn) || lastColumn < firstColumn || width < 0)
        return false;
    if (m_stream) {
        // Every sheet of the stream, and the continuations to come, take the width.
        m_stream->columnWidths.push_back({{firstColumn, lastColumn}, width});
        bool ok = !m_stream->closed;
        for (lxw_worksheet *ws : m_stream->sheets)
            ok = ok && worksheet_set_column(ws, lxw_col_t(firstColumn - 1), lxw_col_t(lastColumn - 1), width,
                                            nullptr) == LXW_NO_ERROR;
        return ok;
    }
    m_sheets[m_current].columnWidths.push_back({{firstColumn, lastColumn}, width});
    return true;
}

QVariant Document::read(int row, int column) const
{
    if (m_stream)
        return QVariant();
    const auto &cells = m_sheets[m_current].cells;
    const auto it = cells.find({row, column});
    if (it == cells.end())
        return QVariant();
    return it->second.isText ? QVariant(it->second.text) : QVariant(it->second.number);
}

bool Document::save(const std::function<bool()> &cancelled)
{
    if (m_path.isEmpty()) {
        m_error = text("没有文件名");
        return false;
    }
    return saveAs(m_path, cancelled);
}

bool Document::saveAs(const QString &path, const std::function<bool()> &cancelled)
{
    m_errorNumber = 0;
    if (m_stream) {
        Stream &s = *m_stream;
        if (s.closed || path != s.target) {
            m_error = text("流式工作簿只能写入一次, 且只能写入它自己的文件");
            return false;
        }
        s.closed = true;
        lxw_workbook *const workbook = s.workbook;
        s.workbook = nullptr;
        return closeInto(workbook, s.temporary, s.target, true, cancelled);
    }

    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
        m_error = text("%1 的文件夹不存在").arg(path);
        m_errorNumber = ENOENT;
        return false;
    }
    const QString temporary = temporaryPathFor(path);
    lxw_workbook *wb = workbook_new(QFile::encodeName(temporary).constData());
    if (!wb) {
        m_errorNumber = writeFailureError(path, errno);
        m_error = text("无法在 %1 新建工作簿").arg(path);
        return false;
    }
    std::vector<lxw_format *> formats;
    formats.reserve(m_formats.size());
    for (const Format &f : m_formats)
        formats.push_back(makeFormat(wb, f));
    auto fmt = [&formats](int i) { return i >= 0 ? formats[i] : nullptr; };

    bool ok = true;
    for (const Sheet &sheet : m_sheets) {
        lxw_worksheet *ws = workbook_add_worksheet(wb, sheet.name.toUtf8().constData());
        if (!ws) {
            ok = false;
            break;
        }
        for (const auto &w : sheet.columnWidths)
            worksheet_set_column(ws, lxw_col_t(w.first.first - 1), lxw_col_t(w.first.second - 1), w.second,
                                 nullptr);
        for (const auto &h : sheet.rowHeights)
            worksheet_set_row(ws, lxw_row_t(h.first - 1), h.second, nullptr);
        for (const auto &m : sheet.merges)
            ok &= worksheet_merge_range(ws, lxw_row_t(m.firstRow - 1), lxw_col_t(m.firstColumn - 1),
                                        lxw_row_t(m.lastRow - 1), lxw_col_t(m.lastColumn - 1),
                                        clippedUtf8(m.text).constData(), fmt(m.format)) == LXW_NO_ERROR;
        for (const auto &entry : sheet.cells) {
            const lxw_row_t r = lxw_row_t(entry.first.first - 1);
            const lxw_col_t c = lxw_col_t(entry.first.second - 1);
            const Cell &cell = entry.second;
            const lxw_error e =
                cell.isText
                    ? worksheet_write_string(ws, r, c, clippedUtf8(cell.text).constData(), fmt(cell.format))
                    : worksheet_write_number(ws, r, c, cell.number, fmt(cell.format));
            ok &= e == LXW_NO_ERROR;
        }
        for (const auto &img : sheet.images) {
            lxw_image_options o = {};
            o.x_offset = img.xOffset;
            o.y_offset = img.yOffset;
            o.x_scale = img.xScale;
            o.y_scale = img.yScale;
            ok &= worksheet_insert_image_buffer_opt(
                      ws, lxw_row_t(img.row - 1), lxw_col_t(img.column - 1),
                      reinterpret_cast<const unsigned char *>(img.png.constData()), size_t(img.png.size()),
                      &o) == LXW_NO_ERROR;
        }
    }
    if (!closeInto(wb, temporary, path, ok, cancelled))
        return false;
    m_path = path;
    m_error.clear();
    return true;
}

bool Document::closeInto(lxw_workbook *workbook, const QString &temporary, const QString &target,
                         bool cellsWritten, const std::function<bool()> &cancelled)
{
    if (cancelled && cancelled()) { // before the close: nothing is written, no thread started
        discard(workbook, temporary);
        m_error = text("已取消");
        return false;
    }
    bool stopped = false;
    int closeError = 0;
    const lxw_error e = closeWorkbook(workbook, temporary, cancelled, &stopped, &closeError);
    if (e != LXW_NO_ERROR)
        m_errorNumber = writeFailureError(temporary, closeError); // while its bytes still take room
    if (e != LXW_NO_ERROR || !cellsWritten || stopped || (cancelled && cancelled())) {
        if (!stopped)
            QFile::remove(temporary); // a stopped close removes it when it ends
        m_error = e != LXW_NO_ERROR ? lxwError(e) : !cellsWritten ? text("有单元格未能写入") : text("已取消");
        return false;
    }
    return replaceWith(temporary, target, &m_error, &m_errorNumber);
}

void waitForAbandonedCloses()
{
    closes().joinAbandoned();
}

} // namespace xlsx
