// The frequency list and frequency trend chart of a power-quality file's
// part 4 and of a task's part 15, inside a real main window: rows, paging,
// the export of every page, the curves and the read-outs of a pick, and
// every view a ".QLT" opens.
#include "framework/plot/canvaspicker.h"
#include "framework/settings.h"
#include "tests/views/pq/pqfixture.h"
#include "views/common/listtablemodel.h"
#include "views/common/trendchart.h"
#include "views/pq/freqtable.h"
#include "views/pq/freqtrends.h"
#include "views/pq/pqsummarytable.h"
#include "views/pq/pqsummarytableview.h"
#include "views/pq/pqsummarytrends.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>

namespace {

// Steps of 1/16 Hz from 49.875 to 50.875, repeating every 17 records; record 2 is exactly 50. Each
// value is exact in float and in four decimals, so the tests can compare without a tolerance.
float hz(int i)
{
    return 49.875f + float(i % 17) * 0.0625f;
}
// Runs from -0.125 to 0.875, so both signs occur; the subtraction is exact too.
float deviation(int i)
{
    return hz(i) - 50.0f;
}

QByteArray frequencies(int count)
{
    QByteArray all;
    for (int i = 0; i < count; ++i)
        all += frequencyRecord(hz(i), deviation(i), 0, fixtureTime(i));
    return all;
}

QString v4(float v)
{
    return QString::number(double(v), 'f', 4);
}

// Writes parts 0 and 4 only, as addParts() skips the empty buffers. The one summary record is
// there whatever the number of frequencies.
FILE_INFO addFile(PqStore &s, int count, int code = 2)
{
    PqSetup setup;
    setup.wiringCode = code;
    return s.addFile({summaryRecords(1), {}, {}, {}, frequencies(count)}, setup);
}

// Column 0 of a read-out table holds the labels, so the values come from column 1, rows 1 to 3. A
// row without a value reads "------".
QStringList readOut(TrendChart *c, int plot)
{
    return {c->table(plot)->item(1, 1)->text(), c->table(plot)->item(2, 1)->text(),
            c->table(plot)->item(3, 1)->text()};
}

} // namespace

class TestFreqViews : public QObject
{
    Q_OBJECT
private slots:
    void qltOpensEveryView();
    void listRows();
    void listPaging();
    void listOfEveryCode();
    void listWithoutPart();
    void listExportOfEveryPage();
    void taskParts();
    void trendCurvesAndReadOuts();
    void trendDrawAllData();
    void trendPageDownOnAShortPageDrawsItAgain();
    void trendOfCode10();
    void trendAsksForTheSummary();
};

void TestFreqViews::qltOpensEveryView()
{
    PqStore s;
    // Opening the file creates the views in the window; view<T>() then looks them up by type.
    s.window()->openingFile(addFile(s, 5));
    QVERIFY(s.view<FreqTable>());
    QVERIFY(s.view<FreqTrends>());
    QVERIFY(s.view<PQSummaryTrends>());
    QVERIFY(s.view<PQSummaryTableView>());
    QVERIFY(s.view<PQSummaryTable>());
    QCOMPARE(s.view<FreqTable>()->tableModel()->rowCount(), 5);
}

void TestFreqViews::listRows()
{
    PqStore s;
    s.window()->openingFile(addFile(s, 3));
    auto *l = s.view<FreqTable>();
    QVERIFY(l->windowTitle().contains("数据列表"));
    auto *m = l->tableModel();
    QCOMPARE(m->columnCount(), 3);
    QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QString("事件发生时间"));
    QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QString("频率(Hz)"));
    QCOMPARE(m->headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString(), QString("频率偏差(Hz)"));
    QCOMPARE(m->data(m->index(2, 0)).toString(), fixtureTime(2).toString("yy-MM-dd hh:mm:ss.zzz"));
    QCOMPARE(m->data(m->index(2, 1)).toString(), v4(hz(2)));
    // Record 0 is 49.875 Hz, hence -0.1250: the sign and the trailing zero are part of the
    // expected text.
    QCOMPARE(m->data(m->index(0, 2)).toString(), QString("-0.1250"));
    QCOMPARE(l->pageNumberLabel()->text(), QString("1"));
    QVERIFY(l->isExcelExportable());
    QVERIFY(!l->isFromTask());
}

void TestFreqViews::listPaging()
{
    PqStore s;
    // A page holds 600 rows, so 601 records are the smallest file with a second page, and that
    // page has a single row.
    s.window()->openingFile(addFile(s, 601));
    auto *l = s.view<FreqTable>();
    l->pageDown();
    QCOMPARE(l->currentPage(), 1);
    QCOMPARE(l->tableModel()->rowCount(), 1);
    QCOMPARE(l->pageNumberLabel()->text(), QString("2"));
    // Row 0 of the second page is record 600, 50.1875 Hz. Record 0 is 49.875 Hz, so a page that
    // restarted at the beginning would show.
    QCOMPARE(l->tableModel()->data(l->tableModel()->index(0, 1)).toString(), v4(hz(600)));
    // Already on the last page: the page number must stay at 1.
    l->pageDown();
    QCOMPARE(l->currentPage(), 1);
    l->pageUp();
    QCOMPARE(l->tableModel()->rowCount(), 600);
}

