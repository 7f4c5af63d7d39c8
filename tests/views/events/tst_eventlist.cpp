// The event list of the store's event entries and of one entry, inside a
// real main window: rows of every part in catalogue order, skipped entries,
// each entry's own settings, the RMS trend and the waveform pages of an
// event, options, pickers, mouse modes, the picture piece and the texts.
#include "framework/picreportelement.h"
#include "framework/plot/canvaspicker.h"
#include "framework/plot/mouseplotmagnifier.h"
#include "framework/plot/plottools.h"
#include "framework/plot/zoomer.h"
#include "framework/settings.h"
#include "tests/views/events/eventsfixture.h"
#include "views/common/wavedisplayoptionsdialog.h"
#include "views/events/eventlist.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTranslator>
#include <QtTest>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_magnifier.h>
#include <qwt_scale_div.h>

namespace {
QString tabText(const ViewStore &s)
{
    auto *tabs = s.window()->findChild<QTabWidget *>("tabWidget");
    return tabs->tabText(tabs->currentIndex());
}
double msOf(const QDateTime &t)
{
    return double(t.toMSecsSinceEpoch());
}
QVector<double> ys(const QwtPlotCurve *c)
{
    QVector<double> y;
    for (size_t i = 0; i < c->dataSize(); ++i)
        y << c->sample(int(i)).y();
    return y;
}
// A block of `n` events from fixture time `first` on.
QByteArray block(int n, int first = 0, uint32_t trend = 60)
{
    QVector<FixtureEvent> events;
    for (int k = 0; k < n; ++k)
        events << fixtureEvent(first + k, 1u << (k % 31));
    return eventBlock(events, trend);
}
QByteArray statistics(int records)
{
    QByteArray all;
    for (int i = 0; i < records; ++i) {
        FixtureStatistic s;
        s.flags = 1;
        s.deviation[0] = 1.0f + i;
        s.time = fixtureTime(i);
        all += statisticRecord(s);
    }
    return all;
}
QByteArray flickers(int records)
{
    QByteArray all;
    for (int i = 0; i < records; ++i)
        all += flickerRecord(1.5f, 0, 0, 1, fixtureTime(600 + i));
    return all;
}
QByteArray frequencies(int records)
{
    QByteArray all;
    for (int i = 0; i < records; ++i)
        all += frequencyRecord(0.25f, 1, fixtureTime(i));
    return all;
}
EventList *storeWideList(EventStore &s)
{
    s.window()->findChild<QAction *>("actionEvent")->trigger();
    return s.view<EventList>();
}
// The store-wide list, or the list of `entry` opened from the main window.
EventList *openList(EventStore &s, bool storeWide, const FILE_INFO &entry)
{
    if (storeWide)
        return storeWideList(s);
    s.window()->openingFile(entry);
    return s.view<EventList>();
}
} // namespace

class TestEventList : public QObject
{
    Q_OBJECT
private slots:
    void formAsBuilt();
    void storeWideListInCatalogueOrder();
    void entriesOfNoListedPart_data();
    void entriesOfNoListedPart();
    void deletedAndLaterEntries();
    void unreadableEntriesAreSkippedAndCounted();
    void hostilePathIsNeverOpened();
    void eventCountBeyondTheBlock();
    void limitPartsReadTheirFirstPage();
    void eachEntryReadsItsOwnSettings();
    void listSettingsChooseTheFill_data();
    void listSettingsChooseTheFill();
    void frequencyRowsWithoutSettings_data();
    void frequencyRowsWithoutSettings();
    void entriesWithoutSettingsAreListed_data();
    void entriesWithoutSettingsAreListed();
    void emptyStoreWideList_data();
    void emptyStoreWideList();
    void oneEntryFromTheMainWindow();
    void rmsTrendOfTheBlock();
    void trendTimeBaseIsTheFirstEvent();
    void failedBlockReadDrawsNothing();
    void waveformPages();
    void lastPageRightAfterOpening();
    void waveformOfTenRecords();
    void pageCommandsOnAGoneWaveformFile_data();
    void pageCommandsOnAGoneWaveformFile();
    void waveformOfEveryWiringCode_data();
    void waveformOfEveryWiringCode();
    void missingWaveformShowsNone();
    void limitRowHidesThePlots();
    void optionsShowAndHideCurves();
    void pickersAreCoupledInPairs();
    void mouseModesBeforeAndAfterTools();
    void voltageTitleFollowsTheRatio();
    void pictureReportPiece();
    void englishTexts();
};

void TestEventList::formAsBuilt()
{
    EventStore s;
    s.addPart(1, 1, block(2));
    EventList *v = storeWideList(s);
    QVERIFY(v);
    QCOMPARE(v->objectName(), QString("EventList"));
    QCOMPARE(v->tableModel()->columnCount(), 5);
    QCOMPARE(v->tableModel()->headerData(0, Qt::Horizontal).toString(), QString("事件发生时间"));
    QCOMPARE(v->tableModel()->headerData(3, Qt::Horizontal).toString(), QString("持续时间"));
    QCOMPARE(v->tableModel()->headerData(4, Qt::Horizontal).toString(), QString("index"));
    QVERIFY(v->table()->isColumnHidden(4));
    QCOMPARE(v->table()->minimumWidth(), 450);
    QCOMPARE(v->table()->maximumWidth(), 450);
    for (int c = 0; c < 4; ++c)
        QCOMPARE(v->table()->columnWidth(c), c == 0 ? 118 : 90);
    QCOMPARE(v->table()->editTriggers(), QAbstractItemView::NoEditTriggers);
    for (const char *name : {"qwtPlotURms", "qwtPlotIRms", "qwtPlotUWave", "qwtPlotIWave"})
        QVERIFY2(v->findChild<QwtPlot *>(name), name);
    QVERIFY(!v->isExcelExportable() && !v->isDrawAllDataPossible());
    QCOMPARE(tabText(s), QString("查看事件"));
}

