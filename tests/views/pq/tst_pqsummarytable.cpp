// The power-quality summary inside a real main window on fixture stores: its
// 25 rows and 14 bar groups, the status and exclusion bits of every record
// kind, the time filter, the events of the recording's days, every wiring
// family, the chart, the model and delegate, the report dialog.
#include "framework/picreportelement.h"
#include "framework/settings.h"
#include "tests/support/paintrecorder.h"
#include "tests/views/pq/pqfixture.h"
#include "views/pq/pqplotmultibarchart.h"
#include "views/pq/pqsummarymodel.h"
#include "views/pq/pqsummarytable.h"
#include "views/pq/simplereportdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTranslator>
#include <QtTest>
#include <qwt_plot.h>
#include <qwt_plot_grid.h>
#include <qwt_scale_map.h>

Q_DECLARE_METATYPE(QVector<int>)

namespace {

// Row of a rate category's "95" line; its "100" line follows.
int row95(int category)
{
    // Category 10, the frequency, takes rows 20 and 21, which is why the three event rows start at
    // 22.
    return 2 * category;
}
// In the chart these rows are groups 11 to 13. The eleven rate categories share 22 rows, two to a
// group, and each event row has a group of its own, which makes 14.
constexpr int kSwellRow = 22, kDipRow = 23, kInterruptionRow = 24;

// Column 4 of every row: the counted flags or events.
QVector<int> counts(const QStandardItemModel *m)
{
    QVector<int> c;
    for (int r = 0; r < m->rowCount(); ++r)
        c << m->data(m->index(r, 4)).toInt();
    return c;
}

// Record i carries status[i] and the time fixtureTime(i), so an index in the list is also a place
// in time. timeFilter() relies on this.
QByteArray summaryWithStatus(const QVector<uint32_t> &status)
{
    QByteArray all;
    for (int i = 0; i < status.size(); ++i)
        all += summaryRecord(i, status[i]);
    return all;
}

QByteArray pstWithStatus(const QVector<uint32_t> &status)
{
    QByteArray all;
    for (int i = 0; i < status.size(); ++i)
        all += flickerRecord(0.5f, 0.5f, 0.5f, status[i], fixtureTime(i));
    return all;
}

QByteArray frequencyWithStatus(const QVector<uint32_t> &status)
{
    QByteArray all;
    for (int i = 0; i < status.size(); ++i)
        all += frequencyRecord(50.0f, 0.0f, status[i], fixtureTime(i));
    return all;
}

// Goes through the main window, as opening a file by hand does. The parts stand in the order
// summary, one-minute, pst, plt, frequency. Callers check the pointer before they use it, so a
// view that did not open fails the test instead of crashing it.
PQSummaryTable *openSummary(PqStore &s, const PqParts &parts, const PqSetup &setup = PqSetup())
{
    s.window()->openingFile(s.addFile(parts, setup));
    return s.view<PQSummaryTable>();
}

int itemsOf(QwtPlot *plot, int rtti)
{
    int n = 0;
    for (QwtPlotItem *i : plot->itemList())
        n += i->rtti() == rtti;
    return n;
}

} // namespace

// Qt Test runs a slot X_data first and then X once for each row it made, with the row's cells in
// the order of the addColumn calls. The tests of the view each build their own PqStore, so the
// files and window of one are not seen by the next.
class TestPqSummaryTable : public QObject
{
    Q_OBJECT
private slots:
    void opensWithRowsAndBars();
    void flags_data();
    void flags();
    void ratesAndColours_data();
    void ratesAndColours();
    void timeFilter();
    void timeFilterControlsAsTheFormGivesThem_data();
    void timeFilterControlsAsTheFormGivesThem();
    void stampDigitsAboveNine();
    void untimedEventsCountUnlessFiltered();
    void everySummaryRecordUntimed();
    void events_data();
    void events();
    void eventsOfEveryDay();
    void everyFamily_data();
    void everyFamily();
    void unusableSettings_data();
    void unusableSettings();
    void noSummaryRecords();
    void reloadKeepsOneChart();
    void taskSource();
    void fullPagesAreReadWhole();
    void dialogPrefill();
    void dialogLevels();
    void reportFolder_data();
    void reportFolder();
    void dialogBrowse();
    void modelAndDelegate();
    void cellsEditedInPlace_data();
    void cellsEditedInPlace();
    void chartBars();
    void chartBounds();
    void pictureReportPiece();
    void trendsRequest();
};

void TestPqSummaryTable::opensWithRowsAndBars()
{
    PqStore s;
    auto *v = openSummary(s, {summaryWithStatus({1, 0, 0}),
                              oneMinuteRecords(2),
                              pstWithStatus({0, 0}),
                              {},
                              frequencyWithStatus({0})});
    QVERIFY(v);
    QVERIFY(v->windowTitle().contains("电能质量概览"));
    auto *m = v->summaryModel();
    QCOMPARE(m->rowCount(), 25);
    QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QString("Time OK"));
    QCOMPARE(m->headerData(4, Qt::Horizontal).toString(), QString("Total Events"));
    // One flagged record of three leaves 2 / 3 = 66.667 % within, and the next two cells are the
    // rest and the count. The "100" line of the same phase has its own status bit and stays at
    // 100.
    QCOMPARE(modelRowTexts(m, 0), (QStringList{"A电压偏差", "95", "66.667", "33.333", "1"}));
    QCOMPARE(modelRowTexts(m, 1), (QStringList{"A电压偏差", "100", "100.000", "0.000", "0"}));
    QCOMPARE(modelRowTexts(m, 19), (QStringList{"不平衡", "100", "100.000", "0.000", "0"}));
    QCOMPARE(modelRowTexts(m, kSwellRow), (QStringList{"骤升", "", "100.000", "0.000", "0"}));
    QCOMPARE(m->data(m->index(kInterruptionRow, 0)).toString(), QString("中断"));

    PQPlotMultiBarChart *chart = v->chart();
    QVERIFY(chart);
    QCOMPARE(int(chart->dataSize()), 14);
    // The group's first value is the rate of the "100" line and the second that of the "95" line,
    // the reverse of the row order. The rate is a float widened to double, and 200.0 / 3 kept as a
    // double would not compare equal.
    QCOMPARE(chart->sample(0).set, (QVector<double>{100.0, double(float(200.0 / 3))}));
    QCOMPARE(chart->sampleColors().size(), 14);
    QCOMPARE(chart->sampleColors()[0], QColor(Qt::red)); // 95 > 66.667
    QCOMPARE(chart->sampleColors()[1], QColor(Qt::green));
    QCOMPARE(chart->barTitles()[10].text(), QString("频率"));
    QCOMPARE(v->plot()->title().text(), QString("最大值.电压"));
}

