/*
 * Simulates a three-phase supply with neutral as functions of time, for generating demo
 * measurements. The constructor fixes the list of disturbances; after that the methods only read,
 * so the same seed and time give the same value in whatever order they are called. The load curve
 * drives voltage, current, power factor, voltage harmonics and flicker. voltage() and current()
 * leave disturbances out: voltageFactor() and currentFactor() supply them for an instant, and
 * stats() works them in for an interval.
 */
#include "tools/demonetwork.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace demo {

namespace {

struct DisturbancePattern
{
    double at; // fraction of the day (or of a shorter span)
    DisturbanceKind kind;
    unsigned phases;
    // Its meaning depends on the kind: a multiplier for voltage events, the peak current
    // multiplier for an inrush, the depth in Hz for a frequency excursion.
    double level;
    double duration;
};

// The day's disturbances: a few dips and swells, one interruption, two motor
// starts, two transients and one frequency excursion.
constexpr DisturbancePattern kPattern[] = {
    {0.137, DisturbanceKind::Dip, 0b001, 0.72, 0.12},
    {0.205, DisturbanceKind::Transient, 0b001, 1.6, 0.002},
    {0.264, DisturbanceKind::Swell, 0b010, 1.12, 0.08},
    {0.310, DisturbanceKind::Inrush, 0b111, 4.5, 0.3},
    {0.402, DisturbanceKind::Dip, 0b111, 0.85, 0.2},
    {0.470, DisturbanceKind::FrequencyExcursion, 0b111, 0.26, 300},
    {0.550, DisturbanceKind::Interruption, 0b100, 0.04, 1.2},
    {0.633, DisturbanceKind::Dip, 0b010, 0.65, 0.06},
    {0.690, DisturbanceKind::Transient, 0b010, 1.9, 0.001},
    {0.720, DisturbanceKind::Inrush, 0b111, 3.8, 0.25},
    {0.780, DisturbanceKind::Swell, 0b101, 1.14, 0.04},
};

// Relative deviations per phase that keep the three phases from being identical. The N entries are
// unused zeros, since the methods return for N before reading them.
constexpr double kPhaseVoltageOffset[4] = {0.004, -0.003, 0.001, 0};
constexpr double kPhaseCurrentOffset[4] = {0.03, -0.02, 0.05, 0};
constexpr double kPhasePfOffset[4] = {0.0, -0.01, 0.008, 0};

double bump(double x, double centre, double width)
{
    const double d = (x - centre) / width;
    return std::exp(-d * d);
}

} // namespace

Network::Network(double nominalVoltage, double nominalCurrent, double spanSeconds, uint32_t seed,
                 int startSecondOfDay)
    : m_un(nominalVoltage), m_in(nominalCurrent), m_seed(seed), m_startSecond(startSecondOfDay)
{
    // A recording shorter than a day squeezes the whole pattern into its span: with 3600 s the
    // first dip starts at 0.137 × 3600 = 493.2 s. Longer ones repeat it every 86400 s from the
    // start of the recording.
    const double window = std::min(spanSeconds, 86400.0);
    for (double day = 0; day < spanSeconds; day += window) {
        for (const DisturbancePattern &p : kPattern) {
            double duration = p.duration;
            if (p.kind == DisturbanceKind::FrequencyExcursion)
                duration = std::min(p.duration, window * 0.02);
            const double start = day + p.at * window;
            // An event that would run past the end is left out rather than cut.
            if (start + duration < spanSeconds)
                m_disturbances.append({p.kind, start, duration, p.phases, p.level});
        }
    }
}

double Network::hashUnit(int channel, int64_t k) const
{
    // A SplitMix64-style mix of seed, channel and index. The top 53 bits divided by 2^52 give 0 up
    // to 2, shifted to -1 up to but excluding 1.
    uint64_t z = (uint64_t(m_seed) << 32) ^ (uint64_t(uint32_t(channel)) << 48) ^ uint64_t(k);
    z += 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    return double(z >> 11) / double(1ull << 52) - 1.0;
}