// One recording of parts 1, 3, 4, 5, 6, 7 and a second one of part 1: the
// rows of each entry after those of the entry before it.
void TestEventList::storeWideListInCatalogueOrder()
{
    EventStore s;
    s.addPart(5, 1, block(2));
    s.addPart(5, 3, statistics(2));
    s.addPart(5, 4, QByteArray(100, 'x'));
    s.addPart(5, 5, flickers(1));
    s.addPart(5, 6, flickers(1));
    s.addPart(5, 7, frequencies(1));
    s.addPart(6, 1, block(1, 10));
    s.addEntry(7, QByteArray(352, '\0'), setFile(2)); // another kind
    EventList *v = storeWideList(s);
    QCOMPARE(v->listedEntryCount(), 7);
    QCOMPARE(indexTexts(v), QStringList({"0;1", "0;1", "1;2", "1;2", "3;4", "4;5", "5;6", "6;1"}));
    QCOMPARE(column(v->tableModel(), 1),
             QStringList({"0;A;DIP", "0;B;DIP", "2;A;VDEV;s95;", "2;A;VDEV;s95;", "2;A;FLK;s100;",
                          "2;A;FLK;s100;", "2;A;FRQ;s100;", "0;A;DIP"}));
    QCOMPARE(v->tableModel()->index(0, 0).data().toString(),
             fixtureTime(0).toString("yy-MM-dd hh:mm:ss.zzz"));
    QCOMPARE(v->tableModel()->index(7, 0).data().toString(),
             fixtureTime(10).toString("yy-MM-dd hh:mm:ss.zzz"));
    QCOMPARE(v->tableModel()->index(4, 3).data().toString(), QString("2;00:10:00.000"));
    QCOMPARE(v->tableModel()->index(5, 3).data().toString(), QString("2;02:00:00.000"));
    QCOMPARE(v->tableModel()->index(6, 3).data().toString(), QString("2;00:00:01.000"));
    QCOMPARE(v->skippedEntryCount(), 0);
    // The title is that of the first listed entry.
    QVERIFY(v->windowTitle().contains("2018-09-13 10:20:30"));
}

void TestEventList::entriesOfNoListedPart_data()
{
    QTest::addColumn<QByteArray>("extension");
    QTest::newRow("2") << QByteArray("002");
    QTest::newRow("0") << QByteArray("000");
    QTest::newRow("letter") << QByteArray("EVN");
}

void TestEventList::entriesOfNoListedPart()
{
    QFETCH(QByteArray, extension);
    EventStore s;
    const QByteArray path = "MYDB/DATA/00000024/00000009." + extension;
    s.addPathEntry(path);
    writeFixtureFile(s.store().path(QString::fromLatin1(path)), block(3));
    // The recording's settings, which are those of the list.
    writeFixtureFile(s.store().path("MYDB/DATA/00000024/00000009.SET"), eventSetFile(2));
    s.addPart(10, 1, block(1));
    EventList *v = storeWideList(s);
    QCOMPARE(v->listedEntryCount(), 2);
    QCOMPARE(indexTexts(v), QStringList({"1;1"}));
    QCOMPARE(v->skippedEntryCount(), 0);
}

// Deleted entries never reach the list; live entries after the first 8,000
// of the master lists do.
// A deleted entry is not listed, nor is one beyond the first 200 pages of
// the master lists (25 pages of at most 40 records in each list of 999):
// entry 7991 (the deleted one counted) is the last one looked at.
void TestEventList::deletedAndLaterEntries()
{
    EventStore s;
    s.store().writeCountersOnAdd = false;
    s.addPathEntry(EventStore::partPath(1, 1), true);
    writeFixtureFile(s.store().path(QString::fromLatin1(EventStore::partPath(1, 1))), block(1));
    FixtureEntry other;
    other.kind = 7;
    for (int i = 1; i < 7991; ++i)
        s.store().addEntry(other);
    s.store().writeCountersOnAdd = true;
    s.addPart(2, 1, block(2, 5));  // the last of list 7, on page 200
    s.addPart(3, 1, block(1, 10)); // the first of list 8, on page 201
    EventList *v = storeWideList(s);
    QCOMPARE(v->listedEntryCount(), 1);
    QCOMPARE(indexTexts(v), QStringList({"0;1", "0;1"}));
    QCOMPARE(v->tableModel()->index(0, 0).data().toString(),
             fixtureTime(5).toString("yy-MM-dd hh:mm:ss.zzz"));
}

void TestEventList::unreadableEntriesAreSkippedAndCounted()
{
    EventStore s;
    s.addPart(1, 1, block(2));
    s.addPart(2, 3, QByteArray());           // no part file at all
    s.addPart(3, 1, block(2).left(32000));   // a short block
    s.addPart(4, 1, block(1), QByteArray()); // no settings
    s.addPart(5, 5, flickers(2));
    s.addPart(6, 7, QByteArray("")); // empty: no exceedances, not skipped
    EventList *v = storeWideList(s);
    QCOMPARE(v->listedEntryCount(), 6);
    // The entry without settings of its own is filled by the list's.
    QCOMPARE(indexTexts(v), QStringList({"0;1", "0;1", "3;1", "4;4", "4;4"}));
    QCOMPARE(v->skippedEntryCount(), 2);
    // Left out without a word: the status bar keeps the list's opening text.
    QCOMPARE(s.window()->statusBar()->currentMessage(), QString("正在打开事件列表,请稍后......"));
}

