// The flicker trend chart inside a real main window: the form, the curves of
// each wiring family and option set, picks that stay on their own plot,
// paging together with read-outs that a page leaves, drawing all data, the sources,
// mouse modes, the picture piece and English texts.
#include "framework/picreportelement.h"
#include "framework/plot/canvaspicker.h"
#include "framework/plot/zoomer.h"
#include "framework/settings.h"
#include "store/records.h"
#include "tests/support/progressprobe.h"
#include "tests/views/flicker/flickerfixture.h"
#include "views/common/trendchart.h"
#include "views/flicker/flickerdisplayoptionsdialog.h"
#include "views/flicker/flickertable.h"
#include "views/flicker/flickertrenddelegate.h"
#include "views/flicker/flickertrends.h"

#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <limits>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_panner.h>
#include <qwt_scale_div.h>

namespace {
const int kMinutes[3] = {1, 10, 120};

double timeX(int list, int record)
{
    return double(fixtureTime(0).addSecs(60 * kMinutes[list] * record).toMSecsSinceEpoch());
}

QStringList readOut(const TrendChart *chart, int list)
{
    QTableWidget *t = chart->table(list);
    return {t->item(1, 1)->text(), t->item(2, 1)->text(), t->item(3, 1)->text()};
}
QStringList expectedReadOut(int list, int record)
{
    QStringList r;
    for (int p = 0; p < 3; ++p)
        r << QString::number(flickerFixtureValue(list, record, p), 'f', 4);
    return r;
}

// A flicker chart whose draw-all worker holds on before page 1 of the
// 1-minute list until the window has acted.
class HeldFlickerTrends : public FlickerTrends
{
public:
    using FlickerTrends::FlickerTrends;
    std::atomic<bool> acted{false};
    mutable std::atomic<bool> held{false};

protected:
    int readListPage(int list, int p, FlickerPage &out, uint64_t &listBytes) const override
    {
        if (list == 0 && p == 1 && QThread::currentThread() != QCoreApplication::instance()->thread()) {
            held = true;
            waitFor(acted);
        }
        return FlickerTrends::readListPage(list, p, out, listBytes);
    }
};

QSet<QString> only(const QStringList &names)
{
    return QSet<QString>(names.begin(), names.end());
}
} // namespace

class TestFlickerTrends : public QObject
{
    Q_OBJECT
private slots:
    void formAsBuilt();
    void curvesOfEachFamily_data();
    void curvesOfEachFamily();
    void optionsHidePlotsAndCurves();
    void picksStayOnTheirPlot();
    void readOutOfNoFiniteNumberAsFormatted_data();
    void readOutOfNoFiniteNumberAsFormatted();
    void pagingTogetherWithReadOuts();
    void drawAllData();
    void cutMinutePartSaysSo();
    void untimedShortTermRecordsAreCounted();
    void drawAllMeetsPagingAndASecondDraw_data();
    void drawAllMeetsPagingAndASecondDraw();
    void powerQualitySource();
    void mouseModesBeforeAndAfterTools();
    void labelDelegate();
    void pictureReportPiece();
    void englishTexts();
};

