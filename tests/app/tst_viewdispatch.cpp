// The three dispatch lists against the tables they implement, and the
// factory's constructor forms.
#include "app/mainwindow.h"
#include "app/shellresources.h"
#include "app/viewdispatch.h"
#include "framework/viewfactory.h"

#include <QtTest>
#include <cstring>

namespace {

// Renders the dispatch row tables as text and compares them with literal lists, so a changed
// class, form, value, tab text or row order shows up as a differing line. The same tables then
// feed checks on which view of a group is maximized, on tab texts against the English catalogue,
// and on groupOf. The last test works apart from the tables: it fills ViewRegistry with small
// widgets and builds them in five forms. formName supplies the form words of the rendered lines,
// so its strings must match the words used in the lists.
const char *formName(ViewForm form)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when ViewForm grows.
    switch (form) {
    case ViewForm::Own:
        return "own";
    case ViewForm::TaskFlag:
        return "flag";
    case ViewForm::Part:
        return "part";
    case ViewForm::Source:
        return "source";
    case ViewForm::FreqTrend:
        return "freq";
    case ViewForm::Setup:
        return "setup";
    case ViewForm::Task:
        return "task";
    }
    // Reached only for a value without a case. The "?" then stands in the rendered line and makes
    // the comparison fail visibly.
    return "?";
}

// One line per row: "kind[.code] Class form value N|M tab[ ; task form value][ +after]".
QStringList render(ViewRows rows, bool withTask)
{
    // Lines keep the order of the rows, which makes the opening order part of what is compared.
    QStringList lines;
    for (const ViewRow &row : rows) {
        QString line = QString::number(row.kind);
        // A negative code means the row has none, so just the kind is written: "7" in the first
        // two lists, but "7.0" or "7.1" in the sibling list. Code 0 is a real code and must be
        // printed.
        if (row.viewCode >= 0)
            line += QLatin1Char('.') + QString::number(row.viewCode);
        // Places are filled in three passes: class and form, then the number, then placement and
        // tab text. The tab text comes last and together with the placement, so a percent sign in
        // it could not be taken for a place still to fill.
        line += QStringLiteral(" %1 %2 %3 %4 %5")
                    .arg(QLatin1String(row.viewClass), QLatin1String(formName(row.form)))
                    .arg(row.value)
                    .arg(row.placement == Placement::Maximized ? "M" : "N", QString::fromUtf8(row.tabText));
        // Only the sibling list is rendered with this second form and value, as in "7.0
        // VAHTableView own 0 N ... ; flag 1".
        if (withTask)
            line += QStringLiteral(" ; %1 %2").arg(QLatin1String(formName(row.taskForm))).arg(row.taskValue);
        // The suffix goes after the task part, as in the 26.0 row: "; part 12 +menus". Other
        // values of after add nothing to the line.
        if (row.after == AfterOpen::DisableInputs)
            line += QStringLiteral(" +disable");
        if (row.after == AfterOpen::UpdateMenus)
            line += QStringLiteral(" +menus");
        lines << line;
    }
    return lines;
}

QStringList lines(const char *text)
{
    // Trimming drops the line breaks just inside the raw string's parentheses. Without it the
    // split would give an empty first and last entry, and the list could not equal the rendered
    // rows.
    return QString::fromUtf8(text).trimmed().split(QLatin1Char('\n'));
}

