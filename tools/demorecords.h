#pragma once
// Record images of every measurement kind, filled from the network model at
// the byte offsets of the analyser's layouts.

#include "tools/demobytes.h"
#include "tools/demonetwork.h"

#include <QDateTime>
#include <QVector>

namespace demo {

// Record sizes on disk.
enum RecordSize {
    kVahSize = 352,
    kWaveSize = 316,
    kHarmonicSize = 15052,
    kInterharmonicSize = 5116,
    kDipSwellSize = 112,
    kPowerEnergySize = 808,
    kUnbalanceSize = 532,
    kFlicker1MSize = 28,
    kFlickerPstSize = 32,
    kFlickerPltSize = 32,
    kPQSummarySize = 800,
    kFrequencySize = 28,
    kTriggerSize = 244,
    kMeterErrorSize = 4340,
    kDCChargerSize = 196,
    kCTRatioSize = 60,
    kEventBlockSize = 32852,
    kMeasureEventSize = 32920,
    kScreenshotSize = 614400,
};

int wiringFamily(int code);
// Phases stored, in slot order, for a wiring code (code 10 uses the family-2 layout).
QVector<int> storedPhases(int wiringCode);
// Waveform channels in record order: (phase, isCurrent).
QVector<QPair<int, bool>> waveformChannels(int wiringCode);

struct EnergyCounters
{
    double wh[4] = {};
    double whFund[4] = {};
    double varh[4] = {};
    double vah[4] = {};
};

// The 10-minute limit flags, shared by the summary records and the event parts.
struct IntervalFlags
{
    uint32_t summary = 0;
    uint32_t pst = 0;
    uint32_t frequency = 0;
};

// One event of an event block: a disturbance seen on one phase.
struct EventItem
{
    double time;
    int typeBit;
    double level;
    double duration;
};

class RecordMaker
{
public:
    // uScale: stored voltages (and powers) per volt; 1, or ratio / 1000 for kV.
    RecordMaker(const Network &net, int wiringCode, const QDateTime &start, double uScale);

    QDateTime timeAt(double t) const { return m_start.addMSecs(qint64(t * 1000.0 + 0.5)); }
    const Network &network() const { return m_net; }
    const QVector<int> &phases() const { return m_phases; }
    int wiringCode() const { return m_code; }

    Record vah(double t0, double t1) const;
    Record wave(double t0, double t1) const;
    Record harmonic(double t0, double t1) const;
    Record interharmonic(double t0, double t1) const;
    Record dipSwell(const Disturbance &d) const;
    Record powerEnergy(double t0, double t1, EnergyCounters &e) const;
    Record unbalance(double t0, double t1) const;
    Record flicker1M(double t0, double t1) const;
    Record flickerPst(double t0, double t1) const;
    Record flickerPlt(double t0, double t1) const;
    // withDuration: the statistic records of an event file carry the interval length.
    Record pqSummary(double t0, double t1, bool withDuration = false) const;
    Record frequency(double t0, double t1) const;
    Record trigger(const Disturbance &d) const;
    Record ctRatio(double t) const;
    Record dcCharger(double t, double energyKWh) const;
    Record meterError(double t) const;
    // One block of 256 scaled samples per channel (waveform captures).
    Record waveform(double t) const;
    // One block of 1024 unscaled samples per channel (event waveforms).
    Record eventWaveform(double t) const;
    Record eventBlock(const QVector<EventItem> &events, int trendPoints) const;

    // Instantaneous value of a waveform channel, with harmonics and disturbances.
    double sample(int phase, bool isCurrent, double t) const;

    IntervalFlags flags(double t0, double t1) const;
    // The events a disturbance gives, one per affected phase.
    QVector<EventItem> events(const Disturbance &d) const;

private:
    double u(double v) const { return v * m_uScale; }
    void sequence(bool currents, double t, double out[5]) const;
    bool overlapsInterruption(double t0, double t1) const;

    // Harmonic amplitudes of one waveform channel, taken at one whole second.
    static constexpr int kWaveOrders = 13;
    struct SampleCache
    {
        double second = -1e300;
        double angle = 0;
        double amp[kWaveOrders + 1] = {};
    };

    const Network &m_net;
    mutable SampleCache m_cache[8];
    int m_code;
    int m_family;
    QVector<int> m_phases;
    QDateTime m_start;
    double m_uScale;
};

} // namespace demo
