#pragma once
// The kinds of stored files and everything that hangs on a kind: extension,
// folder, type index, name counter, category-page button, the texts the file
// dialogs and the views show for it, and the record kind of its data part.
// The stored number (FILE_INFO::kind) is the enum's value; one table holds
// the rest, so a new view family looks its kind up here instead of carrying
// bare numbers and a parallel table of its own.
//
// The table is constexpr and needs no linking.

#include "store/records.h"

#include <QString>
#include <optional>

enum class FileKind : int {
    Task = 1,                // .TSK
    Setups = 2,              // .SET, the total setup
    InstrumentSetup = 3,     // .INS
    MeasurementSetup = 4,    // .MEA
    LimitsSetup = 5,         // .LIM
    RecordingSetup = 6,      // .REC
    Vah = 7,                 // .VAH, voltage, current and frequency
    DipSwell = 8,            // .DSW
    Harmonic = 9,            // .HAR
    Interharmonic = 10,      // .IHM
    PowerEnergy = 11,        // .PEM
    Unbalance = 12,          // .UBL
    Flicker = 13,            // .FLK
    Inrush = 14,             // .IRS
    PowerQuality = 15,       // .QLT
    Transient = 16,          // .TRA
    Trigger = 17,            // .TRG
    Wave = 18,               // .RWV
    EnergyLoss = 19,         // .ELC
    InverterEfficiency = 20, // .INV
    MotorEfficiency = 21,    // .MOT
    ScreenShot = 22,         // .SCR
    MasterList = 23,         // .CFG: the master list files, no stored file kind
    Events = 24,             // .EVN
    MeterError = 25,         // .ERR (holds DC charging records)
    CTRatio = 26,            // .CTB
    CTLoad = 27,             // .CTF
    PTLoad = 28,             // .PTF
    Ero = 29,                // .ERO
};

constexpr int kFileKindCount = 29; // stored numbers 1..29

struct FileKindInfo
{
    FileKind kind;
    const char *extension; // ".VAH"
    const char *folder;    // "MYDB/DATA/00000007/", relative to the store's parent
    int typeIndex;         // order of the file dialogs' type lists and icons; -1: none
    int counterEntry;      // entry of cfgCounterTable / dataCounterTable
    int category;          // button of the category page (file management); -1: none
    // Type name of the file dialogs (translated in each dialog's own context);
    // nullptr: none.
    const char *label;
    const char *englishLabel;
    // The kind's part of a view's window title ("谐波 | ") and the default
    // name of its exports ("谐波"), context "SubWindow"; nullptr: none (an
    // export is then named "data").
    const char *titleText;
    const char *exportName;
    bool textsTranslated; // false: title and export name are shown as written
    // Records of the kind's own data part; none for setups, tasks and the
    // kinds no view reads.
    std::optional<RecordKind> record;

    constexpr int number() const { return int(kind); }
    // True for kinds that name stored files (every kind but the master lists).
    constexpr bool isStored() const { return kind != FileKind::MasterList; }
    constexpr bool isSetup() const { return kind >= FileKind::Setups && kind <= FileKind::RecordingSetup; }
};

