// Damaged measurement files of families with different records: a data part
// cut inside a record or at one, an empty one, a missing or short ".SET",
// and values that are not finite numbers. The views open with what can be
// read, as a sound file of those records shows it; the main window says once
// what is missing; draw-all counts what it drew against what the entry
// records; nothing that is not a finite number reaches a cell or the painter.

#include "framework/plot/canvaspicker.h"
#include "framework/subwindow.h"
#include "tests/support/paintrecorder.h"
#include "tests/views/common/viewfixture.h"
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
#include "views/common/trendchart.h"
#include "views/events/eventlist.h"
#include "views/interharmonics/harmitable.h"
#include "views/interharmonics/harmitable2.h"
#include "views/interharmonics/harmitrends.h"
#include "views/power/powerenergytable.h"
#include "views/power/powerenergytrends.h"
#include "views/pq/pqsummarytable.h"
#include "views/pq/simplereportdialog.h"
#include "views/special/dnberrtable.h"
#include "views/special/dnberrtable2.h"
#include "views/special/dnberrtrends.h"
#include "views/unbalance/unbalancetable.h"
#include "views/unbalance/unbalancetrends.h"
#include "views/vah/vahtableview.h"
#include "views/vah/vahtableview2.h"
#include "views/vah/vahtrendsview.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDateTimeEdit>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>
#include <cstring>
#include <functional>
#include <limits>
#include <qwt_dial.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_renderer.h>
#include <qwt_scale_div.h>
#include <qwt_slider.h>
#include <utility>

