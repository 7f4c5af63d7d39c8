#include "tools/demosettings.h"

#include "tools/demobytes.h"

#include <initializer_list>

namespace demo {

namespace {

// One 4-byte word of a block: an int32 code or count, or a float32 value.
struct Word
{
    bool integer;
    double value;
};
constexpr Word I(double v)
{
    return {true, v};
}
constexpr Word F(double v)
{
    return {false, v};
}

QByteArray words(std::initializer_list<Word> list)
{
    Record r(int(list.size()) * 4);
    int off = 0;
    for (const Word &w : list) {
        if (w.integer)
            r.i32(off, int32_t(w.value));
        else
            r.f32(off, w.value);
        off += 4;
    }
    return r.data();
}

int nominalVoltageIndex(double v)
{
    static constexpr double kItems[] = {57.7, 100, 120, 220, 230, 380};
    for (int i = 0; i < 6; ++i)
        if (qAbs(kItems[i] - v) < 0.05)
            return i;
    return 6;
}

} // namespace

int intervalCodeFor(int seconds)
{
    return seconds <= 0 ? 0 : seconds < 3 ? 1 : seconds < 60 ? 2 : seconds < 600 ? 3 : 4;
}

QByteArray instrumentSettings(const SettingsShape &s)
{
    Record b1(104), b2(104), b3(24);
    b1.gbk(4, QStringLiteral("演示用户"), 52)
        .i32(56, 0)  // language
        .i32(60, 0)  // date format
        .i32(64, 24) // GMT+08:00
        .text(68, s.clock.toString(QStringLiteral("yyyy-MM-dd")).toLatin1(), 11)
        .text(79, s.clock.toString(QStringLiteral("hh:mm:ss")).toLatin1(), 9);
    b2.i32(4, 50)
        .i32(8, 600)
        .text(12, "192.168.1.65", 16)
        .text(28, "255.255.255.0", 16)
        .text(44, "192.168.1.4", 16)
        .i32(60, 2345)
        .text(64, "192.168.1.7", 16)
        .text(80, "192.168.1.7", 16)
        .i32(96, 2345);
    b3.i32(4, 0).text(8, "01", 7).text(15, "0001", 9);
    return b1.data() + b2.data() + b3.data();
}

QByteArray measurementSettings(const SettingsShape &s)
{
    Record b1(148), b2(128);
    b1.i32(4, s.wiringCode)
        .i32(8, nominalVoltageIndex(s.nominalVoltage))
        .f32(12, s.nominalVoltage)
        .f32(16, s.nominalCurrent)
        .i32(20, 0) // 50 Hz
        .gbk(36, QStringLiteral("1号配变低压侧"), 50)
        .gbk(86, QStringLiteral("10kV开发区线"), 50)
        .f32(140, s.ptRatio)
        .f32(144, s.ctRatio);
    b2.gbk(28, QStringLiteral("正常运行"), 50).gbk(78, QStringLiteral("电能质量检测中心"), 50);
    return b1.data() + b2.data();
}

QByteArray limitsSettings()
{
    // The "GB" limit group.
    return words({I(0), I(0), F(7), F(7), F(95), F(7), F(7), F(0.5), F(0.5), F(95), F(0.2), F(0.2)}) +
           words({I(0), F(4), F(95), F(2), F(1), F(95), F(1), F(0.8), F(95), F(0.8), I(0)}) +
           words({I(0), F(5), F(95), F(5), I(0), F(4), F(95), F(4), I(0), F(2), F(95), F(2)}) +
           words({I(0), I(0), F(110), F(2), I(10), I(0), F(90), F(2), I(10), F(10), F(2), I(10)}) +
           words({I(0), I(5), F(120), F(2)});
}

QByteArray recordingSettings(const SettingsShape &s)
{
    // Voltage steps trigger a recording; the other triggers are off (1 = no).
    return words({I(0), I(2), I(20), I(0), I(5), I(1), I(5), I(1), I(3), I(1), I(2), I(1), I(5), I(1)}) +
           words({I(0), I(10), I(1), F(50.5), I(0), F(49.5), I(0), I(s.intervalCode), I(400)});
}

QByteArray waveformScaleBlock()
{
    Record r(44);
    for (int c = 0; c < 8; ++c)
        r.f32(4 * c, c < 4 ? kVoltageSampleScale : kCurrentSampleScale);
    return r.data();
}

QByteArray totalSetup(const SettingsShape &s, bool withScaleBlock)
{
    QByteArray b = instrumentSettings(s) + measurementSettings(s) + limitsSettings() + recordingSettings(s);
    return withScaleBlock ? b + waveformScaleBlock() : b;
}

QByteArray taskBlock(const TaskShape &t)
{
    Record r(440);
    r.u32(0, t.measureFlags)
        .gbk(4, t.name, 50)
        .gbk(54, t.remark, 250)
        .i32(304, t.source)
        .i32(308, t.done ? 1 : 0)
        .gbk(312, t.taskId, 50)
        .text(362, t.plannedDate.toString(QStringLiteral("yyyy-MM-dd")).toLatin1(), 20)
        .gbk(382, t.setupName, 50)
        .i32(432, t.intervalCode)
        .i32(436, t.durationCode);
    return r.data();
}

} // namespace demo