inline constexpr FileKindInfo kFileKinds[kFileKindCount] = {
    {FileKind::Task, ".TSK", "MYDB/TASK/", 19, 2, 0, "任务", "Task", nullptr, nullptr, true, std::nullopt},
    {FileKind::Setups, ".SET", "MYDB/SETTING/00000002/", 16, 3, 1, "总设置", "Setups", nullptr, nullptr, true,
     std::nullopt},
    {FileKind::InstrumentSetup, ".INS", "MYDB/SETTING/00000003/", 5, 4, 2, "仪器设置", "Instrument Setup",
     nullptr, nullptr, true, std::nullopt},
    {FileKind::MeasurementSetup, ".MEA", "MYDB/SETTING/00000004/", 9, 5, 3, "测量设置", "Measurement Setup",
     nullptr, nullptr, true, std::nullopt},
    {FileKind::LimitsSetup, ".LIM", "MYDB/SETTING/00000005/", 8, 6, 4, "越限设置", "Limits Setup", nullptr,
     nullptr, true, std::nullopt},
    {FileKind::RecordingSetup, ".REC", "MYDB/SETTING/00000006/", 14, 7, 5, "记录设置", "Recording Setup",
     nullptr, nullptr, true, std::nullopt},
    {FileKind::Vah, ".VAH", "MYDB/DATA/00000007/", 21, 8, 6, "电压电流频率", "Volt Ampere Frequency",
     "VAH | ", "VAH", false, RecordKind::Vah},
    {FileKind::DipSwell, ".DSW", "MYDB/DATA/00000008/", 0, 9, 7, "骤升骤降", "Dips & Swells",
     QT_TRANSLATE_NOOP("SubWindow", "骤升骤降 | "), QT_TRANSLATE_NOOP("SubWindow", "骤升骤降"), true,
     RecordKind::DipSwell},
    {FileKind::Harmonic, ".HAR", "MYDB/DATA/00000009/", 3, 10, 8, "谐波", "Harmonics",
     QT_TRANSLATE_NOOP("SubWindow", "谐波 | "), QT_TRANSLATE_NOOP("SubWindow", "谐波"), true,
     RecordKind::Harmonic},
    {FileKind::Interharmonic, ".IHM", "MYDB/DATA/00000010/", 4, 11, 9, "间谐波", "Interharmonics",
     QT_TRANSLATE_NOOP("SubWindow", "间谐波 | "), QT_TRANSLATE_NOOP("SubWindow", "间谐波"), true,
     RecordKind::Interharmonic},
    {FileKind::PowerEnergy, ".PEM", "MYDB/DATA/00000011/", 11, 12, 10, "功率和电能", "Power & Energy",
     QT_TRANSLATE_NOOP("SubWindow", "功率能量 | "), QT_TRANSLATE_NOOP("SubWindow", "功率能量"), true,
     RecordKind::PowerEnergy},
    {FileKind::Unbalance, ".UBL", "MYDB/DATA/00000012/", 20, 13, 11, "不平衡", "Unbalance",
     QT_TRANSLATE_NOOP("SubWindow", "不平衡 | "), QT_TRANSLATE_NOOP("SubWindow", "不平衡"), true,
     RecordKind::Unbalance},
    {FileKind::Flicker, ".FLK", "MYDB/DATA/00000013/", 2, 14, 13, "闪变", "Flicker",
     QT_TRANSLATE_NOOP("SubWindow", "闪变 | "), QT_TRANSLATE_NOOP("SubWindow", "闪变"), true,
     RecordKind::Flicker1M},
    {FileKind::Inrush, ".IRS", "MYDB/DATA/00000014/", 7, 15, 12, "浪涌电流", "Inrush",
     QT_TRANSLATE_NOOP("SubWindow", "浪涌 | "), QT_TRANSLATE_NOOP("SubWindow", "浪涌"), true,
     RecordKind::DipSwell},
    {FileKind::PowerQuality, ".QLT", "MYDB/DATA/00000015/", 13, 16, 14, "电能质量", "Power Quality",
     QT_TRANSLATE_NOOP("SubWindow", "电能质量 | "), QT_TRANSLATE_NOOP("SubWindow", "电能质量"), true,
     RecordKind::PQSummary},
    {FileKind::Transient, ".TRA", "MYDB/DATA/00000016/", 17, 17, 15, "瞬变", "Transients",
     QT_TRANSLATE_NOOP("SubWindow", "瞬变 | "), QT_TRANSLATE_NOOP("SubWindow", "瞬变"), true,
     RecordKind::DipSwell},
    {FileKind::Trigger, ".TRG", "MYDB/DATA/00000017/", 18, 18, 16, "触发录波", "Trigger",
     QT_TRANSLATE_NOOP("SubWindow", "触发记录 | "), QT_TRANSLATE_NOOP("SubWindow", "触发记录"), true,
     RecordKind::Trigger},
    {FileKind::Wave, ".RWV", "MYDB/DATA/00000018/", 12, 19, 17, "自动录波", "Wave",
     QT_TRANSLATE_NOOP("SubWindow", "波形 | "), QT_TRANSLATE_NOOP("SubWindow", "波形"), true,
     RecordKind::Wave},
    {FileKind::EnergyLoss, ".ELC", "MYDB/DATA/00000019/", 1, 20, 18, "电能损耗计算",
     "Energy Loss Calculation", QT_TRANSLATE_NOOP("SubWindow", "电能损耗计算 | "),
     QT_TRANSLATE_NOOP("SubWindow", "电能损耗计算"), true, std::nullopt},
    {FileKind::InverterEfficiency, ".INV", "MYDB/DATA/00000020/", 6, 21, 19, "逆变器效率",
     "INVERTER EFFICIENCY", QT_TRANSLATE_NOOP("SubWindow", "逆变器效率 | "),
     QT_TRANSLATE_NOOP("SubWindow", "逆变器效率"), true, std::nullopt},
    {FileKind::MotorEfficiency, ".MOT", "MYDB/DATA/00000021/", 10, 22, 20, "电机效率", "Motor Efficiency",
     QT_TRANSLATE_NOOP("SubWindow", "电机效率 | "), QT_TRANSLATE_NOOP("SubWindow", "电机效率"), true,
     std::nullopt},
    {FileKind::ScreenShot, ".SCR", "MYDB/DATA/00000022/", 15, 23, 21, "截屏文件", "Screen Shot", nullptr,
     nullptr, true, std::nullopt},
    {FileKind::MasterList, ".CFG", "MYDB/DATA/00000023/", -1, 0, -1, nullptr, nullptr, nullptr, nullptr, true,
     std::nullopt},
    {FileKind::Events, ".EVN", "MYDB/DATA/00000024/", 22, 25, 22, "事件", "Events", nullptr, nullptr, true,
     std::nullopt},
    {FileKind::MeterError, ".ERR", "MYDB/DATA/00000025/", 23, 32, 23, "电能表误差", "Meter Error", nullptr,
     nullptr, true, RecordKind::DCCharger},
    {FileKind::CTRatio, ".CTB", "MYDB/DATA/00000026/", 24, 33, 24, "CT变比", "CT Ratio", nullptr,
     QT_TRANSLATE_NOOP("SubWindow", "CT变比"), true, RecordKind::CTRatio},
    {FileKind::CTLoad, ".CTF", "MYDB/DATA/00000027/", 25, 34, 25, "CT负荷", "CT Load", nullptr, nullptr, true,
     std::nullopt},
    {FileKind::PTLoad, ".PTF", "MYDB/DATA/00000028/", 26, 35, 26, "PT负荷", "PT Load", nullptr, nullptr, true,
     std::nullopt},
    {FileKind::Ero, ".ERO", "MYDB/DATA/00000029/", 27, 36, 27, nullptr, nullptr, nullptr, nullptr, true,
     std::nullopt},
};