void TestEventList::hostilePathIsNeverOpened()
{
    EventStore s;
    QTemporaryDir outside;
    const QString victim = outside.path() + "/victim.001";
    writeFixtureFile(victim, block(3));
    const QByteArray hostile = "MYDB/../" + QDir(s.folder()).relativeFilePath(victim).toLatin1();
    s.addPart(1, 1, block(1)); // first: its settings are the list's
    s.addPathEntry(hostile);
    EventList *v = storeWideList(s);
    QCOMPARE(indexTexts(v), QStringList({"0;1"}));
    QCOMPARE(v->skippedEntryCount(), 1);
    QFile f(victim);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), block(3));
}

void TestEventList::eventCountBeyondTheBlock()
{
    EventStore s;
    QVector<FixtureEvent> events;
    for (int k = 0; k < 30; ++k)
        events << fixtureEvent(k, 1u << (k % 31));
    s.addPart(1, 1, eventBlock(events, 60, 0xFFFFFFFF));
    s.addPart(2, 1, eventBlock(events, 60, 0));
    EventList *v = storeWideList(s);
    QCOMPARE(v->tableModel()->rowCount(), 30);
    QCOMPARE(indexTexts(v).count("1;1"), 0);
}

void TestEventList::limitPartsReadTheirFirstPage()
{
    EventStore s;
    s.addPart(1, 3, statistics(601));
    s.addPart(2, 3, statistics(599) + QByteArray(100, '\0'));
    EventList *v = storeWideList(s);
    QCOMPARE(indexTexts(v).count("0;2"), 600);
    QCOMPARE(indexTexts(v).count("1;2"), 599);
}

// The store-wide list reads each entry with its own ".SET": its frequency
// period and its waveform layout.
void TestEventList::eachEntryReadsItsOwnSettings()
{
    EventStore s;
    s.addPart(1, 7, frequencies(1), eventSetFile(2, 1.0f, 1));
    s.addPart(2, 7, frequencies(1), eventSetFile(8, 1.0f, 2));
    s.addPart(3, 1, block(1), eventSetFile(2));
    s.writePart(3, 2, eventWaveformRecords(2, 3));
    s.addPart(4, 1, block(1, 7), eventSetFile(8, 100.0f));
    s.writePart(4, 2, eventWaveformRecords(8, 3));
    s.addPart(5, 7, frequencies(1), eventSetFile(10)); // filled by the list's family all the same
    EventList *v = storeWideList(s);
    QCOMPARE(column(v->tableModel(), 3), QStringList({"2;00:00:03.000", "2;00:00:10.000", "0;00:00:01.500",
                                                      "0;00:00:01.500", "2;00:00:01.000"}));
    QCOMPARE(v->skippedEntryCount(), 0);
    QCOMPARE(v->wiringCode(), 2); // row 0 is a limit row: nothing drawn yet
    v->table()->verticalHeader()->sectionDoubleClicked(2);
    QCOMPARE(v->waveCurve(ChannelUc)->dataSize(), size_t(3 * 1024));
    QCOMPARE(v->plot(EventListView::PlotURms)->axisTitle(QwtPlot::yLeft).text(), QString("V rms(V)"));
    v->table()->verticalHeader()->sectionDoubleClicked(3);
    QCOMPARE(v->wiringCode(), 8);
    QCOMPARE(v->waveCurve(ChannelUa)->dataSize(), size_t(3 * 1024));
    QCOMPARE(v->waveCurve(ChannelIa)->dataSize(), size_t(3 * 1024));
    QCOMPARE(ys(v->waveCurve(ChannelIa)).mid(0, 3),
             QVector<double>(
                 {double(waveSample(0, 1, 0)), double(waveSample(0, 1, 1)), double(waveSample(0, 1, 2))}));
    // The code-2 entry's other channels show nothing of it now.
    QCOMPARE(v->waveCurve(ChannelUc)->dataSize(), size_t(0));
    QCOMPARE(v->plot(EventListView::PlotURms)->axisTitle(QwtPlot::yLeft).text(), QString("V rms(KV)"));
}

void TestEventList::listSettingsChooseTheFill_data()
{
    QTest::addColumn<QByteArray>("firstSet"); // empty: no ".SET"
    QTest::addColumn<QByteArray>("secondSet");
    QTest::addColumn<QStringList>("durations");
    QTest::newRow("code 2, then code 10")
        << eventSetFile(2, 1.0f, 1) << eventSetFile(10, 1.0f, 2)
        << QStringList({"2;00:00:03.000", "2;00:00:10.000"});
    QTest::newRow("code 10, then code 2") << eventSetFile(10, 1.0f, 1) << eventSetFile(2, 1.0f, 2)
                                          << QStringList();
    // A list without settings lists every entry. An entry without settings
    // of its own reads the period of zero blocks: one second.
    QTest::newRow("no settings first")
        << QByteArray() << eventSetFile(2, 1.0f, 2) << QStringList({"2;00:00:01.000", "2;00:00:10.000"});
    QTest::newRow("no settings second")
        << eventSetFile(2, 1.0f, 2) << QByteArray() << QStringList({"2;00:00:10.000", "2;00:00:01.000"});
}