double Network::noise(int channel, double t, double period) const
{
    const double x = t / period;
    const double k = std::floor(x);
    const double f = x - k;
    // The smoothstep weight has zero slope at both ends, so the curve passes through the hash
    // values without kinks. A quarter of the way in, the weight is 0.156. Different channel
    // numbers give independent curves.
    const double s = f * f * (3 - 2 * f);
    return hashUnit(channel, int64_t(k)) * (1 - s) + hashUnit(channel, int64_t(k) + 1) * s;
}

double Network::load(double t) const
{
    const double h = std::fmod((m_startSecond + t) / 3600.0, 24.0);
    // Peaks lie at 10:30, 14:30 and 19:30. At 19:30 the sum is about 0.83 before noise; the clamp
    // keeps the result between 0.25 and 1.
    const double l = 0.32 + 0.33 * bump(h, 10.5, 2.6) + 0.5 * bump(h, 19.5, 2.0) + 0.2 * bump(h, 14.5, 3.0) +
                     0.04 * noise(1, t, 900);
    return std::clamp(l, 0.25, 1.0);
}

double Network::voltage(int phase, double t) const
{
    if (phase == PhaseN)
        return (0.6 + 0.9 * load(t)) * (m_un / 220.0) * (1 + 0.1 * noise(20, t, 60));
    const double h = std::fmod((m_startSecond + t) / 3600.0, 24.0);
    // The voltage sags as load rises, by 3.5 % of nominal per unit of load, on top of a daily
    // swing that peaks at 4:00 and two noises of different speed.
    const double rel = 1 + 0.012 * std::cos(2 * M_PI * (h - 4) / 24) - 0.035 * (load(t) - 0.5) +
                       kPhaseVoltageOffset[phase] + 0.002 * noise(10 + phase, t, 40) +
                       0.0006 * noise(14 + phase, t, 2);
    return m_un * rel;
}

double Network::current(int phase, double t) const
{
    if (phase == PhaseN) {
        // Vector sum of the phase fundamentals, then the triplen currents that add up.
        double re = 0, im = 0;
        for (int p = 0; p < 3; ++p) {
            // Each phase current lags its voltage by phi(). The recursive calls cover phases 0 to
            // 2, so they do not come back to this branch.
            const double ang = qDegreesToRadians(-120.0 * (p == 1) + 120.0 * (p == 2) - phi(p, t));
            re += current(p, t) * std::cos(ang);
            im += current(p, t) * std::sin(ang);
        }
        // Third harmonics of the three phases coincide and add up in the neutral: 9 % of phase A
        // gives 0.27 times its current. Having another frequency, they join the vector sum as
        // squares.
        const double triplen = 3 * current(PhaseA, t) * iHarmonicPercent(PhaseA, 3) / 100;
        return std::sqrt(re * re + im * im + triplen * triplen);
    }
    return m_in * load(t) * (1 + kPhaseCurrentOffset[phase]) * (1 + 0.01 * noise(30 + phase, t, 20));
}

double Network::voltageFactor(int phase, double t) const
{
    double v = 1;
    for (const Disturbance &d : m_disturbances)
        if (d.changesVoltage() && d.affects(phase) && t >= d.start && t < d.start + d.duration)
            v *= d.level;
    return v;
}

double Network::currentFactor(int phase, double t) const
{
    double i = 1;
    for (const Disturbance &d : m_disturbances) {
        if (!d.affects(phase) || t < d.start || t >= d.start + d.duration)
            continue;
        if (d.kind == DisturbanceKind::Inrush)
            i *= 1 + (d.level - 1) * std::exp(-3 * (t - d.start) / d.duration);
        else if (d.changesVoltage())
            i *= d.kind == DisturbanceKind::Interruption ? 0.02 : d.level;
    }
    return i;
}