namespace {

constexpr int kCode = 4;      // three phases and N
constexpr int kRecorded = 30; // the records each entry records

struct Family
{
    const char *name;
    int kind;
    int recordSize;
    std::function<QByteArray(int count)> records;
    std::function<QWidget *(ViewStore &)> list, trend, browser; // a browser of one record (or none)
};

template <class V> std::function<QWidget *(ViewStore &)> viewOf()
{
    return [](ViewStore &s) -> QWidget * { return s.view<V>(); };
}

const QVector<Family> &families()
{
    static const QVector<Family> all{
        {"vah", 7, 352, [](int n) { return vahRecords(kCode, n); }, viewOf<VAHTableView>(),
         viewOf<VAHTrendsView>(), viewOf<VAHTableView2>()},
        {"unbalance", 12, 532, [](int n) { return unbalanceRecords(n); }, viewOf<UnbalanceTable>(),
         viewOf<UnbalanceTrends>(), nullptr},
        {"interharmonics", 10, kInterharmonicRecordSize, [](int n) { return interharmonicRecords(kCode, n); },
         viewOf<HarmITable>(), viewOf<HarmiTrends>(), viewOf<HarmITable2>()},
        {"power", 11, kPowerRecordSize, [](int n) { return powerRecords(n); }, viewOf<PowerEnergyTable>(),
         viewOf<PowerEnergyTrends>(), nullptr},
    };
    return all;
}

// Records 1 and 2 of `bytes` (records of `size` bytes, the time stamp in
// their last 8) with every float and double of their bodies NaN and every
// float infinite, and record 3 with a time stamp of no date.
QByteArray withNonFiniteValues(QByteArray bytes, int size)
{
    char *r1 = bytes.data() + size, *r2 = r1 + size, *r3 = r2 + size;
    std::memset(r1, 0xff, size_t(size - 8)); // NaN as float and as double
    const float inf = std::numeric_limits<float>::infinity();
    for (int at = 0; at + 4 <= size - 8; at += 4)
        std::memcpy(r2 + at, &inf, 4);
    std::memset(r3 + size - 8, 0xff, 8);
    return bytes;
}

// Every cell text of every table of `view`.
QStringList cellTexts(QWidget *view)
{
    QStringList texts;
    for (QTableView *t : view->findChildren<QTableView *>()) {
        const QAbstractItemModel *m = t->model();
        for (int r = 0; m && r < m->rowCount(); ++r)
            texts << modelRowTexts(m, r);
    }
    return texts;
}

// The samples of every curve of a trend chart, plot by plot.
QVector<int> curveSizes(const TrendChart *chart)
{
    QVector<int> sizes;
    for (int p = 0; p < chart->plotCount(); ++p)
        for (int c = 0; c < chart->curveCount(p); ++c)
            sizes << int(chart->curve(p, c)->dataSize());
    return sizes;
}

// The texts of every read-out table of a trend chart.
QStringList readOutTexts(const TrendChart *chart)
{
    QStringList texts;
    for (int p = 0; p < chart->plotCount(); ++p)
        for (int k = 0; k < chart->readOutCount(p); ++k) {
            const QTableWidget *t = chart->readOutTable(p, k);
            for (int r = 0; r < t->rowCount(); ++r)
                for (int c = 0; c < t->columnCount(); ++c)
                    if (const QTableWidgetItem *item = t->item(r, c))
                        texts << item->text();
        }
    return texts;
}

// What is wrong when a plot of `view` hands the painter a coordinate that
// is not finite, or has a scale that is not; empty when none does.
QString nonFinitePlots(QWidget *view)
{
    for (QwtPlot *plot : view->findChildren<QwtPlot *>()) {
        const QwtScaleDiv &y = plot->axisScaleDiv(QwtPlot::yLeft);
        if (!std::isfinite(y.lowerBound()) || !std::isfinite(y.upperBound()))
            return plot->objectName() + ": y scale " + QString::number(y.lowerBound()) + " .. " +
                   QString::number(y.upperBound());
        PaintRecorder device;
        {
            QPainter painter(&device);
            QwtPlotRenderer().render(plot, &painter, QRectF(0, 0, 1000, 600));
        }
        if (device.nonFinite() > 0)
            return plot->objectName() + QString(": %1 of %2 coordinates drawn are not finite")
                                            .arg(device.nonFinite())
                                            .arg(device.drawn());
    }
    for (QwtDial *dial : view->findChildren<QwtDial *>()) {
        PaintRecorder device(dial->width(), dial->height());
        dial->render(&device);
        if (device.nonFinite() > 0)
            return dial->objectName() +
                   QString(": %1 coordinates of the dial are not finite").arg(device.nonFinite());
    }
    return QString();
}

// The damaged-file note of a store's main window, and its status messages
// that tell of a damaged file.
struct StatusNotes
{
    explicit StatusNotes(ViewStore &s) : label(s.window()->findChild<QLabel *>("fileNote"))
    {
        QObject::connect(s.window()->statusBar(), &QStatusBar::messageChanged, [this](const QString &text) {
            if (text.contains("不完整"))
                said << text;
        });
    }
    QString shown() const { return label ? label->text() : QString("no note label"); }
    QLabel *label;
    QStringList said;
};

// ---- records whose time stamp makes no date and time -----------------------

constexpr int kUntimedFileRecords = 5; // records 1 and 2 of each part are untimed

// A data part of a file: its number, its records and their size.
struct Part
{
    int part;
    QByteArray records;
    int recordSize;
};
// A file of one kind and the views it opens (by class name): from the store,
// as a task's measurement, or built directly (the meter-error views).
struct UntimedCase
{
    const char *name;
    int kind;
    QVector<Part> parts;
    QByteArray set;
    QStringList views;
    enum Open { File, Task, Direct } open = File;
};

QByteArray repeated(int count, const std::function<QByteArray(int)> &record)
{
    QByteArray all;
    for (int i = 0; i < count; ++i)
        all += record(i);
    return all;
}

// `count` records of `size` bytes of zeros, each with its fixture time at `timeAt`.
QByteArray timedZeros(int size, int timeAt, int count)
{
    return repeated(count, [=](int i) {
        ByteWriter w(size);
        writeRecordTime(w, timeAt, fixtureTime(i));
        return w.bytes();
    });
}

const QVector<UntimedCase> &untimedCases()
{
    const int n = kUntimedFileRecords;
    const QStringList dips{"DipSwellsTable", "DipSwellsTrends", "DipSwellsTable2"};
    static const QVector<UntimedCase> all{
        {"vah",
         7,
         {{0, vahRecords(2, n), 352}},
         setFile(2),
         {"VAHTableView", "VAHTrendsView", "VAHTableView2"}},
        {"dips and swells", 8, {{0, dipsRecords(n), 112}}, setFile(2), dips},
        {"harmonics",
         9,
         {{0, harmonicRecords(2, n), 15052}},
         setFile(2),
         {"HarmoTable", "HarmoTrends", "HarmoTable2"}},
        {"interharmonics",
         10,
         {{0, interharmonicRecords(2, n), kInterharmonicRecordSize}},
         setFile(2),
         {"HarmITable", "HarmiTrends", "HarmITable2"}},
        {"power",
         11,
         {{0, powerRecords(n), kPowerRecordSize}},
         setFile(2),
         {"PowerEnergyTable", "PowerEnergyTrends"}},
        {"unbalance", 12, {{0, unbalanceRecords(n), 532}}, setFile(2), {"UnbalanceTable", "UnbalanceTrends"}},
        {"flicker",
         13,
         {{0, flickerRecords(0, n), 28}, {1, flickerRecords(1, n), 32}, {2, flickerRecords(2, n), 32}},
         setFile(2),
         {"FlickerTable", "FlickerTrends"}},
        {"power quality",
         15,
         {{0, summaryRecords(n), 800},
          {4, repeated(n, [](int i) { return frequencyRecord(50.0f, 0.01f, 0, fixtureTime(i)); }), 28}},
         setFile(2),
         {"FreqTable", "FreqTrends", "PQSummaryTrends", "PQSummaryTableView"}},
        {"trigger", 17, {{0, triggerRecords(n), 244}}, setFile(2), {"TriggerTable", "TriggerTrends"}},
        {"waveform",
         18,
         {{0, waveRecords(2, n), 316}},
         waveSetFile(2, kFixtureFactors),
         {"WaveTrends", "WaveTable", "WaveTable2"}},
        {"DC charger", 25, {{1, timedZeros(196, 180, n), 196}}, setFile(2), {"DirectCurrentTable"}},
        {"CT ratio", 26, {{0, timedZeros(60, 52, n), 60}}, setFile(2), {"CTBBTable"}},
        {"meter error",
         25,
         {{0, timedZeros(4340, 4332, n), 4340}},
         setFile(2),
         {"DnbErrTable", "DnbErrTrends", "DnbErrTable2"},
         UntimedCase::Direct},
        {"task's vah",
         7,
         {{0, vahRecords(2, n), 352}},
         setFile(2),
         {"VAHTableView", "VAHTrendsView"},
         UntimedCase::Task},
    };
    return all;
}

// Where the time stamp of a record of `size` bytes lies.
int stampOffset(int size)
{
    for (const RecordKindInfo &k : kRecordKinds)
        if (int(k.size) == size)
            return int(k.timeStampOffset);
    return -1;
}

// `records` (of `size` bytes, the time stamp at the kind's offset) with
// records `which` made of random bytes from `seed` under a stamp of no date,
// or with `timed` under their own stamps (the timed twin of those bytes).
QByteArray withUntimedRecords(QByteArray records, int size, quint32 seed, const QVector<int> &which = {1, 2},
                              bool timed = false)
{
    const int timeAt = stampOffset(size);
    QRandomGenerator random(seed);
    for (int r : which) {
        char *record = records.data() + r * size;
        const QByteArray stamp(record + timeAt, 8);
        for (int at = 0; at < size; ++at)
            record[at] = char(random.bounded(256));
        records.replace(r * size + timeAt, 8, timed ? stamp : untimedStamp(int(seed) + r));
    }
    return records;
}

// The time texts of records `which` of `records` as the lists, exports and
// browsers write them.
QStringList timeTextsOf(const QByteArray &records, int size, const QVector<int> &which = {1, 2})
{
    QStringList texts;
    for (int r : which) {
        RecordTimeStamp stamp;
        std::memcpy(&stamp, records.constData() + r * size + stampOffset(size), sizeof stamp);
        texts << recordTimeText(stamp) << recordTimeText(stamp, true);
    }
    return texts;
}

QWidget *lastViewOfClass(ViewStore &s, const QString &name)
{
    QWidget *found = nullptr;
    for (QWidget *w : s.window()->findChildren<QWidget *>())
        if (QString::fromLatin1(w->metaObject()->className()) == name)
            found = w;
    return found;
}

// The views of `c` in `s`, their untimed records' bytes from `seed` (with
// `timed`, under their own stamps).
void openUntimedCase(ViewStore &s, const UntimedCase &c, quint32 seed, bool timed = false)
{
    if (c.open == UntimedCase::Task) {
        const Part &p = c.parts.first();
        s.window()->openingTaskMeasureFile(
            c.kind,
            s.addTask(withUntimedRecords(p.records, p.recordSize, seed, {1, 2}, timed), c.set, p.part));
        return;
    }
    FixtureEntry e = s.store().addEntry(c.kind, "2018-09-13 10:20:30");
    for (const Part &p : c.parts)
        s.store().writeDataPart(e, p.part, withUntimedRecords(p.records, p.recordSize, seed, {1, 2}, timed));
    s.store().writeSibling(e, "SET", c.set);
    const FILE_INFO entry = toFileInfo(e);
    if (c.open == UntimedCase::File) {
        s.window()->openingFile(entry);
        return;
    }
    new DnbErrTable(s.window(), entry);
    new DnbErrTrends(s.window(), entry);
    new DnbErrTable2(s.window(), entry);
}

// Each plot of `view` as drawn.
QStringList drawnPlots(QWidget *view)
{
    QStringList plots;
    for (QwtPlot *plot : view->findChildren<QwtPlot *>()) {
        QImage image(500, 300, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            QwtPlotRenderer().render(plot, &painter, QRectF(0, 0, 500, 300));
        }
        plots << plot->objectName() + " " +
                     QCryptographicHash::hash(QByteArray(reinterpret_cast<const char *>(image.constBits()),
                                                         int(image.sizeInBytes())),
                                              QCryptographicHash::Md5)
                         .toHex();
    }
    for (QwtDial *dial : view->findChildren<QwtDial *>()) {
        QImage image(dial->size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        dial->render(&image);
        plots << dial->objectName() + " " +
                     QCryptographicHash::hash(QByteArray(reinterpret_cast<const char *>(image.constBits()),
                                                         int(image.sizeInBytes())),
                                              QCryptographicHash::Md5)
                         .toHex();
    }
    return plots;
}

// What `view` shows and draws at records 0 to 2 of its page: picked on its
// trend chart's first plot, or on its browser's slider, or a row of its
// list clicked. Nothing that is not a finite number is painted.
struct Picked
{
    QStringList texts, plots;
};
Picked pickedStates(QWidget *view)
{
    Picked picked;
    for (int r : {0, 1, 2}) {
        pickRecordOf(view, r);
        const QString painted = nonFinitePlots(view);
        if (!painted.isEmpty())
            return {{painted}, {}};
        picked.texts << shownCellTexts(view);
        picked.plots << drawnPlots(view);
    }
    return picked;
}

// The rows of both Excel exports of `view` (page, then all pages).
QStringList exportedRows(ViewStore &s, SubWindow *view)
{
    QStringList rows;
    s.prompts.nextPath = s.tempPath("page.xlsx");
    if (!view->exportPageToExcel(nullptr, nullptr).isEmpty())
        rows << "page" << readXlsx(s.prompts.nextPath);
    s.prompts.nextPath = s.tempPath("all.xlsx");
    if (!view->exportAllToExcel(nullptr).isEmpty())
        rows << "all" << readXlsx(s.prompts.nextPath);
    return rows;
}
// What the power-quality summary of `parts` counts (every row of its
// model), or with `report` the cells of every sheet of its report (under a
// measurement time of its own); with `filter`, the time filter ticked over
// the span the view proposes. The span is the first line.
QStringList pqStatistics(const PqParts &parts, bool report, bool filter)
{
    PqStore s;
    s.window()->openingFile(s.addFile(parts));
    auto *summary = s.view<PQSummaryTable>();
    if (!summary)
        return {"no summary"};
    QStringList seen{summary->findChild<QDateTimeEdit *>("dateTimeEditStart")->dateTime().toString() + " - " +
                     summary->findChild<QDateTimeEdit *>("dateTimeEditEnd")->dateTime().toString()};
    if (filter) {
        summary->findChild<QCheckBox *>("checkBoxTimeFilter")->setChecked(true);
        summary->findChild<QPushButton *>("pushButton_2")->click();
    }
    if (!report) {
        const QAbstractItemModel *m = summary->table()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            seen << modelRowTexts(m, r).join('|');
        return seen;
    }
    summary->findChild<QPushButton *>("pushButton")->click();
    SimpleReportDialog *dialog = summary->reportDialog();
    dialog->setReportPath(s.folder());
    dialog->setMeasureLocale("A1");
    dialog->setMeasureTime("a recording");
    dialog->hide();
    dialog->accept();
    QString error;
    const int span = seen.size();
    for (const ReadSheet &sheet : readWorkbook(s.folder() + "A1报告.xlsx", &error))
        for (auto c = sheet.cells.cbegin(); c != sheet.cells.cend(); ++c)
            seen << sheet.name + "!" + c.key() + " " + c.value().value.toString();
    return seen.size() == span ? QStringList{"no report: " + error} : seen;
}
} // namespace

class TestDamagedFiles : public QObject
{
    Q_OBJECT
private slots:
    void damagedFileOpensWithWhatCanBeRead_data();
    void damagedFileOpensWithWhatCanBeRead();
    void noNoteForAPathOutsideTheStore();
    void setOfAnotherSizeGivesWhatItHolds_data();
    void setOfAnotherSizeGivesWhatItHolds();
    void untimedRecordsShowTheirValues_data();
    void untimedRecordsShowTheirValues();
    void untimedRecordsCountAsStored_data();
    void untimedRecordsCountAsStored();
    void noteCountsWhatIsRead_data();
    void noteCountsWhatIsRead();
    void noteBelongsToWhatIsShown_data();
    void noteBelongsToWhatIsShown();
    void cutPartWithoutRecordedSize_data();
    void cutPartWithoutRecordedSize();
};

void TestDamagedFiles::damagedFileOpensWithWhatCanBeRead_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("cut");      // bytes of the data part kept (-1: all)
    QTest::addColumn<int>("setBytes"); // of the ".SET" (0: none)
    QTest::addColumn<int>("setCode");  // its wiring code
    QTest::addColumn<bool>("nonFinite");
    QTest::addColumn<QString>("missing"); // what the note says is missing (empty: no note)
    QTest::addColumn<QString>("drawn");   // what draw-all says (empty: as for the sound file)
    const QString all = QStringLiteral("已经将所有数据绘制到趋势图中");
    const auto drawn = [](int n) {
        return QString("已将前 %1 条记录绘制到趋势图中(文件共 %2 条)").arg(n).arg(kRecorded);
    };
    const auto records = [](int n) {
        return QString("数据部分 .000 只能读取 %1 条记录(共 %2 条)").arg(n).arg(kRecorded);
    };
    for (int f = 0; f < families().size(); ++f) {
        const int size = families()[f].recordSize;
        const auto row = [&](const char *damage) {
            return &QTest::newRow(qPrintable(QString("%1: %2").arg(families()[f].name, damage)));
        };
        *row("cut in a record") << f << 29 * size + size / 2 << 848 << kCode << false << records(29)
                                << drawn(29);
        *row("cut at a record") << f << 20 * size << 848 << kCode << false << records(20) << drawn(20);
        *row("empty data part") << f << 0 << 848 << kCode << false << records(0) << drawn(0);
        // Without settings a family draws what it draws of a whole file.
        *row("no .SET") << f << -1 << 0 << kCode << false << QString("设置部分(.SET)缺失") << QString();
        *row("short .SET") << f << -1 << 300 << kCode << false
                           << QString("设置部分(.SET)长度为 300 字节(应为 848 字节)") << QString();
        // Record 3's time stamp makes no date: its values are not drawn.
        *row("not finite") << f << -1 << 848 << kCode << true
                           << QString("数据部分 .000 读取的 %1 条记录中有 1 条没有有效时间").arg(kRecorded)
                           << QString(
                                  "已将 %1 条记录绘制到趋势图中(文件共 %2 条, 其中 1 条没有有效时间, 未绘制)")
                                  .arg(kRecorded - 1)
                                  .arg(kRecorded);
        // Settings of the right length whose bytes are none: no view shows data.
        *row("no wiring in the .SET") << f << -1 << 848 << 0x5a3c17e2 << false
                                      << QString("设置部分(.SET)的接线方式 1513887714 无效") << QString();
        // Wiring code 10 is the analyser's own, with no view: no note.
        *row("wiring code 10") << f << -1 << 848 << 10 << false << QString() << QString();
    }
}