// The settings of the list, those of its first entry, choose the fill of
// every entry; the rows are the same for every wiring family, and a list
// without settings lists them all the same.
void TestEventList::listSettingsChooseTheFill()
{
    QFETCH(QByteArray, firstSet);
    QFETCH(QByteArray, secondSet);
    EventStore s;
    s.addPart(1, 7, frequencies(1), firstSet);
    s.addPart(2, 7, frequencies(1), secondSet);
    EventList *v = storeWideList(s);
    QCOMPARE(v->listedEntryCount(), 2);
    QTEST(column(v->tableModel(), 3), "durations");
}

void TestEventList::frequencyRowsWithoutSettings_data()
{
    QTest::addColumn<bool>("storeWide"); // else the list of the entry
    QTest::addColumn<QByteArray>("set"); // empty: no ".SET"
    for (bool storeWide : {true, false}) {
        const char *list = storeWide ? "store-wide" : "one entry";
        QTest::addRow("%s, no .SET", list) << storeWide << QByteArray();
        QTest::addRow("%s, .SET of zeros", list) << storeWide << QByteArray(848, '\0');
    }
}

// The frequency rows of an entry without a ".SET" are those of a ".SET" of
// zeros: period 0, one second, each row a second before its record.
void TestEventList::frequencyRowsWithoutSettings()
{
    QFETCH(bool, storeWide);
    QFETCH(QByteArray, set);
    EventStore s;
    EventList *v = openList(s, storeWide, s.addPart(1, 7, frequencies(2), set));
    QVERIFY(v);
    QCOMPARE(v->tableModel()->rowCount(), 2);
    for (int r = 0; r < 2; ++r)
        QCOMPARE(modelRowTexts(v->tableModel(), r).mid(0, 4),
                 QStringList({fixtureTime(r).addSecs(-1).toString("yy-MM-dd hh:mm:ss.zzz"), "2;A;FRQ;s100;",
                              "0.2500", "2;00:00:01.000"}));
}

void TestEventList::entriesWithoutSettingsAreListed_data()
{
    QTest::addColumn<bool>("storeWide"); // else the list of the first entry
    QTest::addColumn<QStringList>("indexes");
    QTest::addColumn<int>("drawnRow"); // a row of the recording with settings; -1: none listed
    QTest::newRow("store-wide") << true << QStringList({"0;1", "0;1", "1;2", "2;6", "3;1", "4;6"}) << 4;
    QTest::newRow("one entry") << false << QStringList({"0;1", "0;1"}) << -1;
}

// The first recording's ".SET" is gone: its rows are listed all the same,
// and so are those of the second recording, whose ".SET" is fine. An event
// without settings draws its RMS trend and no waveform; one with settings
// its waveform in its own layout.
void TestEventList::entriesWithoutSettingsAreListed()
{
    QFETCH(bool, storeWide);
    QFETCH(QStringList, indexes);
    QFETCH(int, drawnRow);
    EventStore s;
    const FILE_INFO first = s.addPart(1, 1, block(2), QByteArray());
    s.writePart(1, 2, eventWaveformRecords(2, 3));
    s.addPart(1, 3, statistics(1), QByteArray());
    s.addPart(1, 7, frequencies(1), QByteArray());
    s.addPart(2, 1, block(1, 10), eventSetFile(8, 1.0f, 2));
    s.writePart(2, 2, eventWaveformRecords(8, 2));
    s.addPart(2, 7, frequencies(1), eventSetFile(8, 1.0f, 2));
    EventList *v = openList(s, storeWide, first);
    QVERIFY(v);
    QCOMPARE(indexTexts(v), indexes);
    QCOMPARE(v->skippedEntryCount(), 0);
    // Row 0, drawn when built: its trend, no waveform.
    QVERIFY(v->plotArea()->isVisibleTo(v));
    QCOMPARE(v->rmsCurve(ChannelUa)->dataSize(), size_t(60));
    QCOMPARE(v->waveCurve(ChannelUa)->dataSize(), size_t(0));
    if (drawnRow < 0)
        return;
    QCOMPARE(column(v->tableModel(), 3).mid(3),
             QStringList({"2;00:00:01.000", "0;00:00:01.500", "2;00:00:10.000"}));
    v->table()->verticalHeader()->sectionDoubleClicked(drawnRow);
    QCOMPARE(v->waveCurve(ChannelUa)->dataSize(), size_t(2 * 1024));
    QCOMPARE(v->waveCurve(ChannelIa)->dataSize(), size_t(2 * 1024));
    QCOMPARE(v->waveCurve(ChannelUb)->dataSize(), size_t(0));
}

void TestEventList::emptyStoreWideList_data()
{
    QTest::addColumn<QString>("folder"); // "" or a folder with no store
    QTest::newRow("empty store folder") << "";
    QTest::newRow("no MYDB") << "nostore";
    QTest::newRow("no event entry") << "store";
}

void TestEventList::emptyStoreWideList()
{
    QFETCH(QString, folder);
    EventStore s;
    s.addEntry(7, QByteArray(352, '\0'), setFile(2));
    if (folder == "nostore")
        storeParentPath = s.tempPath("nostore/");
    else if (folder.isEmpty())
        storeParentPath.clear(); // the working directory is not looked at
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(s.folder());
    EventList *v = storeWideList(s);
    QDir::setCurrent(cwd);
    QCOMPARE(v->listedEntryCount(), 0);
    QCOMPARE(v->tableModel()->rowCount(), 0);
    QVERIFY(!v->table()->isColumnHidden(4));
    QCOMPARE(v->windowTitle(), QString("事件列表"));
    QVERIFY(!v->plotArea()->isVisibleTo(v));
    QCOMPARE(tabText(s), QString("查看事件"));
    QVERIFY(!v->lastPage());
    v->setZoomMode(); // no tools: nothing to switch
    QVERIFY(!v->plotTools(EventListView::PlotURms).zoomer);
}