void TestFreqViews::listOfEveryCode()
{
    PqStore s;
    // Wiring code 10 leaves the list as it is, whereas trendOfCode10() finds the curves empty.
    s.window()->openingFile(addFile(s, 4, 10));
    QCOMPARE(s.view<FreqTable>()->tableModel()->rowCount(), 4);
}

void TestFreqViews::listWithoutPart()
{
    PqStore s;
    // With the frequency buffer empty, part 4 is never written, but the views still open.
    s.window()->openingFile(s.addFile({summaryRecords(1), {}, {}, {}, {}}));
    auto *l = s.view<FreqTable>();
    QCOMPARE(l->tableModel()->columnCount(), 0);
    QCOMPARE(l->pageNumberLabel()->text(), QString());
    // A part that cannot be read has nothing to export; nothing is left behind.
    s.prompts.nextPath = s.tempPath("none.xlsx");
    QVERIFY(l->exportAllToExcel(nullptr).isEmpty());
    QCOMPARE(s.prompts.messages(), QStringList{"提示: 没有可导出的数据"});
    QVERIFY(!QFile::exists(s.tempPath("none.xlsx")));
    // Cleared so that the checks below see only the prompts of the page export.
    s.prompts.asked.clear();
    QVERIFY(l->exportPageToExcel(nullptr, nullptr).isEmpty());
    QCOMPARE(s.prompts.messages(), QStringList{"提示: 没有可导出的数据"});
    // The message comes instead of the file dialog: no path is asked for when there is nothing to
    // export.
    QCOMPARE(s.prompts.count(UiPromptRequest::SaveFile), 0);
}

void TestFreqViews::listExportOfEveryPage()
{
    PqStore one;
    one.window()->openingFile(addFile(one, 2));
    // The answer to the save prompt has to be in place before the export asks for it.
    one.prompts.nextPath = one.tempPath("page.xlsx");
    QVERIFY(!one.view<FreqTable>()->exportPageToExcel(nullptr, nullptr).isEmpty());
    // The frequency as text, the deviation as a number.
    const QStringList first = readXlsx(one.tempPath("page.xlsx"))[1].split('|');
    QCOMPARE(first[1], "s:" + QString::number(double(hz(0)), 'f', 4));
    QVERIFY(first[2].startsWith("n:"));

    PqStore s;
    // 1250 records make pages of 600, 600 and 50. Exporting from the middle page shows that the
    // export neither starts at the current page nor stops at its end.
    s.window()->openingFile(addFile(s, 1250));
    auto *l = s.view<FreqTable>();
    l->pageDown();
    s.prompts.nextPath = s.tempPath("freq.xlsx");
    QVERIFY(!l->exportAllToExcel(nullptr).isEmpty());
    QCOMPARE(l->currentPage(), 1); // the view's page stays
    const QStringList rows = readXlsx(s.tempPath("freq.xlsx"));
    // 1250 records and the header row.
    QCOMPARE(rows.size(), 1251);
    QCOMPARE(rows[0], QString("s:事件发生时间|s:频率(Hz)|s:频率偏差(Hz)"));
    const QStringList last = rows[1250].split('|');
    QCOMPARE(last[0], "s:" + fixtureTime(1249).toString("yy-MM-dd hh:mm:ss.zzz"));
    // mid(2) drops the "s:" or "n:" mark and section() whatever follows an "@", leaving the bare
    // number. Record 1249 is 50.375 Hz with a deviation of 0.375.
    QCOMPARE(last[1].mid(2).section('@', 0, 0).toDouble(), double(hz(1249)));
    QCOMPARE(last[2].mid(2).section('@', 0, 0).toDouble(), double(deviation(1249)));
    QVERIFY(last[1].startsWith("s:") && last[2].startsWith("n:"));
}

void TestFreqViews::taskParts()
{
    PqStore s;
    const FILE_INFO task = s.addTask({summaryRecords(1), {}, {}, {}, frequencies(7)});
    // These views are built directly on the task's part instead of through openingFile(). Note the
    // argument order: FreqTable takes the part before the file, FreqTrends after it.
    auto *l = new FreqTable(s.window(), FreqTable::kTaskPart, task);
    auto *t = new FreqTrends(s.window(), task, FreqTrends::kTaskPart);
    QVERIFY(l->isFromTask() && t->isFromTask());
    QCOMPARE(l->tableModel()->rowCount(), 7);
    QCOMPARE(int(t->chart()->curve(1, 0)->dataSize()), 7);
    // Deleted while the main window still exists, since s is destroyed only at the end of the
    // function.
    delete l;
    delete t;
}