void TestDamagedFiles::damagedFileOpensWithWhatCanBeRead()
{
    QFETCH(int, family);
    QFETCH(int, cut);
    QFETCH(int, setBytes);
    QFETCH(int, setCode);
    QFETCH(bool, nonFinite);
    QFETCH(QString, missing);
    QFETCH(QString, drawn);
    const Family &f = families()[family];
    QByteArray records = f.records(kRecorded);
    if (nonFinite)
        records = withNonFiniteValues(records, f.recordSize);
    const QByteArray data = cut < 0 ? records : records.left(cut);
    const QByteArray set = setBytes > 0 ? setFile(setCode, 1.0f, setBytes) : QByteArray();

    // A sound file of the records that can be read, as the views show it.
    ViewStore sound;
    sound.window()->openingFile(
        sound.addEntry(f.kind, data.left(data.size() / f.recordSize * f.recordSize), set));
    QVERIFY(f.list(sound) && f.trend(sound));

    ViewStore s;
    StatusNotes notes(s);
    const FILE_INFO entry = s.addEntry(f.kind, data, set, 0, uint32_t(kRecorded * f.recordSize));
    s.window()->openingFile(entry);
    QWidget *list = f.list(s), *trend = f.trend(s);
    QVERIFY(list && trend);
    auto *chart = trend->findChild<TrendChart *>();
    QVERIFY(chart);

    // The views as the sound file's.
    QCOMPARE(cellTexts(list), cellTexts(f.list(sound)));
    QCOMPARE(curveSizes(chart), curveSizes(f.trend(sound)->findChild<TrendChart *>()));

    // The note, once for the file's views, and not again for a page; a
    // status tip (a menu's) covers it only while it shows.
    dynamic_cast<SubWindow *>(list)->pageDown();
    dynamic_cast<SubWindow *>(trend)->pageDown();
    for (const QString &tip : {QString("a menu's tip"), QString()}) {
        QStatusTipEvent event(tip);
        QCoreApplication::sendEvent(s.window(), &event);
    }
    const QString expected =
        missing.isEmpty() ? QString() : QString("文件\"fixture\"不完整: %1。").arg(missing);
    QCOMPARE(notes.shown(), expected);
    QCOMPARE(notes.said, QStringList()); // a note beside the status messages, not one of them

    if (nonFinite) {
        // Shown as the formatter writes them (record 1 NaN, record 2
        // infinite), drawn as nothing.
        const QString shown[3] = {QString(), "nan", "inf"};
        const QStringList texts = cellTexts(list);
        QVERIFY(texts.contains("nan") && texts.contains("inf"));
        QCOMPARE(nonFinitePlots(trend), QString());
        for (int r : {1, 2}) {
            chart->picker(0)->setSelectedPoint(r);
            QVERIFY2(readOutTexts(chart).contains(shown[r]), qPrintable(readOutTexts(chart).join(' ')));
        }
        if (f.browser) {
            QWidget *browser = f.browser(s);
            QVERIFY(browser);
            for (int r : {1, 2, 3}) {
                browser->findChild<QwtSlider *>()->setValue(r);
                QCOMPARE(nonFinitePlots(browser), QString());
                if (r < 3)
                    QVERIFY2(cellTexts(browser).contains(shown[r]), qPrintable(cellTexts(browser).join(' ')));
            }
        }
    }

    // Draw-all: what it drew of what the entry records.
    s.prompts.asked.clear(); // the prompts of both stores, answered by the last recorder made
    if (drawn.isEmpty()) {
        dynamic_cast<SubWindow *>(f.trend(sound))->drawAllData();
        QCOMPARE(s.prompts.texts().size(), 1);
        drawn = s.prompts.texts().first();
        s.prompts.asked.clear();
    }
    dynamic_cast<SubWindow *>(trend)->drawAllData();
    QCOMPARE(s.prompts.texts(), QStringList{drawn});
    if (nonFinite)
        QCOMPARE(nonFinitePlots(trend), QString());
    QCOMPARE(QFileInfo(dataPartPath(s.folder(), entry, 0)).size(), qint64(data.size())); // nothing written
}

