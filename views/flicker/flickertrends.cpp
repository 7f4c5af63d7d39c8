#include "views/flicker/flickertrends.h"

#include "framework/uiprompt.h"
#include "views/common/recordtime.h"
#include "views/common/trendchart.h"
#include "views/common/wiringfamily.h"
#include "views/flicker/flickerdisplayoptionsdialog.h"
#include "views/flicker/flickertrenddelegate.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>

namespace {
// Qt::yellow, Qt::green, Qt::red: the curves of phases A, B, C.
constexpr int kPhaseColour[3] = {12, 8, 7};

QVector<TrendPlotRow> flickerTrendRows()
{
    QVector<TrendPlotRow> rows;
    for (const FlickerListInfo &l : kFlickerLists)
        rows.append({QStringLiteral("qwtPlotFlicker") + l.suffix,
                     QStringLiteral("tableWidgetFlicker") + l.suffix, QString::fromUtf8(l.title),
                     QCoreApplication::translate("FlickerTrends", l.title), kPhaseColour[0], QString()});
    return rows;
}
} // namespace

FlickerTrends::FlickerTrends(QWidget *parent) : FlickerView(parent, tr("正在打开闪变趋势图,请稍后......"), -1)
{
    setupForm();
    connectToMainWindow(parent, false);
}

FlickerTrends::FlickerTrends(QWidget *parent, const FILE_INFO &file, int source)
    : FlickerView(parent, tr("正在打开闪变趋势图,请稍后......"), source)
{
    setupForm();
    optionsDialog = new FlickerDisplayOptionsDialog(this);
    attachOptions(optionsDialog, OptionsModality::Modeless);
    tableDelegate = new ItemDelegateForFlickerTrendTable;
    m_chart->setDelegate(tableDelegate);
    openFlicker(file, 1, 8);
    canDrawAllData = true;
    loadPage();
    connectToMainWindow(parent);
}

FlickerTrends::~FlickerTrends()
{
    delete tableDelegate;
}

void FlickerTrends::setupForm()
{
    if (objectName().isEmpty())
        setObjectName("FlickerTrends");
    resize(749, 533);
    m_chart = new TrendChart(this, flickerTrendRows(), "FlickerTrends", {"A", "B", "C"});
    for (int list = 0; list < 3; ++list)
        for (int phase = 1; phase < 3; ++phase)
            m_chart->setCurveColour(list, phase, kPhaseColour[phase]);
    m_chart->onPick([this](int list, int point) { pick(list, point); });
    setWindowTitle(tr("闪变趋势图"));
}

void FlickerTrends::showTableView()
{
    requestSibling(0);
}

void FlickerTrends::setMouseArrowMode()
{
    m_chart->setMouseMode(MouseMode::Arrow);
}
void FlickerTrends::setHandPointMode()
{
    m_chart->setMouseMode(MouseMode::Hand);
}
void FlickerTrends::setZoomMode()
{
    m_chart->setMouseMode(MouseMode::ZoomIn);
}
void FlickerTrends::setNarrowMode()
{
    m_chart->setMouseMode(MouseMode::ZoomOut);
}
void FlickerTrends::setLocalZoomMode()
{
    m_chart->setMouseMode(MouseMode::LocalZoom);
}
void FlickerTrends::setRegionalNarrowMode()
{
    m_chart->setMouseMode(MouseMode::RegionalNarrow);
}

bool FlickerTrends::addToPicReport()
{
    return storePicture(m_chart->container(), windowTitle());
}

void FlickerTrends::drawAllData()
{
    const int kept = page;
    const bool read = showPage(-1);
    page = kept;
    const QString text = read ? MeasurementView::tr("已经将所有数据绘制到趋势图中")
                              : MeasurementView::tr("已将前 %1 条记录绘制到趋势图中(文件共 %2 条)")
                                    .arg(0)
                                    .arg(qint64(fileBytes / uint64_t(kFlickerLists[0].recordSize)));
    UiPrompt::information(this, MeasurementView::tr("提示"), text);
}

