// The power-quality summary and its report on a demo power-quality file of
// 100,000 summary records (with its flicker and frequency parts), measured
// against a plain read of the five data parts the summary reads, in the
// same run (best of three each).
// First ratio: opening the summary view / the plain read (at most 3).
// Last line, ratio: writing the report / the plain read (at most 10).
#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/viewdispatch.h"
#include "bench/demobench.h"
#include "framework/settings.h"
#include "framework/uiprompt.h"
#include "store/records.h"
#include "views/pq/pqsummarytable.h"
#include "views/pq/simplereportdialog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

constexpr int kSummaries = 100000;

double bestOfThree(const std::function<bool()> &run)
{
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        if (!run())
            return -1;
        best = std::min(best, t.nsecsElapsed() / 1e9);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // The program keeps its files (parentPath.dat) in the working folder.
    QDir::setCurrent(dir.path());
    const QString folder = dir.filePath("store") + "/";
    QElapsedTimer t;
    t.start();
    demo::Options o;
    o.parentFolder = folder;
    o.durationSeconds = 600;
    o.pqSummaryRecords = kSummaries;
    FILE_INFO file;
    if (!makeDemoStore(o, 15, &file))
        return 1;
    std::printf("demo store: %.1f s\n", t.nsecsElapsed() / 1e9);

    qint64 partBytes = 0;
    const double plain = bestOfThree([&] {
        partBytes = 0;
        for (uint32_t part = 0; part <= 4; ++part) {
            QFile f(dataPartPath(folder, file, part));
            if (!f.open(QIODevice::ReadOnly))
                return false;
            partBytes += f.readAll().size();
        }
        return true;
    });
    std::printf("plain read of parts 0 to 4: %.3f s, %lld bytes\n", plain, partBytes);

    QStringList said;
    ScopedUiPromptHandler prompts([&](const UiPromptRequest &r) {
        said << r.text;
        UiPromptAnswer a;
        a.button = r.kind == UiPromptRequest::Question ? QMessageBox::Yes : QMessageBox::Ok;
        return a;
    });
    registerViews();
    keepFreedHeap();
    storeParentPath = folder;
    MainWindow window;
    window.resize(1280, 900);

    int rows = 0;
    const double open = bestOfThree([&] {
        PQSummaryTable view(&window, file, 0);
        rows = view.summaryRecords().size();
        return rows == kSummaries && view.chart();
    });
    if (open < 0)
        return 1;
    std::printf("open the summary view (%d summaries): %.3f s\n", rows, open);
    std::printf("open ratio (view / plain read, at most 3): %.2f\n", open / plain);

    PQSummaryTable view(&window, file, 0);
    view.reportDialog()->setReportPath(dir.path());
    view.reportDialog()->setMeasureLocale("bench");
    const double report = bestOfThree([&] {
        said.clear();
        return view.createReport();
    });
    if (report < 0) {
        std::fprintf(stderr, "report failed: %s\n", qPrintable(said.join("; ")));
        return 1;
    }
    std::printf("write the report: %.3f s, %lld bytes (%s)\n", report, QFile(view.reportFilePath()).size(),
                qPrintable(said.join("; ")));
    std::printf("report ratio (report / plain read, at most 10):\n");
    std::printf("ratio: %.2f\n", report / plain);
    return 0;
}