// An entry whose path leads out of the store names no file: nothing is
// looked at, so nothing is said to be missing.
void TestDamagedFiles::noNoteForAPathOutsideTheStore()
{
    ViewStore s;
    StatusNotes notes(s);
    FixtureEntry hostile;
    hostile.kind = 7;
    hostile.storePath = "MYDB/DATA/00000007/../../../../etc/passwd";
    hostile.size = 30 * 352;
    s.window()->openingFile(toFileInfo(s.store().addEntry(hostile)));
    QVERIFY(s.view<VAHTableView>());
    QCOMPARE(notes.shown(), QString());
}

void TestDamagedFiles::setOfAnotherSizeGivesWhatItHolds_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("setBytes");
    QTest::addColumn<bool>("shown"); // the file reaches the wiring code and the ratios
    for (int f = 0; f < families().size(); ++f)
        for (int bytes : {300, 600, 804, 900})
            QTest::newRow(qPrintable(QString("%1: %2 bytes").arg(families()[f].name).arg(bytes)))
                << f << bytes << (bytes >= 232 + 148);
}

// A ".SET" of another size than 804 or 848 bytes gives what it holds: one
// that holds the measurement block shows the data with its wiring and ratio,
// as the whole file does; the note names its size.
void TestDamagedFiles::setOfAnotherSizeGivesWhatItHolds()
{
    QFETCH(int, family);
    QFETCH(int, setBytes);
    QFETCH(bool, shown);
    const Family &f = families()[family];
    const QByteArray records = f.records(kRecorded);
    // A ".SET" of `bytes` (0: none) of wiring code kCode and voltage ratio 10.
    const auto open = [&](ViewStore &s, int bytes) {
        QByteArray set = bytes > 0 ? setFile(kCode, 10.0f, bytes) : QByteArray();
        set.append(QByteArray(bytes - set.size(), '\0'));
        s.window()->openingFile(s.addEntry(f.kind, records, set));
        QWidget *list = f.list(s), *trend = f.trend(s);
        return std::make_pair(list ? cellTexts(list) : QStringList{"no list"},
                              trend ? curveSizes(trend->findChild<TrendChart *>()) : QVector<int>{-1});
    };
    // One store at a time: the store folder is the program's.
    std::pair<QStringList, QVector<int>> whole, none;
    {
        ViewStore s;
        whole = open(s, 848);
    }
    {
        ViewStore s;
        none = open(s, 0);
    }
    QVERIFY(whole != none);
    ViewStore s;
    StatusNotes notes(s);
    QCOMPARE(open(s, setBytes), shown ? whole : none);
    const QString note =
        QString("文件\"fixture\"不完整: 设置部分(.SET)长度为 %1 字节(应为 848 字节)。").arg(setBytes);
    QCOMPARE(notes.shown(), setBytes == 804 ? QString() : note);
}