void TestFlickerTrends::formAsBuilt()
{
    FlickerStore s;
    const FILE_INFO file = s.addFile(2, 0, 0, 0);
    s.window()->openingFile(file);
    auto *t = s.view<FlickerTrends>();
    QCOMPARE(t->objectName(), QString("FlickerTrends"));
    QCOMPARE(t->windowTitle(), SubWindow::windowTitleFor(file, 1));
    QVERIFY(t->isDrawAllDataPossible() && !t->isExcelExportable());
    const char *const names[3] = {"Flicker1M", "Flicker10M", "Flicker2H"};
    const char *const titles[3] = {"1分钟闪变", "10分钟闪变", "2小时闪变"};
    for (int l = 0; l < 3; ++l) {
        QCOMPARE(t->chart()->plot(l)->objectName(), QString("qwtPlot") + names[l]);
        QCOMPARE(t->chart()->plot(l)->axisTitle(QwtPlot::yLeft).text(), QString(titles[l]));
        QTableWidget *table = t->chart()->table(l);
        QCOMPARE(table->objectName(), QString("tableWidget") + names[l]);
        QCOMPARE(table->item(0, 0)->text(), QString(titles[l]));
        QCOMPARE(table->item(1, 0)->text(), QString("A"));
        QCOMPARE(table->item(3, 0)->text(), QString("C"));
        QCOMPARE(readOut(t->chart(), l), QStringList({"0.0000", "0.0000", "0.0000"}));
        QVERIFY(dynamic_cast<ItemDelegateForFlickerTrendTable *>(table->itemDelegate()));
        QCOMPARE(t->chart()->curve(l, 0)->pen().color().rgb(), QColor(Qt::yellow).rgb());
        QCOMPARE(t->chart()->curve(l, 1)->pen().color().rgb(), QColor(Qt::green).rgb());
        QCOMPARE(t->chart()->curve(l, 2)->pen().color().rgb(), QColor(Qt::red).rgb());
        const QByteArray slot = QByteArray("selectedPoint") + names[l] + "_slot(int)";
        QVERIFY2(t->metaObject()->indexOfSlot(slot) >= 0, slot.constData());
    }
    QVERIFY(!t->chart()->tools(0).zoomer); // no records, no tools
}

void TestFlickerTrends::curvesOfEachFamily_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QVector<int>>("phases");
    QTest::newRow("2") << 2 << QVector<int>{0, 1, 2};
    QTest::newRow("4") << 0 << QVector<int>{0, 1, 2};
    QTest::newRow("8") << 8 << QVector<int>{0};
    QTest::newRow("7") << 7 << QVector<int>{0};
    QTest::newRow("9") << 9 << QVector<int>{0, 1};
}

void TestFlickerTrends::curvesOfEachFamily()
{
    QFETCH(int, code);
    QFETCH(QVector<int>, phases);
    FlickerStore s;
    s.window()->openingFile(s.addFile(code, 700, 70, 7));
    auto *t = s.view<FlickerTrends>();
    const int sizes[3] = {600, 60, 5};
    for (int l = 0; l < 3; ++l) {
        QVERIFY(t->chart()->plot(l)->isVisibleTo(t));
        for (int p = 0; p < 3; ++p) {
            const QwtPlotCurve *c = t->chart()->curve(l, p);
            QCOMPARE(c->isVisible(), phases.contains(p));
            if (!phases.contains(p)) {
                QCOMPARE(int(c->dataSize()), 0);
                continue;
            }
            QCOMPARE(int(c->dataSize()), sizes[l]);
            QCOMPARE(c->sample(sizes[l] - 1).x(), timeX(l, sizes[l] - 1));
            QCOMPARE(c->sample(sizes[l] - 1).y(), flickerFixtureValue(l, sizes[l] - 1, p));
        }
        const QList<double> ticks =
            t->chart()->plot(l)->axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick);
        // Each plot from the first to the last time of its own list (the
        // page's lists end at 09:59, 09:50 and 08:00 past the start).
        QCOMPARE(ticks.first(), timeX(l, 0));
        QCOMPARE(ticks.last(), timeX(l, sizes[l] - 1));
        // The table shows record 0, the C cell from the record whatever the family.
        QCOMPARE(readOut(t->chart(), l), expectedReadOut(l, 0));
    }
}

void TestFlickerTrends::optionsHidePlotsAndCurves()
{
    FlickerStore s;
    s.window()->openingFile(s.addFile(2, 10, 5, 2));
    auto *t = s.view<FlickerTrends>();
    applyAndClose(t->displayOptions(),
                  only({"checkBoxBFlicker10M", "checkBoxAFlicker2H", "checkBoxCFlicker2H"}));
    QVERIFY(!t->chart()->plot(0)->isVisibleTo(t));
    QVERIFY(t->chart()->table(0)->isVisibleTo(t)); // the tables stay
    QVERIFY(t->chart()->plot(1)->isVisibleTo(t));
    QVERIFY(!t->chart()->curve(1, 0)->isVisible() && t->chart()->curve(1, 1)->isVisible());
    QVERIFY(t->chart()->curve(2, 0)->isVisible() && !t->chart()->curve(2, 1)->isVisible() &&
            t->chart()->curve(2, 2)->isVisible());

    FlickerStore single;
    single.window()->openingFile(single.addFile(7, 10, 5, 2));
    auto *v = single.view<FlickerTrends>();
    applyAndClose(v->displayOptions(), only({"checkBoxBFlicker1M"}));
    QVERIFY(v->chart()->plot(0)->isVisibleTo(v)); // shown, with no curve
    for (int p = 0; p < 3; ++p)
        QVERIFY(!v->chart()->curve(0, p)->isVisible());
}