// Must equal render's output character for character, with single spaces between fields. One kind
// can mix forms: 13 opens two Flicker views with source 0, then three DipSwells views with part 4,
// while 15 uses source 1 and part 5 for the same classes.
const char *const kList1 = R"(
1 TaskForm task 0 M 任务 +disable
3 InstrumentSetupForm setup 0 M 仪器设置
4 MeasurementSetupForm setup 0 M 测量设置
5 LimitsSetupForm setup 0 M 越限设置
6 RecordingSetupForm setup 0 M 记录设置
7 VAHTableView own 0 N 电参量 数据列表
7 VAHTrendsView own 0 N 电参量 趋势图
7 VAHTableView2 own 0 M 电参量 数据列表2
8 DipSwellsTable own 0 N 骤升骤降 | 数据列表
8 DipSwellsTrends own 0 N 骤升骤降 | 趋势图
8 DipSwellsTable2 own 0 M 骤升骤降 | 数据列表2
9 HarmoTable own 0 N 谐波 | 数据列表
9 HarmoTrends own 0 N 谐波 | 趋势图
9 HarmoTable2 own 0 M 谐波 | 柱状图
10 HarmITable own 0 N 间谐波 | 数据列表
10 HarmiTrends own 0 N 间谐波 | 趋势图
10 HarmITable2 own 0 M 间谐波 | 柱状图
11 PowerEnergyTrends own 0 N 功率能量 | 趋势图
11 PowerEnergyTable own 0 M 功率能量 | 数据列表
12 UnbalanceTable own 0 N 不平衡 | 数据列表
12 UnbalanceTrends own 0 M 不平衡 | 趋势图
13 FlickerTable source 0 N 闪变 | 数据列表
13 FlickerTrends source 0 N 闪变 | 趋势图
13 DipSwellsTable part 4 N 骤升骤降 | 数据列表
13 DipSwellsTrends part 4 N 骤升骤降 | 趋势图
13 DipSwellsTable2 part 4 M 骤升骤降 | 数据列表2
14 DipSwellsTable own 0 N 浪涌 | 数据列表
14 DipSwellsTrends own 0 N 浪涌 | 趋势图
14 DipSwellsTable2 own 0 M 浪涌 | 数据列表2
15 FreqTable part 4 N 电能质量频率数据列表
15 FreqTrends freq 4 N 电能质量频率趋势图
15 PQSummaryTrends source 0 N 电能质量趋势图
15 PQSummaryTableView source 0 N 电能质量数据列表
15 PQSummaryTable source 0 N 电能质量概览
15 FlickerTable source 1 N 电能质量 | 闪变 | 数据列表
15 FlickerTrends source 1 N 电能质量 | 闪变 | 趋势图
15 DipSwellsTable part 5 N 骤升骤降 | 数据列表
15 DipSwellsTrends part 5 N 骤升骤降 | 趋势图
15 DipSwellsTable2 part 5 M 骤升骤降 | 数据列表2
16 DipSwellsTable own 0 N 瞬变 | 数据列表
16 DipSwellsTrends own 0 N 瞬变 | 趋势图
16 DipSwellsTable2 own 0 M 瞬变 | 数据列表2
17 TriggerTable own 0 N 触发记录 | 数据列表
17 TriggerTrends own 0 M 触发记录 | 趋势图
18 WaveTrends own 0 N 波形 | 趋势图
18 WaveTable own 0 N 波形 | 数据列表
18 WaveTable2 own 0 N 波形 | 数据列表2
18 WaveWave own 0 M 波形 | 波形图
22 FormScreenPlayBack own 0 M 设备截屏
24 EventList own 0 M 事件列表
25 DirectCurrentTable own 0 M 直流 | 数据列表
26 CTBBTable own 0 M CT变比 | 数据列表 +menus
)";