void TestDamagedFiles::untimedRecordsShowTheirValues_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < untimedCases().size(); ++i)
        QTest::newRow(untimedCases()[i].name) << i;
}

namespace {
// What the views of an untimed case show, draw, export and say.
struct Seen
{
    QStringList texts, exports, plots, said;
    QString note, failed;
};

// `texts` with each of `times` an empty text (in a workbook row, an empty
// cell in place of the text cell "s:" and the time).
QStringList withoutTimes(QStringList texts, const QStringList &times)
{
    for (QString &t : texts)
        for (const QString &time : times)
            t.replace("s:" + time, QString()).replace(time, QString());
    return texts;
}
} // namespace

// Records 1 and 2 of each data part have random bytes under a time stamp of
// no date and time. Their values are shown, read out and exported as stored
// (those of a twin file whose records 1 and 2 keep their stamps, with an
// empty time text), and drawn as nothing: two files whose untimed records
// differ in every byte draw the same. The note says how many records read
// have no valid time; draw-all counts only what it drew.
void TestDamagedFiles::untimedRecordsShowTheirValues()
{
    QFETCH(int, index);
    const UntimedCase &c = untimedCases()[index];
    // One store at a time: the main window takes the store it is given.
    const auto seen = [&](quint32 seed, bool timed) {
        Seen seen;
        ViewStore s;
        StatusNotes notes(s);
        openUntimedCase(s, c, seed, timed);
        for (const QString &name : c.views) {
            QWidget *view = lastViewOfClass(s, name);
            if (!view) {
                seen.failed = name + " not opened";
                return seen;
            }
            Picked shown = pickedStates(view);
            seen.texts << name << shown.texts;
            seen.plots << name << shown.plots;
            auto *sub = dynamic_cast<SubWindow *>(view);
            if (sub->isExcelExportable())
                seen.exports << name << exportedRows(s, sub);
            if (sub->isDrawAllDataPossible()) {
                s.prompts.asked.clear();
                sub->drawAllData();
                seen.said << s.prompts.texts();
                if (!timed && !nonFinitePlots(view).isEmpty()) {
                    seen.failed = name + ": " + nonFinitePlots(view);
                    return seen;
                }
                shown = pickedStates(view);
                seen.texts << shown.texts;
                seen.plots << shown.plots;
            }
        }
        seen.note = notes.shown();
        return seen;
    };
    QStringList times; // of records 1 and 2 in each part
    for (const Part &p : c.parts)
        times << timeTextsOf(p.records, p.recordSize);
    const Seen untimed = seen(1, false), twin = seen(1, true), other = seen(2, false);
    for (const Seen *v : {&untimed, &twin, &other})
        QVERIFY2(v->failed.isEmpty(), qPrintable(v->failed));
    QVERIFY(untimed.texts.size() > c.views.size());

    // Shown, read out and exported as stored, the time text empty.
    const QStringList expected = withoutTimes(twin.texts, times);
    for (int i = 0; i < std::min(untimed.texts.size(), expected.size()); ++i)
        QVERIFY2(untimed.texts[i] == expected[i],
                 qPrintable(QString("shown: %1 / %2").arg(untimed.texts[i], expected[i])));
    QCOMPARE(untimed.texts.size(), expected.size());
    QCOMPARE(untimed.exports, withoutTimes(twin.exports, times));

    // Drawn as nothing, whatever their bytes.
    for (int i = 0; i < std::min(untimed.plots.size(), other.plots.size()); ++i)
        QVERIFY2(untimed.plots[i] == other.plots[i],
                 qPrintable(QString("untimed bytes drawn: %1 / %2").arg(untimed.plots[i], other.plots[i])));
    QCOMPARE(untimed.plots.size(), other.plots.size());

    // Draw-all leaves them out and says so: two records of each part drawn.
    const int parts = c.views.contains("FlickerTrends") ? 3 : 1;
    for (const QString &said : untimed.said)
        QVERIFY2(said.contains(QString("其中 %1 条没有有效时间, 未绘制").arg(2 * parts)), qPrintable(said));
    if (c.open != UntimedCase::Direct)
        for (const Part &p : c.parts)
            QVERIFY2(untimed.note.contains(QString("数据部分 .%1 读取的 %2 条记录中有 2 条没有有效时间")
                                               .arg(p.part, 3, 10, QChar('0'))
                                               .arg(kUntimedFileRecords)),
                     qPrintable(untimed.note));
    QCOMPARE(twin.note, QString());
}