// The lists differ, so a pick on one plot moves no other.
void TestFlickerTrends::picksStayOnTheirPlot()
{
    FlickerStore s;
    s.window()->openingFile(s.addFile(2, 30, 10, 4));
    auto *t = s.view<FlickerTrends>();
    t->chart()->picker(0)->setSelectedPoint(7);
    QCOMPARE(readOut(t->chart(), 0), expectedReadOut(0, 7));
    QCOMPARE(readOut(t->chart(), 1), expectedReadOut(1, 0));
    QVERIFY(t->chart()->picker(1)->isSelectedPoint(-1));
    t->chart()->picker(2)->setSelectedPoint(3);
    QCOMPARE(readOut(t->chart(), 2), expectedReadOut(2, 3));
    t->chart()->picker(2)->setSelectedPoint(4); // past the 2-hour list: nothing
    QCOMPARE(readOut(t->chart(), 2), expectedReadOut(2, 3));
    t->selectedPointFlicker10M_slot(9);
    QCOMPARE(readOut(t->chart(), 1), expectedReadOut(1, 9));
}

void TestFlickerTrends::readOutOfNoFiniteNumberAsFormatted_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<float>("value");
    const float values[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (int list = 0; list < 3; ++list)
        for (float v : values)
            QTest::addRow("list %d, %s", list, qPrintable(QString::number(double(v)))) << list << v;
}

// A picked record whose values are no finite number reads them out as the
// fixed-point formatter writes them ("nan", "inf", "-inf"), as every other
// read-out does; its neighbour reads out its values.
void TestFlickerTrends::readOutOfNoFiniteNumberAsFormatted()
{
    QFETCH(int, list);
    QFETCH(float, value);
    FlickerStore s;
    FixtureEntry e = s.store().addEntry(13, "2018-09-13 10:20:30");
    for (int l = 0; l < 3; ++l) {
        QByteArray records = flickerRecords(l, 3);
        const int size = l == 0 ? 28 : 32;
        for (int phase = 0; phase < 3 && l == list; ++phase)
            std::memcpy(records.data() + size + 4 * phase, &value, 4); // record 1
        s.store().writeDataPart(e, uint32_t(l), records);
    }
    s.store().writeSibling(e, "SET", setFile(2));
    s.window()->openingFile(toFileInfo(e));
    auto *t = s.view<FlickerTrends>();
    QVERIFY(t);
    t->chart()->picker(list)->setSelectedPoint(1);
    const QString text = QString::number(double(value), 'f', 4);
    QCOMPARE(readOut(t->chart(), list), QStringList({text, text, text}));
    t->chart()->picker(list)->setSelectedPoint(2);
    QCOMPARE(readOut(t->chart(), list), expectedReadOut(list, 2));
}

