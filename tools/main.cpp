// tarn_demostore: writes a demo store of the analyser's layout.

#include "tools/demostore.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

// Turns the command line into one demo::Options, checks it as a whole, and only then generates the
// store, so refused arguments write nothing. The exit code is 2 for values that fail the check, 1
// when the store or the parent path file cannot be written, and 0 on success.
int main(int argc, char *argv[])
{
    // The platform plugin is chosen while QGuiApplication is constructed, so the variable must be
    // set before that. Offscreen lets the tool run without a display; a platform already set in
    // the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Writes a demo store <out>/MYDB of synthetic analyser files.");
    parser.addHelpOption();
    const QCommandLineOption out("out", "Parent folder of the store (required).", "folder");
    const QCommandLineOption parentFile("parent-path-file", "Also write this parentPath.dat.", "file");
    const QCommandLineOption start("start", "Start of the recordings, \"yyyy-MM-dd hh:mm:ss\".", "time",
                                   "2024-03-05 00:00:00");
    const QCommandLineOption duration("duration-seconds", "Length of the recordings.", "seconds", "86400");
    const QCommandLineOption interval("interval-seconds", "Interval of the VAH records.", "seconds", "1");
    // A record count for each kind whose count can be set; -1 (unset): what the duration holds.
    struct CountOption
    {
        const char *name;
        const char *description;
        // A pointer to member, so that one loop can store each parsed count in its own field of
        // Options.
        int demo::Options::*count;
    };
    static const CountOption kCounts[] = {
        {"vah-records", "Number of VAH records (default duration / interval).", &demo::Options::vahRecords},
        {"pq-summary-records", "Number of power-quality summary records (10 minutes each).",
         &demo::Options::pqSummaryRecords},
        {"spectrum-records", "Number of harmonic and interharmonic records (at most 50000).",
         &demo::Options::spectrumRecords},
        {"power-records", "Number of power and energy records (one a minute).", &demo::Options::powerRecords},
        {"wave-records", "Number of waveform-capture statistics records.", &demo::Options::waveRecords},
        {"waveform-records", "Number of sampled waveform records of the capture.",
         &demo::Options::waveformRecords},
        {"unbalance-records", "Number of unbalance records (one a minute).", &demo::Options::unbalanceRecords},
        {"flicker-records", "Number of 1-minute flicker records.", &demo::Options::flickerRecords},
        {"trigger-records", "Number of triggered-recording records.", &demo::Options::triggerRecords},
    };
    // Filled in the order of kCounts: the reading loop below uses one index for both, so the two
    // must stay parallel.
    QList<QCommandLineOption> countOptions;
    for (const CountOption &c : kCounts)
        countOptions << QCommandLineOption(c.name, c.description, "n");
    const QCommandLineOption wiring("wiring", "Wiring code 0..10 (2: three-phase four-wire).", "code", "2");
    const QCommandLineOption families("vah-per-wiring-family",
                                      "Add one VAH file for each other wiring family.");
    const QCommandLineOption nominal("nominal-voltage", "220 or 57.7 (behind a 100:1 PT).", "volts", "220");
    const QCommandLineOption seed("seed", "Seed of the synthetic values.", "n", "20240305");
    const QCommandLineOption bad("bad", "Add a missing .SET, a truncated data part and a hostile storePath.");
    parser.addOptions({out, parentFile, start, duration, interval, wiring, families, nominal, seed, bad});
    parser.addOptions(countOptions);
    // process() exits by itself on --help or an unknown option; what follows sees only options
    // declared above.
    parser.process(app);

    demo::Options o;
    o.parentFolder = parser.value(out);
    o.start = QDateTime::fromString(parser.value(start), "yyyy-MM-dd hh:mm:ss");
    // Relabels the parsed clock reading as UTC without shifting it: 00:00:00 stays 00:00:00
    // whatever the zone of the machine.
    o.start.setTimeSpec(Qt::UTC);
    bool ok[6];
    o.durationSeconds = parser.value(duration).toInt(&ok[0]);
    o.intervalSeconds = parser.value(interval).toInt(&ok[1]);
    // One flag stands for all count options together. It starts true because options that are not
    // set are skipped, and a single bad one turns it false for good.
    ok[2] = true;
    for (int i = 0; i < countOptions.size(); ++i) {
        // A count not given keeps the default of Options, which leaves the number to the duration.
        // An explicit -1 is refused below, while 0 is accepted.
        if (!parser.isSet(countOptions[i]))
            continue;
        bool read = false;
        const int n = parser.value(countOptions[i]).toInt(&read);
        ok[2] = ok[2] && read && n >= 0;
        // Stored even when unreadable or negative; the check below returns before such a value is
        // used.
        o.*kCounts[i].count = n;
    }
    o.wiringCode = parser.value(wiring).toInt(&ok[3]);
    o.nominalVoltage = parser.value(nominal).toDouble(&ok[4]);
    o.seed = parser.value(seed).toUInt(&ok[5]);
    o.vahPerWiringFamily = parser.isSet(families);
    o.badInputs = parser.isSet(bad);
    // The exact comparison of the voltage holds because "57.7" read as text and the literal give
    // the same double; 57.71 is refused.
    const bool valid = ok[0] && ok[1] && ok[2] && ok[3] && ok[4] && ok[5] && o.start.isValid() &&
                       !o.parentFolder.isEmpty() && o.durationSeconds > 0 && o.intervalSeconds > 0 &&
                       o.wiringCode >= 0 && o.wiringCode <= 10 &&
                       (o.nominalVoltage == 220.0 || o.nominalVoltage == 57.7);
    if (!valid) {
        std::fprintf(stderr, "tarn_demostore: invalid arguments (see --help)\n");
        return 2;
    }
    QElapsedTimer timer;
    timer.start();
    demo::Summary summary;
    if (!demo::generateDemoStore(o, &summary)) {
        std::fprintf(stderr, "tarn_demostore: %s\n", qPrintable(summary.error));
        return 1;
    }
    // Comes after the store, so a failed generation leaves this file untouched. When this step
    // fails, the store already written stays in place.
    if (parser.isSet(parentFile) && !demo::writeParentPathFile(parser.value(parentFile), o.parentFolder)) {
        std::fprintf(stderr, "tarn_demostore: cannot write %s\n", qPrintable(parser.value(parentFile)));
        return 1;
    }
    std::printf("Wrote %d entries, %.1f MB, in %.1f s\n", summary.entries, summary.bytes / 1e6,
                timer.elapsed() / 1000.0);
    return 0;
}
