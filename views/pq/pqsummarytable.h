#pragma once
// The power-quality overview of one recording: per quantity the share of the
// recording within its limits, as a table and a multi-bar chart, over the
// whole recording or a chosen span, and the report workbook written from it.

#include "views/common/measurementview.h"
#include "views/pq/pqrecords.h"
#include "views/pq/pqreport.h"
#include "views/pq/pqreportstats.h"
#include "views/pq/pqsummarystats.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QVector>
#include <qwt_text.h>

class HarmoXScaleDraw;
class PQPlotMultiBarChart;
class SimpleReportDialog;
class StandardItemModel4PQSummary;
class ItemDelegate4PQSummary;
class QwtPlot;
class QTableView;
namespace Ui {
class PQSummaryTable;
}

class PQSummaryTable : public MeasurementView
{
    Q_OBJECT
public:
    // Source 0: the power-quality file's own parts 0 to 4; 2: parts 8, 12 to
    // 15 of a task file.
    PQSummaryTable(QWidget *parent, const FILE_INFO &file, int source);
    ~PQSummaryTable() override;

    void loadPage() override;
    void showTrends() override { requestSibling(1); }
    bool addToPicReport() override;

    // Whether a record time lies outside the time filter (its ends inside);
    // low and high are bytes 0 to 3 and 4 to 7 of the time stamp.
    bool isOutsideTimeFilter(uint32_t low, uint32_t high) const;
    // The filter the time-filter controls set now.
    pq::TimeFilter timeFilter() const;

    void fillSummaryWiring2() { fillSummary(); }
    void fillSummaryWiring4() { fillSummary(); }
    void fillSummaryWiring8() { fillSummary(); }
    void fillSummaryWiring7() { fillSummary(); }
    void fillSummaryWiring9() { fillSummary(); }

    // The report's harmonic limits from the dialog's voltage level and capacities.
    void applyVoltageLevel();
    void setVoltageHarmonicLimits(const QString &thd, const QString &odd, const QString &even)
    {
        voltageHarmonicLimits = pq::voltageHarmonicLimitTexts(thd, odd, even);
    }
    void computeCurrentHarmonicLimits(double baseCapacity, const double row[pq::kHarmonicOrders]);
    // Statistics of one report row against a lower or an upper limit.
    static void computeReportStats(QVector<float> &values, float limit, bool withConclusion,
                                   pq::ReportStats &stats, bool withPassRate)
    {
        stats = pq::reportStats(values, limit, pq::LimitSide::Lower, withConclusion, withPassRate);
    }
    static void computeReportStatsUpperLimit(QVector<float> &values, float limit, bool withConclusion,
                                             pq::ReportStats &stats, bool withPassRate)
    {
        stats = pq::reportStats(values, limit, pq::LimitSide::Upper, withConclusion, withPassRate);
    }
    // The file the report is written to.
    QString reportFilePath() const;

    const QVector<PQSummaryRecord> &summaryRecords() const { return m_summary; }
    const QVector<FlickerRecord1M> &flicker1MRecords() const { return m_flicker1M; }
    const QVector<FlickerRecordPst> &pstRecords() const { return m_pst; }
    const QVector<FlickerRecordPlt> &pltRecords() const { return m_plt; }
    const QVector<FrequencyRecord> &frequencyRecords() const { return m_frequency; }
    const QVector<FILE_INFO> &eventEntries() const { return m_eventEntries; }
    const QStringList &voltageLimits() const { return voltageHarmonicLimits; }
    const QStringList &currentLimits() const { return currentHarmonicLimits; }
    SimpleReportDialog *reportDialog() const { return m_reportDialog; }
    float reportVoltageRatio() const { return m_reportVoltageRatio; }
    float reportCurrentRatio() const { return m_reportCurrentRatio; }
    const pq::SummaryStats &stats() const { return m_stats; }
    // What the last report was computed from.
    const pq::ReportCounts &lastReportCounts() const { return reportCounts; }
    StandardItemModel4PQSummary *summaryModel() const { return m_model; }
    PQPlotMultiBarChart *chart() const { return m_chart; }
    const QList<QColor> &barColors() const { return chartColors; }
    QwtPlot *plot() const;
    QTableView *table() const;
    Ui::PQSummaryTable *form() const { return ui; }
    int source() const { return m_source; }

public slots:
    void on_pushButton_clicked();
    bool createReport();
    void on_checkBoxTimeFilter_stateChanged(int);
    void on_pushButton_2_clicked() { loadPage(); }

private:
    // OK of the report dialog: true when no file stands at the report's name
    // or the user lets it be replaced; otherwise the dialog stays open.
    bool mayWriteReport();
    void readRecordSets();
    // The event entries of the event files stored on the days from `start` to `end`.
    void gatherEventEntries(const QDateTime &start, const QDateTime &end);
    QVector<pq::EventEntry> readEvents() const;
    void fillSummary();

    Ui::PQSummaryTable *ui;
    HarmoXScaleDraw *chartScaleDraw = nullptr;
    PQPlotMultiBarChart *m_chart = nullptr;
    QVector<QVector<double>> chartSamples;
    QStringList chartLabels;
    QList<QColor> chartColors;
    QList<QwtText> chartTitles;
    QVector<FlickerRecord1M> m_flicker1M;
    QVector<FlickerRecordPst> m_pst;
    QVector<FlickerRecordPlt> m_plt;
    QVector<PQSummaryRecord> m_summary;
    QVector<FrequencyRecord> m_frequency;
    QVector<FILE_INFO> m_eventEntries;
    SimpleReportDialog *m_reportDialog = nullptr;
    StandardItemModel4PQSummary *m_model = nullptr;
    ItemDelegate4PQSummary *m_delegate = nullptr;
    int m_source = 0;
    int summaryPart = 0, flicker1MPart = 0, pstPart = 0, pltPart = 0, frequencyPart = 0;
    float m_reportVoltageRatio = 1.0f, m_reportCurrentRatio = 1.0f;
    QStringList voltageHarmonicLimits, currentHarmonicLimits;
    pq::SummaryStats m_stats;
    pq::ReportCounts reportCounts;
};
