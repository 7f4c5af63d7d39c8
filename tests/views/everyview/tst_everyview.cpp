// What every measurement view does alike, one row per file kind naming the
// views the kind opens (the meter-error views, which no kind opens, are built
// directly): "Last page" right after opening, before any page turn, and the
// modality of the options dialog.
#include "tests/views/dips/dipsfixture.h"
#include "tests/views/flicker/flickerfixture.h"
#include "tests/views/harmonics/harmonicsfixture.h"
#include "tests/views/interharmonics/interharmonicsfixture.h"
#include "tests/views/power/powerfixture.h"
#include "tests/views/pq/pqfixture.h"
#include "tests/views/trigger/triggerfixture.h"
#include "tests/views/unbalance/unbalancefixture.h"
#include "tests/views/vah/vahfixture.h"
#include "tests/views/wave/wavefixture.h"
#include "views/special/dnberrtable.h"
#include "views/special/dnberrtable2.h"
#include "views/special/dnberrtrends.h"

#include <QtTest>
#include <functional>

namespace {
// Two pages of the lists' 600 records, and of the waveform plot's 10.
constexpr int kTwoPages = 601;
constexpr int kTwoWaveformPages = 11;

using Parts = QVector<QPair<int, QByteArray>>;

FILE_INFO addParts(ViewStore &s, int kind, const Parts &parts, const QByteArray &set)
{
    FixtureEntry e = s.store().addEntry(kind, "2018-09-13 10:20:30");
    for (const auto &p : parts)
        s.store().writeDataPart(e, p.first, p.second);
    s.store().writeSibling(e, "SET", set);
    return toFileInfo(e);
}

QByteArray repeated(int count, const std::function<QByteArray(int)> &record)
{
    QByteArray all;
    for (int i = 0; i < count; ++i)
        all += record(i);
    return all;
}

// Opens the views under test in the store's main window.
using Opener = std::function<void(ViewStore &)>;

Opener openFile(int kind, const Parts &parts, const QByteArray &set = setFile(2))
{
    return [=](ViewStore &s) { s.window()->openingFile(addParts(s, kind, parts, set)); };
}

SubWindow *lastViewOfClass(ViewStore &s, const QString &name)
{
    SubWindow *found = nullptr;
    for (QWidget *w : s.window()->findChildren<QWidget *>()) {
        if (QString::fromLatin1(w->metaObject()->className()) == name)
            found = dynamic_cast<SubWindow *>(w);
    }
    return found;
}
} // namespace

Q_DECLARE_METATYPE(Opener)

namespace {
void addEveryKindRows(int records, int waveforms);
}

class TestEveryView : public QObject
{
    Q_OBJECT
private slots:
    void lastPageRightAfterOpening_data() { addEveryKindRows(kTwoPages, kTwoWaveformPages); }
    void lastPageRightAfterOpening();
    void optionsDialogModality_data() { addEveryKindRows(1, 1); }
    void optionsDialogModality();
    void drawAllWithNoRecords_data();
    void drawAllWithNoRecords();
};

namespace {
// Files of every kind with `records` records in each part (the waveform
// plot's part `waveforms`).
void addEveryKindRows(int records, int waveforms)
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QStringList>("views");

    const QStringList dips{"DipSwellsTable", "DipSwellsTrends", "DipSwellsTable2"};
    const QByteArray minutes = flickerRecords(0, records);
    const QByteArray frequency =
        repeated(records, [](int i) { return frequencyRecord(50.0f, 0.01f, 0, fixtureTime(i)); });

    QTest::newRow("vah") << openFile(7, {{0, vahRecords(2, records)}})
                         << QStringList{"VAHTableView", "VAHTrendsView", "VAHTableView2"};
    QTest::newRow("dips and swells") << openFile(8, {{0, dipsRecords(records)}}) << dips;
    QTest::newRow("inrush") << openFile(14, {{0, dipsRecords(records)}}) << dips;
    QTest::newRow("transients") << openFile(16, {{0, dipsRecords(records)}}) << dips;
    QTest::newRow("harmonics") << openFile(9, {{0, harmonicRecords(2, records)}})
                               << QStringList{"HarmoTable", "HarmoTrends", "HarmoTable2"};
    QTest::newRow("interharmonics") << openFile(10, {{0, interharmonicRecords(2, records)}})
                                    << QStringList{"HarmITable", "HarmiTrends", "HarmITable2"};
    QTest::newRow("power") << openFile(11, {{0, powerRecords(records)}})
                           << QStringList{"PowerEnergyTable", "PowerEnergyTrends"};
    QTest::newRow("unbalance") << openFile(12, {{0, unbalanceRecords(records)}})
                               << QStringList{"UnbalanceTable", "UnbalanceTrends"};
    QTest::newRow("flicker") << openFile(13, {{0, minutes}, {4, dipsRecords(records)}})
                             << QStringList{"FlickerTable", "FlickerTrends"} + dips;
    QTest::newRow("power quality") << openFile(15, {{0, summaryRecords(records)},
                                                    {1, oneMinuteRecords(records)},
                                                    {4, frequency},
                                                    {5, dipsRecords(records)}})
                                   << QStringList{"FreqTable",          "FreqTrends",   "PQSummaryTrends",
                                                  "PQSummaryTableView", "FlickerTable", "FlickerTrends"} +
                                          dips;
    QTest::newRow("trigger") << openFile(17, {{0, triggerRecords(records)}})
                             << QStringList{"TriggerTable", "TriggerTrends"};
    QTest::newRow("waveform") << openFile(18,
                                          {{0, waveRecords(2, records)}, {2, waveformRecords(2, waveforms)}},
                                          waveSetFile(2, kFixtureFactors))
                              << QStringList{"WaveTrends", "WaveTable", "WaveTable2", "WaveWave"};
    // The special lists read records of zeros: their paging counts bytes only.
    QTest::newRow("DC charger") << openFile(25, {{1, QByteArray(196 * records, '\0')}})
                                << QStringList{"DirectCurrentTable"};
    QTest::newRow("CT ratio") << openFile(26, {{0, QByteArray(60 * records, '\0')}})
                              << QStringList{"CTBBTable"};
    QTest::newRow("meter error") << Opener([records](ViewStore &s) {
        const FILE_INFO e = addParts(s, 25, {{0, QByteArray(4340 * records, '\0')}}, setFile(2));
        new DnbErrTable(s.window(), e);
        new DnbErrTrends(s.window(), e);
        new DnbErrTable2(s.window(), e);
    }) << QStringList{"DnbErrTable", "DnbErrTrends", "DnbErrTable2"};
}
} // namespace