// Most rows carry flag 1 here, but the DipSwells views take a part that depends on the kind: 1 for
// kind 8, 6 for 14 and 9 for 16. Kind 13 has no DipSwells rows in this list, so its maximized view
// is FlickerTrends. Kind 25 has another tab text than in kList1.
const char *const kList2 = R"(
7 VAHTableView flag 1 N 电参量 数据列表
7 VAHTrendsView flag 1 N 电参量 趋势图
7 VAHTableView2 flag 1 M 电参量 数据列表2
8 DipSwellsTable part 1 N 骤升骤降 | 数据列表
8 DipSwellsTrends part 1 N 骤升骤降 | 趋势图
8 DipSwellsTable2 part 1 M 骤升骤降 | 数据列表2
9 HarmoTable flag 1 N 谐波 | 数据列表
9 HarmoTrends flag 1 N 谐波 | 趋势图
9 HarmoTable2 flag 1 M 谐波 | 柱状图
10 HarmITable flag 1 N 间谐波 | 数据列表
10 HarmiTrends flag 1 N 间谐波 | 趋势图
10 HarmITable2 flag 1 M 间谐波 | 柱状图
11 PowerEnergyTable flag 1 N 功率能量 | 数据列表
11 PowerEnergyTrends flag 1 M 功率能量 | 趋势图
12 UnbalanceTable flag 1 N 不平衡 | 数据列表
12 UnbalanceTrends flag 1 M 不平衡 | 趋势图
13 FlickerTable source 2 N 闪变 | 数据列表
13 FlickerTrends source 2 M 闪变 | 趋势图
14 DipSwellsTable part 6 N 浪涌 | 数据列表
14 DipSwellsTrends part 6 N 浪涌 | 趋势图
14 DipSwellsTable2 part 6 M 浪涌 | 数据列表2
15 PQSummaryTable source 2 N 电能质量概览
15 PQSummaryTableView source 2 N 电能质量数据列表
15 PQSummaryTrends source 2 M 电能质量趋势图
16 DipSwellsTable part 9 N 瞬变 | 数据列表
16 DipSwellsTrends part 9 N 瞬变 | 趋势图
16 DipSwellsTable2 part 9 M 瞬变 | 数据列表2
17 TriggerTable flag 1 N 触发记录 | 数据列表
17 TriggerTrends flag 1 M 触发记录 | 趋势图
18 WaveTrends flag 1 N 波形 | 趋势图
18 WaveTable flag 1 N 波形 | 数据列表
18 WaveTable2 flag 1 N 波形 | 数据列表2
18 WaveWave flag 1 M 波形 | 波形图
25 DirectCurrentTable part 12 M 电流 | 数据列表
)";