void TestPqSummaryTable::flags_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<uint32_t>("status");
    QTest::addColumn<QVector<int>>("counted"); // rows with a count of 1
    // Bit 30 takes a summary record out of the harmonic and unbalance counts. Bit 0, a voltage
    // deviation, is counted in spite of it, as the two "excluded" rows show.
    const uint32_t ex = 1u << 30;
    QTest::newRow("summary bit 0") << "summary" << 1u << QVector<int>{row95(0)};
    QTest::newRow("summary bit 1") << "summary" << 2u << QVector<int>{row95(0) + 1};
    // The bits come in pairs for each phase, the "95" line's first: 0x3C is bits 2 to 5, the
    // deviation of B and then of C.
    QTest::newRow("summary bits 2 to 5")
        << "summary" << 0x3Cu << QVector<int>{row95(1), row95(1) + 1, row95(2), row95(2) + 1};
    QTest::newRow("summary harmonics")
        << "summary" << 0xFC0u
        << QVector<int>{row95(3), row95(3) + 1, row95(4), row95(4) + 1, row95(5), row95(5) + 1};
    QTest::newRow("summary unbalance")
        << "summary" << ((1u << 15) | (1u << 16)) << QVector<int>{row95(9), row95(9) + 1};
    QTest::newRow("summary excluded") << "summary" << (ex | (1u << 6) | (1u << 15)) << QVector<int>{};
    QTest::newRow("summary excluded deviation") << "summary" << (ex | 1u) << QVector<int>{row95(0)};
    // 0x7000 is bits 12 to 14, which lie between the harmonic bits 6 to 11 and the unbalance bits
    // 15 and 16. They belong to no row.
    QTest::newRow("summary other bits") << "summary" << 0x7000u << QVector<int>{};
    // In this list the bits of the "100" line come first: 0 to 2 for phases A to C, then 3 to 5
    // for the "95" line. Reading them in the summary's paired order would put the counts in the
    // wrong rows.
    QTest::newRow("pst bit 0 (100 A)") << "pst" << 1u << QVector<int>{row95(6) + 1};
    QTest::newRow("pst bit 3 (95 A)") << "pst" << 8u << QVector<int>{row95(6)};
    QTest::newRow("pst bits 4, 5, 1, 2")
        << "pst" << 0x36u << QVector<int>{row95(7), row95(7) + 1, row95(8), row95(8) + 1};
    // 0x41 is bit 0 together with bit 6, which excludes a flicker record.
    QTest::newRow("pst excluded") << "pst" << 0x41u << QVector<int>{};
    QTest::newRow("frequency bit 0 (100)") << "frequency" << 1u << QVector<int>{row95(10) + 1};
    QTest::newRow("frequency bit 1 (95)") << "frequency" << 2u << QVector<int>{row95(10)};
    // 5 is bit 0 together with bit 2, this list's own exclusion bit. The three kinds of record
    // each have that bit in another place.
    QTest::newRow("frequency excluded") << "frequency" << 5u << QVector<int>{};
}

void TestPqSummaryTable::flags()
{
    QFETCH(QString, list);
    QFETCH(uint32_t, status);
    QFETCH(QVector<int>, counted);
    const QVector<uint32_t> one{0, status, 0, 0};
    // The other lists hold four records without a flag, so a count that lands in a row where it
    // does not belong shows up in the loop over the 25 rows.
    PqParts p{summaryWithStatus({0, 0, 0, 0}),
              {},
              pstWithStatus({0, 0, 0, 0}),
              {},
              frequencyWithStatus({0, 0, 0, 0})};
    if (list == "summary")
        p.summary = summaryWithStatus(one);
    else if (list == "pst")
        p.pst = pstWithStatus(one);
    else
        p.frequency = frequencyWithStatus(one);
    PqStore s;
    auto *v = openSummary(s, p);
    QVERIFY(v);
    const QVector<int> c = counts(v->summaryModel());
    for (int r = 0; r < 25; ++r)
        QCOMPARE(c[r], counted.contains(r) ? 1 : 0);
    // A counted flag of 4 records: 75 % within.
    for (int r : counted)
        QCOMPARE(v->summaryModel()->data(v->summaryModel()->index(r, 2)).toString(), QString("75.000"));
}

void TestPqSummaryTable::ratesAndColours_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<uint32_t>("status");
    QTest::addColumn<float>("probability");
    QTest::addColumn<QString>("rate95");
    QTest::addColumn<QString>("rate100");
    QTest::addColumn<bool>("red");
    // 19 of 20 is 95.000 %, equal to the limit, and stays green. In the next row 18 of 19 is
    // 94.737 %, below the limit, and turns red.
    QTest::newRow("95 equal to the limit") << 20 << 1u << 95.f << "95.000"
                                           << "100.000" << false;
    QTest::newRow("95 below the limit") << 19 << 1u << 95.f << "94.737"
                                        << "100.000" << true;
    // Status 2 is bit 1, the "100" line. 999 of 1000 is 99.9 %, so the group is red although the
    // "95" line is at 100: either line below its limit is enough.
    QTest::newRow("one 100 flag in 1000") << 1000 << 2u << 95.f << "100.000"
                                          << "99.900" << true;
    // The limit comes from the settings and is compared as it stands, so 101 turns the group red
    // with no flag set.
    QTest::newRow("limit above 100") << 5 << 0u << 101.f << "100.000"
                                     << "100.000" << true;
    // A comparison with NaN is false, so a rate of 80 % does not count as below the limit and the
    // group stays green.
    QTest::newRow("limit not a number") << 5 << 1u << std::nanf("") << "80.000"
                                        << "100.000" << false;
}

void TestPqSummaryTable::ratesAndColours()
{
    QFETCH(int, records);
    QFETCH(uint32_t, status);
    QFETCH(float, probability);
    QVector<uint32_t> st(records, 0);
    st[records / 2] = status;
    PqSetup setup;
    setup.uDevProbability = probability;
    PqStore s;
    auto *v =
        openSummary(s, {summaryWithStatus(st), {}, pstWithStatus({0}), {}, frequencyWithStatus({0})}, setup);
    QVERIFY(v);
    auto *m = v->summaryModel();
    QTEST(m->data(m->index(0, 2)).toString(), "rate95");
    QTEST(m->data(m->index(1, 2)).toString(), "rate100");
    QFETCH(bool, red);
    QCOMPARE(v->barColors()[0], QColor(red ? Qt::red : Qt::green));
}