void TestEventList::oneEntryFromTheMainWindow()
{
    EventStore s;
    s.addPart(1, 1, block(3));
    const FILE_INFO e = s.addPart(2, 3, statistics(1));
    s.window()->openingFile(e);
    auto *v = s.view<EventList>();
    QVERIFY(v);
    QCOMPARE(tabText(s), QString("事件列表"));
    QCOMPARE(v->listedEntryCount(), 1);
    QCOMPARE(indexTexts(v), QStringList({"0;2"}));
    // Its only row has no waveforms: the plot area stays hidden.
    QVERIFY(!v->plotArea()->isVisibleTo(v));
    QCOMPARE(v->rmsCurve(ChannelUa)->dataSize(), size_t(0));
    QCOMPARE(s.window()->statusBar()->currentMessage(), QString("正在打开事件列表,请稍后......"));
}

void TestEventList::rmsTrendOfTheBlock()
{
    EventStore s;
    s.addPart(1, 1, block(2, 0, 60));
    s.addPart(2, 1, block(1, 3, 1500));
    EventList *v = storeWideList(s);
    QVERIFY(v->plotArea()->isVisibleTo(v)); // row 0 is drawn when built
    const QwtPlotCurve *ua = v->rmsCurve(ChannelUa);
    QCOMPARE(ua->dataSize(), size_t(60));
    QCOMPARE(ua->sample(0).x(), msOf(fixtureTime(0)));
    QCOMPARE(ua->sample(59).x(), msOf(fixtureTime(0)) + 59000);
    QCOMPARE(ua->sample(59).y(), double(trendValue(0, 59)));
    QCOMPARE(v->rmsCurve(ChannelIc)->sample(10).y(), double(trendValue(6, 10)));
    QVERIFY(ua->plot() == v->plot(EventListView::PlotURms));
    QVERIFY(v->rmsCurve(ChannelIb)->plot() == v->plot(EventListView::PlotIRms));
    // The time axis in nine steps over the trend.
    const QwtScaleDiv div = v->plot(EventListView::PlotIRms)->axisScaleDiv(QwtPlot::xBottom);
    QCOMPARE(div.lowerBound(), msOf(fixtureTime(0)));
    QCOMPARE(div.upperBound(), msOf(fixtureTime(0)) + 59000);
    QCOMPARE(div.ticks(QwtScaleDiv::MajorTick).size(), 10);
    v->table()->verticalHeader()->sectionDoubleClicked(2);
    QCOMPARE(ua->dataSize(), size_t(1000));
    QCOMPARE(v->currentRow(), 2);
}

void TestEventList::trendTimeBaseIsTheFirstEvent()
{
    EventStore s;
    s.addPart(1, 1, block(3, 100));
    EventList *v = storeWideList(s);
    v->table()->verticalHeader()->sectionDoubleClicked(2);
    QCOMPARE(v->rmsCurve(ChannelUa)->sample(0).x(), msOf(fixtureTime(100)));
}

// A part 1 that is gone once the list was built: the trend shows nothing, and
// the axes stay as they were.
void TestEventList::failedBlockReadDrawsNothing()
{
    EventStore s;
    s.addPart(1, 1, block(2));
    EventList *v = storeWideList(s);
    const QwtScaleDiv before = v->plot(EventListView::PlotURms)->axisScaleDiv(QwtPlot::xBottom);
    QVERIFY(QFile::remove(s.store().path(QString::fromLatin1(EventStore::partPath(1, 1)))));
    v->table()->verticalHeader()->sectionDoubleClicked(1);
    QCOMPARE(v->rmsCurve(ChannelUa)->dataSize(), size_t(0));
    QCOMPARE(v->plot(EventListView::PlotURms)->axisScaleDiv(QwtPlot::xBottom), before);
}

// The first row's waveforms are read at opening: "Last page" goes to their
// last page before any page turn.
void TestEventList::lastPageRightAfterOpening()
{
    EventStore s;
    s.addPart(1, 1, block(2));
    s.writePart(1, 2, eventWaveformRecords(2, 25));
    EventList *v = storeWideList(s);
    QVERIFY(v->lastPage());
    QCOMPARE(v->currentPage(), 2);
    QCOMPARE(v->waveformRecordCount(), 5);
}

