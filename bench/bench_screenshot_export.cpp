// Exporting the 200 screenshots of a demo store as PNG files from the
// screenshot manager, against a plain loop on as many threads (one) that
// reads the same data parts and encodes them with QImage::save (PNG at
// quality 100, as the export writes them). While the
// export runs a 10 ms timer on the GUI thread measures its longest stall.
// Last line, ratio: plain loop time / our export time (1.0 = as fast).
#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/viewdispatch.h"
#include "framework/settings.h"
#include "framework/uiprompt.h"
#include "report/exportallpicform.h"
#include "store/records.h"
#include "store/storelists.h"
#include "tools/demostore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdio>

namespace {
// The number of pictures requested from the demo store and the count each later step is held to:
// the entries found, the files our export reports and the files the plain loop saves must all
// equal it, or main returns 1.
constexpr int kScreenshots = 200;

// Collects the entries by paging: the first call passes 0 as its last argument and the following
// ones pass 1, until a call returns 0 or less. A page may hold at most 40 entries, the size of the
// array. With 200 entries in full pages that is five filled pages and a sixth call that ends the
// loop.
QList<FILE_INFO> screenshotEntries(const QString &parent)
{
    QList<FILE_INFO> all;
    FILE_INFO page[40];
    for (int n = readTypeListPage(parent, page, 22, 0); n > 0; n = readTypeListPage(parent, page, 22, 1))
        for (int i = 0; i < n; ++i)
            all << page[i];
    return all;
}

// The plain loop: read each data part whole, wrap it, save it.
double plainLoop(const QList<FILE_INFO> &entries, const QString &parent, const QString &out, int *written)
{
    *written = 0;
    // The clock covers creating, running and joining the thread, not just the encoding.
    QElapsedTimer t;
    t.start();
    // The lambda captures the caller's variables by reference, which holds only because wait()
    // below returns before this function does. The same wait makes the plain int behind written
    // readable afterwards without a lock or an atomic.
    QThread *worker = QThread::create([&] {
        for (const FILE_INFO &e : entries) {
            QFile f(dataPartPath(parent, e, 0));
            // A part that can't be opened, is too short or fails to save is skipped without a
            // message; it shows up as a count below kScreenshots, which main rejects.
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QByteArray pixels = f.read(kScreenshotBytes);
            if (pixels.size() != int(kScreenshotBytes))
                continue;
            // QImage uses these bytes in place, without a copy, so pixels must outlive image. One
            // line is 640 pixels of 2 bytes, hence the stride of 1280, and 480 lines need 614,400
            // bytes.
            const QImage image(reinterpret_cast<const uchar *>(pixels.constData()), 640, 480, 1280,
                               QImage::Format_RGB16);
            // The name is a fixed-size array that may fill up without a terminating zero, so
            // qstrnlen bounds the length by the array size.
            if (image.save(out + QString::fromLatin1(e.name, int(qstrnlen(e.name, sizeof e.name))) + ".png",
                           "PNG", 100))
                ++*written;
        }
    });
    worker->start();
    worker->wait();
    delete worker;
    return t.nsecsElapsed() / 1e9;
}

// Our export from the manager; seconds, with the longest GUI stall in ms.
double ourExport(ExportAllPicForm *manager, int *written, double *stallMs)
{
    // Clicking the button starts the export and this local loop keeps the GUI thread serving
    // events until exportFinished arrives. The signal has to come while exec() is running, since a
    // quit() before that would not end the loop.
    QEventLoop loop;
    int total = 0;
    // With the loop as context object the connection ends with this call, so a later run on the
    // same manager does not reach the dead locals captured here.
    QObject::connect(manager, &ExportAllPicForm::exportFinished, &loop, [&](int w, int n) {
        *written = w;
        total = n;
        loop.quit();
    });
    QElapsedTimer sinceTick;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(10);
    // restart() returns the milliseconds since the previous tick and starts the next gap. An idle
    // thread gives about 10; if events are held up for 80 ms, the gap grows to about that and
    // stays as the maximum.
    QObject::connect(&tick, &QTimer::timeout, [&] { longest = qMax(longest, sinceTick.restart()); });
    QElapsedTimer t;
    t.start();
    sinceTick.start();
    tick.start();
    // Both clocks already run here, so work done inside click() itself counts towards the time and
    // the first gap.
    manager->findChild<QPushButton *>("pushButton")->click();
    loop.exec();
    const double seconds = t.nsecsElapsed() / 1e9;
    tick.stop();
    *stallMs = double(longest);
    // A partial export returns -1, which main treats as failed, as it does any time that is not
    // positive.
    return total == *written ? seconds : -1;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt reads this variable while QApplication is constructed, so it must be set before; a
    // platform chosen by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // The program keeps its files (parentPath.dat) in the working folder.
    QDir::setCurrent(dir.path());
    const QString parent = dir.filePath("store") + "/";
    demo::Options o;
    o.parentFolder = parent;
    o.durationSeconds = 600;
    o.screenshots = kScreenshots;
    QElapsedTimer t;
    t.start();
    demo::Summary summary;
    if (!demo::generateDemoStore(o, &summary)) {
        std::fprintf(stderr, "demo store: %s\n", qPrintable(summary.error));
        return 1;
    }
    const QList<FILE_INFO> entries = screenshotEntries(parent);
    std::printf("demo store: %d screenshots, %.1f s\n", entries.size(), t.nsecsElapsed() / 1e9);
    if (entries.size() != kScreenshots)
        return 1;

    // Captured by reference in the handler below: each run changes it before the export asks for a
    // directory, and the handler then answers with the current value.
    QString folder;
    ScopedUiPromptHandler prompts([&](const UiPromptRequest &r) {
        UiPromptAnswer a;
        if (r.kind == UiPromptRequest::ExistingDirectory)
            a.path = folder;
        return a;
    });
    registerViews();
    keepFreedHeap();
    MainWindow window;
    // Set before the manager is opened, so that it works on the demo store.
    storeParentPath = parent;
    QMetaObject::invokeMethod(&window, "openExportAllPicForm");
    auto *manager = window.findChild<ExportAllPicForm *>();
    if (!manager)
        return 1;

    // Times keep the best of three runs, while the stall keeps the worst, so one slow reaction in
    // any run decides the verdict.
    double best = 1e9, reference = 1e9, stall = 0;
    for (int run = 0; run < 3; ++run) {
        // Each run writes into new folders, so no run overwrites the files of an earlier one.
        const QString ours = dir.filePath(QStringLiteral("ours%1").arg(run)) + "/";
        const QString plain = dir.filePath(QStringLiteral("plain%1").arg(run)) + "/";
        QDir().mkpath(ours);
        QDir().mkpath(plain);
        int writtenOurs = 0, writtenPlain = 0;
        double stallMs = 0;
        folder = ours;
        const double s = ourExport(manager, &writtenOurs, &stallMs);
        const double r = plainLoop(entries, parent, plain, &writtenPlain);
        if (s <= 0 || writtenOurs != kScreenshots || writtenPlain != kScreenshots) {
            std::fprintf(stderr, "run %d: exported %d, plain loop %d\n", run, writtenOurs, writtenPlain);
            return 1;
        }
        std::printf("run %d: export %.3f s (%.1f ms each), plain loop %.3f s, longest GUI stall %.0f ms\n",
                    run, s, s * 1000 / kScreenshots, r, stallMs);
        best = qMin(best, s);
        reference = qMin(reference, r);
        stall = qMax(stall, stallMs);
    }
    std::printf("export throughput: %.1f pictures/s, plain loop %.1f pictures/s\n", kScreenshots / best,
                kScreenshots / reference);
    // The verdict is only printed; a stall above 100 ms does not change the exit code.
    std::printf("longest GUI stall during the exports: %.0f ms (limit 100 ms): %s\n", stall,
                stall <= 100 ? "responsive" : "TOO LONG");
    // Plain time over our time, so higher is better for the export: 1.8 s against 2.0 s gives
    // 0.900.
    std::printf("ratio: %.3f\n", reference / best);
    return 0;
}