// The filter counts the flags of the records of its span only; every record
// of the list divides, one outside the span counted as within the limits.
void TestPqSummaryTable::timeFilter()
{
    // Flags at both ends and in the middle: the span of records 1 to 8 drops the flags of 0 and 9
    // and keeps that of 5.
    QVector<uint32_t> st(10, 0);
    st[0] = st[9] = st[5] = 1;
    PqStore s;
    auto *v =
        openSummary(s, {summaryWithStatus(st), {}, pstWithStatus({1, 0}), {}, frequencyWithStatus({0})});
    QVERIFY(v);
    auto *m = v->summaryModel();
    QCOMPARE(modelRowTexts(m, 0).mid(2), (QStringList{"70.000", "30.000", "3"}));
    QCOMPARE(v->findChild<QDateTimeEdit *>("dateTimeEditStart")->dateTime(), fixtureTime(0));
    QCOMPARE(v->findChild<QDateTimeEdit *>("dateTimeEditEnd")->dateTime(), fixtureTime(9));
    auto *box = v->findChild<QCheckBox *>("checkBoxTimeFilter");
    auto *refresh = v->findChild<QPushButton *>("pushButton_2");
    QVERIFY(!refresh->isEnabled());
    box->setChecked(true);
    QVERIFY(refresh->isEnabled());
    v->findChild<QDateTimeEdit *>("dateTimeEditStart")->setDateTime(fixtureTime(1));
    v->findChild<QDateTimeEdit *>("dateTimeEditEnd")->setDateTime(fixtureTime(8));
    // Nothing changes before the refresh.
    QCOMPARE(modelRowTexts(m, 0).mid(2), (QStringList{"70.000", "30.000", "3"}));
    refresh->click();
    // One flag over all ten records is 10 %. Divided by the eight records of the span it would be
    // 12.5 %.
    QCOMPARE(modelRowTexts(m, 0).mid(2), (QStringList{"90.000", "10.000", "1"}));
    // The flicker record at time 0 is outside too; the one inside divides.
    QCOMPARE(modelRowTexts(m, row95(6) + 1).mid(2), (QStringList{"100.000", "0.000", "0"}));

    // The ends are inside.
    ByteWriter w(8);
    // The stamp is 8 bytes, which isOutsideTimeFilter() takes as two 32-bit words, the first four
    // bytes as the low one. memcpy reads them without depending on the buffer's alignment.
    writeRecordTime(w, 0, fixtureTime(1));
    uint32_t low, high;
    std::memcpy(&low, w.bytes().constData(), 4);
    std::memcpy(&high, w.bytes().constData() + 4, 4);
    QVERIFY(!v->isOutsideTimeFilter(low, high));
    ByteWriter before(8);
    // One millisecond before the start is already outside, so the stamps are compared to the
    // millisecond and not to the second.
    writeRecordTime(before, 0, fixtureTime(1).addMSecs(-1));
    std::memcpy(&low, before.bytes().constData(), 4);
    std::memcpy(&high, before.bytes().constData() + 4, 4);
    QVERIFY(v->isOutsideTimeFilter(low, high));
    box->setChecked(false);
    QVERIFY(!v->isOutsideTimeFilter(low, high));
}

// A stamp byte above 9 reads as bcdToInt gives it (month 0x0A is October):
// the record has that time in the list, and the filter of a span around it
// takes it.
void TestPqSummaryTable::timeFilterControlsAsTheFormGivesThem_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("condensed"); // the controls whose text is wider than they leave it
    QTest::newRow("chinese") << false << QStringList{"dateTimeEditStart", "dateTimeEditEnd"};
    QTest::newRow("english") << true
                             << QStringList{"checkBoxTimeFilter", "pushButton_2", "dateTimeEditStart",
                                            "dateTimeEditEnd"};
}

// The time filter's controls stand where the form puts them, the two fields
// keep a new QDateTimeEdit's settings, and at the interface's font (Qt's
// "Sans Serif" 9 pt where no desktop gives another) a text wider than its
// control leaves it is drawn condensed, whole.
void TestPqSummaryTable::timeFilterControlsAsTheFormGivesThem()
{
    QFETCH(bool, english);
    QFETCH(QStringList, condensed);
    const QFont font = QApplication::font();
    // The font and the translator have to be in place before openSummary() builds the view, since
    // the widths checked below depend on the font and the controls' texts on the language.
    QApplication::setFont(QFont("Sans Serif", 9));
    QTranslator catalogue;
    if (english) {
        QVERIFY(catalogue.load(QStringLiteral("://english.qm")));
        QCoreApplication::installTranslator(&catalogue);
    }
    // Runs on each way out, a failed QVERIFY included, as that returns from the function. Without
    // it a later test would run with this font or in English. It is declared after the translator
    // and before the store, so the window goes first, then the guard acts, and the translator is
    // destroyed last.
    const auto restore = qScopeGuard([&] {
        QApplication::setFont(font);
        QCoreApplication::removeTranslator(&catalogue);
    });
    PqStore s;
    auto *v = openSummary(s, {summaryWithStatus({0, 0}), {}, {}, {}, {}});
    QVERIFY(v);
    const struct
    {
        const char *name;
        QRect geometry;
    } controls[] = {{"checkBoxTimeFilter", {14, 8, 71, 16}}, {"dateTimeEditStart", {90, 6, 142, 20}},
                    {"label_5", {233, 6, 31, 20}},           {"dateTimeEditEnd", {264, 6, 142, 20}},
                    {"pushButton_2", {416, 4, 75, 23}}};
    for (const auto &c : controls)
        QCOMPARE(v->findChild<QWidget *>(c.name)->geometry(), c.geometry);
    s.window()->resize(1200, 800);
    s.window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.window()));
    QApplication::processEvents();

    // A button's text stands inside its contents, the frame and indicator
    // left out (one pixel column lost to the edge still reads whole).
    const struct
    {
        const char *name;
        QStyle::SubElement contents;
    } buttons[] = {{"checkBoxTimeFilter", QStyle::SE_CheckBoxContents},
                   {"pushButton_2", QStyle::SE_PushButtonContents}};
    for (const auto &b : buttons) {
        auto *button = v->findChild<QAbstractButton *>(b.name);
        QStyleOptionButton option;
        option.initFrom(button);
        // initFrom() copies the widget's state and rectangle but not its text, which the style may
        // need to work out the rectangle of the contents.
        option.text = button->text();
        const QRect contents = button->style()->subElementRect(b.contents, &option, button);
        PaintRecorder drawn(button->width(), button->height());
        button->render(&drawn);
        QStringList texts;
        // A text may be painted in several pieces, so those inside the contents are joined again.
        // A piece that reaches over the edge is left out, and then the joined text no longer
        // matches the button's.
        for (const PaintRecorder::Text &t : drawn.texts())
            if (t.box.left() >= contents.left() - 0.5 && t.box.right() <= contents.right() + 2.5)
                texts << t.text;
        QCOMPARE(texts.join(QString()), button->text());
        QCOMPARE(button->font().stretch() < 100, condensed.contains(b.name));
    }
    const QDateTimeEdit plain;
    for (const char *name : {"dateTimeEditStart", "dateTimeEditEnd"}) {
        auto *edit = v->findChild<QDateTimeEdit *>(name);
        QCOMPARE(edit->displayFormat(), plain.displayFormat());
        QCOMPARE(edit->calendarPopup(), plain.calendarPopup());
        const QLineEdit *line = edit->findChild<QLineEdit *>();
        QFont unstretched = line->font();
        unstretched.setStretch(QFont::Unstretched);
        // The room is the line edit's contents less a margin of 2 pixels on each side and 1 more.
        // The text is measured by its ink with tightBoundingRect(), since the advance width can
        // differ from what is drawn.
        const int room = line->contentsRect().width() - 2 * 2 - 1;
        // Its ink reaches past the field's room unless condensed.
        QVERIFY2(QFontMetricsF(unstretched).tightBoundingRect(line->text()).right() > room, name);
        QVERIFY2(QFontMetricsF(line->font()).tightBoundingRect(line->text()).right() <= room, name);
    }
}