double Network::powerFactor(int phase, double t) const
{
    if (phase == PhaseN)
        return 1.0;
    // The upper limit keeps acos() in phi() within its domain and the angle above zero.
    return std::clamp(0.86 + 0.08 * load(t) + kPhasePfOffset[phase] + 0.01 * noise(40 + phase, t, 300), 0.5,
                      0.995);
}

double Network::phi(int phase, double t) const
{
    return qRadiansToDegrees(std::acos(powerFactor(phase, t)));
}

double Network::frequency(double t) const
{
    double f =
        50 + 0.025 * std::sin(2 * M_PI * t / 1800) + 0.012 * noise(50, t, 60) + 0.003 * noise(51, t, 1);
    for (const Disturbance &d : m_disturbances)
        if (d.kind == DisturbanceKind::FrequencyExcursion && t >= d.start && t < d.start + d.duration)
            f -= d.level * std::sin(M_PI * (t - d.start) / d.duration);
    return f;
}

double Network::voltageAngleOffset(int phase) const
{
    return phase == PhaseB ? 0.35 : phase == PhaseC ? -0.25 : 0.0;
}

double Network::uHarmonicPercent(int phase, int h, double t) const
{
    if (h == 0)
        return 0.02;
    const double l = load(t);
    // Phase C feeds most of the rectifier load: its THD crosses 5 % at the evening peak.
    const double weight = (phase == PhaseC ? 1.45 : phase == PhaseB ? 1.05 : 1.0) * (0.5 + 0.9 * l * l);
    static constexpr double kLow[] = {0,   100,  0.15, 1.1,  0.1, 2.5,  0.06,
                                      1.3, 0.05, 0.45, 0.04, 0.7, 0.03, 0.5};
    // Beyond the table the content falls with the order: 15 gives 6 / 15 = 0.4, and 16 gives 0.3 /
    // 16 = 0.019. Order 1 is scaled by the weight too, which is why uOrder() handles the
    // fundamental separately.
    const double base = h < 14 ? kLow[h] : (h % 2 ? 6.0 / h : 0.3 / h);
    return base * weight;
}

double Network::iHarmonicPercent(int phase, int h) const
{
    if (h == 0)
        return 0.05;
    static constexpr double kLow[] = {0, 100, 0.8, 9, 0.5, 14, 0.3, 7, 0.25, 3, 0.2, 4, 0.15, 2.5};
    const double base = h < 14 ? kLow[h] : (h % 2 ? 30.0 / h : 1.5 / h);
    return base * (phase == PhaseC ? 1.2 : 1.0);
}

double Network::uOrder(int phase, int h, double t) const
{
    if (phase == PhaseN) {
        const double un = voltage(PhaseN, t);
        // Odd multiples of three dominate the neutral: order 3 gets 0.3 of its voltage and order 9
        // gets 0.1. std::max() avoids a division by zero for order 0.
        return h == 1 ? un : (h % 3 == 0 && h % 2 ? 0.3 * un / (h / 3) : 0.01 * un / std::max(h, 1));
    }
    const double thd = uThd(phase, t) / 100;
    // Divides the distortion out of the total RMS, so the fundamental and orders 2 to 50 combine
    // back to voltage().
    const double u1 = voltage(phase, t) / std::sqrt(1 + thd * thd);
    return h == 1 ? u1 : u1 * uHarmonicPercent(phase, h, t) / 100;
}

double Network::iOrder(int phase, int h, double t) const
{
    if (phase == PhaseN) {
        if (h == 1) {
            const double triplen = 3 * current(PhaseA, t) * iHarmonicPercent(PhaseA, 3) / 100;
            const double n = current(PhaseN, t);
            // Takes out the triplen part that current() added, leaving the vector sum of the
            // fundamentals. The floor at 0 guards the root against rounding.
            return std::sqrt(std::max(n * n - triplen * triplen, 0.0));
        }
        const bool triplen = h % 3 == 0 && h % 2;
        return (triplen ? 3.0 : 0.1) * iOrder(PhaseA, h, t);
    }
    const double thd = iThd(phase, t) / 100;
    const double i1 = current(phase, t) / std::sqrt(1 + thd * thd);
    return h == 1 ? i1 : i1 * iHarmonicPercent(phase, h) / 100;
}