void FlickerTrends::slot_displayOptionChange()
{
    loadPage();
}

void FlickerTrends::showLists()
{
    const TrendChart::Batch onePass(m_chart); // the axes aligned once for the page
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (FlickerTrends::*)(), 5>{
                             &FlickerTrends::buildCurvesWiring2, &FlickerTrends::buildCurvesWiring4,
                             &FlickerTrends::buildCurvesWiring8, &FlickerTrends::buildCurvesWiring7,
                             &FlickerTrends::buildCurvesWiring9});
    m_chart->createTools();
    // Each read-out follows its plot's pick into the new page.
    for (int list = 0; list < 3; ++list) {
        const int n = m_lists.size(list);
        if (n == 0)
            continue;
        const int index = picked[list] < 0 ? 0 : std::min(picked[list], n - 1);
        if (picked[list] >= 0) {
            picked[list] = index;
            m_chart->refreshPick(list, index);
        }
        readOut(list, index);
    }
}

// The families differ only in the phases they draw.
void FlickerTrends::buildCurvesWiring2()
{
    buildCurves(0);
}
void FlickerTrends::buildCurvesWiring4()
{
    buildCurves(1);
}
void FlickerTrends::buildCurvesWiring8()
{
    buildCurves(2);
}
void FlickerTrends::buildCurvesWiring7()
{
    buildCurves(3);
}
void FlickerTrends::buildCurvesWiring9()
{
    buildCurves(4);
}

void FlickerTrends::buildCurves(int familyIndex)
{
    const FlickerOptions o = optionsDialog->options();
    const FlickerFamily &family = kFlickerFamilies[familyIndex];
    for (int list = 0; list < 3; ++list) {
        // The plot shows while one of its boxes is ticked; its table stays.
        m_chart->plot(list)->setVisible(o.any(list));
        const int n = m_lists.size(list);
        times[list] = QVector<double>();
        times[list].reserve(n);
        for (int i = 0; i < n; ++i)
            times[list].append(recordTimeX(m_lists.time(list, i)));
        bool drawn[3] = {};
        for (int i = 0; i < family.count; ++i)
            drawn[family.phases[i]] = true;
        for (int phase = 0; phase < 3; ++phase) {
            QVector<double> &v = values[list][phase] = QVector<double>();
            if (!drawn[phase]) {
                m_chart->curve(list, phase)->setVisible(false);
                continue;
            }
            v.reserve(n);
            for (int i = 0; i < n; ++i)
                v.append(double(m_lists.value(list, i, phase)));
            m_chart->setCurve(list, phase, times[list], v, o.box[list][phase]);
        }
    }
    // The lists start and end at different times (the first 2-hour value
    // two hours in): the plots share the time range of all three, so a
    // moment stands at one x in each.
    double from = qInf(), to = -qInf();
    for (const QVector<double> &t : times) {
        if (!t.isEmpty()) {
            from = std::min(from, t.first());
            to = std::max(to, t.last());
        }
    }
    if (from <= to) {
        for (int list = 0; list < 3; ++list)
            m_chart->divideTimeAxis(list, from, to);
    }
}

// The picked record's three phases, whatever the family shows.
void FlickerTrends::readOut(int list, int point)
{
    if (point < 0 || point >= m_lists.size(list))
        return;
    QStringList texts;
    for (int phase = 0; phase < 3; ++phase)
        texts << QString::number(double(m_lists.value(list, point, phase)), 'f', 4);
    m_chart->setReadOut(list, texts);
}

void FlickerTrends::pick(int list, int point)
{
    if (point < 0 || point >= m_lists.size(list))
        return;
    picked[list] = point;
    readOut(list, point);
}

void FlickerTrends::selectedPointFlicker1M_slot(int point)
{
    pick(0, point);
}
void FlickerTrends::selectedPointFlicker10M_slot(int point)
{
    pick(1, point);
}
void FlickerTrends::selectedPointFlicker2H_slot(int point)
{
    pick(2, point);
}
