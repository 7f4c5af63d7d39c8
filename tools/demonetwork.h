#pragma once
// A synthetic three-phase 50 Hz network: a daily load swing, voltages near
// nominal, currents that follow the load, harmonics falling with order, small
// unbalance, flicker and a fixed pattern of dips, swells, interruptions,
// inrush currents and transients. Every value is a pure function of the time
// and the seed, so the output does not depend on the order of the calls.

#include <QVector>
#include <cstdint>

namespace demo {

enum Phase { PhaseA = 0, PhaseB = 1, PhaseC = 2, PhaseN = 3 };

// The three statistics of a recording interval.
struct Stat3
{
    double max = 0;
    double avg = 0;
    double min = 0;
    double of(int statistic) const { return statistic == 0 ? max : statistic == 1 ? avg : min; }
};

enum class DisturbanceKind { Dip, Swell, Interruption, Inrush, Transient, FrequencyExcursion };

struct Disturbance
{
    DisturbanceKind kind;
    double start;       // seconds from the start of the recording
    double duration;    // seconds
    unsigned phases;    // bit 0 A, bit 1 B, bit 2 C
    double level;       // voltage or current factor; Hz offset for a frequency excursion
    bool affects(int phase) const { return phase < 3 && (phases >> phase & 1u); }
    bool changesVoltage() const
    {
        return kind == DisturbanceKind::Dip || kind == DisturbanceKind::Swell
            || kind == DisturbanceKind::Interruption;
    }
};

class Network
{
public:
    // startSecondOfDay places t = 0 in the daily profile.
    Network(double nominalVoltage, double nominalCurrent, double spanSeconds, uint32_t seed,
            int startSecondOfDay);

    double nominalVoltage() const { return m_un; }
    double nominalCurrent() const { return m_in; }
    double load(double t) const;
    // Undisturbed RMS values; phase N gives the neutral voltage and current.
    double voltage(int phase, double t) const;
    double current(int phase, double t) const;
    // Factors of the disturbances active at t.
    double voltageFactor(int phase, double t) const;
    double currentFactor(int phase, double t) const;
    double powerFactor(int phase, double t) const;
    double phi(int phase, double t) const; // current lag behind its voltage, degrees
    double frequency(double t) const;
    // Deviation of Ub and Uc from -120 and +120 degrees (0 for A and N).
    double voltageAngleOffset(int phase) const;
    // RMS of harmonic order h (0 DC, 1 fundamental, up to 50).
    double uOrder(int phase, int h, double t) const;
    double iOrder(int phase, int h, double t) const;
    double uThd(int phase, double t) const; // percent
    double iThd(int phase, double t) const;
    // Short-term flicker severity of the interval ending at t.
    double pst(int phase, double t) const;

    Stat3 uStats(int phase, double t0, double t1) const;
    Stat3 iStats(int phase, double t0, double t1) const;
    Stat3 fStats(double t0, double t1) const;
    // Spread a value into max/avg/min by a relative ripple.
    Stat3 spread(double avg, double relative, int channel, double t) const;

    const QVector<Disturbance> &disturbances() const { return m_disturbances; }
    // Smooth noise in [-1, 1] of period `period` seconds, one stream per channel.
    double noise(int channel, double t, double period) const;

private:
    double hashUnit(int channel, int64_t k) const;
    double uHarmonicPercent(int phase, int h, double t) const;
    double iHarmonicPercent(int phase, int h) const;
    Stat3 stats(bool voltage, int phase, double t0, double t1) const;

    double m_un;
    double m_in;
    uint32_t m_seed;
    int m_startSecond;
    QVector<Disturbance> m_disturbances;
};

} // namespace demo