void TestPqSummaryTable::stampDigitsAboveNine()
{
    // Record 1 alone has the flag. Changing its month byte, the second of the stamp, from 9 to 10
    // moves it to 13 October, inside the span set below. Record 0 in September and record 2 on 2
    // October lie outside.
    QByteArray summary = summaryRecord(0, 0, fixtureTime(0)) + summaryRecord(1, 1, fixtureTime(0)) +
                         summaryRecord(2, 0, QDateTime(QDate(2018, 10, 2), QTime(0, 0)));
    summary[800 + pqfix::kSummaryTime + 1] = char(0x0A); // 2018-10-13 10:20:30
    PqStore s;
    auto *v = openSummary(s, {summary, {}, {}, {}, {}});
    QVERIFY(v);
    v->findChild<QCheckBox *>("checkBoxTimeFilter")->setChecked(true);
    v->findChild<QDateTimeEdit *>("dateTimeEditStart")
        ->setDateTime(QDateTime(QDate(2018, 10, 13), QTime(0, 0)));
    v->findChild<QDateTimeEdit *>("dateTimeEditEnd")
        ->setDateTime(QDateTime(QDate(2018, 10, 14), QTime(0, 0)));
    v->findChild<QPushButton *>("pushButton_2")->click();
    // One flag over three records. Were the changed stamp taken as no valid time, the filter would
    // drop the flag and the rate would be 100.000.
    QCOMPARE(modelRowTexts(v->summaryModel(), 0).mid(2), (QStringList{"66.667", "33.333", "1"}));
    uint32_t low, high;
    std::memcpy(&low, summary.constData() + 800 + pqfix::kSummaryTime, 4);
    std::memcpy(&high, summary.constData() + 800 + pqfix::kSummaryTime + 4, 4);
    QVERIFY(!v->isOutsideTimeFilter(low, high));
}

// An event whose stamp makes no date and time counts as the others do; the
// time filter skips it.
void TestPqSummaryTable::untimedEventsCountUnlessFiltered()
{
    PqStore s;
    QByteArray block =
        eventBlock({{fixtureTime(1), 64, 0}, {fixtureTime(1), 64, 0}, {fixtureTime(1), 64, 0}});
    // The block starts with 8 bytes and each event takes 28 with its stamp first, so event 1
    // begins at byte 36.
    block.replace(8 + 28, 8, untimedStamp(1)); // event 1
    s.addEventFile(fixtureTime(0), block);
    auto *v = openSummary(s, {summaryRecords(3), {}, {}, {}, {}});
    QVERIFY(v);
    QCOMPARE(counts(v->summaryModel())[kSwellRow], 3);
    v->findChild<QCheckBox *>("checkBoxTimeFilter")->setChecked(true);
    v->findChild<QPushButton *>("pushButton_2")->click();
    QCOMPARE(counts(v->summaryModel())[kSwellRow], 2);
}

// A recording none of whose summary records has a valid time has no span,
// but its records count as every record does, and its report is written.
void TestPqSummaryTable::everySummaryRecordUntimed()
{
    PqStore s;
    QByteArray summary = summaryWithStatus({1, 0, 0});
    for (int r = 0; r < 3; ++r)
        summary.replace(r * pqfix::kSummarySize + pqfix::kSummaryTime, 8, untimedStamp(r));
    auto *v = openSummary(s, {summary, {}, {}, {}, {}});
    QVERIFY(v);
    QCOMPARE(v->summaryModel()->rowCount(), 25);
    QCOMPARE(modelRowTexts(v->summaryModel(), 0), (QStringList{"A电压偏差", "95", "66.667", "33.333", "1"}));
    QCOMPARE(v->findChild<QDateTimeEdit *>("dateTimeEditStart")->dateTime(), QDateTimeEdit().dateTime());
    v->findChild<QPushButton *>("pushButton")->click();
    v->reportDialog()->setReportPath(s.folder());
    // The report's file name is made from this location, which is why the last check looks for a
    // name that starts with "U".
    v->reportDialog()->setMeasureLocale("U");
    v->reportDialog()->accept();
    QVERIFY(s.prompts.saw("报告生成成功"));
    QVERIFY(QFile::exists(s.folder() + "U报告.xlsx"));
}

void TestPqSummaryTable::events_data()
{
    QTest::addColumn<int>("allowed");
    QTest::addColumn<int>("swells");
    QTest::addColumn<uint32_t>("type");
    QTest::addColumn<uint32_t>("flag");
    QTest::addColumn<int>("entryPart");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("red");
    // With the limit just reached the share is 95 % and still green. One event more puts it at 100
    // % and red. Below the limit it comes in whole per cents: 9, 19 and 28 for one, two and three
    // of ten.
    QTest::newRow("10 swells of 10") << 10 << 10 << 64u << 0u << 1 << kSwellRow
                                     << QStringList{"骤升", "", "5.000", "95.000", "10"} << false;
    QTest::newRow("11 swells of 10") << 10 << 11 << 128u << 0u << 1 << kSwellRow
                                     << QStringList{"骤升", "", "0.000", "100.000", "11"} << true;
    QTest::newRow("3 swells of 10") << 10 << 3 << 256u << 0u << 1 << kSwellRow
                                    << QStringList{"骤升", "", "72.000", "28.000", "3"} << false;
    QTest::newRow("dips") << 10 << 2 << 2u << 0u << 1 << kDipRow
                          << QStringList{"骤降", "", "81.000", "19.000", "2"} << false;
    QTest::newRow("interruptions") << 10 << 1 << 32u << 0u << 1 << kInterruptionRow
                                   << QStringList{"中断", "", "91.000", "9.000", "1"} << false;
    QTest::newRow("2 of 2 allowed") << 2 << 2 << 64u << 0u << 1 << kSwellRow
                                    << QStringList{"骤升", "", "6.000", "94.000", "2"} << false;
    QTest::newRow("none allowed, none")
        << 0 << 0 << 64u << 0u << 1 << kSwellRow << QStringList{"骤升", "", "100.000", "0.000", "0"} << false;
    // A limit of 0 leaves nothing to divide by: no event gives 0 %, as in the row before, and the
    // first one gives 100 % and red.
    QTest::newRow("none allowed, one")
        << 0 << 1 << 64u << 0u << 1 << kSwellRow << QStringList{"骤升", "", "0.000", "100.000", "1"} << true;
    // Even no event is more than -1, so the group is red with a count of 0.
    QTest::newRow("negative allowed")
        << -1 << 0 << 64u << 0u << 1 << kSwellRow << QStringList{"骤升", "", "0.000", "100.000", "0"} << true;
    QTest::newRow("flagged events") << 10 << 5 << 64u << 1u << 1 << kSwellRow
                                    << QStringList{"骤升", "", "100.000", "0.000", "0"} << false;
    // Type 512 belongs to none of the three rows. The rows above use 64, 128 and 256 for swells, 2
    // for dips and 32 for interruptions; eventsOfEveryDay() adds 1 as a dip and 8 as an
    // interruption.
    QTest::newRow("type 512") << 10 << 5 << 512u << 0u << 1 << kSwellRow
                              << QStringList{"骤升", "", "100.000", "0.000", "0"} << false;
    // The same events under an entry of part 3 instead of 1 are not taken as events of this
    // recording.
    QTest::newRow("entry of part 3") << 10 << 5 << 64u << 0u << 3 << kSwellRow
                                     << QStringList{"骤升", "", "100.000", "0.000", "0"} << false;
}