double Network::uThd(int phase, double t) const
{
    double sum = 0;
    for (int h = 2; h <= 50; ++h)
        sum += std::pow(uHarmonicPercent(phase, h, t), 2);
    return std::sqrt(sum);
}

double Network::iThd(int phase, double /*t*/) const
{
    double sum = 0;
    for (int h = 2; h <= 50; ++h)
        sum += std::pow(iHarmonicPercent(phase, h), 2);
    return std::sqrt(sum);
}

double Network::pst(int phase, double t) const
{
    double v = 0.22 + 0.45 * load(t) + 0.12 * noise(60 + phase, t, 1800) + 0.05 * noise(64 + phase, t, 60);
    for (const Disturbance &d : m_disturbances)
        if (d.changesVoltage() && d.affects(phase) && std::abs(t - d.start) < 600)
            v += 0.75 * (1 - std::abs(t - d.start) / 600);
    return std::clamp(v, 0.2, 1.5);
}

Stat3 Network::spread(double avg, double relative, int channel, double t) const
{
    // The bracket stays between 0.6 and 1.8, so for a positive average the maximum lies above it
    // and the minimum below.
    const double up = relative * (1.2 + 0.6 * noise(channel, t, 7));
    const double down = relative * (1.2 + 0.6 * noise(channel + 1, t, 11));
    return {avg * (1 + up), avg, avg * (1 - down)};
}

Stat3 Network::stats(bool isVoltage, int phase, double t0, double t1) const
{
    const double mid = (t0 + t1) / 2;
    const double a = isVoltage ? voltage(phase, mid) : current(phase, mid);
    // spread() uses two noise channels, hence the step of 2 per phase; the shift by 10 keeps
    // currents apart from voltages.
    Stat3 s = spread(a, isVoltage ? 0.0015 : 0.01, 70 + phase * 2 + (isVoltage ? 0 : 10), mid);
    // The lower bound avoids dividing by zero when both times are equal.
    const double span = std::max(t1 - t0, 1e-3);
    for (const Disturbance &d : m_disturbances) {
        if (!d.affects(phase) || d.start >= t1 || d.start + d.duration <= t0)
            continue;
        double factor;
        if (isVoltage && d.changesVoltage())
            factor = d.level;
        else if (!isVoltage && d.kind == DisturbanceKind::Inrush)
            factor = d.level;
        else if (!isVoltage && d.changesVoltage())
            factor = d.kind == DisturbanceKind::Interruption ? 0.02 : d.level;
        else
            continue;
        const double overlap = (std::min(t1, d.start + d.duration) - std::max(t0, d.start)) / span;
        const double v = a * factor;
        s.min = std::min(s.min, v);
        s.max = std::max(s.max, v);
        // Weights the average by the share of the interval disturbed. A 0.12 s dip to 0.72 within
        // 3 s covers 0.04, so the average drops to 0.9888 while the minimum takes the full 0.72.
        s.avg = s.avg * (1 - overlap) + v * overlap;
    }
    return s;
}

Stat3 Network::uStats(int phase, double t0, double t1) const
{
    return stats(true, phase, t0, t1);
}

Stat3 Network::iStats(int phase, double t0, double t1) const
{
    return stats(false, phase, t0, t1);
}

Stat3 Network::fStats(double t0, double t1) const
{
    // Three samples stand for the interval; the 0.002 Hz margin keeps maximum and minimum apart
    // from the average.
    const double f0 = frequency(t0), fm = frequency((t0 + t1) / 2), f1 = frequency(t1);
    return {std::max({f0, fm, f1}) + 0.002, fm, std::min({f0, fm, f1}) - 0.002};
}

} // namespace demo