void TestDamagedFiles::untimedRecordsCountAsStored_data()
{
    QTest::addColumn<int>("part"); // the part with untimed records
    QTest::addColumn<QVector<int>>("untimed");
    QTest::addColumn<bool>("report");
    QTest::addColumn<bool>("filter");
    QTest::addColumn<QString>("expected"); // "twin", "twin within the limits" or "without them"
    const QVector<int> inside{1, 2}, ends{0, 4};
    QTest::newRow("summary of summary records") << 0 << inside << false << false << "twin";
    QTest::newRow("summary of short-term flicker") << 2 << inside << false << false << "twin";
    QTest::newRow("summary of frequency") << 4 << inside << false << false << "twin";
    // Outside every span: skipped, and counted as within the limits.
    QTest::newRow("summary, time filter on") << 0 << inside << false << true << "twin within the limits";
    QTest::newRow("summary of frequency, time filter on")
        << 4 << inside << false << true << "twin within the limits";
    QTest::newRow("report of summary records") << 0 << inside << true << false << "twin";
    QTest::newRow("report, time filter on") << 0 << inside << true << true << "without them";
    // The recording's span runs from its first to its last timed record.
    QTest::newRow("report, first and last summary records untimed") << 0 << ends << true << false << "twin";
}

// Records with random bytes under a stamp of no date and time count as
// their status bits and values say, as those of a twin file whose records
// keep their stamps (record 0 over a limit, so that a rate tells how many
// records were counted). The time filter skips them, which counts them as
// within the limits in the summary and leaves them out of the report.
void TestDamagedFiles::untimedRecordsCountAsStored()
{
    QFETCH(int, part);
    QFETCH(QVector<int>, untimed);
    QFETCH(bool, report);
    QFETCH(bool, filter);
    QFETCH(QString, expected);
    const int n = kUntimedFileRecords;
    const auto sound = [n](int p) -> QPair<QByteArray, int> {
        switch (p) {
        case 0:
            return {repeated(n, [](int i) { return summaryRecord(i, i == 0 ? 1 : 0, fixtureTime(i)); }), 800};
        case 4:
            return {repeated(n, [](int i) { return frequencyRecord(50.0f, 0.01f, i == 0, fixtureTime(i)); }),
                    28};
        default:
            return {
                repeated(n, [](int i) { return flickerRecord(0.5f, 0.6f, 0.7f, i == 0, fixtureTime(i)); }),
                32};
        }
    };
    PqParts base{sound(0).first, oneMinuteRecords(n), sound(2).first, sound(3).first, sound(4).first};
    const auto listOf = [part](PqParts &p) -> QByteArray & {
        return part == 0 ? p.summary : part == 2 ? p.pst : p.frequency;
    };
    const int size = sound(part).second;
    const int statusAt = part == 0 ? 0 : part == 2 ? 12 : 8;
    PqParts with = base, twin = base;
    listOf(with) = withUntimedRecords(listOf(base), size, 1, untimed);
    listOf(twin) = withUntimedRecords(listOf(base), size, 1, untimed, true);
    if (expected == "twin within the limits") {
        for (int r : untimed)
            listOf(twin).replace(r * size + statusAt, 4, QByteArray(4, '\0'));
    } else if (expected == "without them") {
        QByteArray kept;
        for (int r = 0; r < n; ++r)
            if (!untimed.contains(r))
                kept += listOf(twin).mid(r * size, size);
        listOf(twin) = kept;
    }
    QStringList seen = pqStatistics(with, report, filter), wanted = pqStatistics(twin, report, filter);
    QVERIFY2(wanted.size() > 2, qPrintable(wanted.join('\n')));
    // The span proposed: that of the timed records (the twin's, unless its
    // ends are the untimed ones).
    const int first = untimed.contains(0) ? 1 : 0, last = untimed.contains(n - 1) ? n - 2 : n - 1;
    QCOMPARE(seen.takeFirst(), fixtureTime(first).toString() + " - " + fixtureTime(last).toString());
    wanted.removeFirst();
    QCOMPARE(seen, wanted);
}