void TestPqSummaryTable::events()
{
    QFETCH(int, allowed);
    QFETCH(int, swells);
    QFETCH(uint32_t, type);
    QFETCH(uint32_t, flag);
    QFETCH(int, entryPart);
    PqSetup setup;
    setup.swellsAllowed = setup.dipsAllowed = setup.interruptionsAllowed = allowed;
    PqStore s;
    QVector<FixtureEvent> ev;
    for (int i = 0; i < swells; ++i)
        ev.append({fixtureTime(1), type, flag});
    // An event outside the summary's own span is still the recording's day.
    s.addEventFile(fixtureTime(0), eventBlock(ev), entryPart);
    auto *v = openSummary(s, {summaryRecords(3), {}, {}, {}, {}}, setup);
    QVERIFY(v);
    QFETCH(int, row);
    QTEST(modelRowTexts(v->summaryModel(), row), "cells");
    QFETCH(bool, red);
    QCOMPARE(v->barColors()[11 + row - kSwellRow], QColor(red ? Qt::red : Qt::green));
    const QStringList cells = modelRowTexts(v->summaryModel(), row);
    // The first value of an event group stays 0, and the chart draws no bar for a zero, so the
    // group shows a single bar, the share of the limit used up.
    QCOMPARE(v->chart()->sample(11 + row - kSwellRow).set, (QVector<double>{0.0, cells[3].toDouble()}));
}

void TestPqSummaryTable::eventsOfEveryDay()
{
    PqStore s;
    // A recording over two days; events on both, a third day outside, and
    // a block that claims more than 30 events.
    QByteArray summary = summaryRecord(0, 0, fixtureTime(0)) + summaryRecord(1, 0, fixtureTime(0).addDays(1));
    QVector<FixtureEvent> thirty(30, FixtureEvent{fixtureTime(0).addSecs(5), 1, 0});
    // The block holds 30 events but gives their number as 200. The count of 30 below shows that
    // the number is capped; reading on to 200 would leave the block.
    s.addEventFile(fixtureTime(0), eventBlock(thirty, 200));
    const FixtureEntry second =
        s.addEventFile(fixtureTime(0).addDays(1), eventBlock({{fixtureTime(0).addDays(1), 8, 0}}));
    s.addEventFile(fixtureTime(0).addDays(2), eventBlock({{fixtureTime(0).addDays(2), 8, 0}}));
    auto *v = openSummary(s, {summary, {}, {}, {}, {}});
    QVERIFY(v);
    QCOMPARE(v->eventEntries().size(), 2);
    QCOMPARE(counts(v->summaryModel())[kDipRow], 30);
    QCOMPARE(counts(v->summaryModel())[kInterruptionRow], 1);
    // Each load reads the blocks afresh: a block that lost its events, or
    // can no longer be read, adds none.
    s.store().writeDataPart(second, 1, eventBlock({}));
    // A new load has to drop the events of the one before. If they were kept and added to, the
    // interruptions would not go back to 0 and the dips would pass 30.
    v->loadPage();
    QCOMPARE(counts(v->summaryModel())[kInterruptionRow], 0);
    s.store().writeDataPart(second, 1, QByteArray(100, '\1'));
    v->loadPage();
    QCOMPARE(counts(v->summaryModel())[kInterruptionRow], 0);
    QCOMPARE(counts(v->summaryModel())[kDipRow], 30);
}

void TestPqSummaryTable::everyFamily_data()
{
    QTest::addColumn<int>("code");
    for (int code = 0; code <= 9; ++code)
        QTest::addRow("code %d", code) << code;
}

// Every family shows the same rows and groups, phases B and C included.
void TestPqSummaryTable::everyFamily()
{
    QFETCH(int, code);
    PqSetup setup;
    setup.wiringCode = code;
    PqStore s;
    // Bit 4 is the "95" line of phase C: one of two records, 50 %. Flicker bit 2 is the "100" line
    // of C: one of one, so 0 % within. The empty frequency list still has its rows and its group.
    auto *v = openSummary(s, {summaryWithStatus({0, 1u << 4}), {}, pstWithStatus({1u << 2}), {}, {}}, setup);
    QVERIFY(v);
    auto *m = v->summaryModel();
    QCOMPARE(m->rowCount(), 25);
    QCOMPARE(int(v->chart()->dataSize()), 14);
    QCOMPARE(modelRowTexts(m, row95(2)), (QStringList{"C电压偏差", "95", "50.000", "50.000", "1"}));
    QCOMPARE(modelRowTexts(m, row95(8) + 1), (QStringList{"C闪变", "100", "0.000", "100.000", "1"}));
}

void TestPqSummaryTable::unusableSettings_data()
{
    addUnusableSettingsRows();
}

void TestPqSummaryTable::unusableSettings()
{
    QFETCH(int, code);
    QFETCH(int, setBytes);
    PqStore s;
    FixtureEntry e = s.store().addEntry(15, "2018-09-13 10:20:30");
    s.store().writeDataPart(e, 0, summaryRecords(3));
    // A setBytes of 0 leaves the settings file out altogether; a larger value cuts it to that many
    // bytes. In both cases neither rows nor a chart are made, though the view still opens with its
    // title.
    if (setBytes > 0)
        s.store().writeSibling(e, "SET", setFile(code).left(setBytes));
    s.window()->openingFile(toFileInfo(e));
    auto *v = s.view<PQSummaryTable>();
    QVERIFY(v);
    QCOMPARE(v->summaryModel()->rowCount(), 0);
    QVERIFY(!v->chart());
    QVERIFY(v->windowTitle().contains("电能质量概览"));
}

