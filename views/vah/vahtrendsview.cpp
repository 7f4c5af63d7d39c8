#include "views/vah/vahtrendsview.h"

#include "framework/picreportelement.h"
#include "framework/plot/canvaspicker.h"
#include "framework/settings.h"
#include "framework/statusmessage.h"
#include "framework/uiprompt.h"
#include "views/common/itemdelegates.h"
#include "views/common/pagedread.h"
#include "views/common/recordtime.h"
#include "views/common/trendchart.h"
#include "views/common/viewconnect.h"
#include "views/vah/vahdisplayoptionsdialog.h"
#include "views/vah/vahquantities.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QTableWidget>
#include <array>
#include <qwt_plot.h>

namespace {
const QString kAbsent = QStringLiteral("------");
// Read-out rows: Max, Min, Avg.
constexpr int kReadOutStats[3] = {StatMax, StatMin, StatAvg};

// The slot of a plot's read-out: "selectedPoint" + quantity + "_slot(int)".
QByteArray readOutSlot(const VahTrendPlot &p)
{
    QByteArray q = QByteArray(p.plot).mid(7);
    if (q == "Hz")
        q = "Freq";
    return "selectedPoint" + q + "_slot(int)";
}
} // namespace

VAHTrendsView::VAHTrendsView(QWidget *parent) : QWidget(parent)
{
    showStatusMessage(parent, tr("正在打开电参量趋势图,请稍后......"), 500);
    setupForm();
    connectViewClosingToMainWindow(this, parent);
}

VAHTrendsView::VAHTrendsView(QWidget *parent, const FILE_INFO &file) : QWidget(parent)
{
    showStatusMessage(parent, tr("正在打开电参量趋势图,请稍后......"), 500);
    initView(parent, file);
}

VAHTrendsView::VAHTrendsView(QWidget *parent, bool fromTask, const FILE_INFO &file) : QWidget(parent)
{
    showStatusMessage(parent, tr("正在打开电参量趋势图,请稍后......"), 500);
    setFromTask(fromTask);
    if (fromTask)
        partNumber = 0; // part 0 of a task holds its voltage, current and frequency records
    initView(parent, file);
}

VAHTrendsView::~VAHTrendsView()
{
    delete optionsDialog;
    emit emit_closeingSubwindow_signals(tabIndex());
}

void VAHTrendsView::setupForm()
{
    if (objectName().isEmpty())
        setObjectName("VAHTrendsView");
    resize(773, 386);
    QVector<TrendPlotRow> rows;
    for (const VahTrendPlot &p : kVahTrendPlots)
        rows.append({p.plot, p.table, p.title, p.title, p.colour});
    m_chart = new TrendChart(this, rows, "VAHTrendsView");
    setWindowTitle(tr("VAH趋势图"));
}

void VAHTrendsView::initView(QWidget *parent, const FILE_INFO &file)
{
    setupForm();
    optionsDialog = new VAHDisplayOptionsDialog(this);
    optionsDialog->setModal(true);
    delegate = new ItemDelegateForTrendTable(this);
    m_chart->setDelegate(delegate);
    this->file = file;
    fullPageBytes = kRecordsPerPage * sizeof(VahRecord);
    setStorePath(parentPath());
    readSettings(storePath(), file, 0);
    initPlots();
    loadPage();

    connectViewToMainWindow(this, parent);
    connect(optionsDialog, &QDialog::rejected, this, &VAHTrendsView::slot_displayOptionChange);
    for (int i = 0; i < kPlots; ++i)
        connect(m_chart->picker(i), SIGNAL(selectedPoint_signals(int)), this,
                QByteArray("1") + readOutSlot(kVahTrendPlots[i]));
    for (int i = 0; i < kPlots; ++i)
        readOut(i, 0); // no picker sent it: the read-outs show record 0, nothing moves
}

void VAHTrendsView::initPlots()
{
    canDrawAllData = true;
    const bool unity = isUnityVoltageRatio();
    for (int i = 0; i < kPlots; ++i) {
        const VahTrendPlot &p = kVahTrendPlots[i];
        if (p.titleKV)
            m_chart->plot(i)->setAxisTitle(QwtPlot::yLeft, QwtText(unity ? p.title : p.titleKV));
    }
    sampleValues.resize(kPlots * 3);
}

void VAHTrendsView::initPlotTools()
{
    m_chart->createTools();
}

void VAHTrendsView::clearSeries()
{
    sampleTimes = QVector<double>();
    for (QVector<double> &v : sampleValues)
        v = QVector<double>();
}

void VAHTrendsView::closeView()
{
    close();
}

void VAHTrendsView::save() {}

void VAHTrendsView::showDisplayOptions()
{
    if (optionsDialog)
        optionsDialog->show();
}

void VAHTrendsView::showTableView()
{
    emit emit_viewFile_signals(file, 0, fromTask);
}

