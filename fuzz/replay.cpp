// Runs fuzz inputs through the targets with the normal build: every file of
// <folder>/<target>/ for each folder given (the committed seed corpus and the
// inputs of past findings). A finding aborts with the file named; an input
// that takes longer than kSlowSeconds is a hang. --write-seeds FOLDER writes
// the seed corpus instead.

#include "fuzz/seeds.h"
#include "fuzz/targets.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {
constexpr int kSlowSeconds = 10;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("--write-seeds"))
        return writeSeeds(args[1]) ? 0 : 1;
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: tarn_fuzz_replay FOLDER... | --write-seeds FOLDER\n");
        return 2;
    }
    int failures = 0;
    for (int t = 0; t < kFuzzTargetCount; ++t) {
        const FuzzTarget &target = kFuzzTargets[t];
        int inputs = 0;
        for (const QString &folder : args) {
            const QDir dir(folder + QLatin1Char('/') + QLatin1String(target.name));
            for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
                QFile f(dir.filePath(name));
                if (!f.open(QIODevice::ReadOnly)) {
                    std::fprintf(stderr, "cannot read %s\n", qPrintable(f.fileName()));
                    ++failures;
                    continue;
                }
                const QByteArray bytes = f.readAll();
                std::fprintf(stderr, "%s: %s\n", target.name, qPrintable(f.fileName()));
                QElapsedTimer timer;
                timer.start();
                target.run(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
                if (timer.elapsed() > kSlowSeconds * 1000) {
                    std::fprintf(stderr, "  took %lld ms: a hang\n", qint64(timer.elapsed()));
                    ++failures;
                }
                ++inputs;
            }
        }
        if (inputs == 0) {
            std::fprintf(stderr, "%s: no inputs\n", target.name);
            ++failures;
        }
        std::printf("%s: %d inputs\n", target.name, inputs);
    }
    return failures == 0 ? 0 : 1;
}