void TestPqSummaryTable::noSummaryRecords()
{
    PqStore s;
    // Flagged flicker and frequency records fill no rows by themselves: the table needs summary
    // records. The one-minute records are read all the same.
    auto *v = openSummary(s, {{}, oneMinuteRecords(3), pstWithStatus({1}), {}, frequencyWithStatus({1})});
    QVERIFY(v);
    QCOMPARE(v->summaryModel()->rowCount(), 0);
    QVERIFY(!v->chart());
    QCOMPARE(v->flicker1MRecords().size(), 3);
    // The button still fills and shows the dialog; accepting it writes nothing.
    v->findChild<QPushButton *>("pushButton")->click();
    QVERIFY(v->reportDialog()->isVisible());
    s.prompts.asked.clear();
    v->reportDialog()->accept();
    QCOMPARE(s.prompts.asked.size(), 0);
}

void TestPqSummaryTable::reloadKeepsOneChart()
{
    PqStore s;
    auto *v = openSummary(s, {summaryWithStatus({1, 0}), {}, {}, {}, {}});
    QVERIFY(v);
    auto *refresh = v->findChild<QPushButton *>("pushButton_2");
    // Both clicks and firstPage() load the page again. The old chart, grid and rows must be gone
    // by then, or the bars would be drawn over each other and the table would grow by 25 rows each
    // time.
    v->findChild<QCheckBox *>("checkBoxTimeFilter")->setChecked(true);
    refresh->click();
    refresh->click();
    v->firstPage();
    QCOMPARE(itemsOf(v->plot(), QwtPlotItem::Rtti_PlotMultiBarChart), 1);
    QCOMPARE(itemsOf(v->plot(), QwtPlotItem::Rtti_PlotGrid), 1);
    QCOMPARE(v->summaryModel()->rowCount(), 25);
    QCOMPARE(int(v->chart()->dataSize()), 14);
}

void TestPqSummaryTable::taskSource()
{
    PqStore s;
    const FILE_INFO task =
        s.addTask({summaryWithStatus({1, 0, 0, 0}), oneMinuteRecords(1), pstWithStatus({8}), {}, {}});
    s.window()->openingTaskMeasureFile(15, task);
    auto *v = s.view<PQSummaryTable>();
    QVERIFY(v);
    QCOMPARE(v->source(), 2);
    QCOMPARE(v->summaryRecords().size(), 4);
    QCOMPARE(v->flicker1MRecords().size(), 1);
    QCOMPARE(modelRowTexts(v->summaryModel(), 0).mid(2), (QStringList{"75.000", "25.000", "1"}));
    // Status 8 is bit 3, the "95" line of phase A. One flagged record of one leaves 0 % within.
    QCOMPARE(modelRowTexts(v->summaryModel(), row95(6)).mid(2), (QStringList{"0.000", "100.000", "1"}));
}

// Parts of exactly one page, and one past the reader's limit for one read
// of all records, are read whole.
void TestPqSummaryTable::fullPagesAreReadWhole()
{
    QByteArray plt;
    for (int i = 0; i < 5003; ++i)
        plt += flickerRecord(0.2f, 0.2f, 0.2f, 0, fixtureTime(i));
    PqStore s;
    auto *v =
        openSummary(s, {summaryRecords(600), oneMinuteRecords(600), pstWithStatus(QVector<uint32_t>(60, 0)),
                        plt, frequencyWithStatus(QVector<uint32_t>(600, 0))});
    QVERIFY(v);
    QCOMPARE(v->summaryRecords().size(), 600);
    QCOMPARE(v->flicker1MRecords().size(), 600);
    QCOMPARE(v->pstRecords().size(), 60);
    QCOMPARE(v->pltRecords().size(), 5003);
    QCOMPARE(v->frequencyRecords().size(), 600);
}

void TestPqSummaryTable::dialogPrefill()
{
    PqSetup setup;
    setup.pt = 100.0f;
    setup.ct = 0.5f;
    setup.location = "一号站";
    setup.line = "10kV 线路";
    setup.condition = "正常";
    setup.organisation = "测试所";
    QByteArray summary = summaryRecord(0, 0, QDateTime(QDate(2024, 3, 5), QTime(8, 15, 30, 250))) +
                         summaryRecord(1, 0, QDateTime(QDate(2024, 3, 6), QTime(9, 0)));
    PqStore s;
    auto *v = openSummary(s, {summary, {}, {}, {}, {}}, setup);
    QVERIFY(v);
    SimpleReportDialog *d = v->reportDialog();
    // The measurement time is there as soon as the file is open. The other fields are looked at
    // after the click, which fills and shows the dialog.
    QCOMPARE(d->measureTime(), QString("2024-03-05 08:15:30 至 2024-03-06 09:00:00"));
    v->findChild<QPushButton *>("pushButton")->click();
    QCOMPARE(d->pt(), QString("100"));
    QCOMPARE(d->ct(), QString("0.5"));
    QCOMPARE(v->reportVoltageRatio(), 100.0f);
    QCOMPARE(v->reportCurrentRatio(), 0.5f);
    QCOMPARE(d->measureLocale(), QString("一号站"));
    QCOMPARE(d->measureLine(), QString("10kV 线路"));
    QCOMPARE(d->working(), QString("正常"));
    QCOMPARE(d->measureUint(), QString("测试所"));
    QVERIFY(d->isModal());
    // With the filter on, the measurement time is the filter's span.
    v->findChild<QCheckBox *>("checkBoxTimeFilter")->setChecked(true);
    // The dialog takes the span from the two fields as they stand, with no refresh needed. The
    // start was left at the time of the first record.
    v->findChild<QDateTimeEdit *>("dateTimeEditEnd")->setDateTime(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
    d->hide();
    v->findChild<QPushButton *>("pushButton")->click();
    QCOMPARE(d->measureTime(), QString("2024-03-05 08:15:30 至 2024-03-05 12:00:00"));
    d->hide();
}

void TestPqSummaryTable::dialogLevels()
{
    SimpleReportDialog d;
    QCOMPARE(d.volLevel(), QString("10 KV"));
    QCOMPARE(d.jzdlrl(), QString("100"));
    QCOMPARE(d.zxdlrl(), QString("93.8"));
    QCOMPARE(d.yhxyrl(), QString("18.7"));
    QCOMPARE(d.gdsbrl(), QString("50"));
    auto *combo = d.findChild<QComboBox *>("comboBoxVolLevel");
    const QStringList capacities{"10", "100", "100", "250", "500", "750", "2000"};
    for (int i = 0; i < 7; ++i) {
        combo->setCurrentIndex(i);
        QCOMPARE(d.jzdlrl(), capacities[i]);
        QCOMPARE(d.isVolLevel220kV(), i == 6);
        QCOMPARE(d.isVolLevelAbove110kV(), i == 6);
        QCOMPARE(d.isVolLevel35kVOrAbove(), i >= 3);
    }
    d.setVolLevel("6 KV");
    QCOMPARE(d.volLevel(), QString("6 KV"));
    // Decimal ratios can be typed.
    auto *ct = d.findChild<QLineEdit *>("lineEditCT");
    ct->clear();
    // Typed keys go through any validator the field has, and setText() would not, so this is what
    // shows that "0.5" can be entered.
    QTest::keyClicks(ct, "0.5");
    QCOMPARE(d.ct(), QString("0.5"));
}

void TestPqSummaryTable::reportFolder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("folder");
    QTest::newRow("without /") << "/tmp/r"
                               << "/tmp/r/";
    QTest::newRow("with /") << "/tmp/r/"
                            << "/tmp/r/";
    QTest::newRow("relative") << "r"
                              << "r/";
    // An empty folder becomes "/", the root, and not the current or the home folder. The next row
    // shows that a blank is kept as it is.
    QTest::newRow("empty") << ""
                           << "/";
    QTest::newRow("blank") << " "
                           << " /";
}

