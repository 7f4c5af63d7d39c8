#include "framework/xlsx/document.h"

#include "framework/writefailure.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <QThread>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>
#include <xlsxwriter.h>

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

// workbook_close of a large streamed workbook compresses for seconds and
// cannot be stopped half-way. With a cancel to follow it runs in a child
// process that a cancel ends at once; the parent frees its copy unwritten.
// *stopped tells whether the cancel ended it.
// *error takes errno as the close left it (the child's, through a pipe).
lxw_error closeWorkbook(lxw_workbook *workbook, const std::function<bool()> &cancelled, bool *stopped,
                        int *error)
{
    *stopped = false;
    const auto closeHere = [&] {
        errno = 0;
        const lxw_error e = workbook_close(workbook);
        *error = errno;
        return e;
    };
#if defined(__SANITIZE_THREAD__)
    // The thread checker's runtime does not survive a fork of a process with
    // threads (the child can stop on a lock another thread held): close here.
    return closeHere();
#endif
    int channel[2];
    if (!cancelled || pipe(channel) != 0)
        return closeHere();
    const pid_t child = fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return closeHere();
    }
    if (child == 0) { // the child touches nothing but the workbook
        const lxw_error e = closeHere();
        const ssize_t told = write(channel[1], error, sizeof *error);
        _exit(told == ssize_t(sizeof *error) ? int(e) : int(LXW_ERROR_CREATING_XLSX_FILE));
    }
    ::close(channel[1]);
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child)
            break;
        if (done < 0 && errno != EINTR) {
            status = -1;
            break;
        }
        if (cancelled()) {
            kill(child, SIGKILL);
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            *stopped = true;
            break;
        }
        QThread::msleep(10);
    }
    lxw_workbook_free(workbook);
    *error = 0;
    if (!*stopped && read(channel[0], error, sizeof *error) != ssize_t(sizeof *error))
        *error = 0;
    ::close(channel[0]);
    if (*stopped)
        return LXW_NO_ERROR;
    if (status == -1 || !WIFEXITED(status))
        return LXW_ERROR_CREATING_XLSX_FILE;
    return lxw_error(WEXITSTATUS(status));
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
        if (!closed && workbook) {
            lxw_workbook_free(workbook); // unwritten: closing would write the whole workbook first
            QFile::remove(temporary);
        }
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
        if (s->workbook)
            workbook_close(s->workbook);
        s->closed = true;
        QFile::remove(s->temporary);
        return nullptr;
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
    const auto isCancelled = [&] {
        if (!cancelled || !cancelled())
            return false;
        m_error = text("已取消");
        return true;
    };
    if (m_stream) {
        Stream &s = *m_stream;
        if (s.closed || path != s.target) {
            m_error = text("流式工作簿只能写入一次, 且只能写入它自己的文件");
            return false;
        }
        s.closed = true;
        bool stopped = false;
        int closeError = 0;
        const lxw_error e = closeWorkbook(s.workbook, cancelled, &stopped, &closeError);
        s.workbook = nullptr;
        if (e != LXW_NO_ERROR)
            m_errorNumber = writeFailureError(s.temporary, closeError); // while its bytes still take room
        if (e != LXW_NO_ERROR || stopped || isCancelled()) {
            QFile::remove(s.temporary);
            if (e != LXW_NO_ERROR)
                m_error = lxwError(e);
            return false;
        }
        return replaceWith(s.temporary, s.target, &m_error, &m_errorNumber);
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
    errno = 0;
    const lxw_error e = workbook_close(wb);
    if (e != LXW_NO_ERROR)
        m_errorNumber = writeFailureError(temporary, errno); // while its bytes still take room
    if (!ok || e != LXW_NO_ERROR || isCancelled()) {
        QFile::remove(temporary);
        if (!ok || e != LXW_NO_ERROR)
            m_error = e != LXW_NO_ERROR ? lxwError(e) : text("有单元格未能写入");
        return false;
    }
    if (!replaceWith(temporary, path, &m_error, &m_errorNumber))
        return false;
    m_path = path;
    m_error.clear();
    return true;
}

} // namespace xlsx