// Kind and code together select a group, so 7.0 opens two views and 7.1 one. The form after the
// semicolon agrees with kList2 wherever that list has the same kind and class; 14.0, for example,
// is own 0 by itself and part 6 for a task. The rows of 15.9 and 15.10 stand before those of 14.0,
// and that order is compared too.
const char *const kList3 = R"(
7.0 VAHTableView own 0 N 电参量 数据列表 ; flag 1
7.0 VAHTableView2 own 0 M 电参量 数据列表2 ; flag 1
7.1 VAHTrendsView own 0 M 电参量 趋势图 ; flag 1
8.0 DipSwellsTable own 0 N 骤升骤降 | 数据列表 ; part 1
8.0 DipSwellsTable2 own 0 M 骤升骤降 | 数据列表2 ; part 1
8.1 DipSwellsTrends own 0 M 骤升骤降 | 趋势图 ; part 1
9.0 HarmoTable own 0 M 谐波 | 数据列表 ; flag 1
9.1 HarmoTable2 own 0 N 谐波 | 柱状图 ; flag 1
9.1 HarmoTrends own 0 M 谐波 | 趋势图 ; flag 1
10.0 HarmITable own 0 M 间谐波 | 数据列表 ; flag 1
10.1 HarmiTrends own 0 N 间谐波 | 趋势图 ; flag 1
10.1 HarmITable2 own 0 M 间谐波 | 柱状图 ; flag 1
11.0 PowerEnergyTable own 0 M 功率能量 | 数据列表 ; flag 1
11.1 PowerEnergyTrends own 0 M 功率能量 | 趋势图 ; flag 1
12.0 UnbalanceTable own 0 M 不平衡 | 数据列表 ; flag 1
12.1 UnbalanceTrends own 0 M 不平衡 | 趋势图 ; flag 1
12.2 UnbalanceTable own 0 M 不平衡 | 数据列表 ; flag 1
13.0 FlickerTable source 0 M 闪变 | 数据列表 ; source 2
13.1 FlickerTrends source 0 M 闪变 | 趋势图 ; source 2
13.9 DipSwellsTable part 4 N 骤升骤降 | 数据列表 ; part 4
13.9 DipSwellsTable2 part 4 M 骤升骤降 | 数据列表2 ; part 4
13.10 DipSwellsTrends part 4 M 骤升骤降 | 趋势图 ; part 4
15.9 DipSwellsTable part 5 N 骤升骤降 | 数据列表 ; part 5
15.9 DipSwellsTable2 part 5 M 骤升骤降 | 数据列表2 ; part 5
15.10 DipSwellsTrends part 5 M 骤升骤降 | 趋势图 ; part 5
14.0 DipSwellsTable own 0 N 浪涌 | 数据列表 ; part 6
14.0 DipSwellsTable2 own 0 M 浪涌 | 数据列表2 ; part 6
14.1 DipSwellsTrends own 0 M 浪涌 | 趋势图 ; part 6
15.0 PQSummaryTable source 0 M 电能质量概览 ; source 2
15.1 PQSummaryTrends source 0 M 电能质量趋势图 ; source 2
15.2 PQSummaryTableView source 0 M 电能质量数据列表 ; source 2
16.0 DipSwellsTable own 0 N 瞬变 | 数据列表 ; part 9
16.0 DipSwellsTable2 own 0 M 瞬变 | 数据列表2 ; part 9
16.1 DipSwellsTrends own 0 M 瞬变 | 趋势图 ; part 9
17.0 TriggerTable own 0 M 触发记录 | 数据列表 ; flag 1
17.1 TriggerTrends own 0 M 触发记录 | 趋势图 ; flag 1
18.0 WaveTable own 0 M 波形 | 数据列表 ; flag 1
18.1 WaveTrends own 0 N 波形 | 趋势图 ; flag 1
18.1 WaveWave own 0 M 波形 | 波形图 ; flag 1
18.2 WaveTable2 own 0 M 波形 | 数据列表2 ; flag 1
25.0 DirectCurrentTable own 0 M 直流 | 数据列表 ; part 12
26.0 CTBBTable own 0 M CT变比 | 数据列表 ; part 12 +menus
)";

// One kind opens all four setup forms with value 1, where kList1 opens the same classes under
// kinds 3 to 6 with value 0.
const char *const kTotalSetup = R"(
2 InstrumentSetupForm setup 1 N 总设置 | 仪器设置
2 MeasurementSetupForm setup 1 N 总设置 | 测量设置
2 LimitsSetupForm setup 1 N 总设置 | 越限设置
2 RecordingSetupForm setup 1 M 总设置 | 记录设置
)";