void TestEveryView::lastPageRightAfterOpening()
{
    QFETCH(Opener, open);
    QFETCH(QStringList, views);
    ViewStore s;
    open(s);
    for (const QString &name : views) {
        SubWindow *view = lastViewOfClass(s, name);
        QVERIFY2(view, qPrintable(name));
        QVERIFY2(view->lastPage(), qPrintable(name + " stays on page 1"));
    }
}

// The options of the unbalance, flicker and trigger views and of the
// power-quality trend chart leave the main window usable while open; every
// other view's options are modal.
void TestEveryView::optionsDialogModality()
{
    QFETCH(Opener, open);
    QFETCH(QStringList, views);
    static const QStringList modeless{"UnbalanceTable", "UnbalanceTrends", "FlickerTable",   "FlickerTrends",
                                      "TriggerTable",   "TriggerTrends",   "PQSummaryTrends"};
    static const QStringList withoutOptions{"FreqTable", "FreqTrends", "DirectCurrentTable"};
    ViewStore s;
    open(s);
    for (const QString &name : views) {
        SubWindow *view = lastViewOfClass(s, name);
        QVERIFY2(view, qPrintable(name));
        view->showDisplayOptions();
        QDialog *shown = nullptr;
        for (QDialog *d : dynamic_cast<QWidget *>(view)->findChildren<QDialog *>()) {
            if (d->isVisible())
                shown = d;
        }
        if (!shown) {
            QVERIFY2(withoutOptions.contains(name), qPrintable(name + " shows no options"));
            continue;
        }
        QVERIFY2(!withoutOptions.contains(name), qPrintable(name));
        const bool isModeless = modeless.contains(name);
        QVERIFY2(shown->isModal() != isModeless, qPrintable(name));
        QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget *>(isModeless ? nullptr : shown));
        shown->close();
    }
}

void TestEveryView::drawAllWithNoRecords_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QStringList>("views");
    const QByteArray none;
    QTest::newRow("vah") << openFile(7, {{0, none}}) << QStringList{"VAHTrendsView"};
    QTest::newRow("dips and swells") << openFile(8, {{0, none}}) << QStringList{"DipSwellsTrends"};
    QTest::newRow("harmonics") << openFile(9, {{0, none}}) << QStringList{"HarmoTrends"};
    QTest::newRow("interharmonics") << openFile(10, {{0, none}}) << QStringList{"HarmiTrends"};
    QTest::newRow("power") << openFile(11, {{0, none}}) << QStringList{"PowerEnergyTrends"};
    QTest::newRow("unbalance") << openFile(12, {{0, none}}) << QStringList{"UnbalanceTrends"};
    QTest::newRow("flicker") << openFile(13, {{0, none}, {1, none}, {2, none}, {4, none}})
                             << QStringList{"FlickerTrends", "DipSwellsTrends"};
    QTest::newRow("power quality") << openFile(15, {{0, none}, {1, none}, {2, none}, {3, none}, {4, none}})
                                   << QStringList{"PQSummaryTrends", "FreqTrends", "FlickerTrends"};
    QTest::newRow("trigger") << openFile(17, {{0, none}}) << QStringList{"TriggerTrends"};
    QTest::newRow("waveform") << openFile(18, {{0, none}}, waveSetFile(2, kFixtureFactors))
                              << QStringList{"WaveTrends"};
}

// A file without records: every trend chart's draw-all says the same.
void TestEveryView::drawAllWithNoRecords()
{
    QFETCH(Opener, open);
    QFETCH(QStringList, views);
    ViewStore s;
    open(s);
    for (const QString &name : views) {
        SubWindow *view = lastViewOfClass(s, name);
        QVERIFY2(view, qPrintable(name));
        QVERIFY2(view->isDrawAllDataPossible(), qPrintable(name));
        view->drawAllData();
        QCOMPARE(s.prompts.texts().last(), QString("已将前 0 条记录绘制到趋势图中(文件共 0 条)"));
    }
}

QTEST_MAIN(TestEveryView)
#include "tst_everyview.moc"