void TestFlickerTrends::pagingTogetherWithReadOuts()
{
    FlickerStore s;
    s.window()->openingFile(s.addFile(9, 650, 130, 5));
    auto *t = s.view<FlickerTrends>();
    t->chart()->picker(0)->setSelectedPoint(20);
    t->pageDown();
    QCOMPARE(t->currentPage(), 1);
    QCOMPARE(int(t->chart()->curve(0, 0)->dataSize()), 50);
    QCOMPARE(int(t->chart()->curve(1, 1)->dataSize()), 60);
    QCOMPARE(int(t->chart()->curve(2, 0)->dataSize()), 0);   // an empty list of the page draws nothing
    QCOMPARE(readOut(t->chart(), 2), expectedReadOut(2, 0)); // and keeps its read-out
    // The page writes no read-out: the pick of plot 0, record 0 of the others.
    QCOMPARE(readOut(t->chart(), 0), expectedReadOut(0, 20));
    QCOMPARE(readOut(t->chart(), 1), expectedReadOut(1, 0));
    // A pick reads the new page.
    t->chart()->picker(1)->setSelectedPoint(3);
    QCOMPARE(readOut(t->chart(), 1), expectedReadOut(1, 63));
    // The 1-minute list is short: no page down, though the 10-minute list filled its page.
    t->pageDown();
    QCOMPARE(t->currentPage(), 1);
    QCOMPARE(int(t->chart()->curve(1, 0)->dataSize()), 60);
    t->firstPage();
    QVERIFY(t->lastPage()); // the 1-minute part's
    QCOMPARE(t->currentPage(), 1);
    t->pageUp();
    QCOMPARE(t->currentPage(), 0);
}

void TestFlickerTrends::drawAllData()
{
    FlickerStore s;
    const FILE_INFO file = s.addFile(2, 1300, 130, 11);
    s.window()->openingFile(file);
    auto *t = s.view<FlickerTrends>();
    t->pageDown();
    t->drawAllData();
    QCOMPARE(t->currentPage(), 1);
    QCOMPARE(int(t->chart()->curve(0, 2)->dataSize()), 1300);
    QCOMPARE(int(t->chart()->curve(1, 0)->dataSize()), 130);
    QCOMPARE(int(t->chart()->curve(2, 2)->dataSize()), 11);
    QCOMPARE(s.prompts.texts().last(), QString("已经将所有数据绘制到趋势图中"));
    // The view keeps the page it shows, not the records drawn.
    QCOMPARE(t->lists().size(0), 600);
    QCOMPARE(t->lists().size(1), 60);
    QCOMPARE(t->lists().size(2), 5);
    t->chart()->picker(0)->setSelectedPoint(1200);
    QCOMPARE(readOut(t->chart(), 0), expectedReadOut(0, 1200));
    t->chart()->picker(2)->setSelectedPoint(10);
    QCOMPARE(readOut(t->chart(), 2), expectedReadOut(2, 10));
    // A read-out reads its record back from the file.
    QFile part(dataPartPath(s.folder(), file, 1));
    QVERIFY(part.open(QIODevice::ReadWrite));
    QVERIFY(part.seek(125 * 32));
    const float changed[3] = {7.5f, 8.5f, 9.5f};
    part.write(reinterpret_cast<const char *>(changed), sizeof changed);
    part.close();
    t->chart()->picker(1)->setSelectedPoint(125);
    QCOMPARE(readOut(t->chart(), 1), QStringList({"7.5000", "8.5000", "9.5000"}));
    t->pageDown(); // counts from the page kept
    QCOMPARE(t->currentPage(), 2);
    QCOMPARE(int(t->chart()->curve(0, 2)->dataSize()), 100);
}

// A 1-minute part cut inside a record, of an entry that records 1300: the
// note names what is missing once, and draw-all counts against the entry.
void TestFlickerTrends::cutMinutePartSaysSo()
{
    FlickerStore s;
    const FILE_INFO file = s.addFlicker(13, {0, 1, 2}, 2, {1300, 130, 11}, 1300 * 28);
    QVERIFY(QFile::resize(dataPartPath(s.folder(), file, 0), 1000 * 28 + 14));
    s.window()->openingFile(file);
    auto *t = s.view<FlickerTrends>();
    const auto *note = s.window()->findChild<QLabel *>("fileNote");
    QVERIFY(note);
    QCOMPARE(note->text(),
             QString("文件\"%1\"不完整: 数据部分 .000 只能读取 1000 条记录(共 1300 条)。").arg("fixture"));
    t->drawAllData();
    QCOMPARE(int(t->chart()->curve(0, 2)->dataSize()), 1000);
    // The three lists together: 1000 + 130 + 11 of 1300 + 130 + 11.
    QCOMPARE(s.prompts.texts().last(), QString("已将前 1141 条记录绘制到趋势图中(文件共 1441 条)"));
}