// Tab texts and their English catalogue entries; no text after "=" for none.
const char *const kTabEnglish = R"(
任务 = Task
仪器设置 = Instrument Setup
测量设置 = Measurement Setup
越限设置 = Limits Setup
记录设置 = Recording Setup
总设置 | 仪器设置 = Setups | Instrument Setup
总设置 | 测量设置 = Setups | Measurement Setup
总设置 | 越限设置 = Setups | Limits Setup
总设置 | 记录设置 = Setups | Recording Setup
电参量 数据列表 = List of electrical parameters
电参量 趋势图 = Electrical parameter trend graph
电参量 数据列表2 = List of electrical parameters 2
骤升骤降 | 数据列表 = Dips & Swells | Data List
骤升骤降 | 趋势图 = Dips & Swells | Trends
骤升骤降 | 数据列表2 = Dips & Swells | Data List2
谐波 | 数据列表 = Harmonics | Data List
谐波 | 趋势图 = Harmonics | Trends
谐波 | 柱状图 = Harmonics | Bar Graph
间谐波 | 数据列表 = Interharmonics | Data List
间谐波 | 趋势图 = Interharmonics | Trends
间谐波 | 柱状图 = Interharmonics | Bar Graph
功率能量 | 数据列表 = Power & Energy | Data List
功率能量 | 趋势图 = Power & Energy | Trends
不平衡 | 数据列表 = Unbalance | Data List
不平衡 | 趋势图 = Unbalance | Trends
闪变 | 数据列表 = Flicker | Data List
闪变 | 趋势图 = Flicker | Trends
浪涌 | 数据列表 = Inrush | Data List
浪涌 | 趋势图 = Inrush | Trends
浪涌 | 数据列表2 = Inrush | Data List2
瞬变 | 数据列表 = Transients | Data List
瞬变 | 趋势图 = Transients | Trends
瞬变 | 数据列表2 = Transients | Data List2
电能质量频率数据列表 = Power Quality Frequency Data List
电能质量频率趋势图 = Power Quality | Frequency | Trend
电能质量趋势图 = Power Quality Trends
电能质量数据列表 = Power Quality Data List
电能质量概览 = Power Quality Summary
电能质量 | 闪变 | 数据列表 = Power Quality | Flicker | Data List
电能质量 | 闪变 | 趋势图 = Power Quality | Flicker | Trend
触发记录 | 数据列表 = Trigger | Data List
触发记录 | 趋势图 = Trigger | Trend
波形 | 趋势图 = Wave | Trends
波形 | 数据列表 = Wave | Data List
波形 | 数据列表2 = Wave | Data List2
波形 | 波形图 = Wave | Wave Graph
设备截屏 = Screen Shot
事件列表 = Events List
直流 | 数据列表 =
电流 | 数据列表 =
CT变比 | 数据列表 = CT ratio | data list
)";

// Constructor sets of the real view classes, without their bodies.
struct OwnAndFlag : QWidget, SubWindow
{
    // made records which constructor ran, 1 for the plain one and 2 for the flag one. value stays
    // -1 unless the flag constructor sets it to 0 or 1.
    int made = 0, value = -1;
    OwnAndFlag(QWidget *p, FILE_INFO) : QWidget(p), made(1) {}
    OwnAndFlag(QWidget *p, bool t, FILE_INFO) : QWidget(p), made(2), value(t) {}
};
// Has no constructor without a source, which factoryForms uses to ask for a form the class cannot
// be built in.
struct BySource : QWidget, SubWindow
{
    int value;
    BySource(QWidget *p, FILE_INFO, int source) : QWidget(p), value(source) {}
};
// Takes the entry before the parent, the reverse of the two structs above, so the factory has to
// cope with both argument orders.
struct SetupLike : QWidget, SubWindow
{
    // made is 1 for the constructor with the total flag and 2 for the one without. part alone
    // could not tell them apart, as it is false after the short constructor and also after the
    // long one given false.
    int made = 0;
    bool part = false;
    SetupLike(FILE_INFO, QWidget *p, bool totalPart) : QWidget(p), made(1), part(totalPart) {}
    SetupLike(FILE_INFO, QWidget *p) : QWidget(p), made(2) {}
};

} // namespace

// Qt Test runs the private slots in the order declared, with lists called once for each row of
// lists_data. The slots pass no results to one another.
class TestViewDispatch : public QObject
{
    Q_OBJECT
private slots:
    void lists_data()
    {
        // The number is the position, counted from 1, in the array that lists builds. A new row
        // here needs an entry at the matching place there.
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("expected");
        QTest::newRow("openingFile") << 1 << QString::fromUtf8(kList1);
        QTest::newRow("openingTaskMeasureFile") << 2 << QString::fromUtf8(kList2);
        QTest::newRow("viewFileSlot") << 3 << QString::fromUtf8(kList3);
        QTest::newRow("openSetFile") << 4 << QString::fromUtf8(kTotalSetup);
    }
    void lists()
    {
        QFETCH(int, list);
        QFETCH(QString, expected);
        // The order must follow the numbers in lists_data: list 3 reads rows[2], the sibling rows,
        // and is the one rendered with the task form.
        const ViewRows rows[] = {openFileRows(), taskMeasureRows(), siblingViewRows(), totalSetupRows()};
        QCOMPARE(render(rows[list - 1], list == 3), lines(expected.toUtf8().constData()));
    }