void VAHTrendsView::setMouseArrowMode()
{
    m_chart->setMouseMode(MouseMode::Arrow);
}
void VAHTrendsView::setHandPointMode()
{
    m_chart->setMouseMode(MouseMode::Hand);
}
void VAHTrendsView::setZoomMode()
{
    m_chart->setMouseMode(MouseMode::ZoomIn);
}
void VAHTrendsView::setNarrowMode()
{
    m_chart->setMouseMode(MouseMode::ZoomOut);
}
void VAHTrendsView::setLocalZoomMode()
{
    m_chart->setMouseMode(MouseMode::LocalZoom);
}
void VAHTrendsView::setRegionalNarrowMode()
{
    m_chart->setMouseMode(MouseMode::RegionalNarrow);
}

bool VAHTrendsView::showPage(int p)
{
    if (!takeViewPage(readVahRecords, storePath(), file, p, partNumber, page, records, fileBytes, pageBytes))
        return false; // curves, records and read-outs stay together
    if (p < 0 && readAllLimit > 0 && records.size() > readAllLimit)
        records.resize(readAllLimit);
    clearSeries();
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (VAHTrendsView::*)(), 5>{
                             &VAHTrendsView::buildCurvesWiring2, &VAHTrendsView::buildCurvesWiring4,
                             &VAHTrendsView::buildCurvesWiring8, &VAHTrendsView::buildCurvesWiring7,
                             &VAHTrendsView::buildCurvesWiring9});
    initPlotTools();
    // The picks and read-outs follow the new page.
    const int picked = m_chart->pickedIndex();
    const int index = picked < 0 ? 0 : std::min(picked, records.size() - 1);
    m_chart->refreshPicks(index);
    for (int i = 0; i < kPlots; ++i)
        writeReadOut(i, index);
    return true;
}

void VAHTrendsView::loadPage()
{
    showPage(page);
}

void VAHTrendsView::pageUp()
{
    if (page > 0)
        showPage(page - 1);
}

void VAHTrendsView::pageDown()
{
    if (records.size() >= kRecordsPerPage)
        showPage(page + 1);
}