void TestDamagedFiles::noteCountsWhatIsRead_data()
{
    QTest::addColumn<bool>("drawAll"); // else the list turns to page 2
    QTest::addColumn<int>("untimed");  // the record without a valid time
    QTest::newRow("page turn") << false << 600;
    QTest::newRow("draw all") << true << 600;
    // The list read page 1, the trend chart every page: each page once.
    QTest::newRow("draw all, untimed record on page 1") << true << 5;
}

// The note counts the records read, each page once for the file's views:
// a page of 600 sound records says nothing; once a page with a record
// without a valid time is read (a page turn, or draw-all), it says so.
void TestDamagedFiles::noteCountsWhatIsRead()
{
    QFETCH(bool, drawAll);
    QFETCH(int, untimed);
    ViewStore s;
    StatusNotes notes(s);
    QByteArray records = vahRecords(2, 601);
    records.replace(untimed * 352 + 344, 8, untimedStamp(0));
    s.window()->openingFile(s.addEntry(7, records, setFile(2)));
    if (untimed >= 600)
        QCOMPARE(notes.shown(), QString());
    if (drawAll)
        s.view<VAHTrendsView>()->drawAllData();
    else
        s.view<VAHTableView>()->pageDown();
    QCOMPARE(notes.shown(),
             QString("文件\"fixture\"不完整: 数据部分 .000 读取的 601 条记录中有 1 条没有有效时间。"));
}