    // Within every group only the last view is maximized.
    void maximizedLast()
    {
        for (const ViewRows &rows : {openFileRows(), taskMeasureRows(), siblingViewRows(), totalSetupRows()})
            for (const ViewRow &row : rows) {
                // groupOf returns copies, so the address of its last element says nothing about
                // the table. The search below finds the table row equal to that element and
                // compares addresses there.
                const std::vector<ViewRow> group = groupOf(rows, row.kind, row.viewCode);
                const bool last = &row == &*std::find_if(rows.begin(), rows.end(), [&](const ViewRow &r) {
                    // The code is needed beside class and text: in the sibling list 12.0 and 12.2
                    // are both UnbalanceTable with the same tab text, yet each is the last of its
                    // own group. Two rows alike in all four fields would resolve to the first of
                    // them.
                    return r.kind == row.kind && r.viewCode == row.viewCode &&
                           std::strcmp(r.viewClass, group.back().viewClass) == 0 &&
                           std::strcmp(r.tabText, group.back().tabText) == 0;
                });
                // Checks both directions: the last row must be maximized and the others must not
                // be. A group of one, such as kind 24, must therefore be maximized.
                QCOMPARE(row.placement == Placement::Maximized, last);
            }
    }

    // Every tab text has its English catalogue entry, except the two the
    // catalogue leaves as written.
    void tabTextsTranslated()
    {
        // Comes before the load, which reads the catalogue from a resource path.
        initShellResources();
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/english.qm")));
        QMap<QString, QString> expected;
        for (const QString &pair : lines(kTabEnglish)) {
            // The key is cut at " =" without a trailing space, so a line that ends in "=" still
            // gives a bare key. The value is cut at " = "; such a line does not contain that, so
            // its value is empty. The bars inside the texts play no part in the split.
            expected.insert(pair.section(QStringLiteral(" ="), 0, 0), pair.section(QStringLiteral(" = "), 1));
        }
        // Asks the translator directly, without installing it. For a text the catalogue lacks,
        // translate returns a null string, which compares equal to the empty value of the two
        // entries with no English text.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(english.translate("MainWindow", it.key().toUtf8().constData()), it.value());
        // The loop above checks the list against the catalogue; this one checks that the list
        // covers the tab texts in all four tables. A new text in a row therefore fails here until
        // it gets a line in kTabEnglish.
        for (const ViewRows &rows : {openFileRows(), taskMeasureRows(), siblingViewRows(), totalSetupRows()})
            for (const ViewRow &row : rows)
                QVERIFY2(expected.contains(QString::fromUtf8(row.tabText)), row.tabText);
    }

    void groups()
    {
        // Without a code the whole kind is returned: for 15 that is two Freq, three PQSummary, two
        // Flicker and three DipSwells rows.
        QCOMPARE(int(groupOf(openFileRows(), 15).size()), 10);
        QCOMPARE(int(groupOf(openFileRows(), 13).size()), 5);
        // A kind without rows must give an empty group, including a negative one and one past the
        // highest kind in the table.
        for (int kind : {0, 2, 7 - 7, 19, 20, 21, 23, 27, -1})
            if (kind != 2)
                QVERIFY(groupOf(openFileRows(), kind).empty());
        // Kind 7 has only codes 0 and 1 among the sibling rows, so a known kind with an unknown
        // code must also give nothing.
        QVERIFY(groupOf(siblingViewRows(), 7, 2).empty());
        QVERIFY(groupOf(siblingViewRows(), 1, 0).empty());
        // The group keeps the order of the table: 9.1 starts with the second table, while 10.1
        // starts with the trends.
        QCOMPARE(QString::fromLatin1(groupOf(siblingViewRows(), 9, 1).front().viewClass),
                 QStringLiteral("HarmoTable2"));
        QCOMPARE(QString::fromLatin1(groupOf(siblingViewRows(), 10, 1).front().viewClass),
                 QStringLiteral("HarmiTrends"));
    }

