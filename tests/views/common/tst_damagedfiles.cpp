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
#include "tests/views/interharmonics/interharmonicsfixture.h"
#include "tests/views/power/powerfixture.h"
#include "tests/views/unbalance/unbalancefixture.h"
#include "tests/views/vah/vahfixture.h"
#include "views/common/trendchart.h"
#include "views/interharmonics/harmitable.h"
#include "views/interharmonics/harmitable2.h"
#include "views/interharmonics/harmitrends.h"
#include "views/power/powerenergytable.h"
#include "views/power/powerenergytrends.h"
#include "views/unbalance/unbalancetable.h"
#include "views/unbalance/unbalancetrends.h"
#include "views/vah/vahtableview.h"
#include "views/vah/vahtableview2.h"
#include "views/vah/vahtrendsview.h"

#include <QLabel>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>
#include <cstring>
#include <functional>
#include <limits>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_renderer.h>
#include <qwt_scale_div.h>
#include <qwt_slider.h>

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

} // namespace

class TestDamagedFiles : public QObject
{
    Q_OBJECT
private slots:
    void damagedFileOpensWithWhatCanBeRead_data();
    void damagedFileOpensWithWhatCanBeRead();
    void noNoteForAPathOutsideTheStore();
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
        *row("not finite") << f << -1 << 848 << kCode << true << QString() << all;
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
        const QStringList texts = cellTexts(list);
        const QRegularExpression notANumber("nan|inf", QRegularExpression::CaseInsensitiveOption);
        QCOMPARE(texts.filter(notANumber), QStringList());
        QVERIFY(texts.contains(QString())); // the values of records 1 and 2
        QCOMPARE(nonFinitePlots(trend), QString());
        for (int r : {1, 2}) {
            chart->picker(0)->setSelectedPoint(r);
            QCOMPARE(readOutTexts(chart).filter(notANumber), QStringList());
        }
        if (f.browser) {
            QWidget *browser = f.browser(s);
            QVERIFY(browser);
            for (int r : {1, 2, 3}) {
                browser->findChild<QwtSlider *>()->setValue(r);
                QCOMPARE(nonFinitePlots(browser), QString());
                QCOMPARE(cellTexts(browser).filter(notANumber), QStringList());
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

QTEST_MAIN(TestDamagedFiles)
#include "tst_damagedfiles.moc"