void TestEventList::waveformPages()
{
    EventStore s;
    s.addPart(1, 1, block(2));
    s.writePart(1, 2, eventWaveformRecords(2, 25));
    EventList *v = storeWideList(s);
    const QwtPlotCurve *ua = v->waveCurve(ChannelUa);
    QCOMPARE(v->waveformRecordCount(), 10);
    QCOMPARE(ua->dataSize(), size_t(10240));
    QCOMPARE(ua->sample(0).x(), msOf(fixtureTime(0)));
    QCOMPARE(ua->sample(1024 * 3 + 5).x(), msOf(fixtureTime(0)) + 1024 * 3 + 5);
    QCOMPARE(ua->sample(1024 * 3 + 5).y(), double(waveSample(3, 0, 5)));
    QCOMPARE(v->waveCurve(ChannelIc)->sample(7).y(), double(waveSample(0, 6, 7)));
    QCOMPARE(v->waveCurve(ChannelIn)->dataSize(), size_t(0)); // unchecked: given no samples
    const QwtScaleDiv div = v->plot(EventListView::PlotUWave)->axisScaleDiv(QwtPlot::xBottom);
    QCOMPARE(div.upperBound(), msOf(fixtureTime(0)) + 10239);

    v->pageUp(); // on page 0: nothing
    QCOMPARE(v->currentPage(), 0);
    v->pageDown();
    QCOMPARE(v->currentPage(), 1);
    QCOMPARE(ua->sample(0).y(), double(waveSample(10, 0, 0)));
    QCOMPARE(ua->sample(0).x(), msOf(fixtureTime(0))); // every page starts at t0
    QVERIFY(v->lastPage());
    QCOMPARE(v->currentPage(), 2);
    QCOMPARE(v->waveformRecordCount(), 5);
    QCOMPARE(ua->dataSize(), size_t(5 * 1024));
    v->pageDown(); // after a page of 5 records: nothing
    QCOMPARE(v->currentPage(), 2);
    QVERIFY(v->lastPage()); // the full page's bytes count, not the short page's
    QCOMPARE(v->currentPage(), 2);
    // Another row keeps the page.
    v->table()->verticalHeader()->sectionDoubleClicked(1);
    QCOMPARE(v->currentPage(), 2);
    QCOMPARE(v->waveformRecordCount(), 5);
    v->pageUp();
    QCOMPARE(v->currentPage(), 1);
    QVERIFY(v->firstPage());
    QCOMPARE(v->currentPage(), 0);
    QCOMPARE(ua->sample(0).y(), double(waveSample(0, 0, 0)));
}

void TestEventList::waveformOfTenRecords()
{
    EventStore s;
    s.addPart(1, 1, block(1));
    s.writePart(1, 2, eventWaveformRecords(2, 10));
    EventList *v = storeWideList(s);
    QCOMPARE(v->waveformRecordCount(), 10);
    QVERIFY(!v->lastPage()); // one page
    // Page 1 holds no record: the page is taken and page 0's drawing stays.
    v->pageDown();
    QCOMPARE(v->currentPage(), 1);
    QCOMPARE(v->waveformRecordCount(), 0);
    QCOMPARE(v->waveCurve(ChannelUa)->dataSize(), size_t(10240));
    QCOMPARE(v->waveCurve(ChannelUa)->sample(0).y(), double(waveSample(0, 0, 0)));
    v->pageDown(); // after a page of no record: nothing
    QCOMPARE(v->currentPage(), 1);
    QVERIFY(!v->lastPage());
    v->pageUp();
    QCOMPARE(v->currentPage(), 0);
    QCOMPARE(v->waveformRecordCount(), 10);
}

void TestEventList::pageCommandsOnAGoneWaveformFile_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("folder"); // a folder in the file's place, else removed
    QTest::addColumn<int>("page");    // after the command, from page 1
    for (bool folder : {false, true}) {
        const char *gone = folder ? "folder" : "removed";
        QTest::addRow("first, %s", gone) << "first" << folder << 0;
        QTest::addRow("previous, %s", gone) << "previous" << folder << 0;
        QTest::addRow("next, %s", gone) << "next" << folder << 2;
        QTest::addRow("last, %s", gone) << "last" << folder << 2;
    }
}

// A waveform file gone since it was drawn: every page command moves as it
// would, reads no record and leaves the drawing as it is; nothing is said.
void TestEventList::pageCommandsOnAGoneWaveformFile()
{
    QFETCH(QString, command);
    QFETCH(bool, folder);
    EventStore s;
    s.addPart(1, 1, block(2));
    s.writePart(1, 2, eventWaveformRecords(2, 25));
    EventList *v = storeWideList(s);
    v->pageDown();
    QCOMPARE(v->currentPage(), 1);
    const QString part = dataPartPath(s.folder(), v->listedEntry(0), kEventWaveformPart);
    QVERIFY(QFile::remove(part));
    if (folder)
        QVERIFY(QDir().mkdir(part));
    s.prompts.asked.clear();
    if (command == "first")
        QVERIFY(v->firstPage());
    else if (command == "previous")
        v->pageUp();
    else if (command == "next")
        v->pageDown();
    else
        QVERIFY(v->lastPage());
    QCOMPARE(s.prompts.messages(), QStringList());
    QTEST(v->currentPage(), "page");
    QCOMPARE(v->waveformRecordCount(), 0);
    const QwtPlotCurve *ua = v->waveCurve(ChannelUa);
    QCOMPARE(ua->dataSize(), size_t(10240));
    QCOMPARE(ua->sample(0).y(), double(waveSample(10, 0, 0)));
    QCOMPARE(v->rmsCurve(ChannelUa)->dataSize(), size_t(60));
}

void TestEventList::waveformOfEveryWiringCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QVector<int>>("channels"); // slots filled, in record order
    const QVector<int> four = {ChannelUa, ChannelUb, ChannelUc, ChannelIa, ChannelIb, ChannelIc};
    for (int code : {0, 1, 4, 6})
        QTest::newRow(qPrintable(QString::number(code))) << code << four;
    const QVector<int> two = {ChannelUa, ChannelUb, ChannelUc, ChannelUn,
                              ChannelIa, ChannelIb, ChannelIc, ChannelIn};
    for (int code : {2, 3, 5})
        QTest::newRow(qPrintable(QString::number(code))) << code << two;
    QTest::newRow("7") << 7 << QVector<int>({ChannelUa, ChannelUn, ChannelIa, ChannelIn});
    QTest::newRow("8") << 8 << QVector<int>({ChannelUa, ChannelIa});
    QTest::newRow("9") << 9
                       << QVector<int>({ChannelUa, ChannelUb, ChannelUn, ChannelIa, ChannelIb, ChannelIn});
}

