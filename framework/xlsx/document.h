#pragma once
// The program's Excel layer over libxlsxwriter.
//
// A Document is either kept in memory and written by save()/saveAs(), or
// opened in constant-memory mode on its file (streaming), where rows must
// come in ascending order and a row past the sheet's last one continues on a
// new sheet that repeats row 1 of the first sheet. Rows kept together (the
// rows of one record) start a new sheet when the current one cannot take
// them all.
//
// Rows and columns are 1-based. Text is always a text cell (never a formula
// or link, whatever it starts with); numbers are doubles, a value widened
// from a float32 field written as the shortest decimal that reads back as
// that float (floatDecimal); NaN and infinities are written as the text "--". A save is true only when the
// workbook was completely written: it goes to a temporary file beside the target, which replaces the target
// only after libxlsxwriter closed it without error.

#include "framework/xlsx/format.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;

namespace xlsx {

// `v` when it is no float widened to double (or a whole number); otherwise
// the double nearest the shortest decimal that reads back as that float, so a
// stored 62.6516f is written 62.6516, not 62.6515998840332.
double floatDecimal(double v);

constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;
constexpr int kMaxTextLength = 32767;

// "C13" -> row 13, column 3. False for a malformed name.
bool cellFromName(const QString &name, int *row, int *column);

class Document
{
public:
    Document(); // in memory, one sheet "Sheet1"
    ~Document();
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;

    // A constant-memory document written straight to `path`; null with
    // `error` set when libxlsxwriter cannot start one.
    static std::unique_ptr<Document> openStreaming(const QString &path, int rowsPerSheet = kMaxRows,
                                                   QString *error = nullptr);
    bool isStreaming() const { return m_stream != nullptr; }

    // Sheets: the new sheet becomes current. Streaming sheets cannot be re-selected.
    bool addSheet(const QString &name = QString());
    // In-memory documents: names the current sheet; false (name kept) for a
    // name Excel refuses or another sheet has.
    bool renameSheet(const QString &name);
    bool selectSheet(int index);
    int sheetCount() const;

    bool write(int row, int column, const QString &text, const Format &format = Format());
    bool write(int row, int column, double value, const Format &format = Format());
    // A number type as a number, anything else as its text.
    bool writeValue(int row, int column, const QVariant &value, const Format &format = Format());
    bool write(const QString &cell, const QString &text, const Format &format = Format());
    bool write(const QString &cell, double value, const Format &format = Format());
    // Merges the range; `text` goes into its first cell.
    bool mergeCells(int firstRow, int firstColumn, int lastRow, int lastColumn,
                    const QString &text = QString(), const Format &format = Format());
    // The image's top-left corner sits `xOffset`/`yOffset` pixels into the cell.
    bool insertImage(int row, int column, const QImage &image, int xOffset = 0, int yOffset = 0,
                     double xScale = 1.0, double yScale = 1.0);
    bool setRowHeight(int row, double points);
    bool setColumnWidth(int firstColumn, int lastColumn, double width);

    // In-memory documents: the value at a cell of the current sheet (QString
    // or double), invalid when empty.
    QVariant read(int row, int column) const;

    // Streaming: rows firstRow .. firstRow + count - 1 go on one sheet. When
    // the current sheet cannot take them all, it ends before firstRow and a
    // new sheet begins there (a group longer than a sheet is split anyway).
    // False when not streaming or closed.
    bool keepRowsTogether(int firstRow, int count);

    // Writes the workbook; streaming documents only to their own path, once.
    // `cancelled` is asked before libxlsxwriter closes the workbook, while it
    // does (every 20 ms, the close running on a thread of its own) and once
    // it is complete, before it replaces the target: when it answers true,
    // save fails at once and leaves no file. Before the close, nothing is
    // written and no thread is started; a close it stopped waiting for runs
    // on alone, holding up no other save, and removes its temporary file
    // when it ends (waitForAbandonedCloses()). Any number of closes may run
    // at once, on any threads.
    bool save(const std::function<bool()> &cancelled = {});
    bool saveAs(const QString &path, const std::function<bool()> &cancelled = {});
    QString errorString() const { return m_error; }
    // The cause of a failed write as an errno value (writefailure.h), 0 when unknown.
    int errorNumber() const { return m_errorNumber; }
    // Streaming: sheets used so far (continuations included).
    int streamedSheets() const;

private:
    struct Cell
    {
        bool isText = false;
        double number = 0;
        QString text;
        int format = -1; // index into m_formats, -1 = default
    };
    struct Merge
    {
        int firstRow, firstColumn, lastRow, lastColumn;
        QString text;
        int format;
    };
    struct Image
    {
        int row, column, xOffset, yOffset;
        double xScale, yScale;
        QByteArray png;
    };
    struct Sheet
    {
        QString name;
        std::map<std::pair<int, int>, Cell> cells;
        std::vector<Merge> merges;
        std::vector<Image> images;
        std::map<int, double> rowHeights;
        std::vector<std::pair<std::pair<int, int>, double>> columnWidths;
    };
    struct Stream;

    static bool inRange(int row, int column)
    {
        return row >= 1 && row <= kMaxRows && column >= 1 && column <= kMaxColumns;
    }
    int formatIndex(const Format &format);
    bool writeCell(int row, int column, Cell &&cell);
    bool writeStreamed(int row, int column, const Cell &cell);
    // The sheet of a streamed logical row (created, with the header and the
    // column widths, when new) and the row's place in it; null when closed.
    lxw_worksheet *streamedSheetFor(int row, int *physical);
    // Adds the next sheet of the stream, its rows from logical row `firstRow`.
    lxw_worksheet *addStreamedSheet(int firstRow);
    bool putStreamed(lxw_worksheet *ws, int row, int column, const Cell &cell);
    QString uniqueSheetName(const QString &wanted) const;
    // Closes `workbook`, written to `temporary`, which then replaces
    // `target` when the close went well, every cell was written and no
    // cancel came; sets the error otherwise. A cancel before the close
    // frees the workbook unwritten.
    bool closeInto(lxw_workbook *workbook, const QString &temporary, const QString &target, bool cellsWritten,
                   const std::function<bool()> &cancelled);

    std::vector<Format> m_formats;
    std::vector<Sheet> m_sheets;
    int m_current = 0;
    QString m_path;
    QString m_error;
    int m_errorNumber = 0;
    std::unique_ptr<Stream> m_stream;
};

// Waits until every close a cancel stopped waiting for has ended and removed
// its temporary file. The program waits for them at exit as well (a save
// cancelled before its close left none).
void waitForAbandonedCloses();

} // namespace xlsx