void TestDamagedFiles::noteBelongsToWhatIsShown_data()
{
    QTest::addColumn<QString>("then");
    QTest::newRow("a whole file opened") << "whole file";
    QTest::newRow("its views closed") << "closed";
    QTest::newRow("the store's event list") << "event list";
}

// The note of a damaged file stands while a view of that file is the one
// shown, and goes when another file's view, or the list of every event of
// the store, is shown, or the file's views are closed.
void TestDamagedFiles::noteBelongsToWhatIsShown()
{
    QFETCH(QString, then);
    ViewStore s;
    StatusNotes notes(s);
    const QString damaged = "文件\"fixture\"不完整: 数据部分 .000 只能读取 20 条记录(共 30 条)。";
    const QByteArray records = vahRecords(2, 30);
    s.window()->openingFile(s.addEntry(7, records.left(20 * 352), setFile(2), 0, 30 * 352));
    QCOMPARE(notes.shown(), damaged);
    QWidget *list = s.view<VAHTableView>();
    if (then == "whole file") {
        s.window()->openingFile(s.addEntry(7, records, setFile(2)));
        QCOMPARE(notes.shown(), QString());
        // Back to a view of the damaged file: its note again.
        const QList<QMdiSubWindow *> windows = s.window()->findChildren<QMdiSubWindow *>();
        for (QMdiSubWindow *w : windows)
            if (w->widget() == list)
                s.window()->findChild<QMdiArea *>()->setActiveSubWindow(w);
        QCOMPARE(notes.shown(), damaged);
    } else if (then == "closed") {
        s.window()->findChild<QMdiArea *>()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(notes.shown(), QString());
    } else {
        auto *events = new EventList(s.window());
        s.window()->addSubWindowMaximized(events, "查看事件", events);
        QCOMPARE(notes.shown(), QString());
    }
}

void TestDamagedFiles::cutPartWithoutRecordedSize_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("task");
    QTest::addColumn<QVector<int>>("parts"); // the file's parts, each of 6 whole records
    QTest::addColumn<int>("cut");            // the part cut to 3 1/2 records
    QTest::addColumn<QString>("missing");
    const QString lastCut = QStringLiteral("数据部分 .%1 只能读取 3 条记录, 最后一条记录不完整");
    QTest::newRow("flicker .001") << 13 << false << QVector<int>{0, 1, 2} << 1 << lastCut.arg("001");
    QTest::newRow("flicker .002") << 13 << false << QVector<int>{0, 1, 2} << 2 << lastCut.arg("002");
    QTest::newRow("power quality .004") << 15 << false << QVector<int>{0, 4} << 4 << lastCut.arg("004");
    QTest::newRow("task's vah .000") << 7 << true << QVector<int>{0} << 0 << lastCut.arg("000");
    // Part 0 of a measurement has its size in the entry.
    QTest::newRow("flicker .000") << 13 << false << QVector<int>{0, 1, 2} << 0
                                  << QString("数据部分 .000 只能读取 3 条记录(共 6 条)");
}

// Where nothing records a part's size, the note says that its last record
// is cut, without a total made of the cut size.
void TestDamagedFiles::cutPartWithoutRecordedSize()
{
    QFETCH(int, kind);
    QFETCH(bool, task);
    QFETCH(QVector<int>, parts);
    QFETCH(int, cut);
    QFETCH(QString, missing);
    const auto records = [kind](int part) -> QPair<QByteArray, int> {
        if (kind == 7)
            return {vahRecords(2, 6), 352};
        if (kind == 15)
            return part == 0 ? qMakePair(summaryRecords(6), 800)
                             : qMakePair(repeated(6,
                                                  [](int i) {
                                                      return frequencyRecord(50.0f, 0.01f, 0, fixtureTime(i));
                                                  }),
                                         28);
        return {flickerRecords(part, 6), part == 0 ? 28 : 32};
    };
    const auto bytesOf = [&](int part) {
        const QPair<QByteArray, int> r = records(part);
        return part == cut ? r.first.left(3 * r.second + r.second / 2) : r.first;
    };
    ViewStore s;
    StatusNotes notes(s);
    if (task) {
        s.window()->openingTaskMeasureFile(kind, s.addTask(bytesOf(0), setFile(2), 0));
    } else {
        FixtureEntry wanted;
        wanted.kind = kind;
        wanted.size = uint32_t(records(0).first.size());
        FixtureEntry e = s.store().addEntry(wanted);
        for (int part : parts)
            s.store().writeDataPart(e, part, bytesOf(part));
        s.store().writeSibling(e, "SET", setFile(2));
        s.window()->openingFile(toFileInfo(e));
    }
    QCOMPARE(notes.shown(), QString("文件\"fixture\"不完整: %1。").arg(missing));
}

QTEST_MAIN(TestDamagedFiles)
#include "tst_damagedfiles.moc"