void TestEventList::waveformOfEveryWiringCode()
{
    QFETCH(int, code);
    QFETCH(QVector<int>, channels);
    EventStore s;
    s.addPart(1, 1, block(1), eventSetFile(code));
    s.writePart(1, 2, eventWaveformRecords(code, 2));
    EventList *v = storeWideList(s);
    for (QCheckBox *b : v->optionsDialog()->findChildren<QCheckBox *>())
        b->setChecked(true);
    v->optionsDialog()->show();
    v->optionsDialog()->close(); // every close redraws
    for (int c = 0; c < WaveChannelCount; ++c) {
        const int k = channels.indexOf(c);
        const QwtPlotCurve *curve = v->waveCurve(WaveChannel(c));
        QCOMPARE(curve->dataSize(), size_t(k < 0 ? 0 : 2048));
        if (k >= 0) {
            QCOMPARE(curve->sample(1024 + 9).y(), double(waveSample(1, k, 9)));
            QVERIFY(curve->isVisible());
        }
        QVERIFY(curve->plot() == v->plot(c < 4 ? EventListView::PlotUWave : EventListView::PlotIWave));
    }
}

// An entry without a waveform file shows none, not the other entry's; the
// page counts of the file read last stay: "Last page" goes to its last page.
void TestEventList::missingWaveformShowsNone()
{
    EventStore s;
    s.addPart(1, 1, block(1));
    s.writePart(1, 2, eventWaveformRecords(2, 25));
    s.addPart(2, 1, block(1, 5)); // no part 2
    EventList *v = storeWideList(s);
    QCOMPARE(v->waveCurve(ChannelUa)->dataSize(), size_t(10 * 1024));
    v->table()->verticalHeader()->sectionDoubleClicked(1);
    QCOMPARE(v->rmsCurve(ChannelUa)->dataSize(), size_t(60)); // its own trend
    QCOMPARE(v->rmsCurve(ChannelUa)->sample(0).x(), msOf(fixtureTime(5)));
    QCOMPARE(v->waveCurve(ChannelUa)->dataSize(), size_t(0)); // not the other event's waveform
    QCOMPARE(v->waveformRecordCount(), 0);
    QVERIFY(v->lastPage());
    QCOMPARE(v->currentPage(), 2);
    QCOMPARE(v->waveCurve(ChannelUa)->dataSize(), size_t(0));
    v->table()->verticalHeader()->sectionDoubleClicked(0); // the page stays
    QCOMPARE(v->currentPage(), 2);
    QCOMPARE(v->waveformRecordCount(), 5);
}

void TestEventList::limitRowHidesThePlots()
{
    EventStore s;
    s.addPart(1, 1, block(2));
    s.addPart(2, 3, statistics(1));
    EventList *v = storeWideList(s);
    emit v->table()->doubleClicked(v->tableModel()->index(1, 0)); // a cell, connected by name
    QCOMPARE(v->currentRow(), 1);
    const size_t drawn = v->rmsCurve(ChannelUa)->dataSize();
    QVERIFY(drawn > 0);
    QVERIFY(v->plotArea()->isVisibleTo(v));
    v->table()->verticalHeader()->sectionDoubleClicked(2);
    // The plot area hides; its curves keep what they showed.
    QVERIFY(!v->plotArea()->isVisibleTo(v));
    QCOMPARE(v->rmsCurve(ChannelUa)->dataSize(), drawn);
    QCOMPARE(v->currentRow(), 0);
    v->optionsDialog()->show();
    v->optionsDialog()->close(); // redraws row 0
    QVERIFY(v->plotArea()->isVisibleTo(v));
    v->table()->verticalHeader()->sectionDoubleClicked(2);
    QVERIFY(!v->plotArea()->isVisibleTo(v));
    v->table()->verticalHeader()->sectionDoubleClicked(-1); // changes nothing
    QVERIFY(!v->plotArea()->isVisibleTo(v));
}

void TestEventList::optionsShowAndHideCurves()
{
    EventStore s;
    s.addPart(1, 1, block(1));
    s.writePart(1, 2, eventWaveformRecords(2, 1));
    EventList *v = storeWideList(s);
    // As the dialog starts: N channels off.
    for (int c = 0; c < WaveChannelCount; ++c) {
        const bool n = c == ChannelUn || c == ChannelIn;
        QCOMPARE(v->rmsCurve(WaveChannel(c))->isVisible(), !n);
        QCOMPARE(v->waveCurve(WaveChannel(c))->isVisible(), !n);
    }
    auto *ub = v->optionsDialog()->findChild<QCheckBox *>("checkBoxUb");
    ub->setChecked(false);
    v->optionsDialog()->show();
    QTest::mouseClick(v->optionsDialog()->findChild<QPushButton *>("pushButton"), Qt::LeftButton);
    QVERIFY(!v->rmsCurve(ChannelUb)->isVisible());
    QVERIFY(!v->waveCurve(ChannelUb)->isVisible());
    QCOMPARE(v->rmsCurve(ChannelUb)->pen().color().rgb(), QColor(0, 255, 0).rgb());
    ub->setChecked(true);
    v->findChild<QCheckBox *>("checkBoxIn")->setChecked(true);
    v->optionsDialog()->show();
    v->optionsDialog()->close();
    QVERIFY(v->rmsCurve(ChannelUb)->isVisible());
    QVERIFY(v->waveCurve(ChannelIn)->isVisible());
    QCOMPARE(v->waveCurve(ChannelIn)->dataSize(), size_t(1024));
}

