// All-pages Excel export through the program's layer (SubWindow's export
// procedure over the constant-memory workbook) against a bare libxlsxwriter
// constant-memory loop writing the same cells.
// ratio: bare-loop time / layer time (1.0 = as fast as the bare loop).

#include "framework/subwindow.h"
#include "framework/uiprompt.h"

#include "bench/procmemory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <xlsxwriter.h>

namespace {

// With the header row this makes 1,000,001 rows, under the 1,048,576 that an Excel worksheet can
// hold.
constexpr int kRows = 1000000;
constexpr int kNumbers = 25;
constexpr int kPerPage = 600;

// Depends on row and column alone, so both writers get identical cells without either keeping a
// table of them in memory.
double value(int row, int column)
{
    return 220.0 + std::sin(row * 0.001 + column) * 10.0 + column * 0.125;
}

void timeText(char *buffer, size_t size, int row)
{
    // The row counts as seconds, and the day wraps after 28: row 90061 gives day 02, 01:01:01. The
    // milliseconds are just row % 1000, here 061.
    std::snprintf(buffer, size, "18-09-%02d %02d:%02d:%02d.%03d", 1 + row / 86400 % 28, row / 3600 % 24,
                  row / 60 % 60, row % 60, row % 1000);
}

// Records are computed on the fly instead of read from a store, so the measured time holds no file
// reading.
class ListPage : public QWidget, public SubWindow
{
public:
    // Exports `rows` records in pages of 600, as a list view does.
    QString exportRows(int rows)
    {
        // Rounds up so that a partly filled last page counts: 1,000,000 rows make 1,667 pages, the
        // last with 400 rows.
        const int pages = (rows + kPerPage - 1) / kPerPage;
        // One buffer serves every record: slot 0 takes the time text, slots 1 to 25 the numbers,
        // in the order of the header.
        QVector<ExcelValue> row(kNumbers + 1, ExcelValue(0.0));
        QStringList header{"time"};
        for (int c = 0; c < kNumbers; ++c)
            header << QString("v%1").arg(c);
        return exportAllPages(nullptr, header, pages, [&](int page) {
            const int first = page * kPerPage;
            // Cuts the last page to the rows left, and gives 0 instead of a negative count for a
            // page past the end.
            const int n = std::max(0, std::min(kPerPage, rows - first));
            char text[40];
            for (int r = first; r < first + n; ++r) {
                timeText(text, sizeof text, r);
                row[0] = ExcelValue(QString::fromLatin1(text));
                for (int c = 0; c < kNumbers; ++c)
                    row[c + 1] = ExcelValue(value(r, c));
                writeExcelRow(row);
            }
            return n;
        });
    }
};

bool bareLoop(const QString &path, int rows)
{
    lxw_workbook_options options = {};
    // In this mode libxlsxwriter keeps only the current row in memory, so cells must be written in
    // row order; a cell of an earlier row would be lost.
    options.constant_memory = LXW_TRUE;
    options.use_zip64 = LXW_TRUE;
    lxw_workbook *wb = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    lxw_worksheet *ws = workbook_add_worksheet(wb, nullptr);
    worksheet_write_string(ws, 0, 0, "time", nullptr);
    for (int c = 0; c < kNumbers; ++c)
        worksheet_write_string(ws, 0, lxw_col_t(c + 1), QString("v%1").arg(c).toUtf8().constData(), nullptr);
    char text[40];
    for (int r = 0; r < rows; ++r) {
        timeText(text, sizeof text, r);
        // Row 0 holds the header, so record r goes to row r + 1.
        worksheet_write_string(ws, lxw_row_t(r + 1), 0, text, nullptr);
        for (int c = 0; c < kNumbers; ++c)
            worksheet_write_number(ws, lxw_row_t(r + 1), lxw_col_t(c + 1), value(r, c), nullptr);
    }
    // Closing assembles the file and frees the workbook, so its cost belongs to the measured time.
    return workbook_close(wb) == LXW_NO_ERROR;
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication is constructed, which picks the platform; a value set by the
    // caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QString next;
    // Answers the save dialog without a user. The handler holds next by reference, so next must be
    // set before each export.
    ScopedUiPromptHandler prompts([&](const UiPromptRequest &r) {
        UiPromptAnswer a;
        if (r.kind == UiPromptRequest::SaveFile)
            a.path = next;
        return a;
    });

    ListPage page;
    QElapsedTimer t;

    // A tenth of the rows first, to see whether the peak grows with the rows.
    next = dir.filePath("layer-small.xlsx");
    resetPeak();
    // An empty result counts as a failed export and ends the run before any ratio is printed.
    if (page.exportRows(kRows / 10).isEmpty())
        return 1;
    const double smallPeak = peakMb();

    next = dir.filePath("layer.xlsx");
    // Reset before each run, so that a peak reached earlier is not counted again.
    resetPeak();
    t.start();
    if (page.exportRows(kRows).isEmpty())
        return 1;
    const double layerSeconds = t.nsecsElapsed() / 1e9;
    const double layerPeak = peakMb();
    const qint64 layerSize = QFile(dir.filePath("layer.xlsx")).size();

    resetPeak();
    t.start();
    if (!bareLoop(dir.filePath("bare.xlsx"), kRows))
        return 1;
    const double bareSeconds = t.nsecsElapsed() / 1e9;
    const double barePeak = peakMb();
    const qint64 bareSize = QFile(dir.filePath("bare.xlsx")).size();

    std::printf("rows: %d x (1 text + %d numbers)\n", kRows, kNumbers);
    std::printf("layer (all-pages export): %.2f s, %.0f rows/s, file %lld bytes\n", layerSeconds,
                kRows / layerSeconds, layerSize);
    std::printf("bare libxlsxwriter loop:  %.2f s, %.0f rows/s, file %lld bytes\n", bareSeconds,
                kRows / bareSeconds, bareSize);
    std::printf("peak memory: layer %.1f MB at %d rows, %.1f MB at %d rows; bare loop %.1f MB\n", smallPeak,
                kRows / 10, layerPeak, kRows, barePeak);
    // Below 1 the layer is the slower one: 10 s for the bare loop against 12.5 s gives 0.800.
    std::printf("ratio: %.3f\n", bareSeconds / layerSeconds);
    return 0;
}
