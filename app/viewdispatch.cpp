/*
 * Holds the dispatch lists as constant tables and hands them out as pointer-and-count ranges. A
 * caller picks a list through one of the accessors and passes it to groupOf with a kind, and for
 * list 3 a view code, to get the rows to open in table order. The tables are plain data: nothing
 * here builds a view or checks that a class name is registered. The form and value in a row must
 * fit a constructor of the class it names, since the factory chooses the constructor from them.
 */
#include "app/viewdispatch.h"

#include "store/filekind.h"

#include <QCoreApplication>
#include <QMap>

namespace {

// The short names keep each table row on one line. In every group of these tables only the last
// row is Maximized and the rows before it are Normal, so a row added at the end of a group should
// take over the M.
constexpr Placement N = Placement::Normal;
constexpr Placement M = Placement::Maximized;
// With viewFactory, Own ignores the row's value, TaskFlag turns it into a bool, and Part and
// Source pass it on as an int, before the file for Part and after it for Source. The 0 beside Own
// is therefore only a filler, while the number beside Part or Source reaches the view.
constexpr ViewForm Own = ViewForm::Own;
constexpr ViewForm Flag = ViewForm::TaskFlag;
constexpr ViewForm Part = ViewForm::Part;
constexpr ViewForm Source = ViewForm::Source;
using K = FileKind;

// Leaves the literal unchanged, so a row holds the source text. The tables are set up before any
// translator is installed, which is why the translation has to be looked up later, when the text
// is shown.
#define TAB(text) QT_TRANSLATE_NOOP("MainWindow", text)

// A row of list 1 or 2.
constexpr ViewRow L(FileKind kind, const char *cls, ViewForm form, int value, const char *tab,
                    Placement place, AfterOpen after = AfterOpen::Nothing)
{
    // The values are matched to ViewRow's fields by position, so reordering that struct means
    // changing L and S too. The view code is -1, the default that groupOf looks for, and the form
    // and value are repeated as the task pair, so both pairs agree in lists 1 and 2.
    return {int(kind), -1, cls, form, value, tab, place, after, form, value};
}

// A row of list 3: the form of list 1 for the file's own views, of list 2 for a task's.
constexpr ViewRow S(FileKind kind, int code, const char *cls, const char *tab, Placement place, ViewForm form,
                    int value, ViewForm taskForm, int taskValue, AfterOpen after = AfterOpen::Nothing)
{
    // Takes the two form and value pairs separately, because one sibling row serves both origins.
    // For example, the DipSwell rows carry Own 0 for a file of their own and Part 1 for a task.
    return {int(kind), code, cls, form, value, tab, place, after, taskForm, taskValue};
}

// Class names must match the registered strings exactly, including case: HarmITable but
// HarmiTrends. One class may serve several kinds, with form and value telling it where its data
// lies: DipSwellsTable is opened with Own for a DipSwell, Inrush or Transient file, with Part 4
// for a Flicker file and Part 5 for a PowerQuality file. The setup rows carry value 0, which makes
// buildSetupForm construct a form that reads its own file.
const ViewRow kOpenFile[] = {
    L(K::Task, "TaskForm", ViewForm::Task, 0, TAB("任务"), M, AfterOpen::DisableInputs),
    L(K::InstrumentSetup, "InstrumentSetupForm", ViewForm::Setup, 0, TAB("仪器设置"), M),
    L(K::MeasurementSetup, "MeasurementSetupForm", ViewForm::Setup, 0, TAB("测量设置"), M),
    L(K::LimitsSetup, "LimitsSetupForm", ViewForm::Setup, 0, TAB("越限设置"), M),
    L(K::RecordingSetup, "RecordingSetupForm", ViewForm::Setup, 0, TAB("记录设置"), M),
    L(K::Vah, "VAHTableView", Own, 0, TAB("电参量 数据列表"), N),
    L(K::Vah, "VAHTrendsView", Own, 0, TAB("电参量 趋势图"), N),
    L(K::Vah, "VAHTableView2", Own, 0, TAB("电参量 数据列表2"), M),
    L(K::DipSwell, "DipSwellsTable", Own, 0, TAB("骤升骤降 | 数据列表"), N),
    L(K::DipSwell, "DipSwellsTrends", Own, 0, TAB("骤升骤降 | 趋势图"), N),
    L(K::DipSwell, "DipSwellsTable2", Own, 0, TAB("骤升骤降 | 数据列表2"), M),
    L(K::Harmonic, "HarmoTable", Own, 0, TAB("谐波 | 数据列表"), N),
    L(K::Harmonic, "HarmoTrends", Own, 0, TAB("谐波 | 趋势图"), N),
    L(K::Harmonic, "HarmoTable2", Own, 0, TAB("谐波 | 柱状图"), M),
    L(K::Interharmonic, "HarmITable", Own, 0, TAB("间谐波 | 数据列表"), N),
    L(K::Interharmonic, "HarmiTrends", Own, 0, TAB("间谐波 | 趋势图"), N),
    L(K::Interharmonic, "HarmITable2", Own, 0, TAB("间谐波 | 柱状图"), M),
    L(K::PowerEnergy, "PowerEnergyTrends", Own, 0, TAB("功率能量 | 趋势图"), N),
    L(K::PowerEnergy, "PowerEnergyTable", Own, 0, TAB("功率能量 | 数据列表"), M),
    L(K::Unbalance, "UnbalanceTable", Own, 0, TAB("不平衡 | 数据列表"), N),
    L(K::Unbalance, "UnbalanceTrends", Own, 0, TAB("不平衡 | 趋势图"), M),
    L(K::Flicker, "FlickerTable", Source, 0, TAB("闪变 | 数据列表"), N),
    L(K::Flicker, "FlickerTrends", Source, 0, TAB("闪变 | 趋势图"), N),
    L(K::Flicker, "DipSwellsTable", Part, 4, TAB("骤升骤降 | 数据列表"), N),
    L(K::Flicker, "DipSwellsTrends", Part, 4, TAB("骤升骤降 | 趋势图"), N),
    L(K::Flicker, "DipSwellsTable2", Part, 4, TAB("骤升骤降 | 数据列表2"), M),
    L(K::Inrush, "DipSwellsTable", Own, 0, TAB("浪涌 | 数据列表"), N),
    L(K::Inrush, "DipSwellsTrends", Own, 0, TAB("浪涌 | 趋势图"), N),
    L(K::Inrush, "DipSwellsTable2", Own, 0, TAB("浪涌 | 数据列表2"), M),
    L(K::PowerQuality, "FreqTable", Part, 4, TAB("电能质量频率数据列表"), N),
    L(K::PowerQuality, "FreqTrends", ViewForm::FreqTrend, 4, TAB("电能质量频率趋势图"), N),
    L(K::PowerQuality, "PQSummaryTrends", Source, 0, TAB("电能质量趋势图"), N),
    L(K::PowerQuality, "PQSummaryTableView", Source, 0, TAB("电能质量数据列表"), N),
    L(K::PowerQuality, "PQSummaryTable", Source, 0, TAB("电能质量概览"), N),
    L(K::PowerQuality, "FlickerTable", Source, 1, TAB("电能质量 | 闪变 | 数据列表"), N),
    L(K::PowerQuality, "FlickerTrends", Source, 1, TAB("电能质量 | 闪变 | 趋势图"), N),
    L(K::PowerQuality, "DipSwellsTable", Part, 5, TAB("骤升骤降 | 数据列表"), N),
    L(K::PowerQuality, "DipSwellsTrends", Part, 5, TAB("骤升骤降 | 趋势图"), N),
    L(K::PowerQuality, "DipSwellsTable2", Part, 5, TAB("骤升骤降 | 数据列表2"), M),
    L(K::Transient, "DipSwellsTable", Own, 0, TAB("瞬变 | 数据列表"), N),
    L(K::Transient, "DipSwellsTrends", Own, 0, TAB("瞬变 | 趋势图"), N),
    L(K::Transient, "DipSwellsTable2", Own, 0, TAB("瞬变 | 数据列表2"), M),
    L(K::Trigger, "TriggerTable", Own, 0, TAB("触发记录 | 数据列表"), N),
    L(K::Trigger, "TriggerTrends", Own, 0, TAB("触发记录 | 趋势图"), M),
    L(K::Wave, "WaveTrends", Own, 0, TAB("波形 | 趋势图"), N),
    L(K::Wave, "WaveTable", Own, 0, TAB("波形 | 数据列表"), N),
    L(K::Wave, "WaveTable2", Own, 0, TAB("波形 | 数据列表2"), N),
    L(K::Wave, "WaveWave", Own, 0, TAB("波形 | 波形图"), M),
    L(K::ScreenShot, "FormScreenPlayBack", Own, 0, TAB("设备截屏"), M),
    L(K::Events, "EventList", Own, 0, TAB("事件列表"), M),
    L(K::MeterError, "DirectCurrentTable", Own, 0, TAB("直流 | 数据列表"), M),
    L(K::CTRatio, "CTBBTable", Own, 0, TAB("CT变比 | 数据列表"), M, AfterOpen::UpdateMenus),
};

// No row here uses Own, since the data belongs to a task: the rows use Flag 1, Source 2 or a Part
// number, such as 1 for DipSwell, 6 for Inrush and 9 for Transient. These pairs are the same as
// the task pairs in kSibling, so a change to one table needs the same change in the other. Unlike
// list 1, the Flicker and PowerQuality groups have no dips rows.
const ViewRow kTaskMeasure[] = {
    L(K::Vah, "VAHTableView", Flag, 1, TAB("电参量 数据列表"), N),
    L(K::Vah, "VAHTrendsView", Flag, 1, TAB("电参量 趋势图"), N),
    L(K::Vah, "VAHTableView2", Flag, 1, TAB("电参量 数据列表2"), M),
    L(K::DipSwell, "DipSwellsTable", Part, 1, TAB("骤升骤降 | 数据列表"), N),
    L(K::DipSwell, "DipSwellsTrends", Part, 1, TAB("骤升骤降 | 趋势图"), N),
    L(K::DipSwell, "DipSwellsTable2", Part, 1, TAB("骤升骤降 | 数据列表2"), M),
    L(K::Harmonic, "HarmoTable", Flag, 1, TAB("谐波 | 数据列表"), N),
    L(K::Harmonic, "HarmoTrends", Flag, 1, TAB("谐波 | 趋势图"), N),
    L(K::Harmonic, "HarmoTable2", Flag, 1, TAB("谐波 | 柱状图"), M),
    L(K::Interharmonic, "HarmITable", Flag, 1, TAB("间谐波 | 数据列表"), N),
    L(K::Interharmonic, "HarmiTrends", Flag, 1, TAB("间谐波 | 趋势图"), N),
    L(K::Interharmonic, "HarmITable2", Flag, 1, TAB("间谐波 | 柱状图"), M),
    L(K::PowerEnergy, "PowerEnergyTable", Flag, 1, TAB("功率能量 | 数据列表"), N),
    L(K::PowerEnergy, "PowerEnergyTrends", Flag, 1, TAB("功率能量 | 趋势图"), M),
    L(K::Unbalance, "UnbalanceTable", Flag, 1, TAB("不平衡 | 数据列表"), N),
    L(K::Unbalance, "UnbalanceTrends", Flag, 1, TAB("不平衡 | 趋势图"), M),
    L(K::Flicker, "FlickerTable", Source, 2, TAB("闪变 | 数据列表"), N),
    L(K::Flicker, "FlickerTrends", Source, 2, TAB("闪变 | 趋势图"), M),
    L(K::Inrush, "DipSwellsTable", Part, 6, TAB("浪涌 | 数据列表"), N),
    L(K::Inrush, "DipSwellsTrends", Part, 6, TAB("浪涌 | 趋势图"), N),
    L(K::Inrush, "DipSwellsTable2", Part, 6, TAB("浪涌 | 数据列表2"), M),
    L(K::PowerQuality, "PQSummaryTable", Source, 2, TAB("电能质量概览"), N),
    L(K::PowerQuality, "PQSummaryTableView", Source, 2, TAB("电能质量数据列表"), N),
    L(K::PowerQuality, "PQSummaryTrends", Source, 2, TAB("电能质量趋势图"), M),
    L(K::Transient, "DipSwellsTable", Part, 9, TAB("瞬变 | 数据列表"), N),
    L(K::Transient, "DipSwellsTrends", Part, 9, TAB("瞬变 | 趋势图"), N),
    L(K::Transient, "DipSwellsTable2", Part, 9, TAB("瞬变 | 数据列表2"), M),
    L(K::Trigger, "TriggerTable", Flag, 1, TAB("触发记录 | 数据列表"), N),
    L(K::Trigger, "TriggerTrends", Flag, 1, TAB("触发记录 | 趋势图"), M),
    L(K::Wave, "WaveTrends", Flag, 1, TAB("波形 | 趋势图"), N),
    L(K::Wave, "WaveTable", Flag, 1, TAB("波形 | 数据列表"), N),
    L(K::Wave, "WaveTable2", Flag, 1, TAB("波形 | 数据列表2"), N),
    L(K::Wave, "WaveWave", Flag, 1, TAB("波形 | 波形图"), M),
    L(K::MeterError, "DirectCurrentTable", Part, 12, TAB("电流 | 数据列表"), M),
};

// Kind and code together name a group. Harmonic with code 1 gives HarmoTable2 and then
// HarmoTrends, built with Own 0 when a file's own view asks and with Flag 1 when a task's view
// asks. A class may stand under two codes, as UnbalanceTable does under 0 and 2. The groups of one
// kind need not be adjacent: PowerQuality has codes 9 and 10 above the Inrush rows and codes 0 to
// 2 below them.
const ViewRow kSibling[] = {
    S(K::Vah, 0, "VAHTableView", TAB("电参量 数据列表"), N, Own, 0, Flag, 1),
    S(K::Vah, 0, "VAHTableView2", TAB("电参量 数据列表2"), M, Own, 0, Flag, 1),
    S(K::Vah, 1, "VAHTrendsView", TAB("电参量 趋势图"), M, Own, 0, Flag, 1),
    S(K::DipSwell, 0, "DipSwellsTable", TAB("骤升骤降 | 数据列表"), N, Own, 0, Part, 1),
    S(K::DipSwell, 0, "DipSwellsTable2", TAB("骤升骤降 | 数据列表2"), M, Own, 0, Part, 1),
    S(K::DipSwell, 1, "DipSwellsTrends", TAB("骤升骤降 | 趋势图"), M, Own, 0, Part, 1),
    S(K::Harmonic, 0, "HarmoTable", TAB("谐波 | 数据列表"), M, Own, 0, Flag, 1),
    S(K::Harmonic, 1, "HarmoTable2", TAB("谐波 | 柱状图"), N, Own, 0, Flag, 1),
    S(K::Harmonic, 1, "HarmoTrends", TAB("谐波 | 趋势图"), M, Own, 0, Flag, 1),
    S(K::Interharmonic, 0, "HarmITable", TAB("间谐波 | 数据列表"), M, Own, 0, Flag, 1),
    S(K::Interharmonic, 1, "HarmiTrends", TAB("间谐波 | 趋势图"), N, Own, 0, Flag, 1),
    S(K::Interharmonic, 1, "HarmITable2", TAB("间谐波 | 柱状图"), M, Own, 0, Flag, 1),
    S(K::PowerEnergy, 0, "PowerEnergyTable", TAB("功率能量 | 数据列表"), M, Own, 0, Flag, 1),
    S(K::PowerEnergy, 1, "PowerEnergyTrends", TAB("功率能量 | 趋势图"), M, Own, 0, Flag, 1),
    S(K::Unbalance, 0, "UnbalanceTable", TAB("不平衡 | 数据列表"), M, Own, 0, Flag, 1),
    S(K::Unbalance, 1, "UnbalanceTrends", TAB("不平衡 | 趋势图"), M, Own, 0, Flag, 1),
    S(K::Unbalance, 2, "UnbalanceTable", TAB("不平衡 | 数据列表"), M, Own, 0, Flag, 1),
    S(K::Flicker, 0, "FlickerTable", TAB("闪变 | 数据列表"), M, Source, 0, Source, 2),
    S(K::Flicker, 1, "FlickerTrends", TAB("闪变 | 趋势图"), M, Source, 0, Source, 2),
    // The dips inside a flicker or power-quality file ask with their own codes.
    S(K::Flicker, 9, "DipSwellsTable", TAB("骤升骤降 | 数据列表"), N, Part, 4, Part, 4),
    S(K::Flicker, 9, "DipSwellsTable2", TAB("骤升骤降 | 数据列表2"), M, Part, 4, Part, 4),
    S(K::Flicker, 10, "DipSwellsTrends", TAB("骤升骤降 | 趋势图"), M, Part, 4, Part, 4),
    S(K::PowerQuality, 9, "DipSwellsTable", TAB("骤升骤降 | 数据列表"), N, Part, 5, Part, 5),
    S(K::PowerQuality, 9, "DipSwellsTable2", TAB("骤升骤降 | 数据列表2"), M, Part, 5, Part, 5),
    S(K::PowerQuality, 10, "DipSwellsTrends", TAB("骤升骤降 | 趋势图"), M, Part, 5, Part, 5),
    S(K::Inrush, 0, "DipSwellsTable", TAB("浪涌 | 数据列表"), N, Own, 0, Part, 6),
    S(K::Inrush, 0, "DipSwellsTable2", TAB("浪涌 | 数据列表2"), M, Own, 0, Part, 6),
    S(K::Inrush, 1, "DipSwellsTrends", TAB("浪涌 | 趋势图"), M, Own, 0, Part, 6),
    S(K::PowerQuality, 0, "PQSummaryTable", TAB("电能质量概览"), M, Source, 0, Source, 2),
    S(K::PowerQuality, 1, "PQSummaryTrends", TAB("电能质量趋势图"), M, Source, 0, Source, 2),
    S(K::PowerQuality, 2, "PQSummaryTableView", TAB("电能质量数据列表"), M, Source, 0, Source, 2),
    S(K::Transient, 0, "DipSwellsTable", TAB("瞬变 | 数据列表"), N, Own, 0, Part, 9),
    S(K::Transient, 0, "DipSwellsTable2", TAB("瞬变 | 数据列表2"), M, Own, 0, Part, 9),
    S(K::Transient, 1, "DipSwellsTrends", TAB("瞬变 | 趋势图"), M, Own, 0, Part, 9),
    S(K::Trigger, 0, "TriggerTable", TAB("触发记录 | 数据列表"), M, Own, 0, Flag, 1),
    S(K::Trigger, 1, "TriggerTrends", TAB("触发记录 | 趋势图"), M, Own, 0, Flag, 1),
    S(K::Wave, 0, "WaveTable", TAB("波形 | 数据列表"), M, Own, 0, Flag, 1),
    S(K::Wave, 1, "WaveTrends", TAB("波形 | 趋势图"), N, Own, 0, Flag, 1),
    S(K::Wave, 1, "WaveWave", TAB("波形 | 波形图"), M, Own, 0, Flag, 1),
    S(K::Wave, 2, "WaveTable2", TAB("波形 | 数据列表2"), M, Own, 0, Flag, 1),
    // A task keeps its DC-charger and CT-ratio tests in part 12.
    S(K::MeterError, 0, "DirectCurrentTable", TAB("直流 | 数据列表"), M, Own, 0, Part, 12),
    S(K::CTRatio, 0, "CTBBTable", TAB("CT变比 | 数据列表"), M, Own, 0, Part, 12, AfterOpen::UpdateMenus),
};

// A total setup: the forms show the blocks the main window loaded (value 1 =
// part of a total setup) and stay editable.
const ViewRow kTotalSetup[] = {
    L(K::Setups, "InstrumentSetupForm", ViewForm::Setup, 1, TAB("总设置 | 仪器设置"), N),
    L(K::Setups, "MeasurementSetupForm", ViewForm::Setup, 1, TAB("总设置 | 测量设置"), N),
    L(K::Setups, "LimitsSetupForm", ViewForm::Setup, 1, TAB("总设置 | 越限设置"), N),
    L(K::Setups, "RecordingSetupForm", ViewForm::Setup, 1, TAB("总设置 | 记录设置"), M),
};

#undef TAB

// Takes the array by reference so that the compiler supplies its length, and a row added to a
// table needs no count changed. The range points into a static table and stays valid for the whole
// run.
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
// All the rows share one kind and the code -1, so groupOf with that kind returns the whole table.
// Their value 1 selects the shared-blocks branch of buildSetupForm.
ViewRows totalSetupRows()
{
    return rowsOf(kTotalSetup);
}

// Returns copies of the rows, whose text pointers refer to string literals and so remain valid. A
// kind or code without rows gives an empty vector. Lists 1 and 2 need the default code -1; with
// list 3 that default matches nothing, as its codes start at 0.
std::vector<ViewRow> groupOf(ViewRows rows, int kind, int viewCode)
{
    std::vector<ViewRow> group;
    // Scans the whole table rather than stopping at the first row that differs, because the groups
    // of list 3 are not all contiguous. Table order is kept, which leaves the maximized row last.
    for (const ViewRow &row : rows)
        if (row.kind == kind && row.viewCode == viewCode)
            group.push_back(row);
    return group;
}
