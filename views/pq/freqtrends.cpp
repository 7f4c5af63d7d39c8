/*
 * Draws frequency and deviation as two curves over time and shows the values of a picked record.
 * pageSampler reduces records to times and two lists of values, and showSamples hands these to the
 * chart. A pick enters through a slot that adds its plot number and ends in writeReadOut, which
 * goes back to the record itself. Index 0 is the frequency and 1 the deviation in trendRows,
 * kFields, the curves and the slots, so their order must change together.
 */
#include "views/pq/freqtrends.h"

#include "views/common/listtablemodel.h"
#include "views/common/recordtime.h"
#include "views/common/trendchart.h"
#include "views/common/wiringfamily.h"
#include "views/pq/pqrecords.h"

#include <QCoreApplication>
#include <QItemDelegate>

namespace {

const QString kAbsent = QStringLiteral("------");
constexpr size_t kFields[2] = {pq::kFrequency, pq::kFrequencyDeviation};

QVector<TrendPlotRow> trendRows()
{
    auto tr = [](const char *t) { return QCoreApplication::translate("FreqTrends", t); };
    TrendPlotRow frequency{"qwtPlotFreq", "tableWidgetFreq", "频率", tr("频率值(Hz)"), Qt::white, QString()};
    // A read-out has three cells and a frequency record fills just the first, so the other two
    // labels are blank and their values are kAbsent.
    frequency.readOutLabels = QStringList{"频率值(Hz)", "", ""};
    TrendPlotRow deviation{"qwtPlotFreqDev", "tableWidgetFreqDev", "频率", tr("频率偏差(Hz)"), Qt::white,
                           QString()};
    deviation.readOutLabels = QStringList{"频率偏差(Hz)", "", ""};
    return {frequency, deviation};
}

} // namespace

FreqTrends::FreqTrends(QWidget *parent, const FILE_INFO &file, int part)
    : RecordTrendView(parent, tr("正在打开频率趋势图,请稍后......"), readFrequencyRecords, kRecordsPerPage,
                      part == kTaskPart, part)
{
    partNumber = part;
    if (objectName().isEmpty())
        setObjectName("FreqTrends");
    resize(804, 527);
    buildChart(trendRows(), "FreqTrends");
    // Every record drawn keeps only its values: a read-out reads its record again.
    drawAllByPages(recordKindInfo(RecordKind::Frequency).readAllCap);
    setWindowTitle(tr("Form"));
    delegate = new QItemDelegate(this);
    m_chart->setDelegate(delegate);
    for (int plot = 0; plot < 2; ++plot)
        m_chart->setReadOut(plot, {QStringLiteral("0.0000"), kAbsent, kAbsent});
    openRecords(file, 1);
    loadPage();
    connectToMainWindow(parent);
}

FreqTrends::~FreqTrends() = default;

void FreqTrends::buildCurves()
{
    // The methods stand in the family order 2, 4, 8, 7, 9, which is not the numeric order of the
    // codes.
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (FreqTrends::*)(), 5>{
                             &FreqTrends::buildCurvesWiring2, &FreqTrends::buildCurvesWiring4,
                             &FreqTrends::buildCurvesWiring8, &FreqTrends::buildCurvesWiring7,
                             &FreqTrends::buildCurvesWiring9});
}

void FreqTrends::buildCurvesWiring2()
{
    sampleCurves();
}

FreqTrends::PageSampler FreqTrends::pageSampler()
{
    // A wiring code without a family layout gets no sampler, matching buildCurves, which also goes
    // by family.
    if (!familyLayoutOf(wiringCode()))
        return nullptr;
    return [](const QVector<FrequencyRecord> &page, TrendSamples &into) {
        // Times and values are appended in the same page order, so point n of either curve belongs
        // to times[n], also after several pages.
        for (const FrequencyRecord &r : page)
            into.addTime(recordTimeX(r.time));
        for (int i = 0; i < 2; ++i) {
            QVector<double> &v = into.curve(i);
            for (const FrequencyRecord &r : page)
                v.append(double(pq::floatAt(r, kFields[i])));
        }
    };
}

void FreqTrends::showSamples()
{
    for (int i = 0; i < 2; ++i) {
        m_chart->setRowVisible(i, true);
        m_chart->setCurve(i, 0, samples.times, samples.curveAt(i), true);
        m_chart->divideTimeAxis(i, samples.times);
    }
}

void FreqTrends::writeReadOut(int plot, int point)
{
    // When no record comes back for the point, the read-out keeps its former text.
    const FrequencyRecord *r = recordAt(point);
    if (!r)
        return;
    m_chart->setReadOut(plot, {valueText(double(pq::floatAt(*r, kFields[plot]))), kAbsent, kAbsent});
}

void FreqTrends::pageDown()
{
    // With 600 records loaded there may be a further page, so the base class steps on; 599 or
    // fewer mean that this is the last one.
    if (pageRecords().size() >= recordsPerPage())
        RecordTrendView::pageDown();
    else
        loadPage();
}

bool FreqTrends::addToPicReport()
{
    return storePicture(m_chart->container(), windowTitle());
}
