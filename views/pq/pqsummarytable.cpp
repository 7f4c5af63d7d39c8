#include "views/pq/pqsummarytable.h"

#include "framework/plot/harmoxscaledraw.h"
#include "framework/plot/plotlook.h"
#include "store/layout.h"
#include "store/storelists.h"
#include "store/textfield.h"
#include "ui_pqsummarytable.h"
#include "views/common/recordtime.h"
#include "views/pq/pqplotmultibarchart.h"
#include "views/pq/pqsummarymodel.h"
#include "views/pq/simplereportdialog.h"

#include <QHeaderView>
#include <cstring>
#include <memory>
#include <qwt_plot.h>

namespace {

PQSummaryTable::ReportWriter &reportWriter()
{
    static PQSummaryTable::ReportWriter writer;
    return writer;
}

// Reads every record of one part, page after page, until a short page.
template <class R, class Reader>
void readAll(const QString &store, const FILE_INFO &entry, int part, Reader read, QVector<R> &records,
             uint64_t &fileBytes, uint64_t &pageBytes)
{
    const int perPage = recordKindInfo(R::kind).perPage;
    for (int page = 0;; ++page) {
        const int n = read(store, entry, records, page, uint32_t(part), fileBytes, pageBytes);
        if (n < perPage)
            break;
    }
}

constexpr const char *kDateTimeFormat = "yyyy-MM-dd hh:mm:ss";

} // namespace

void PQSummaryTable::setReportWriter(ReportWriter writer)
{
    reportWriter() = std::move(writer);
}

PQSummaryTable::PQSummaryTable(QWidget *parent, const FILE_INFO &file, int source)
    : MeasurementView(parent, tr("正在打开电能质量概览,请稍后......")), ui(new Ui::PQSummaryTable)
{
    ui->setupUi(this);
    m_source = source;
    if (source == 0) {
        summaryPart = 0, flicker1MPart = 1, pstPart = 2, pltPart = 3, frequencyPart = 4;
    } else if (source == 2) {
        summaryPart = 8, flicker1MPart = 12, pstPart = 13, pltPart = 14, frequencyPart = 15;
    }
    m_delegate = new ItemDelegate4PQSummary;
    m_model = new StandardItemModel4PQSummary;
    m_model->setColumnCount(5);
    m_model->setHorizontalHeaderLabels({QString(), QString(), "Time OK", "Time Fail", "Total Events"});
    ui->tableView->setModel(m_model);
    ui->tableView->setItemDelegate(m_delegate);
    ui->tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int widths[] = {180, 30, 180, 180, 180};
    for (int c = 0; c < 5; ++c)
        ui->tableView->setColumnWidth(c, widths[c]);
    m_reportDialog = new SimpleReportDialog(this);

    openEntry(file, recordKindInfo(RecordKind::Flicker1M).perPage, recordKindInfo(RecordKind::Flicker1M).size,
              6);
    readRecordSets();
    connectToMainWindow(parent);
    if (m_summary.isEmpty())
        return;

    const QDateTime start = recordDateTime(m_summary.first().time);
    const QDateTime end = recordDateTime(m_summary.last().time);
    ui->dateTimeEditStart->setDateTime(start);
    ui->dateTimeEditEnd->setDateTime(end);
    m_reportDialog->setMeasureTime(start.toString(kDateTimeFormat) + tr(" 至 ") +
                                   end.toString(kDateTimeFormat));
    gatherEventEntries();
    loadPage();
    connect(m_reportDialog, &QDialog::accepted, this, &PQSummaryTable::createReport);
}

PQSummaryTable::~PQSummaryTable()
{
    delete ui;
    delete m_model;
    delete m_delegate;
}

QwtPlot *PQSummaryTable::plot() const
{
    return ui->qwtPlot;
}

QTableView *PQSummaryTable::table() const
{
    return ui->tableView;
}

