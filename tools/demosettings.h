#pragma once
// Settings and task blocks as the analyser writes them: ".INS", ".MEA",
// ".LIM", ".REC", the total setup ".SET" (804 bytes, 848 with the waveform
// scale block beside a measurement) and the ".TSK" task block.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>

namespace demo {

// Waveform channel factors: volts and amperes per sample count.
constexpr double kVoltageSampleScale = 0.02;
constexpr double kCurrentSampleScale = 0.01;

struct SettingsShape
{
    int wiringCode = 2;
    double nominalVoltage = 220.0;
    double nominalCurrent = 200.0;
    double ptRatio = 1.0;
    double ctRatio = 40.0;
    int intervalCode = 1; // 0 "0.2s", 1 "1s", 2 "3s", 3 "1min", 4 "10min"
    QDateTime clock;
};

QByteArray instrumentSettings(const SettingsShape &s);  // 232 bytes
QByteArray measurementSettings(const SettingsShape &s); // 276 bytes
QByteArray limitsSettings();                            // 204 bytes
QByteArray recordingSettings(const SettingsShape &s);   // 92 bytes
QByteArray waveformScaleBlock();                        // 44 bytes
// The twelve blocks (804 bytes), with the scale block 848 bytes.
QByteArray totalSetup(const SettingsShape &s, bool withScaleBlock);

struct TaskShape
{
    uint32_t measureFlags = 0;
    QString name;
    QString remark;
    QString taskId;
    QDate plannedDate;
    QString setupName;
    int source = 0; // 0 the instrument, 1 the PC
    bool done = true;
    int intervalCode = 2;
    int durationCode = 0;
};

QByteArray taskBlock(const TaskShape &t); // 440 bytes

int intervalCodeFor(int seconds);

} // namespace demo