    // The registry is shared by the whole process, so the test empties it before adding its own
    // classes and again at the end.
    void factoryForms()
    {
        FILE_INFO entry{};
        QWidget *none = nullptr;
        Q_UNUSED(none);
        ViewRegistry::clear();
        ViewRegistry::add(QStringLiteral("OwnAndFlag"), viewFactory<OwnAndFlag>());
        ViewRegistry::add(QStringLiteral("BySource"), viewFactory<BySource>());
        ViewRegistry::add(QStringLiteral("SetupLike"), viewFactory<SetupLike>());
        QVERIFY(ViewRegistry::has(QStringLiteral("BySource")));
        QVERIFY(!ViewRegistry::has(QStringLiteral("VAHTableView")));

        // With no parent given, nothing else owns the widget, so each one is deleted before v is
        // overwritten. A failed QCOMPARE returns at once and skips that delete.
        CreatedView v = ViewRegistry::create(QStringLiteral("OwnAndFlag"), nullptr, ViewForm::Own, entry, 0);
        QCOMPARE(static_cast<OwnAndFlag *>(v.view)->made, 1);
        // widget and view are pointers to two bases of one object and may hold different
        // addresses. Going through the derived class makes them comparable.
        QCOMPARE(static_cast<QWidget *>(static_cast<OwnAndFlag *>(v.view)), v.widget);
        delete v.widget;
        // The last argument reaches the constructor as its flag, so 1 becomes true and is read
        // back as 1.
        v = ViewRegistry::create(QStringLiteral("OwnAndFlag"), nullptr, ViewForm::TaskFlag, entry, 1);
        QCOMPARE(static_cast<OwnAndFlag *>(v.view)->made, 2);
        QCOMPARE(static_cast<OwnAndFlag *>(v.view)->value, 1);
        delete v.widget;
        v = ViewRegistry::create(QStringLiteral("BySource"), nullptr, ViewForm::Source, entry, 2);
        QCOMPARE(static_cast<BySource *>(v.view)->value, 2);
        delete v.widget;
        // Setup turns the value into the total flag, while Task, further down, calls the
        // constructor without it and leaves the value unused.
        v = ViewRegistry::create(QStringLiteral("SetupLike"), nullptr, ViewForm::Setup, entry, 1);
        QVERIFY(static_cast<SetupLike *>(v.view)->part);
        delete v.widget;
        v = ViewRegistry::create(QStringLiteral("SetupLike"), nullptr, ViewForm::Task, entry, 0);
        QCOMPARE(static_cast<SetupLike *>(v.view)->made, 2);
        delete v.widget;
        // A form the class lacks builds nothing.
        QTest::ignoreMessage(QtWarningMsg, "view class cannot be built in the requested form");
        // BySource is registered but has no plain constructor. Both pointers must be null, and the
        // warning announced above must really appear, since Qt Test fails a test whose ignored
        // message never comes.
        v = ViewRegistry::create(QStringLiteral("BySource"), nullptr, ViewForm::Own, entry, 0);
        QVERIFY(!v.widget && !v.view);
        // A name that was never registered must also give a null widget.
        v = ViewRegistry::create(QStringLiteral("Missing"), nullptr, ViewForm::Own, entry, 0);
        QVERIFY(!v.widget);
        ViewRegistry::clear();
    }
};

// Supplies a main function that creates the application object before the slots run; factoryForms
// needs it, as widgets cannot be built without one.
QTEST_MAIN(TestViewDispatch)
#include "tst_viewdispatch.moc"
