#include "app/viewdispatch.h"

#include <QCoreApplication>
#include <QMap>

namespace {

constexpr Placement N = Placement::Normal;
constexpr Placement M = Placement::Maximized;
constexpr ViewForm Own = ViewForm::Own;
constexpr ViewForm Flag = ViewForm::TaskFlag;
constexpr ViewForm Part = ViewForm::Part;
constexpr ViewForm Source = ViewForm::Source;

#define TAB(text) QT_TRANSLATE_NOOP("MainWindow", text)

// A row of list 1 or 2.
constexpr ViewRow L(int kind, const char *cls, ViewForm form, int value, const char *tab, Placement place,
                    AfterOpen after = AfterOpen::Nothing)
{
    return {kind, -1, cls, form, value, tab, place, after, form, value};
}

// A row of list 3: the form of list 1 for the file's own views, of list 2 for a task's.
constexpr ViewRow S(int kind, int code, const char *cls, const char *tab, Placement place, ViewForm form,
                    int value, ViewForm taskForm, int taskValue, AfterOpen after = AfterOpen::Nothing)
{
    return {kind, code, cls, form, value, tab, place, after, taskForm, taskValue};
}

const ViewRow kOpenFile[] = {
    L(1, "TaskForm", ViewForm::Task, 0, TAB("任务"), M, AfterOpen::DisableInputs),
    L(3, "InstrumentSetupForm", ViewForm::Setup, 0, TAB("仪器设置"), M),
    L(4, "MeasurementSetupForm", ViewForm::Setup, 0, TAB("测量设置"), M),
    L(5, "LimitsSetupForm", ViewForm::Setup, 0, TAB("越限设置"), M),
    L(6, "RecordingSetupForm", ViewForm::Setup, 0, TAB("记录设置"), M),
    L(7, "VAHTableView", Own, 0, TAB("电参量 数据列表"), N),
    L(7, "VAHTrendsView", Own, 0, TAB("电参量 趋势图"), N),
    L(7, "VAHTableView2", Own, 0, TAB("电参量 数据列表2"), M),
    L(8, "DipSwellsTable", Own, 0, TAB("骤升骤降 | 数据列表"), N),
    L(8, "DipSwellsTrends", Own, 0, TAB("骤升骤降 | 趋势图"), N),
    L(8, "DipSwellsTable2", Own, 0, TAB("骤升骤降 | 数据列表2"), M),
    L(9, "HarmoTable", Own, 0, TAB("谐波 | 数据列表"), N),
    L(9, "HarmoTrends", Own, 0, TAB("谐波 | 趋势图"), N),
    L(9, "HarmoTable2", Own, 0, TAB("谐波 | 柱状图"), M),
    L(10, "HarmITable", Own, 0, TAB("间谐波 | 数据列表"), N),
    L(10, "HarmiTrends", Own, 0, TAB("间谐波 | 趋势图"), N),
    L(10, "HarmITable2", Own, 0, TAB("间谐波 | 柱状图"), M),
    L(11, "PowerEnergyTrends", Own, 0, TAB("功率能量 | 趋势图"), N),
    L(11, "PowerEnergyTable", Own, 0, TAB("功率能量 | 数据列表"), M),
    L(12, "UnbalanceTable", Own, 0, TAB("不平衡 | 数据列表"), N),
    L(12, "UnbalanceTrends", Own, 0, TAB("不平衡 | 趋势图"), M),
    L(13, "FlickerTable", Source, 0, TAB("闪变 | 数据列表"), N),
    L(13, "FlickerTrends", Source, 0, TAB("闪变 | 趋势图"), N),
    L(13, "DipSwellsTable", Part, 4, TAB("骤升骤降 | 数据列表"), N),
    L(13, "DipSwellsTrends", Part, 4, TAB("骤升骤降 | 趋势图"), N),
    L(13, "DipSwellsTable2", Part, 4, TAB("骤升骤降 | 数据列表2"), M),
    L(14, "DipSwellsTable", Own, 0, TAB("浪涌 | 数据列表"), N),
    L(14, "DipSwellsTrends", Own, 0, TAB("浪涌 | 趋势图"), N),
    L(14, "DipSwellsTable2", Own, 0, TAB("浪涌 | 数据列表2"), M),
    L(15, "FreqTable", Part, 4, TAB("电能质量频率数据列表"), N),
    L(15, "FreqTrends", ViewForm::FreqTrend, 4, TAB("电能质量频率趋势图"), N),
    L(15, "PQSummaryTrends", Source, 0, TAB("电能质量趋势图"), N),
    L(15, "PQSummaryTableView", Source, 0, TAB("电能质量数据列表"), N),
    L(15, "PQSummaryTable", Source, 0, TAB("电能质量概览"), N),
    L(15, "FlickerTable", Source, 1, TAB("电能质量 | 闪变 | 数据列表"), N),
    L(15, "FlickerTrends", Source, 1, TAB("电能质量 | 闪变 | 趋势图"), N),
    L(15, "DipSwellsTable", Part, 5, TAB("骤升骤降 | 数据列表"), N),
    L(15, "DipSwellsTrends", Part, 5, TAB("骤升骤降 | 趋势图"), N),
    L(15, "DipSwellsTable2", Part, 5, TAB("骤升骤降 | 数据列表2"), M),
    L(16, "DipSwellsTable", Own, 0, TAB("瞬变 | 数据列表"), N),
    L(16, "DipSwellsTrends", Own, 0, TAB("瞬变 | 趋势图"), N),
    L(16, "DipSwellsTable2", Own, 0, TAB("瞬变 | 数据列表2"), M),
    L(17, "TriggerTable", Own, 0, TAB("触发记录 | 数据列表"), N),
    L(17, "TriggerTrends", Own, 0, TAB("触发记录 | 趋势图"), M),
    L(18, "WaveTrends", Own, 0, TAB("波形 | 趋势图"), N),
    L(18, "WaveTable", Own, 0, TAB("波形 | 数据列表"), N),
    L(18, "WaveTable2", Own, 0, TAB("波形 | 数据列表2"), N),
    L(18, "WaveWave", Own, 0, TAB("波形 | 波形图"), M),
    L(22, "FormScreenPlayBack", Own, 0, TAB("设备截屏"), M),
    L(24, "EventList", Own, 0, TAB("事件列表"), M),
    L(25, "DirectCurrentTable", Own, 0, TAB("直流 | 数据列表"), M),
    L(26, "CTBBTable", Own, 0, TAB("CT变比 | 数据列表"), M, AfterOpen::UpdateMenus),
};

const ViewRow kTaskMeasure[] = {
    L(7, "VAHTableView", Flag, 1, TAB("电参量 数据列表"), N),
    L(7, "VAHTrendsView", Flag, 1, TAB("电参量 趋势图"), N),
    L(7, "VAHTableView2", Flag, 1, TAB("电参量 数据列表2"), M),
    L(8, "DipSwellsTable", Part, 1, TAB("骤升骤降 | 数据列表"), N),
    L(8, "DipSwellsTrends", Part, 1, TAB("骤升骤降 | 趋势图"), N),
    L(8, "DipSwellsTable2", Part, 1, TAB("骤升骤降 | 数据列表2"), M),
    L(9, "HarmoTable", Flag, 1, TAB("谐波 | 数据列表"), N),
    L(9, "HarmoTrends", Flag, 1, TAB("谐波 | 趋势图"), N),
    L(9, "HarmoTable2", Flag, 1, TAB("谐波 | 柱状图"), M),
    L(10, "HarmITable", Flag, 1, TAB("间谐波 | 数据列表"), N),
    L(10, "HarmiTrends", Flag, 1, TAB("间谐波 | 趋势图"), N),
    L(10, "HarmITable2", Flag, 1, TAB("间谐波 | 柱状图"), M),
    L(11, "PowerEnergyTable", Flag, 1, TAB("功率能量 | 数据列表"), N),
    L(11, "PowerEnergyTrends", Flag, 1, TAB("功率能量 | 趋势图"), M),
    L(12, "UnbalanceTable", Flag, 1, TAB("不平衡 | 数据列表"), N),
    L(12, "UnbalanceTrends", Flag, 1, TAB("不平衡 | 趋势图"), M),
    L(13, "FlickerTable", Source, 2, TAB("闪变 | 数据列表"), N),
    L(13, "FlickerTrends", Source, 2, TAB("闪变 | 趋势图"), M),
    L(14, "DipSwellsTable", Part, 6, TAB("浪涌 | 数据列表"), N),
    L(14, "DipSwellsTrends", Part, 6, TAB("浪涌 | 趋势图"), N),
    L(14, "DipSwellsTable2", Part, 6, TAB("浪涌 | 数据列表2"), M),
    L(15, "PQSummaryTable", Source, 2, TAB("电能质量概览"), N),
    L(15, "PQSummaryTableView", Source, 2, TAB("电能质量数据列表"), N),
    L(15, "PQSummaryTrends", Source, 2, TAB("电能质量趋势图"), M),
    L(16, "DipSwellsTable", Part, 9, TAB("瞬变 | 数据列表"), N),
    L(16, "DipSwellsTrends", Part, 9, TAB("瞬变 | 趋势图"), N),
    L(16, "DipSwellsTable2", Part, 9, TAB("瞬变 | 数据列表2"), M),
    L(17, "TriggerTable", Flag, 1, TAB("触发记录 | 数据列表"), N),
    L(17, "TriggerTrends", Flag, 1, TAB("触发记录 | 趋势图"), M),
    L(18, "WaveTrends", Flag, 1, TAB("波形 | 趋势图"), N),
    L(18, "WaveTable", Flag, 1, TAB("波形 | 数据列表"), N),
    L(18, "WaveTable2", Flag, 1, TAB("波形 | 数据列表2"), N),
    L(18, "WaveWave", Flag, 1, TAB("波形 | 波形图"), M),
    L(25, "DirectCurrentTable", Part, 12, TAB("电流 | 数据列表"), M),
};

const ViewRow kSibling[] = {
    S(7, 0, "VAHTableView", TAB("电参量 数据列表"), N, Own, 0, Flag, 1),
    S(7, 0, "VAHTableView2", TAB("电参量 数据列表2"), M, Own, 0, Flag, 1),
    S(7, 1, "VAHTrendsView", TAB("电参量 趋势图"), M, Own, 0, Flag, 1),
    S(8, 0, "DipSwellsTable", TAB("骤升骤降 | 数据列表"), N, Own, 0, Part, 1),
    S(8, 0, "DipSwellsTable2", TAB("骤升骤降 | 数据列表2"), M, Own, 0, Part, 1),
    S(8, 1, "DipSwellsTrends", TAB("骤升骤降 | 趋势图"), M, Own, 0, Part, 1),
    S(9, 0, "HarmoTable", TAB("谐波 | 数据列表"), M, Own, 0, Flag, 1),
    S(9, 1, "HarmoTable2", TAB("谐波 | 柱状图"), N, Own, 0, Flag, 1),
    S(9, 1, "HarmoTrends", TAB("谐波 | 趋势图"), M, Own, 0, Flag, 1),
    S(10, 0, "HarmITable", TAB("间谐波 | 数据列表"), M, Own, 0, Flag, 1),
    S(10, 1, "HarmiTrends", TAB("间谐波 | 趋势图"), N, Own, 0, Flag, 1),
    S(10, 1, "HarmITable2", TAB("间谐波 | 柱状图"), M, Own, 0, Flag, 1),
    S(11, 0, "PowerEnergyTable", TAB("功率能量 | 数据列表"), M, Own, 0, Flag, 1),
    S(11, 1, "PowerEnergyTrends", TAB("功率能量 | 趋势图"), M, Own, 0, Flag, 1),
    S(12, 0, "UnbalanceTable", TAB("不平衡 | 数据列表"), M, Own, 0, Flag, 1),
    S(12, 1, "UnbalanceTrends", TAB("不平衡 | 趋势图"), M, Own, 0, Flag, 1),
    S(12, 2, "UnbalanceTable", TAB("不平衡 | 数据列表"), M, Own, 0, Flag, 1),
    S(13, 0, "FlickerTable", TAB("闪变 | 数据列表"), M, Source, 0, Source, 2),
    S(13, 1, "FlickerTrends", TAB("闪变 | 趋势图"), M, Source, 0, Source, 2),
    S(14, 0, "DipSwellsTable", TAB("浪涌 | 数据列表"), N, Own, 0, Part, 6),
    S(14, 0, "DipSwellsTable2", TAB("浪涌 | 数据列表2"), M, Own, 0, Part, 6),
    S(14, 1, "DipSwellsTrends", TAB("浪涌 | 趋势图"), M, Own, 0, Part, 6),
    S(15, 0, "PQSummaryTable", TAB("电能质量概览"), M, Source, 0, Source, 2),
    S(15, 1, "PQSummaryTrends", TAB("电能质量趋势图"), M, Source, 0, Source, 2),
    S(15, 2, "PQSummaryTableView", TAB("电能质量数据列表"), M, Source, 0, Source, 2),
    S(16, 0, "DipSwellsTable", TAB("瞬变 | 数据列表"), N, Own, 0, Part, 9),
    S(16, 0, "DipSwellsTable2", TAB("瞬变 | 数据列表2"), M, Own, 0, Part, 9),
    S(16, 1, "DipSwellsTrends", TAB("瞬变 | 趋势图"), M, Own, 0, Part, 9),
    S(17, 0, "TriggerTable", TAB("触发记录 | 数据列表"), M, Own, 0, Flag, 1),
    S(17, 1, "TriggerTrends", TAB("触发记录 | 趋势图"), M, Own, 0, Flag, 1),
    S(18, 0, "WaveTable", TAB("波形 | 数据列表"), M, Own, 0, Flag, 1),
    S(18, 1, "WaveTrends", TAB("波形 | 趋势图"), N, Own, 0, Flag, 1),
    S(18, 1, "WaveWave", TAB("波形 | 波形图"), M, Own, 0, Flag, 1),
    S(18, 2, "WaveTable2", TAB("波形 | 数据列表2"), M, Own, 0, Flag, 1),
    S(25, 0, "DirectCurrentTable", TAB("直流 | 数据列表"), M, Own, 0, Own, 0),
    S(26, 0, "CTBBTable", TAB("CT变比 | 数据列表"), M, Own, 0, Own, 0, AfterOpen::UpdateMenus),
};

// A total setup: the forms show the blocks the main window loaded (value 1 =
// part of a total setup) and stay editable.
const ViewRow kTotalSetup[] = {
    L(2, "InstrumentSetupForm", ViewForm::Setup, 1, TAB("总设置 | 仪器设置"), N),
    L(2, "MeasurementSetupForm", ViewForm::Setup, 1, TAB("总设置 | 测量设置"), N),
    L(2, "LimitsSetupForm", ViewForm::Setup, 1, TAB("总设置 | 越限设置"), N),
    L(2, "RecordingSetupForm", ViewForm::Setup, 1, TAB("总设置 | 记录设置"), M),
};

#undef TAB

template <std::size_t n> ViewRows rowsOf(const ViewRow (&rows)[n])
{
    return {rows, int(n)};
}

} // namespace

ViewRows openFileRows()
{
    return rowsOf(kOpenFile);
}
ViewRows taskMeasureRows()
{
    return rowsOf(kTaskMeasure);
}
ViewRows siblingViewRows()
{
    return rowsOf(kSibling);
}
ViewRows totalSetupRows()
{
    return rowsOf(kTotalSetup);
}

std::vector<ViewRow> groupOf(ViewRows rows, int kind, int viewCode)
{
    std::vector<ViewRow> group;
    for (const ViewRow &row : rows)
        if (row.kind == kind && row.viewCode == viewCode)
            group.push_back(row);
    return group;
}