// Records without a valid time in the short-term list alone: draw-all says
// how many of the three lists' records it left out, though the 1-minute
// list is drawn whole.
void TestFlickerTrends::untimedShortTermRecordsAreCounted()
{
    FlickerStore s;
    const FILE_INFO file = s.addFile(2, 1300, 130, 11);
    QFile part(dataPartPath(s.folder(), file, 1));
    QVERIFY(part.open(QIODevice::ReadWrite));
    for (int r : {5, 70}) {
        QVERIFY(part.seek(r * 32 + 24));
        part.write(untimedStamp(r));
    }
    part.close();
    s.window()->openingFile(file);
    auto *t = s.view<FlickerTrends>();
    t->drawAllData();
    QCOMPARE(s.prompts.texts().last(),
             QString("已将 1439 条记录绘制到趋势图中(文件共 1441 条, 其中 2 条没有有效时间, 未绘制)"));
}

void TestFlickerTrends::drawAllMeetsPagingAndASecondDraw_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("minutes");      // 1-minute samples shown after the draw
    QTest::addColumn<QStringList>("said"); // after the draw
    // A new page ends the draw first: the page is shown, nothing is said.
    QTest::newRow("page down") << "pageDown" << 1 << 600 << QStringList();
    QTest::newRow("options closed") << "options" << 0 << 600 << QStringList();
    QTest::newRow("last page") << "lastPage" << 2 << 100 << QStringList();
    // A second draw is refused: the first one ends as it would.
    QTest::newRow("second draw") << "drawAllData" << 0 << 1300 << QStringList{"已经将所有数据绘制到趋势图中"};
}

// While the draw's worker reads, the plots show the page, and a page turn,
// the options or a second draw meet no arrays of the worker's.
void TestFlickerTrends::drawAllMeetsPagingAndASecondDraw()
{
    QFETCH(QString, action);
    QFETCH(int, page);
    QFETCH(int, minutes);
    QFETCH(QStringList, said);
    FlickerStore s;
    const FILE_INFO file = s.addFile(2, 1300, 130, 11);
    auto *t = new HeldFlickerTrends(s.window(), file, 0);
    t->setDrawProgressDelay(0);
    const QMap<QString, std::function<void()>> actions{
        {"pageDown", [&] { t->pageDown(); }},
        {"options", [&] { applyAndClose(t->displayOptions(), allFlickerBoxes()); }},
        {"lastPage", [&] { t->lastPage(); }},
        {"drawAllData", [&] { t->drawAllData(); }}};
    int shownMeanwhile[3] = {-1, -1, -1};
    ProgressProbe probe(t);
    probe.onTurn([&](QProgressDialog *) {
        if (t->acted || !t->held)
            return;
        for (int l = 0; l < 3; ++l)
            shownMeanwhile[l] = int(t->chart()->curve(l, 0)->dataSize());
        actions[action]();
        t->acted = true;
    });
    t->drawAllData();
    QVERIFY(t->acted);
    // The worker's samples are its own: the plots showed the page meanwhile.
    QCOMPARE(shownMeanwhile[0], 600);
    QCOMPARE(shownMeanwhile[1], 60);
    QCOMPARE(shownMeanwhile[2], 5);
    QCOMPARE(t->currentPage(), page);
    QCOMPARE(int(t->chart()->curve(0, 0)->dataSize()), minutes);
    QCOMPARE(s.prompts.texts(), said);
    delete t;
}

void TestFlickerTrends::powerQualitySource()
{
    FlickerStore s;
    const FILE_INFO file = s.addFlicker(15, {1, 2, 3}, 2, {5, 130, 2});
    s.window()->openingFile(file);
    auto *t = s.view<FlickerTrends>();
    QVERIFY(t && t->source() == 1);
    QVERIFY(t->windowTitle().contains("电能质量 | 闪变 | 趋势图 "));
    QCOMPARE(t->viewCodeOf(), 8);
    QCOMPARE(int(t->chart()->curve(1, 0)->dataSize()), 60);
    QVERIFY(t->lastPage());
    QCOMPARE(t->currentPage(), 2);
    QCOMPARE(int(t->chart()->curve(1, 0)->dataSize()), 10);
    auto *list = s.view<FlickerTable>();
    QVERIFY(list && list->source() == 1);
}