void PQSummaryTable::readRecordSets()
{
    const QString store = storePath();
    uint64_t size = 0, bytes = 0;
    readAll(store, file, flicker1MPart, readFlickerRecords1M, m_flicker1M, fileBytes, pageBytes);
    readAll(store, file, pstPart, readFlickerRecordsPst, m_pst, size, bytes);
    readAll(store, file, pltPart, readFlickerRecordsPlt, m_plt, size, bytes);
    readAll(store, file, frequencyPart, readFrequencyRecords, m_frequency, size, bytes);
    readAll(store, file, summaryPart, readPQSummaryRecords, m_summary, size, bytes);
}

void PQSummaryTable::gatherEventEntries()
{
    m_eventEntries.clear();
    const QByteArray firstDay = recordDateTime(m_summary.first().time).toString("yyyyMMdd").toLatin1();
    const QByteArray lastDay = recordDateTime(m_summary.last().time).toString("yyyyMMdd").toLatin1();
    if (firstDay.isEmpty() || lastDay.isEmpty())
        return;
    loadStoreSysFilesFor(storePath());
    FILE_INFO buffer[40];
    for (int call = 0;; ++call) {
        const int n =
            readTypeDateRangePage(storePath(), buffer, 24, firstDay.constData(), lastDay.constData(), call);
        if (n <= 0)
            break;
        for (int i = 0; i < n && i < 40; ++i)
            m_eventEntries.append(buffer[i]);
    }
}

QVector<pq::EventEntry> PQSummaryTable::readEvents() const
{
    QVector<pq::EventEntry> events;
    auto block = std::make_unique<pq::EventBlock>();
    for (const FILE_INFO &entry : m_eventEntries) {
        if (eventSubFileIndex(entry) != 1)
            continue;
        FILE_INFO copy = entry;
        std::memset(block.get(), 0, sizeof(pq::EventBlock));
        Block b{pq::kEventBlockBytes, reinterpret_cast<char *>(block.get())};
        BlockList list;
        list.entry = &copy;
        list.blocks = &b;
        list.count = 1;
        uint64_t size = 0, bytes = 0;
        if (readRecordAt(storePath(), &list, 0, 1, size, bytes) == 1)
            pq::appendEvents(*block, events);
    }
    return events;
}

bool PQSummaryTable::isOutsideTimeFilter(const RecordTimeStamp &time) const
{
    if (!ui->checkBoxTimeFilter->isChecked())
        return false;
    const QDateTime t = recordDateTime(time);
    if (!t.isValid())
        return true;
    return t < ui->dateTimeEditStart->dateTime() || t > ui->dateTimeEditEnd->dateTime();
}

bool PQSummaryTable::isOutsideTimeFilter(uint32_t low, uint32_t high) const
{
    RecordTimeStamp t;
    std::memcpy(&t, &low, 4);
    std::memcpy(reinterpret_cast<char *>(&t) + 4, &high, 4);
    return isOutsideTimeFilter(t);
}

void PQSummaryTable::loadPage()
{
    chartSamples.clear();
    ui->qwtPlot->detachItems(QwtPlotItem::Rtti_PlotItem, true);
    m_chart = nullptr;
    ui->qwtPlot->replot();
    if (m_model->rowCount() > 0)
        m_model->removeRows(0, m_model->rowCount());
    if (wiringFamilyCode() < 0)
        return;
    switch (wiringFamilyCode()) {
    case 2:
        fillSummaryWiring2();
        break;
    case 4:
        fillSummaryWiring4();
        break;
    case 8:
        fillSummaryWiring8();
        break;
    case 7:
        fillSummaryWiring7();
        break;
    case 9:
        fillSummaryWiring9();
        break;
    default:
        break;
    }
}