namespace filekind_detail {
constexpr bool rowsInOrder()
{
    for (int i = 0; i < kFileKindCount; ++i)
        if (int(kFileKinds[i].kind) != i + 1)
            return false;
    return true;
}
} // namespace filekind_detail
static_assert(filekind_detail::rowsInOrder(), "row n of the kind table is the kind of stored number n + 1");

// The kind of a stored number (FILE_INFO::kind); none outside 1..29.
constexpr std::optional<FileKind> toFileKind(int number)
{
    if (number < 1 || number > kFileKindCount)
        return std::nullopt;
    return FileKind(number);
}

constexpr const FileKindInfo &fileKindInfo(FileKind kind)
{
    return kFileKinds[int(kind) - 1];
}

// The row of a stored number, or nullptr outside 1..29.
constexpr const FileKindInfo *fileKindInfo(int number)
{
    return toFileKind(number) ? &kFileKinds[number - 1] : nullptr;
}

// The kind whose `field` holds `value` (never a negative one, which stands for none).
constexpr std::optional<FileKind> fileKindWhere(int FileKindInfo::*field, int value)
{
    if (value < 0)
        return std::nullopt;
    for (const FileKindInfo &k : kFileKinds)
        if (k.*field == value)
            return k.kind;
    return std::nullopt;
}

// The kind listed at a type index (0..27); none elsewhere.
constexpr std::optional<FileKind> fileKindOfTypeIndex(int typeIndex)
{
    return fileKindWhere(&FileKindInfo::typeIndex, typeIndex);
}

// The kind behind a button of the category page; none for other numbers.
constexpr std::optional<FileKind> fileKindOfCategory(int category)
{
    return fileKindWhere(&FileKindInfo::category, category);
}