void TestFlickerTrends::mouseModesBeforeAndAfterTools()
{
    FlickerStore s;
    s.window()->openingFile(s.addFile(2, 0, 0, 0));
    auto *t = s.view<FlickerTrends>();
    t->setZoomMode();
    t->setHandPointMode();
    QVERIFY(!t->chart()->tools(2).zoomer);
    t->drawAllData();
    QCOMPARE(s.prompts.texts().last(), QString("已经将所有数据绘制到趋势图中")); // nothing left out

    FlickerStore full;
    full.window()->openingFile(full.addFile(8, 5, 2, 1));
    auto *v = full.view<FlickerTrends>();
    PlotTools &tools = v->chart()->tools(1);
    QVERIFY(tools.zoomer && tools.panner && tools.picker && tools.magnifier);
    v->setHandPointMode();
    QVERIFY(tools.panner->isEnabled() && !tools.zoomer->isEnabled());
    v->setMouseArrowMode();
    QVERIFY(!tools.panner->isEnabled());
}

void TestFlickerTrends::labelDelegate()
{
    QCOMPARE(ItemDelegateForFlickerTrendTable::labelColor("A"), QColor(Qt::yellow));
    QCOMPARE(ItemDelegateForFlickerTrendTable::labelColor("B x"), QColor(Qt::green));
    QCOMPARE(ItemDelegateForFlickerTrendTable::labelColor("C"), QColor(Qt::red));
    QVERIFY(!ItemDelegateForFlickerTrendTable::labelColor("COSΦ").isValid());
    QCOMPARE(ItemDelegateForFlickerTrendTable::labelColor("N"), QColor(Qt::black));
    QVERIFY(!ItemDelegateForFlickerTrendTable::labelColor("Hz").isValid());
    // The label cells are painted grey with the square.
    FlickerStore s;
    s.window()->openingFile(s.addFile(2, 3, 2, 1));
    QTableWidget *table = s.view<FlickerTrends>()->chart()->table(0);
    table->resize(200, 147);
    const QImage image = table->grab().toImage();
    const QRect label = table->visualItemRect(table->item(2, 0));
    QCOMPARE(image.pixelColor(label.topLeft() + QPoint(2, 2)), QColor(Qt::green));
    QCOMPARE(image.pixelColor(label.center() + QPoint(0, 8)), QColor(182, 182, 182));
}

void TestFlickerTrends::pictureReportPiece()
{
    FlickerStore s;
    s.window()->openingFile(s.addFile(9, 2, 2, 2));
    auto *t = s.view<FlickerTrends>();
    const int n = SubWindow::reportElementCount();
    t->addToPicReport();
    PicReportElement piece;
    QVERIFY(loadReportPiece(QString("reportElement%1").arg(n), piece));
    QCOMPARE(piece.texts, QStringList({t->windowTitle(), "接线方式: " + wiringModeName(9)}));
    QCOMPARE(piece.pixmap.size(), t->chart()->container()->size());
    QFile::remove(QString("report_temp/reportElement%1.dat").arg(n));
}

void TestFlickerTrends::englishTexts()
{
    FlickerStore s;
    QTranslator english;
    QVERIFY(english.load(QStringLiteral("://english.qm")));
    QCoreApplication::installTranslator(&english);
    s.window()->openingFile(s.addFile(2, 3, 2, 1));
    auto *t = s.view<FlickerTrends>();
    QCOMPARE(t->chart()->plot(2)->axisTitle(QwtPlot::yLeft).text(), QString("2Hours Flicker"));
    QCOMPARE(t->chart()->table(0)->item(0, 0)->text(), QString("1Min Flicker"));
    QCOMPARE(t->displayOptions()->windowTitle(), QString("Display Option"));
    QCoreApplication::removeTranslator(&english);
    FlickerTrends bare(s.window());
    QCOMPARE(bare.windowTitle(), QString("闪变趋势图"));
    QVERIFY(!bare.displayOptions());
}

QTEST_MAIN(TestFlickerTrends)
#include "tst_flickertrends.moc"