void TestEventList::pickersAreCoupledInPairs()
{
    EventStore s;
    s.addPart(1, 1, block(1));
    s.writePart(1, 2, eventWaveformRecords(2, 1));
    EventList *v = storeWideList(s);
    QSignalSpy uRms(v->picker(EventListView::PlotURms), &CanvasPicker::selectedPoint_signals);
    QSignalSpy uWave(v->picker(EventListView::PlotUWave), &CanvasPicker::selectedPoint_signals);
    v->picker(EventListView::PlotIRms)->setSelectedPoint(7);
    QCOMPARE(uRms.count(), 1);
    QCOMPARE(uRms.first().first().toInt(), 7);
    QVERIFY(v->picker(EventListView::PlotURms)->isSelectedPoint(7));
    QCOMPARE(uWave.count(), 0);
    v->picker(EventListView::PlotIWave)->setSelectedPoint(300);
    QVERIFY(v->picker(EventListView::PlotUWave)->isSelectedPoint(300));
    QVERIFY(v->picker(EventListView::PlotURms)->isSelectedPoint(7));
}

void TestEventList::mouseModesBeforeAndAfterTools()
{
    EventStore s;
    s.addPart(1, 3, statistics(1)); // row 0 has no plots: no tools yet
    s.addPart(2, 1, block(1));
    EventList *v = storeWideList(s);
    QVERIFY(!v->plotTools(EventListView::PlotURms).zoomer);
    v->setMouseArrowMode();
    v->setHandPointMode();
    v->setNarrowMode();
    v->setLocalZoomMode();
    v->setRegionalNarrowMode();
    v->setZoomMode();
    QVERIFY(!v->plotTools(EventListView::PlotURms).zoomer);
    v->table()->verticalHeader()->sectionDoubleClicked(1);
    for (int p = 0; p < EventListView::PlotCount; ++p) {
        const PlotTools &t = v->plotTools(EventListView::PlotIndex(p));
        QVERIFY(t.zoomer && t.picker && t.panner && t.magnifier);
        QVERIFY(t.magnifier->isEnabled()); // the mode chosen before
        QVERIFY(!t.zoomer->isEnabled());
    }
    v->setLocalZoomMode();
    QVERIFY(v->plotTools(EventListView::PlotIWave).zoomer->isEnabled());
    QVERIFY(!v->plotTools(EventListView::PlotIWave).magnifier->isEnabled());
    const Zoomer *z = v->plotTools(EventListView::PlotURms).zoomer;
    v->table()->verticalHeader()->sectionDoubleClicked(1); // the tools stay
    QVERIFY(v->plotTools(EventListView::PlotURms).zoomer == z);
}

void TestEventList::voltageTitleFollowsTheRatio()
{
    EventStore s;
    s.addPart(1, 1, block(1), eventSetFile(2, 100.0f));
    EventList *v = storeWideList(s);
    QCOMPARE(v->plot(EventListView::PlotURms)->axisTitle(QwtPlot::yLeft).text(), QString("V rms(KV)"));
    QCOMPARE(v->rmsCurve(ChannelUa)->sample(0).y(), double(trendValue(0, 0))); // as stored
    QCOMPARE(v->plot(EventListView::PlotIRms)->axisTitle(QwtPlot::yLeft).text(), QString("A rms(A)"));
    QCOMPARE(v->plot(EventListView::PlotUWave)->axisTitle(QwtPlot::yLeft).text(), QString("V wave"));
    QVERIFY(!v->plot(EventListView::PlotIWave)->axisEnabled(QwtPlot::xBottom));
}

void TestEventList::pictureReportPiece()
{
    EventStore s;
    s.addPart(1, 1, block(1), eventSetFile(5));
    EventList *v = storeWideList(s);
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(s.folder());
    const int before = SubWindow::reportElementCount();
    QVERIFY(!v->addToPicReport());
    QCOMPARE(SubWindow::reportElementCount(), before + 1);
    PicReportElement piece;
    QVERIFY(loadReportPiece(QString("reportElement%1").arg(before), piece));
    QDir::setCurrent(cwd);
    QCOMPARE(piece.texts, QStringList({v->windowTitle(), "接线方式: " + wiringModeName(5)}));
    QCOMPARE(piece.pixmap.size(), v->size()); // the whole view
}

void TestEventList::englishTexts()
{
    EventStore s;
    s.addPart(1, 1, block(1));
    QTranslator english;
    QVERIFY(english.load(QStringLiteral("://english.qm")));
    QCoreApplication::installTranslator(&english);
    EventList *all = storeWideList(s);
    QCOMPARE(s.window()->statusBar()->currentMessage(), QString("正在打开事件列表,请稍后......"));
    QCOMPARE(all->tableModel()->headerData(0, Qt::Horizontal).toString(), QString("Date and Time"));
    QCOMPARE(all->tableModel()->headerData(4, Qt::Horizontal).toString(), QString("index"));
    QCOMPARE(all->optionsDialog()->windowTitle(), QString("Display Option"));
    QCOMPARE(all->optionsDialog()->findChild<QCheckBox *>("checkBoxIn")->text(), QString("N Current"));
    s.window()->openingFile(all->listedEntry(0));
    QCOMPARE(s.window()->statusBar()->currentMessage(),
             QString("Is opening event list, please wait later ......"));
    QCOMPARE(tabText(s), QString("Events List"));
    QCoreApplication::removeTranslator(&english);
}

QTEST_MAIN(TestEventList)
#include "tst_eventlist.moc"