void VAHTrendsView::drawAllData()
{
    QProgressDialog progress(tr("正在绘制所有数据..."), tr("取消"), 0, 100, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(800);
    drawProgress = &progress;
    drawCancelled = false;
    const int kept = page;
    page = -1;
    // A failed read leaves the page shown before: then no record of the
    // file was drawn, and the message must not say otherwise.
    const bool read = showPage(-1);
    page = kept;
    drawProgress = nullptr;
    if (drawCancelled) {
        loadPage(); // back to the page shown before, nothing said
        return;
    }
    const qint64 inFile = fileBytes / sizeof(VahRecord);
    const qint64 drawn = read ? records.size() : 0;
    const QString text = !read || drawn < inFile
                             ? tr("已将前 %1 条记录绘制到趋势图中(文件共 %2 条)").arg(drawn).arg(inFile)
                             : tr("已经将所有数据绘制到趋势图中");
    UiPrompt::information(this, tr("提示"), text);
}

void VAHTrendsView::slot_displayOptionChange()
{
    loadPage();
}

void VAHTrendsView::buildCurvesWiring2()
{
    buildCurves(0);
}
void VAHTrendsView::buildCurvesWiring4()
{
    buildCurves(1);
}
void VAHTrendsView::buildCurvesWiring8()
{
    buildCurves(2);
}
void VAHTrendsView::buildCurvesWiring7()
{
    buildCurves(3);
}
void VAHTrendsView::buildCurvesWiring9()
{
    buildCurves(4);
}

void VAHTrendsView::buildCurves(int familyIndex)
{
    const WiringFamilyLayout &family = kWiringFamilies[familyIndex];
    const VahRecordReader reader(family);
    const VahOptions o = optionsDialog->options();
    int checked = 0;
    for (int i = 0; i < family.phaseCount; ++i)
        checked += o.checkedBoxes(family.phases[i]);
    // The frequency alone is enough to draw, in every family.
    if ((checked == 0 && !o.freq) || !o.anyStat())
        return;

    auto present = [&](const VahTrendPlot &p) { return p.phase < 0 || familyHasPhase(family, p.phase); };
    const int n = records.size();
    // Drawing all data: progress in 50 steps of times and one per plot; a
    // cancel leaves the curves as they were.
    auto goOn = [&](int step) {
        if (!drawProgress)
            return true;
        drawProgress->setValue(step * 100 / (50 + kPlots));
        drawCancelled = drawProgress->wasCanceled();
        return !drawCancelled;
    };
    sampleTimes.reserve(n);
    const int chunk = std::max(1, (n + 49) / 50);
    for (int first = 0; first < n; first += chunk) {
        if (!goOn(first / chunk))
            return;
        for (int k = first; k < std::min(n, first + chunk); ++k)
            sampleTimes.append(recordTimeX(records[k].time));
    }
    for (int i = 0; i < kPlots; ++i) {
        const VahTrendPlot &p = kVahTrendPlots[i];
        if (!goOn(50 + i))
            return;
        if (!present(p))
            continue;
        for (int s = 0; s < 3; ++s) {
            QVector<double> &v = sampleValues[3 * i + s];
            v.reserve(n);
            for (const VahRecord &r : records)
                v.append(double(reader.value(r, s, p.phase, p.field)));
        }
    }
    for (int i = 0; i < kPlots; ++i) {
        const VahTrendPlot &p = kVahTrendPlots[i];
        const bool shown = present(p) && (p.phase < 0 ? o.freq : o.channel[p.phase][p.box]);
        m_chart->setRowVisible(i, shown);
        if (!present(p))
            continue;
        // Hidden rows get the page too, so every picker picks in this page.
        for (int s = 0; s < 3; ++s)
            m_chart->setCurve(i, s, sampleTimes, sampleValues[3 * i + s], o.stat[s]);
        if (shown)
            m_chart->divideTimeAxis(i, sampleTimes);
    }
}

void VAHTrendsView::writeReadOut(int plot, int point)
{
    if (point < 0 || point >= records.size())
        return;
    const WiringFamilyLayout *family = familyLayoutOf(wiringCode());
    if (!family)
        return;
    const VahTrendPlot &p = kVahTrendPlots[plot];
    QStringList values;
    const bool present = p.phase < 0 || familyHasPhase(*family, p.phase);
    const VahRecordReader reader(*family);
    for (int stat : kReadOutStats)
        values << (present
                       ? QString::number(double(reader.value(records[point], stat, p.phase, p.field)), 'f', 4)
                       : kAbsent);
    m_chart->setReadOut(plot, values);
}

void VAHTrendsView::readOut(int plot, int point)
{
    if (point < 0 || point >= records.size())
        return;
    writeReadOut(plot, point);
    syncPickers(point);
}

void VAHTrendsView::syncPickers(int point)
{
    const int from = m_chart->syncPickers(sender(), point);
    if (from < 0)
        return;
    for (int i = 0; i < kPlots; ++i) {
        if (i != from)
            writeReadOut(i, point);
    }
}

bool VAHTrendsView::addToPicReport()
{
    SubWindow::addToPicReport();
    auto *element = new PicReportElement;
    element->pixmap = m_chart->container()->grab();
    element->texts << tr("VAH 趋势图") << tr("接线方式: ") + wiringModeName(wiringCode());
    saveReportElement(element);
    delete element;
    return false;
}

void VAHTrendsView::selectedPointUaRms_slot(int point)
{
    readOut(0, point);
}
void VAHTrendsView::selectedPointUbRms_slot(int point)
{
    readOut(1, point);
}
void VAHTrendsView::selectedPointUcRms_slot(int point)
{
    readOut(2, point);
}
void VAHTrendsView::selectedPointUnRms_slot(int point)
{
    readOut(3, point);
}
void VAHTrendsView::selectedPointUaPk_slot(int point)
{
    readOut(4, point);
}
void VAHTrendsView::selectedPointUbPk_slot(int point)
{
    readOut(5, point);
}
void VAHTrendsView::selectedPointUcPk_slot(int point)
{
    readOut(6, point);
}
void VAHTrendsView::selectedPointUnPk_slot(int point)
{
    readOut(7, point);
}
void VAHTrendsView::selectedPointUaCF_slot(int point)
{
    readOut(8, point);
}
void VAHTrendsView::selectedPointUbCF_slot(int point)
{
    readOut(9, point);
}
void VAHTrendsView::selectedPointUcCF_slot(int point)
{
    readOut(10, point);
}
void VAHTrendsView::selectedPointUnCF_slot(int point)
{
    readOut(11, point);
}
void VAHTrendsView::selectedPointFreq_slot(int point)
{
    readOut(12, point);
}
void VAHTrendsView::selectedPointIaRms_slot(int point)
{
    readOut(13, point);
}
void VAHTrendsView::selectedPointIbRms_slot(int point)
{
    readOut(14, point);
}
void VAHTrendsView::selectedPointIcRms_slot(int point)
{
    readOut(15, point);
}
void VAHTrendsView::selectedPointInRms_slot(int point)
{
    readOut(16, point);
}
void VAHTrendsView::selectedPointIaPk_slot(int point)
{
    readOut(17, point);
}
void VAHTrendsView::selectedPointIbPk_slot(int point)
{
    readOut(18, point);
}
void VAHTrendsView::selectedPointIcPk_slot(int point)
{
    readOut(19, point);
}
void VAHTrendsView::selectedPointInPk_slot(int point)
{
    readOut(20, point);
}
void VAHTrendsView::selectedPointIaCF_slot(int point)
{
    readOut(21, point);
}
void VAHTrendsView::selectedPointIbCF_slot(int point)
{
    readOut(22, point);
}
void VAHTrendsView::selectedPointIcCF_slot(int point)
{
    readOut(23, point);
}
void VAHTrendsView::selectedPointInCF_slot(int point)
{
    readOut(24, point);
}