void PQSummaryTable::fillSummary()
{
    if (m_summary.isEmpty())
        return;
    pq::SummaryInput input;
    input.summary = &m_summary;
    input.pst = &m_pst;
    input.frequency = &m_frequency;
    input.events = readEvents();
    m_stats = pq::computeSummaryStats(input, pq::summaryLimits(setupBlocks()),
                                      [this](const RecordTimeStamp &t) { return isOutsideTimeFilter(t); });

    if (!chartScaleDraw)
        chartScaleDraw = new HarmoXScaleDraw;
    initBarPlot(ui->qwtPlot, QwtText("%"), QwtText(tr("最大值.电压")), chartScaleDraw);
    m_chart = new PQPlotMultiBarChart(QString());
    m_chart->setLayoutPolicy(QwtPlotAbstractBarChart::AutoAdjustSamples);
    m_chart->setSpacing(15);
    m_chart->setMargin(15);
    m_chart->attach(ui->qwtPlot);
    chartLabels.clear();
    chartTitles.clear();
    chartColors.clear();

    auto number = [](double v) { return new QStandardItem(QString::number(v, 'f', 3)); };
    for (int c = 0; c < pq::kCategories; ++c) {
        const pq::CategoryResult &r = m_stats.category[c];
        const QString text = tr(pq::kCategoryTable[c].text);
        chartLabels << text;
        chartTitles << QwtText(text, QwtText::AutoText);
        chartColors << QColor(r.failed ? Qt::red : Qt::green);
        if (c < pq::kRateCategories) {
            chartSamples.append({double(r.rate100), double(r.rate95)});
            m_model->appendRow({new QStandardItem(text), new QStandardItem("95"), number(r.rate95),
                                number(100.0 - double(r.rate95)),
                                new QStandardItem(QString::number(r.over95))});
            m_model->appendRow({new QStandardItem(text), new QStandardItem("100"), number(r.rate100),
                                number(100.0 - double(r.rate100)),
                                new QStandardItem(QString::number(r.over100))});
        } else {
            chartSamples.append({0.0, double(r.failPercent)});
            m_model->appendRow({new QStandardItem(text), new QStandardItem(QString()),
                                number(100.0 - r.failPercent), number(r.failPercent),
                                new QStandardItem(QString::number(r.events))});
        }
    }
    chartScaleDraw->setLabels(chartLabels);
    ui->qwtPlot->setAxisMaxMajor(QwtPlot::xBottom, chartLabels.size());
    m_chart->setBarTitles(chartTitles);
    m_chart->setSampleColors(chartColors);
    m_chart->setSamples(chartSamples);
    ui->qwtPlot->replot();
}

void PQSummaryTable::on_checkBoxTimeFilter_stateChanged(int)
{
    const bool on = ui->checkBoxTimeFilter->isChecked();
    ui->dateTimeEditStart->setEnabled(on);
    ui->dateTimeEditEnd->setEnabled(on);
    ui->pushButton_2->setEnabled(on);
}

void PQSummaryTable::on_pushButton_clicked()
{
    if (ui->checkBoxTimeFilter->isChecked())
        m_reportDialog->setMeasureTime(ui->dateTimeEditStart->dateTime().toString(kDateTimeFormat) +
                                       tr(" 至 ") +
                                       ui->dateTimeEditEnd->dateTime().toString(kDateTimeFormat));
    const MeasurementSetupBlock1 &m1 = setupBlocks().measurement1;
    const MeasurementSetupBlock2 &m2 = setupBlocks().measurement2;
    m_reportDialog->setMeasureLocale(decodeGbkField(m1.monitoringPosition, sizeof m1.monitoringPosition));
    m_reportDialog->setMeasureLine(decodeGbkField(m1.monitoredLine, sizeof m1.monitoredLine));
    // Ratios as they are: a CT ratio of 0.5 stays 0.5.
    m_reportDialog->setPT(QString::number(double(m1.voltageRatio)));
    m_reportDialog->setCT(QString::number(double(m1.currentRatio)));
    m_reportVoltageRatio = m1.voltageRatio;
    m_reportCurrentRatio = m1.currentRatio;
    m_reportDialog->setWorking(decodeGbkField(m2.operatingCondition, sizeof m2.operatingCondition));
    m_reportDialog->setMeasureUint(decodeGbkField(m2.testUnit, sizeof m2.testUnit));
    m_reportDialog->show();
}

bool PQSummaryTable::createReport()
{
    return reportWriter() ? reportWriter()(*this) : false;
}

bool PQSummaryTable::addToPicReport()
{
    return storePicture(ui->qwtPlot, windowTitle());
}