// The folder as typed with a final "/"; a new dialog holds the home folder.
void TestPqSummaryTable::reportFolder()
{
    SimpleReportDialog d;
    QCOMPARE(d.reportPath(), QDir::homePath() + "/");
    QFETCH(QString, typed);
    d.setReportPath(typed);
    QTEST(d.reportPath(), "folder");
}

void TestPqSummaryTable::dialogBrowse()
{
    PromptRecorder prompts;
    SimpleReportDialog d;
    d.setReportPath("/kept");
    // An empty path is what a cancelled folder chooser gives. The message appears and the folder
    // set before stays.
    prompts.nextPath = QString();
    d.findChild<QPushButton *>("pushButton")->click();
    QCOMPARE(d.reportPath(), QString("/kept/"));
    QVERIFY(prompts.saw("选择的路径不正确"));
    // Folders only, from /home, symbolic links as they are.
    const UiPromptRequest &chooser = prompts.asked.first();
    QCOMPARE(chooser.kind, UiPromptRequest::ExistingDirectory);
    QCOMPARE(chooser.text, QString("/home"));
    QCOMPARE(chooser.options, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    prompts.nextPath = "/chosen";
    d.findChild<QPushButton *>("pushButton")->click();
    QCOMPARE(d.reportPath(), QString("/chosen/"));
}

void TestPqSummaryTable::modelAndDelegate()
{
    StandardItemModel4PQSummary m;
    m.setColumnCount(5);
    m.appendRow({new QStandardItem("A电压偏差"), new QStandardItem("100"), new QStandardItem("1.000"),
                 new QStandardItem("2"), new QStandardItem("3")});
    // 132 is Qt::AlignCenter: 4 for the horizontal and 128 for the vertical part.
    for (int c = 0; c < 5; ++c)
        QCOMPARE(m.data(m.index(0, c), Qt::TextAlignmentRole).toInt(), 132);
    QCOMPARE(m.data(m.index(0, 0), Qt::ToolTipRole).toString(), QString("事件统计"));
    QVERIFY(!m.data(m.index(0, 1), Qt::ToolTipRole).isValid());

    // The first character of the name decides, and a small "a" does not count. A name without a
    // phase gives an invalid colour, which isValid() tells apart from a real one such as black.
    QCOMPARE(ItemDelegate4PQSummary::phaseColor("A电压偏差"), QColor(Qt::yellow));
    QCOMPARE(ItemDelegate4PQSummary::phaseColor("B谐波"), QColor(Qt::green));
    QCOMPARE(ItemDelegate4PQSummary::phaseColor("C闪变"), QColor(Qt::red));
    QVERIFY(!ItemDelegate4PQSummary::phaseColor("不平衡").isValid());
    QVERIFY(!ItemDelegate4PQSummary::phaseColor("a").isValid());
    // Both marks stand on y = 20, are 12 high and centred on x = 14; the "100" mark is 8 wide and
    // the "95" mark 4. Event rows have no text in that column and so get no mark.
    QCOMPARE(ItemDelegate4PQSummary::probabilityMark("100", 0, 0),
             QPolygon({QPoint(10, 20), QPoint(10, 8), QPoint(18, 8), QPoint(18, 20)}));
    QCOMPARE(ItemDelegate4PQSummary::probabilityMark("95", 0, 0),
             QPolygon({QPoint(12, 20), QPoint(12, 8), QPoint(16, 8), QPoint(16, 20)}));
    QVERIFY(ItemDelegate4PQSummary::probabilityMark("", 0, 0).isEmpty());

    // Painted: grey cell, the phase square in its corner.
    ItemDelegate4PQSummary delegate;
    QImage image(180, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 180, 30);
    delegate.paint(&painter, option, m.index(0, 0));
    painter.end();
    QCOMPARE(QColor(image.pixel(3, 3)), QColor(Qt::yellow));
    QCOMPARE(QColor(image.pixel(170, 28)), QColor(182, 182, 182));

    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // A result of false leaves the event to the view, which can then start its edit; true marks it
    // as handled and stops it there. Double clicks pass in columns 0 and 4, while a press is
    // stopped even in column 0.
    QVERIFY(!delegate.editorEvent(&dbl, &m, option, m.index(0, 0)));
    QVERIFY(!delegate.editorEvent(&dbl, &m, option, m.index(0, 4)));
    QVERIFY(delegate.editorEvent(&dbl, &m, option, m.index(0, 2)));
    QVERIFY(delegate.editorEvent(&press, &m, option, m.index(0, 0)));
}

void TestPqSummaryTable::cellsEditedInPlace_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("edited");
    for (int c = 0; c < 5; ++c)
        QTest::addRow("column %d", c) << c << (c == 0 || c == 4);
}

// The table takes a double click in its name and event columns as a table
// view does, editing the cell in place; every other cell, and a key, start no edit.
void TestPqSummaryTable::cellsEditedInPlace()
{
    QFETCH(int, column);
    PqStore s;
    auto *v = openSummary(s, {summaryWithStatus({1, 0, 0}), {}, {}, {}, {}});
    QVERIFY(v);
    s.window()->resize(1200, 800);
    s.window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.window()));
    QTableView *table = v->findChild<QTableView *>("tableView");
    const QModelIndex cell = table->model()->index(1, column);
    const QPoint at = table->visualRect(cell).center();
    // The click comes first so that F2, Qt's usual edit key, is sent with the mouse already used
    // on this cell. Neither of the two may open an editor, whatever the column.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::keyClick(table->viewport(), Qt::Key_F2);
    QVERIFY(!table->viewport()->findChild<QLineEdit *>());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    auto *editor = table->viewport()->findChild<QLineEdit *>();
    QFETCH(bool, edited);
    QCOMPARE(editor != nullptr, edited);
    if (!editor)
        return;
    editor->setText("edited");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the edit is committed once the key is handled
    QCOMPARE(cell.data().toString(), QString("edited"));
}