void TestFreqViews::trendCurvesAndReadOuts()
{
    PqStore s;
    s.window()->openingFile(addFile(s, 20));
    auto *t = s.view<FreqTrends>();
    TrendChart *c = t->chart();
    QVERIFY(t->windowTitle().contains("趋势图"));
    QCOMPARE(c->plotCount(), 2);
    QCOMPARE(c->plot(0)->objectName(), QString("qwtPlotFreq"));
    QCOMPARE(c->plot(1)->axisTitle(QwtPlot::yLeft).text(), QString("频率偏差(Hz)"));
    QCOMPARE(c->table(0)->item(0, 0)->text(), QString("频率"));
    QCOMPARE(c->table(0)->item(1, 0)->text(), QString("频率值(Hz)"));
    QCOMPARE(int(c->curve(0, 0)->dataSize()), 20);
    // Sample 3 is 50.0625 Hz, so the curve holds 0.0625.
    QCOMPARE(c->curve(1, 0)->sample(3).y(), double(deviation(3)));
    // The first record is read out before anything is picked; this plot has one value, so the
    // other two rows stay dashes.
    QCOMPARE(readOut(c, 0), (QStringList{v4(hz(0)), "------", "------"}));
    // The pickers are linked: a pick in the upper plot also selects the point in the lower one and
    // updates both tables.
    c->picker(0)->setSelectedPoint(5);
    QVERIFY(c->picker(1)->isSelectedPoint(5));
    QCOMPARE(readOut(c, 0)[0], v4(hz(5)));
    QCOMPARE(readOut(c, 1)[0], v4(deviation(5)));
    c->picker(1)->setSelectedPoint(25); // past the page: nothing changes
    QCOMPARE(readOut(c, 1)[0], v4(deviation(5)));
}

void TestFreqViews::trendDrawAllData()
{
    PqStore s;
    s.window()->openingFile(addFile(s, 1250));
    auto *t = s.view<FreqTrends>();
    t->drawAllData();
    // One curve now holds all 1250 records, more than two full pages, while currentPage() below
    // stays 0.
    QCOMPARE(int(t->chart()->curve(0, 0)->dataSize()), 1250);
    // The axis has to reach the last record, not just the end of the first page.
    QCOMPARE(t->chart()->plot(0)->axisScaleDiv(QwtPlot::xBottom).upperBound(),
             double(fixtureTime(1249).toMSecsSinceEpoch()));
    QCOMPARE(s.prompts.texts().last(), QString("已经将所有数据绘制到趋势图中"));
    QCOMPARE(t->currentPage(), 0);
}

// The time axis returns to the page's span; the page stays.
void TestFreqViews::trendPageDownOnAShortPageDrawsItAgain()
{
    PqStore s;
    s.window()->openingFile(addFile(s, 20));
    auto *t = s.view<FreqTrends>();
    for (int plot = 0; plot < 2; ++plot) {
        // A span no record falls into, so the axis can only be right afterwards if pageDown() sets
        // it again.
        t->chart()->plot(plot)->setAxisScale(QwtPlot::xBottom, 0.0, 1.0);
        // Qwt brings a new scale into axisScaleDiv() on replot; without it the check below would
        // still see the old span.
        t->chart()->plot(plot)->replot();
        QCOMPARE(t->chart()->plot(plot)->axisScaleDiv(QwtPlot::xBottom).upperBound(), 1.0);
    }
    // Twenty records fill a single page, so there is nowhere to go, yet the page is drawn anew.
    t->pageDown();
    QCOMPARE(t->currentPage(), 0);
    for (int plot = 0; plot < 2; ++plot) {
        const QwtScaleDiv &axis = t->chart()->plot(plot)->axisScaleDiv(QwtPlot::xBottom);
        QCOMPARE(axis.lowerBound(), double(fixtureTime(0).toMSecsSinceEpoch()));
        QCOMPARE(axis.upperBound(), double(fixtureTime(19).toMSecsSinceEpoch()));
    }
}

void TestFreqViews::trendOfCode10()
{
    PqStore s;
    s.window()->openingFile(addFile(s, 3, 10));
    auto *t = s.view<FreqTrends>();
    // No points are drawn for wiring code 10, but the tables still read out the first record, so
    // they do not depend on the curve's samples.
    QCOMPARE(int(t->chart()->curve(0, 0)->dataSize()), 0);
    QCOMPARE(readOut(t->chart(), 0)[0], v4(hz(0)));
    QCOMPARE(readOut(t->chart(), 1)[0], v4(deviation(0)));
}

void TestFreqViews::trendAsksForTheSummary()
{
    PqStore s;
    s.window()->openingFile(addFile(s, 3));
    auto *t = s.view<FreqTrends>();
    // Connected before the call, because a spy records only what is emitted after it exists.
    QSignalSpy spy(t, &FreqTrends::emit_viewFile_signals);
    t->showTableView();
    QCOMPARE(spy.size(), 1);
    // Argument 1 is 0, the number under which addFile() stores the summary; the frequencies are
    // part 4.
    QCOMPARE(spy[0][1].toInt(), 0);
    QCOMPARE(spy[0][2].toBool(), false);
}

QTEST_MAIN(TestFreqViews)
#include "tst_freqviews.moc"