void TestPqSummaryTable::chartBars()
{
    PQPlotMultiBarChart chart;
    QwtScaleMap x, y;
    x.setScaleInterval(0, 10);
    x.setPaintInterval(0, 1000); // x = 1 lies at pixel 100
    y.setScaleInterval(0, 100);
    y.setPaintInterval(500, 0);
    // The space of 40 pixels is centred on pixel 100. Bar 0 fills it from 80 to 120. Bar 1 is set
    // in by 8, a fifth of the 40, on both sides and runs from 88 to 112, so an edge of bar 0 stays
    // visible on either side.
    auto bars = chart.bars(x, y, 40, QwtSetSample(1, {95.05, 99.3}));
    QCOMPARE(bars.size(), 2);
    QCOMPARE(bars[0].rect.hInterval.minValue(), 80.0);
    QCOMPARE(bars[0].rect.hInterval.maxValue(), 120.0);
    // Pixels grow downwards: the value 95.05 lies at 500 - 475.25 = 24.75 and the baseline at 500,
    // so the smaller end of the interval is the top of the bar.
    QCOMPARE(bars[0].rect.vInterval.minValue(), y.transform(95.05));
    QCOMPARE(bars[0].rect.vInterval.maxValue(), 500.0);
    QCOMPARE(bars[1].rect.hInterval.minValue(), 88.0);
    QCOMPARE(bars[1].rect.hInterval.maxValue(), 112.0);
    QCOMPARE(bars[1].rect.vInterval.minValue(), y.transform(99.3));

    bars = chart.bars(x, y, 40, QwtSetSample(1, {48.05, 0}));
    QCOMPARE(bars.size(), 1);
    // A value of 0 gives no bar. The one that remains keeps its own index and inset, so value 1
    // still runs from 88 to 112 without bar 0.
    bars = chart.bars(x, y, 40, QwtSetSample(1, {0, 50}));
    QCOMPARE(bars.size(), 1);
    QCOMPARE(bars[0].valueIndex, 1);
    QCOMPARE(bars[0].rect.hInterval.minValue(), 88.0);
    QCOMPARE(bars[0].rect.hInterval.maxValue(), 112.0);
    bars = chart.bars(x, y, 40, QwtSetSample(1, {10, 20, 30, 40}));
    QCOMPARE(bars.size(), 4);
    QCOMPARE(bars[2].rect.hInterval.width(), 8.0);
    // Bar i starts at 80 + 8 i and is 40 - 16 i wide: 24 for i = 1 and 8 for i = 2. At i = 3 that
    // would be -8, so the width is held at 1.
    QCOMPARE(bars[3].rect.hInterval.minValue(), 80.0 + 3 * 8.0);
    QCOMPARE(bars[3].rect.hInterval.width(), 1.0);

    // Horizontal: the values are stacked.
    chart.setOrientation(Qt::Horizontal);
    QwtScaleMap hx, hy;
    hx.setScaleInterval(0, 100);
    hx.setPaintInterval(0, 500);
    hy.setScaleInterval(0, 10);
    hy.setPaintInterval(1000, 0);
    bars = chart.bars(hx, hy, 40, QwtSetSample(1, {10, 20}));
    QCOMPARE(bars.size(), 2);
    QCOMPARE(bars[0].rect.hInterval.minValue(), 0.0);
    QCOMPARE(bars[0].rect.hInterval.maxValue(), 50.0);
    // There are 5 pixels to the unit: 10 takes 0 to 50, and 20 starts where that ends and takes 50
    // to 150.
    QCOMPARE(bars[1].rect.hInterval.minValue(), 50.0);
    QCOMPARE(bars[1].rect.hInterval.maxValue(), 150.0);
}

void TestPqSummaryTable::chartBounds()
{
    PQPlotMultiBarChart chart(QwtText("t"));
    const QRectF empty = chart.boundingRect();
    QVERIFY(!empty.isValid() || empty.width() <= 0);
    chart.setSamples(QVector<QVector<double>>{{20, 30}, {40, 50}});
    const QRectF r = chart.boundingRect();
    QCOMPARE(r.top(), 0.0); // reaches down to the baseline
    QCOMPARE(r.bottom(), 50.0);
    chart.setBarTitles({QwtText("a"), QwtText("b")});
    chart.setSampleColors({Qt::red});
    QCOMPARE(chart.legendData().size(), 2);
    // The chart takes over a symbol given for a valid index, so it is made with new and not
    // deleted here. A null pointer removes it again.
    chart.setSymbol(0, new QwtColumnSymbol(QwtColumnSymbol::Box));
    QVERIFY(chart.symbol(0));
    chart.setSymbol(0, nullptr);
    QVERIFY(!chart.symbol(0));
    // This one lives on the stack, so it would be destroyed twice if the chart took it over as it
    // does the symbol above.
    QwtColumnSymbol stray(QwtColumnSymbol::Box);
    chart.setSymbol(-1, &stray); // ignored: a negative index holds no symbol
    QVERIFY(!chart.symbol(-1));
}

void TestPqSummaryTable::pictureReportPiece()
{
    PqSetup setup;
    setup.wiringCode = 3;
    PqStore s;
    auto *v = openSummary(s, {summaryRecords(2), {}, {}, {}, {}}, setup);
    QVERIFY(v);
    // The count before the call is also the number in the new piece's file name, so it has to be
    // read first.
    const int n = SubWindow::reportElementCount();
    v->addToPicReport();
    QCOMPARE(SubWindow::reportElementCount(), n + 1);
    PicReportElement piece;
    QVERIFY(loadReportPiece(QString("reportElement%1").arg(n), piece));
    QCOMPARE(piece.texts, QStringList({v->windowTitle(), "接线方式: " + wiringModeName(3)}));
    QCOMPARE(piece.pixmap.size(), v->plot()->size());
    // Removes the piece so that it does not stay in the working folder. A check that fails earlier
    // returns before this and leaves the file.
    QFile::remove(QString("report_temp/reportElement%1.dat").arg(n));
}

void TestPqSummaryTable::trendsRequest()
{
    PqStore s;
    auto *v = openSummary(s, {summaryRecords(2), {}, {}, {}, {}});
    QVERIFY(v);
    // The spy has to be connected before showTrends() sends the signal. In spy[0] the indices 1
    // and 2 are the signal's second and third arguments.
    QSignalSpy spy(v, &PQSummaryTable::emit_viewFile_signals);
    v->showTrends();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy[0][1].toInt(), 1);
    QCOMPARE(spy[0][2].toBool(), false);
}

// QTEST_MAIN makes a QApplication, which the windows, fonts and key events of these tests need, so
// a Qt platform plugin must be able to start.
QTEST_MAIN(TestPqSummaryTable)
#include "tst_pqsummarytable.moc"
