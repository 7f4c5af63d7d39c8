/*
 * Turns values of the synthetic network into binary analyser records by writing them at literal
 * byte offsets. The interval methods mostly take max, average and min from the network over t0 to
 * t1, and slow quantities such as phase angles and harmonics once at the midpoint. The wiring code
 * decides which phases are stored, and several layouts shift with that number. Waveform records
 * draw on sample(), which keeps a small cache per channel. Energy counters belong to the caller
 * and grow with each powerEnergy() call, so those intervals must be passed once and in time order.
 */
#include "tools/demorecords.h"

#include "tools/demosettings.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include <complex>

namespace demo {

namespace {

constexpr double kSqrt2 = 1.4142135623730951;
// Statistic index b follows Stat3::of(): 0 maximum, 1 average, 2 minimum. Tables indexed by b use
// this order even where the blocks lie differently in the record.
constexpr int kStats = 3; // maximum, average, minimum
// Harmonic values of the statistics relative to the average.
constexpr double kHarmonicSpread[kStats] = {1.12, 1.0, 0.88};

// Angle of a phase voltage relative to Ua in the waveform's sense (a phase
// sample is a sine of 2 pi f t + this angle): Ub lags at -120.
double voltageAngle(const Network &net, int phase)
{
    static constexpr double kNominal[4] = {0, -120, 120, 0};
    return kNominal[phase] + net.voltageAngleOffset(phase);
}

// The angle the analyser records for the phasor of `phase` that lags its
// voltage by `lag` degrees: clockwise from Ua, as the phasor dial draws it
// (Ub at 120, Uc at 240, a lagging current clockwise of its voltage), in [0, 360).
double recordedAngle(const Network &net, int phase, double lag = 0)
{
    // Negating the voltage angle turns the sine's sense into the clockwise one: Ub gives 0 -
    // (-120) = 120 and Uc gives -120, which the next step lifts to 240. fmod keeps the sign of its
    // first argument, hence that step.
    const double deg = std::fmod(lag - voltageAngle(net, phase), 360.0);
    return deg < 0 ? deg + 360 : deg;
}

// Rounds to the nearest count and saturates at the 16-bit limits, so 40000 becomes 32767 and does
// not wrap to a negative sample. The limits are long because std::clamp needs one common type with
// lround's result.
int16_t clampSample(double counts)
{
    return int16_t(std::clamp(std::lround(counts), -32768L, 32767L));
}

} // namespace

// Groups wiring codes that share a record layout. Codes not listed, such as 7, 8 and 9, form a
// family of their own under the same number.
int wiringFamily(int code)
{
    switch (code) {
    case 0:
    case 1:
    case 4:
    case 6:
        return 4;
    case 2:
    case 3:
    case 5:
        return 2;
    default:
        return code;
    }
}

// The list order is the slot order in records that pack their phases, so a phase number and its
// slot can differ: for family 9, N is phase 3 but sits in slot 2. Family 2 and unknown codes take
// the default with four channels.
QVector<int> storedPhases(int wiringCode)
{
    switch (wiringFamily(wiringCode)) {
    case 4:
        return {PhaseA, PhaseB, PhaseC};
    case 9:
        return {PhaseA, PhaseB, PhaseN};
    case 7:
        return {PhaseA, PhaseN};
    case 8:
        return {PhaseA};
    default:
        return {PhaseA, PhaseB, PhaseC, PhaseN};
    }
}

// Pairs of phase and "is current", with the voltages ahead of the currents. Family 4 yields six
// channels: Ua, Ub, Uc, Ia, Ib, Ic. The position in this list fixes a channel's place in the
// waveform records.
QVector<QPair<int, bool>> waveformChannels(int wiringCode)
{
    QVector<QPair<int, bool>> channels;
    for (bool current : {false, true})
        for (int p : storedPhases(wiringCode))
            channels.append({p, current});
    return channels;
}

// storedPhases() maps the raw code to its family itself, so it is given the code and not the
// family.
RecordMaker::RecordMaker(const Network &net, int wiringCode, const QDateTime &start, double uScale)
    : m_net(net), m_code(wiringCode), m_family(wiringFamily(wiringCode)), m_phases(storedPhases(wiringCode)),
      m_start(start), m_uScale(uScale)
{
}

// Both comparisons are strict, so an interruption that merely touches the interval does not count:
// one from 590 s lasting 10 s leaves 600 to 1200 unmarked, while one lasting 11 s marks it.
bool RecordMaker::overlapsInterruption(double t0, double t1) const
{
    for (const Disturbance &d : m_net.disturbances())
        if (d.kind == DisturbanceKind::Interruption && d.start < t1 && d.start + d.duration > t0)
            return true;
    return false;
}

// Symmetrical components at time t. out receives positive, negative and zero sequence magnitudes,
// then negative and zero as percentages of the positive. The inputs come from voltage() and
// current(), the undisturbed values, so a dip does not show up here.
void RecordMaker::sequence(bool currents, double t, double out[5]) const
{
    using C = std::complex<double>;
    // Multiplying by a rotates a phasor by +120 degrees. In a balanced system a * Ub and a * a *
    // Uc both land on Ua, so the positive sum is the phase magnitude and the other two cancel to
    // zero.
    const C a = std::polar(1.0, qDegreesToRadians(120.0));
    C x[3];
    for (int p = 0; p < 3; ++p) {
        // A current phasor is turned back from its own voltage by the lag phi; voltages keep their
        // plain angle.
        const double ang = voltageAngle(m_net, p) - (currents ? m_net.phi(p, t) : 0.0);
        const double mag = currents ? m_net.current(p, t) : u(m_net.voltage(p, t));
        x[p] = std::polar(mag, qDegreesToRadians(ang));
    }
    const double zero = std::abs((x[0] + x[1] + x[2]) / 3.0);
    const double pos = std::abs((x[0] + a * x[1] + a * a * x[2]) / 3.0);
    const double neg = std::abs((x[0] + a * a * x[1] + a * x[2]) / 3.0);
    out[0] = pos;
    out[1] = neg;
    out[2] = zero;
    // Without a positive sequence there is no reference, so both percentages are set to 0 to avoid
    // a division by zero.
    out[3] = pos > 0 ? 100 * neg / pos : 0;
    out[4] = pos > 0 ? 100 * zero / pos : 0;
}

// One block per statistic: the frequency, then 24 bytes per stored phase with RMS voltage and
// current, voltage peak and crest factor, current peak and crest factor.
Record RecordMaker::vah(double t0, double t1) const
{
    const int n = m_phases.size();
    // The block length depends on the wiring: three phases give 4 + 72 = 76 bytes, four give 4 +
    // 96 + 12 = 112. The 12 extra bytes are not written here.
    const int stride = 4 + 24 * n + (n == 4 ? 12 : 0);
    const double tm = (t0 + t1) / 2;
    const Stat3 f = m_net.fStats(t0, t1);
    Record r(kVahSize);
    for (int k = 0; k < n; ++k) {
        const int p = m_phases[k];
        const Stat3 us = m_net.uStats(p, t0, t1);
        const Stat3 is = m_net.iStats(p, t0, t1);
        // Crest factors sit slightly above that of a pure sine, the current's further than the
        // voltage's. The peak written below uses the same factor and spread, so peak divided by
        // RMS agrees with the stored crest factor.
        const double cfU = kSqrt2 * (1.003 + 0.002 * m_net.noise(80 + p, tm, 30));
        const double cfI = kSqrt2 * (1.06 + 0.02 * m_net.noise(84 + p, tm, 30));
        for (int b = 0; b < kStats; ++b) {
            const double spread = b == 0 ? 1.004 : b == 2 ? 0.996 : 1.0;
            const int off = b * stride + 4 + 24 * k;
            r.f32(off, u(us.of(b)))
                .f32(off + 4, is.of(b))
                .f32(off + 8, u(us.of(b)) * cfU * spread)
                .f32(off + 12, cfU * spread)
                .f32(off + 16, is.of(b) * cfI * spread)
                .f32(off + 20, cfI * spread);
        }
    }
    for (int b = 0; b < kStats; ++b)
        r.f32(b * stride, f.of(b));
    // Interval records are stamped with the end of their interval. The stamp's offset is fixed:
    // three blocks of 112 bytes end at 336, so it stays clear of the data at every channel count.
    return r.stamp(344, timeAt(t1));
}

// Each block holds frequency, current and voltage angles, powers with their totals and the power
// factor in 68 bytes, followed by 8 bytes of RMS values per stored phase.
Record RecordMaker::wave(double t0, double t1) const
{
    const int n = m_phases.size();
    const int len = 68 + 8 * n;
    const double tm = (t0 + t1) / 2;
    const Stat3 f = m_net.fStats(t0, t1);
    Record r(kWaveSize);
    for (int b = 0; b < kStats; ++b) {
        const int base = b * len;
        double sumP = 0, sumQ = 0;
        for (int k = 0; k < n; ++k) {
            const int p = m_phases[k];
            const double uu = u(m_net.uStats(p, t0, t1).of(b));
            const double ii = m_net.iStats(p, t0, t1).of(b);
            // RMS pairs are packed by slot k, while the powers below are placed by phase number p.
            // The two indices must not be swapped, since they differ for wirings that skip a
            // phase.
            r.f32(base + 68 + 8 * k, uu).f32(base + 72 + 8 * k, ii);
            // The neutral has RMS values but no power. Letting it through would write at 32 + 4 *
            // 3 = 44, the place of the active power total.
            if (p == PhaseN)
                continue;
            // The lag is taken at the midpoint for all three blocks, so max, average and min
            // powers differ only through voltage and current.
            const double phi = qDegreesToRadians(m_net.phi(p, tm));
            const double pw = uu * ii * std::cos(phi), q = uu * ii * std::sin(phi);
            r.f32(base + 32 + 4 * p, pw).f32(base + 48 + 4 * p, q);
            sumP += pw;
            sumQ += q;
        }
        r.f32(base, f.of(b)).f32(base + 44, sumP).f32(base + 60, sumQ);
        // The floor of 1e-9 makes a dead interval give power factor 0 instead of 0 / 0.
        r.f32(base + 64, sumP / std::max(std::hypot(sumP, sumQ), 1e-9));
        // Angles are written for A, B and C whatever the wiring stores. Ua is the reference and
        // gets no entry; Ub and Uc follow the three current angles.
        for (int p = 0; p < 3; ++p)
            r.f32(base + 4 + 4 * p, recordedAngle(m_net, p, m_net.phi(p, tm)));
        r.f32(base + 16, recordedAngle(m_net, PhaseB)).f32(base + 20, recordedAngle(m_net, PhaseC));
    }
    return r.stamp(308, timeAt(t1));
}

// A phase section is 1252 bytes: two RMS values, then three groups 416 bytes apart for voltage,
// current and power. In a group, orders 0 to 50 fill the first 204 bytes and the total distortion
// sits at 408; the last group ends at 8 + 832 + 412 = 1252.
Record RecordMaker::harmonic(double t0, double t1) const
{
    const int n = m_phases.size();
    const int stride = 4 + 1252 * n;
    const double tm = (t0 + t1) / 2;
    const Stat3 f = m_net.fStats(t0, t1);
    Record r(kHarmonicSize);
    for (int k = 0; k < n; ++k) {
        const int p = m_phases[k];
        // The spectrum is read once at the midpoint and rescaled for each statistic, which spares
        // two further evaluations of 51 orders per phase.
        double uh[51], ih[51];
        for (int h = 0; h <= 50; ++h) {
            uh[h] = u(m_net.uOrder(p, h, tm));
            ih[h] = m_net.iOrder(p, h, tm);
        }
        const Stat3 us = m_net.uStats(p, t0, t1), is = m_net.iStats(p, t0, t1);
        const double phi = qDegreesToRadians(m_net.phi(p, tm));
        for (int b = 0; b < kStats; ++b) {
            const double uRel = us.of(b) / us.avg, iRel = is.of(b) / is.avg;
            const int off = b * stride + 4 + 1252 * k;
            r.f32(off, u(us.of(b))).f32(off + 4, is.of(b));
            double sums[3] = {}, fund[3] = {};
            for (int h = 0; h <= 50; ++h) {
                // The fundamental follows the RMS ratio alone, the other orders also get the
                // spread. The ratio cancels in the distortion, so a voltage distortion of 5 % in
                // the average block becomes 5.6 % in the maximum block.
                const double spread = h == 1 ? 1.0 : kHarmonicSpread[b];
                const double uv = uh[h] * uRel * spread, iv = ih[h] * iRel * spread;
                // Only the fundamental has a physical lag. The other orders get a fixed angle that
                // varies with h, so harmonic powers carry both signs: order 2 at 74 degrees is
                // positive, order 5 at 125 degrees negative.
                const double ang = h == 1 ? phi : qDegreesToRadians(40.0 + 17.0 * h);
                const double pv = uv * iv * std::cos(ang);
                const double v[3] = {uv, iv, pv};
                for (int q = 0; q < 3; ++q) {
                    r.f32(off + 8 + 416 * q + 4 * h, v[q]);
                    // Order 0, the DC part, enters neither the fundamental nor the sum of squares.
                    // The absolute value keeps the power group's reference positive when the
                    // fundamental power is negative.
                    if (h == 1)
                        fund[q] = std::abs(v[q]);
                    else if (h >= 2)
                        sums[q] += v[q] * v[q];
                }
            }
            // Distortion is the root of the squared orders 2 to 50 over the fundamental, in
            // percent, or 0 when there is no fundamental.
            for (int q = 0; q < 3; ++q)
                r.f32(off + 8 + 416 * q + 408, fund[q] > 0 ? 100 * std::sqrt(sums[q]) / fund[q] : 0);
        }
    }
    for (int b = 0; b < kStats; ++b)
        r.f32(b * stride, f.of(b));
    return r.stamp(15044, timeAt(t1));
}

// A block starts with 36 bytes: the frequency and the fundamentals placed by phase number.
// Sections of 416 bytes by slot follow, each with two RMS values and 51 voltage and 51 current
// orders (8 + 204 = 212, 212 + 204 = 416).
Record RecordMaker::interharmonic(double t0, double t1) const
{
    const int n = m_phases.size();
    const int stride = 36 + 416 * n;
    const double tm = (t0 + t1) / 2;
    const Stat3 f = m_net.fStats(t0, t1);
    Record r(kInterharmonicSize);
    for (int b = 0; b < kStats; ++b) {
        const int base = b * stride;
        r.f32(base, f.of(b));
        for (int k = 0; k < n; ++k) {
            const int p = m_phases[k];
            const double uu = u(m_net.uStats(p, t0, t1).of(b)), ii = m_net.iStats(p, t0, t1).of(b);
            // The fundamental at the midpoint is scaled by the ratio of the interval's statistic
            // to the RMS at that same moment, so it moves with the statistic.
            const double u1 = u(m_net.uOrder(p, 1, tm)) * uu / u(m_net.voltage(p, tm));
            const double i1 = m_net.iOrder(p, 1, tm) * ii / std::max(m_net.current(p, tm), 1e-9);
            r.f32(base + 4 + 4 * p, u1).f32(base + 20 + 4 * p, i1);
            const int sec = base + 36 + 416 * k;
            r.f32(sec, uu).f32(sec + 4, ii);
            for (int o = 0; o <= 50; ++o) {
                // 4 * o + p gives each order and phase of this loop its own noise stream. The
                // noise moves a value by up to 30 % either way before the statistic's spread is
                // applied.
                const double wobble = (1 + 0.3 * m_net.noise(100 + 4 * o + p, tm, 900)) * kHarmonicSpread[b];
                // Order 1 repeats the fundamental and order 0 is a fixed share of it; higher
                // orders fall with o. Order 5 is 0.0012 / 5 + 0.0002 = 0.044 % of the fundamental
                // before the wobble.
                const double uv = o == 1 ? u1 : u1 * (o == 0 ? 0.0004 : (0.0012 / o + 0.0002) * wobble);
                const double iv = o == 1 ? i1 : i1 * (o == 0 ? 0.002 : (0.008 / o + 0.001) * wobble);
                r.f32(sec + 8 + 4 * o, uv).f32(sec + 212 + 4 * o, iv);
            }
        }
    }
    return r.stamp(5108, timeAt(t1));
}

// Summarises one disturbance in three blocks of 32 bytes, four voltages then four currents by
// slot. It is stamped with the start of the event, unlike the interval records.
Record RecordMaker::dipSwell(const Disturbance &d) const
{
    // In the record the minimum block comes before the average block, so b * 32 would swap the
    // two.
    static constexpr int kBlock[kStats] = {0, 64, 32}; // max, avg, min
    // The window spans at least 20 ms, one cycle at 50 Hz, so that very short events still have an
    // interval to evaluate.
    const double t0 = d.start, t1 = d.start + std::max(d.duration, 0.02);
    Record r(kDipSwellSize);
    for (int k = 0; k < m_phases.size(); ++k) {
        const int p = m_phases[k];
        Stat3 us = m_net.uStats(p, t0, t1);
        // A transient's peak is put into the maximum directly: average 230 with level 1.5 gives
        // 345, 234.6 and 225.4. The braces build a new Stat3 before it is assigned, so each term
        // still reads the old average.
        if (d.kind == DisturbanceKind::Transient && d.affects(p))
            us = {us.avg * d.level, us.avg * 1.02, us.avg * 0.98};
        const Stat3 is = m_net.iStats(p, t0, t1);
        for (int b = 0; b < kStats; ++b)
            r.f32(kBlock[b] + 4 * k, u(us.of(b))).f32(kBlock[b] + 16 + 4 * k, is.of(b));
    }
    return r.stamp(104, timeAt(d.start));
}

// Writes powers and running energy counters, and advances e by this interval. A second call for
// the same interval would count its energy twice.
Record RecordMaker::powerEnergy(double t0, double t1, EnergyCounters &e) const
{
    // Blocks are 264 bytes long and start at 4, so the last one ends at 796, just ahead of the
    // stamp.
    static constexpr int kBlock[kStats] = {4, 268, 532};
    const double tm = (t0 + t1) / 2, hours = (t1 - t0) / 3600;
    double seq[5];
    sequence(false, tm, seq);
    double iseq[5];
    sequence(true, tm, iseq);
    // The counters must be copied before the loop adds to them: the copy supplies the interval's
    // start values further down.
    const EnergyCounters before = e;
    Record r(kPowerEnergySize);
    for (int b = 0; b < kStats; ++b) {
        const int base = kBlock[b];
        double tot[6] = {}; // P, Q, S, P1, S1, Sh
        double iRelSum = 0;
        int count = 0;
        for (int p : m_phases) {
            if (p == PhaseN)
                continue;
            const Stat3 us = m_net.uStats(p, t0, t1), is = m_net.iStats(p, t0, t1);
            const double uu = u(us.of(b)), ii = is.of(b);
            const double tu = m_net.uThd(p, tm) / 100, ti = m_net.iThd(p, tm) / 100;
            // Splits the fundamental out of the RMS value by RMS = fundamental * sqrt(1 + THD *
            // THD). With 5 % distortion, 230 V holds a fundamental of about 229.7 V.
            const double u1 = uu / std::sqrt(1 + tu * tu), i1 = ii / std::sqrt(1 + ti * ti);
            const double phi = qDegreesToRadians(m_net.phi(p, tm));
            const double p1 = u1 * i1 * std::cos(phi), s1 = u1 * i1, q = u1 * i1 * std::sin(phi);
            // Active power is set 0.2 % below the fundamental's. The harmonic part of the apparent
            // power is what remains after S1 in squares; the max guards the root against a
            // slightly negative rounding result.
            const double pw = p1 * 0.998, s = uu * ii, sh = std::sqrt(std::max(s * s - s1 * s1, 0.0));
            r.f32(base + 8 * p, uu).f32(base + 4 + 8 * p, ii);
            const double v[6] = {pw, q, s, p1, s1, sh};
            static constexpr int kOffset[6] = {32, 48, 64, 80, 96, 144};
            // Each quantity takes three floats by phase with its total right behind them, e.g. 32,
            // 36, 40 and the total at 44. Phases the wiring does not store add nothing to the
            // totals.
            for (int j = 0; j < 6; ++j) {
                r.f32(base + kOffset[j] + 4 * p, v[j]);
                tot[j] += v[j];
            }
            // The first value is P / S and includes the effect of distortion, the second is the
            // cosine of the fundamental's lag alone.
            r.f32(base + 112 + 4 * p, pw / s).f32(base + 128 + 4 * p, std::cos(phi));
            // Only the average pass feeds the counters; otherwise the interval's energy would be
            // added three times. 6000 W over 600 s adds 6000 / 6 = 1000 Wh.
            if (b == 1) {
                e.wh[p] += pw * hours;
                e.whFund[p] += p1 * hours;
                e.varh[p] += q * hours;
                e.vah[p] += s * hours;
            }
            iRelSum += ii / is.avg;
            ++count;
        }
        static constexpr int kTotal[6] = {44, 60, 76, 92, 108, 156};
        for (int j = 0; j < 6; ++j)
            r.f32(base + kTotal[j], tot[j]);
        r.f32(base + 124, tot[0] / std::max(tot[2], 1e-9)).f32(base + 140, tot[3] / std::max(tot[4], 1e-9));
        const double iRel = count ? iRelSum / count : 1;
        // Unbalance power from the positive sequence voltage and the combined negative and zero
        // sequence currents: 230 V with 3 A and 4 A gives 3 * 230 * 5 = 3450 VA. iRel carries the
        // midpoint currents over to this block's statistic.
        r.f32(base + 160, 3 * seq[0] * std::hypot(iseq[1], iseq[2]) * iRel);
    }
    // Index 3 is the three-phase total. It grows by the phases' increments rather than being
    // recomputed, so a starting total supplied by the caller is kept.
    for (int p = 0; p < 3; ++p) {
        e.wh[3] += e.wh[p] - before.wh[p];
        e.whFund[3] += e.whFund[p] - before.whFund[p];
        e.varh[3] += e.varh[p] - before.varh[p];
        e.vah[3] += e.vah[p] - before.vah[p];
    }
    // Energy counters: the interval's start as minimum, its end as maximum.
    for (int b = 0; b < kStats; ++b) {
        // Interpolates between the counter before and after the interval: from 1000 to 1100 the
        // blocks hold 1100, 1050 and 1000.
        const double w = b == 0 ? 1.0 : b == 1 ? 0.5 : 0.0;
        for (int p = 0; p < 4; ++p) {
            const auto at = [&](const double *now, const double *was) {
                return was[p] + w * (now[p] - was[p]);
            };
            const int base = kBlock[b] + 4 * p;
            r.f32(base + 164, at(e.wh, before.wh))
                .f32(base + 180, at(e.whFund, before.whFund))
                .f32(base + 196, at(e.wh, before.wh))
                .f32(base + 212, 0.0)
                .f32(base + 228, at(e.varh, before.varh))
                .f32(base + 244, at(e.vah, before.vah));
        }
    }
    return r.stamp(800, timeAt(t1));
}

// Works on all four phases whatever the wiring is, so its blocks have a fixed length of 172 bytes,
// or 43 floats.
Record RecordMaker::unbalance(double t0, double t1) const
{
    const double tm = (t0 + t1) / 2;
    const Stat3 f = m_net.fStats(t0, t1);
    double us[5], is[5];
    sequence(false, tm, us);
    sequence(true, tm, is);
    Record r(kUnbalanceSize);
    for (int b = 0; b < kStats; ++b) {
        const int base = 172 * b;
        const double spread = b == 0 ? 1.05 : b == 2 ? 0.95 : 1.0;
        // Addresses a block by float index, not by byte offset: index 42, the power factor, is the
        // block's last float.
        const auto q = [&](int index, double v) { r.f32(base + 4 * index, v); };
        q(0, f.of(b));
        double sumP = 0, sumQ = 0;
        for (int p = 0; p < 4; ++p) {
            const double uu = u(m_net.uStats(p, t0, t1).of(b)), ii = m_net.iStats(p, t0, t1).of(b);
            q(1 + 2 * p, uu);
            q(2 + 2 * p, ii);
            q(19 + p, u(m_net.uOrder(p, 1, tm)) * uu / u(m_net.voltage(p, tm)));
            q(23 + p, m_net.iOrder(p, 1, tm) * ii / std::max(m_net.current(p, tm), 1e-9));
            // For the neutral, 34 + 3 and 27 + 3 would hit the active power total and the Ub
            // angle.
            if (p == PhaseN)
                continue;
            const double phi = qDegreesToRadians(m_net.phi(p, tm));
            const double pw = uu * ii * std::cos(phi), qq = uu * ii * std::sin(phi);
            q(34 + p, pw);
            q(38 + p, qq);
            sumP += pw;
            sumQ += qq;
            q(27 + p, recordedAngle(m_net, p, m_net.phi(p, tm)));
        }
        q(30, recordedAngle(m_net, PhaseB));
        q(31, recordedAngle(m_net, PhaseC));
        for (int j = 0; j < 5; ++j) {
            // The positive sequence stays unspread while the negative and zero sequences and their
            // percentages move by 5 %, so each percentage still equals its component divided by
            // the positive one.
            const double s = j == 0 ? 1.0 : spread;
            q(9 + j, us[j] * s);
            q(14 + j, is[j] * s);
        }
        q(37, sumP);
        q(41, sumQ);
        q(42, sumP / std::max(std::hypot(sumP, sumQ), 1e-9));
    }
    return r.stamp(524, timeAt(t1));
}

// The noise factor runs from 0.65 to 1.05, so a one-minute value exceeds the short-term severity
// by at most 5 %.
Record RecordMaker::flicker1M(double t0, double t1) const
{
    // One-minute values scatter around the short-term severity of their time.
    const double tm = (t0 + t1) / 2;
    Record r(kFlicker1MSize);
    for (int p = 0; p < 3; ++p)
        r.f32(4 * p, m_net.pst(p, tm) * (0.85 + 0.2 * m_net.noise(90 + p, tm, 60)));
    return r.stamp(20, timeAt(t1));
}

// pst() describes the interval ending at its argument, hence t1 here and not the midpoint.
Record RecordMaker::flickerPst(double t0, double t1) const
{
    Record r(kFlickerPstSize);
    for (int p = 0; p < 3; ++p)
        r.f32(4 * p, m_net.pst(p, t1));
    return r.u32(12, flags(t0, t1).pst).stamp(24, timeAt(t1));
}

// Long-term severity is the cube root of the mean cube of the 10-minute values, which lets single
// high values dominate: one 1.0 among eleven 0.5 gives about 0.58, above the plain mean of 0.54.
Record RecordMaker::flickerPlt(double t0, double t1) const
{
    Record r(kFlickerPltSize);
    uint32_t flag = 0;
    for (int p = 0; p < 3; ++p) {
        double sum = 0;
        int n = 0;
        // Values are taken at the end of each 600 s step, 12 for two hours. The small tolerance
        // keeps the last step if the additions overshoot t1 by rounding. A span under 600 s has no
        // value and yields 0.
        for (double t = t0 + 600; t <= t1 + 1e-6; t += 600, ++n)
            sum += std::pow(m_net.pst(p, t), 3);
        const double plt = std::cbrt(sum / std::max(n, 1));
        r.f32(4 * p, plt);
        // A phase over the limit sets two bits, B for instance bits 1 and 4. Bit 6 marks an
        // overlapping interruption.
        if (plt > 0.8)
            flag |= (1u << p) | (1u << (p + 3));
    }
    if (overlapsInterruption(t0, t1))
        flag |= 1u << 6;
    return r.u32(12, flag).stamp(24, timeAt(t1));
}

// Compares an interval with its limits and packs the results into bit masks. In summary, each
// phase has a pair of bits for voltage and one for distortion, with the average in the lower bit
// and the extremes in the upper.
IntervalFlags RecordMaker::flags(double t0, double t1) const
{
    IntervalFlags fl;
    const double tm = (t0 + t1) / 2;
    const double un = m_net.nominalVoltage();
    for (int p = 0; p < 3; ++p) {
        const Stat3 s = m_net.uStats(p, t0, t1);
        // Both sides are in the network's own units, before u() is applied. With a nominal 230, an
        // average of 212 deviates by 7.8 % and is flagged, 215 deviates by 6.5 % and is not.
        const double devAvg = std::abs(s.avg - un) / un * 100;
        const double devMax = std::max(std::abs(s.max - un), std::abs(s.min - un)) / un * 100;
        if (devAvg > 7)
            fl.summary |= 1u << (2 * p);
        if (devMax > 7)
            fl.summary |= 1u << (2 * p + 1);
        const double thd = m_net.uThd(p, tm);
        if (thd > 5)
            fl.summary |= 1u << (6 + 2 * p);
        // The distortion maximum is estimated as 1.08 times the midpoint value, so 4.7 % gives
        // 5.08 % and sets the upper bit only. pqSummary() uses the same factor and limit for bit
        // 28 and must stay in step.
        if (thd * 1.08 > 5)
            fl.summary |= 1u << (7 + 2 * p);
        const double pst = m_net.pst(p, t1);
        if (pst > 1.0)
            fl.pst |= (1u << p) | (1u << (p + 3));
    }
    double seq[5];
    sequence(false, tm, seq);
    if (seq[3] > 2)
        fl.summary |= 1u << 15;
    if (seq[3] * 1.05 > 4)
        fl.summary |= 1u << 16;
    const Stat3 f = m_net.fStats(t0, t1);
    // Here the order is reversed against the voltage bits: bit 0 stands for the extremes with the
    // wide limit, bit 1 for the average with the narrow one.
    if (std::max(std::abs(f.max - 50), std::abs(f.min - 50)) > 0.5)
        fl.frequency |= 1u;
    if (std::abs(f.avg - 50) > 0.2)
        fl.frequency |= 2u;
    if (overlapsInterruption(t0, t1)) {
        fl.summary |= 1u << 30;
        fl.pst |= 1u << 6;
        fl.frequency |= 4u;
    }
    return fl;
}

// Condenses an interval to average values, limit masks and sequence components. withDuration
// decides whether the length of the interval is stored too.
Record RecordMaker::pqSummary(double t0, double t1, bool withDuration) const
{
    const double tm = (t0 + t1) / 2;
    const double un = m_net.nominalVoltage();
    Record r(kPQSummarySize);
    r.u32(0, flags(t0, t1).summary);
    for (int p = 0; p < 4; ++p) {
        const Stat3 s = m_net.uStats(p, t0, t1);
        r.f32(40 + 8 * p, u(s.avg)).f32(44 + 8 * p, m_net.iStats(p, t0, t1).avg);
        if (p == PhaseN)
            continue;
        r.f32(72 + 4 * p, (s.avg - un) / un * 100);
        const double u1 = m_net.uOrder(p, 1, tm);
        uint32_t mask95 = 0, mask100 = 0;
        // Orders 0 to 25 take 26 * 4 = 104 bytes per phase, so three phases of voltage run from 84
        // to 396, where the distortions follow. Currents repeat this from 408 to 720.
        for (int h = 0; h <= 25; ++h) {
            const double uh = m_net.uOrder(p, h, tm);
            r.f32(84 + 104 * p + 4 * h, u(uh)).f32(408 + 104 * p + 4 * h, m_net.iOrder(p, h, tm));
            // Even orders have the tighter limit. Order 3 at 3.7 % stays within 4 %, but its
            // maximum of 3.7 * 1.12 = 4.14 % does not, so only mask100 gets bit 3.
            const double limit = h % 2 ? 4.0 : 2.0;
            if (h >= 2 && 100 * uh / u1 > limit)
                mask95 |= 1u << h;
            if (h >= 2 && 100 * uh / u1 * kHarmonicSpread[0] > limit)
                mask100 |= 1u << h;
        }
        const double thd = m_net.uThd(p, tm);
        if (thd > 5)
            mask95 |= 1u << 28;
        if (thd * 1.08 > 5)
            mask100 |= 1u << 28;
        r.u32(4 + 8 * p, mask100).u32(8 + 8 * p, mask95);
        r.f32(396 + 4 * p, thd).f32(720 + 4 * p, m_net.iThd(p, tm));
    }
    double us[5], is[5];
    sequence(false, tm, us);
    sequence(true, tm, is);
    for (int j = 0; j < 5; ++j)
        r.f32(732 + 4 * j, us[j]).f32(752 + 4 * j, is[j]);
    const QDateTime end = timeAt(t1);
    r.stamp(776, end).stamp(792, end);
    if (withDuration) {
        // Fractions of a second are dropped. 7530 s is split into 2, 5 and 30 before the BCD
        // conversion.
        const int secs = int(t1 - t0);
        r.u8(784, toBcd(secs / 3600)).u8(785, toBcd(secs / 60 % 60)).u8(786, toBcd(secs % 60)).u16(788, 0);
    } else {
        // 0xff in the hours byte takes the place of a duration; the minute and second bytes are
        // left unwritten.
        r.u8(784, 0xff);
    }
    return r;
}

Record RecordMaker::frequency(double t0, double t1) const
{
    const Stat3 f = m_net.fStats(t0, t1);
    Record r(kFrequencySize);
    return r.f32(0, f.avg).f32(4, f.avg - 50).u32(8, flags(t0, t1).frequency).stamp(20, timeAt(t1));
}

// Describes the moment a disturbance sets in. The event's strength is fully present in the maximum
// block and scaled down by kShare in the others.
Record RecordMaker::trigger(const Disturbance &d) const
{
    static constexpr int kBlock[kStats] = {0, 152, 76}; // max, avg, min
    static constexpr double kShare[kStats] = {1.0, 0.55, 0.08};
    const double t = d.start;
    double seq[5];
    sequence(false, t, seq);
    // An event on one or two phases upsets the symmetry. Either way the lost share, seen against
    // nominal, appears as a third in the negative and the zero sequence: one phase at 0.4 gives 60
    // / 3 = 20 %. An event on all three keeps the steady unbalance.
    const bool partial = d.changesVoltage() && d.phases != 0b111;
    const double vneg = partial ? std::abs(1 - d.level) * 100 / 3 : seq[3];
    const double vzero = partial ? std::abs(1 - d.level) * 100 / 3 : seq[4];
    const Stat3 f = m_net.fStats(t, t + 1);
    Record r(kTriggerSize);
    for (int b = 0; b < kStats; ++b) {
        const int base = kBlock[b];
        for (int p = 0; p < 4; ++p) {
            const bool hit = d.affects(p);
            // Phases that are not hit, and the neutral always, show only small background changes:
            // 0.1 to 0.5 % for voltage and 0.2 to 0.8 % for current.
            double vt = 0.3 + 0.2 * m_net.noise(110 + p, t, 5);
            double it = 0.5 + 0.3 * m_net.noise(114 + p, t, 5);
            // A dip to 0.6 counts as a 40 % voltage change and, below, as a 32 % current change.
            // An inrush of level 4 gives 300 % in current and leaves the voltage at its background
            // value.
            if (hit && (d.changesVoltage() || d.kind == DisturbanceKind::Transient))
                vt = std::abs(d.level - 1) * 100;
            if (hit && d.kind == DisturbanceKind::Inrush)
                it = (d.level - 1) * 100;
            else if (hit && d.changesVoltage())
                it = std::abs(d.level - 1) * 80;
            const double thdSpread = b == 0 ? (hit ? 1.3 : 1.05) : b == 2 ? 0.95 : 1.0;
            r.f32(base + 4 * p, vt * kShare[b])
                .f32(base + 16 + 4 * p, it * kShare[b])
                .f32(base + 32 + 4 * p, m_net.uThd(p, t) * thdSpread)
                .f32(base + 48 + 4 * p, m_net.iThd(p, t) * thdSpread);
        }
        r.f32(base + 64, vneg * (b == 1   ? 0.7
                                 : b == 2 ? 0.2
                                          : 1.0))
            .f32(base + 68, vzero * (b == 1   ? 0.7
                                     : b == 2 ? 0.2
                                              : 1.0))
            .f32(base + 72, f.of(b));
    }
    return r.stamp(236, timeAt(t));
}

Record RecordMaker::ctRatio(double t) const
{
    Record r(kCTRatioSize);
    for (int p = 0; p < 3; ++p) {
        const double primary = m_net.current(p, t);
        // The ratio stays close to 40, with slow noise and a fixed 0.08 % step between phases. The
        // secondary current is derived from it, so the stored currents and ratio agree; 200 A
        // gives about 5 A.
        const double k = 40.0 * (1 + 0.0015 * m_net.noise(120 + p, t, 600) + 0.0008 * (p - 1));
        r.f32(4 * p, primary)
            .f32(12 + 4 * p, primary / k)
            .f32(28 + 4 * p, 4.5 + 1.2 * m_net.noise(124 + p, t, 300))
            .f32(40 + 4 * p, k);
    }
    return r.f32(24, m_net.frequency(t)).stamp(52, timeAt(t));
}

// Builds two sets of readings of one charging session, the c values being the m values plus small
// errors, and the percentage errors between them. The caller supplies the energy delivered so far.
Record RecordMaker::dcCharger(double t, double energyKWh) const
{
    const double um = 520 + 2 * m_net.noise(130, t, 60);
    const double im = 80 * (0.9 + 0.1 * m_net.noise(131, t, 120));
    const double uc = um * (1 + 0.001 * m_net.noise(132, t, 30));
    const double ic = im * (1 + 0.002 * m_net.noise(133, t, 30));
    const double ec = energyKWh * (1 + 0.0015 + 0.0005 * m_net.noise(134, t, 300));
    const double fee = energyKWh * 1.2, feeC = ec * 1.2;
    // At the start of a session the energy and fee are 0, and the guard reports an error of 0
    // instead of NaN.
    const auto err = [](double c, double m) { return m != 0 ? (c - m) / m * 100 : 0.0; };
    Record r(kDCChargerSize);
    r.f32(0, um)
        .f32(4, im)
        .f32(8, um * im / 1000)
        .f32(12, energyKWh)
        .f32(20, fee)
        .f32(24, uc)
        .f32(28, ic)
        .f32(36, ec)
        .f32(44, feeC)
        .f32(48, err(uc, um))
        .f32(52, err(ic, im))
        .f32(60, err(ec, energyKWh))
        .f32(64, err(uc * ic, um * im))
        .f32(68, err(feeC, fee))
        .i32(72, int32_t(energyKWh * 600))
        .f32(76, 600)
        .i32(80, int32_t(energyKWh * 1000))
        .gbk(88, QStringLiteral("1号直流充电桩"), 30)
        .gbk(118, QStringLiteral("开发区充电站A区"), 30)
        .gbk(148, QStringLiteral("ZC-2024-0012"), 32)
        .stamp(180, timeAt(t))
        .f32(188, 23.5 + 1.5 * m_net.noise(135, t, 1800))
        .f32(192, 46 + 5 * m_net.noise(136, t, 1800));
    return r;
}

// A snapshot at t: RMS values, angles, powers and two cycles of waveform for eight channels.
Record RecordMaker::meterError(double t) const
{
    Record r(kMeterErrorSize);
    double sumP = 0, sumQ = 0;
    r.f32(0, m_net.frequency(t));
    for (int p = 0; p < 4; ++p) {
        r.f32(4 + 8 * p, u(m_net.voltage(p, t))).f32(8 + 8 * p, m_net.current(p, t));
        // Voltage and current alternate here, whereas waveformChannels() lists the voltages first.
        // Eight channels of 512 bytes from 100 end at 4196, where the first double is written.
        static constexpr int kChannel[4] = {0, 2, 4, 6}; // Ua, Ia, Ub, Ib, Uc, Ic, Un, In
        for (int s = 0; s < 256; ++s) {
            // 128 samples per 50 Hz cycle, so 256 samples cover 40 ms.
            const double ts = t + s / (50.0 * 128);
            r.i16(100 + 512 * kChannel[p] + 2 * s, clampSample(sample(p, false, ts) / kVoltageSampleScale));
            r.i16(100 + 512 * (kChannel[p] + 1) + 2 * s,
                  clampSample(sample(p, true, ts) / kCurrentSampleScale));
        }
        // The neutral leaves only after its samples are written; its power and angle slots would
        // fall on the active power total at 76 and the Ub angle at 48.
        if (p == PhaseN)
            continue;
        const double uu = u(m_net.voltage(p, t)), ii = m_net.current(p, t);
        const double phi = qDegreesToRadians(m_net.phi(p, t));
        r.f32(64 + 4 * p, uu * ii * std::cos(phi)).f32(80 + 4 * p, uu * ii * std::sin(phi));
        r.f32(36 + 4 * p, recordedAngle(m_net, p, m_net.phi(p, t)));
        sumP += uu * ii * std::cos(phi);
        sumQ += uu * ii * std::sin(phi);
    }
    r.f32(48, recordedAngle(m_net, PhaseB)).f32(52, recordedAngle(m_net, PhaseC));
    r.f32(76, sumP).f32(92, sumQ).f32(96, sumP / std::max(std::hypot(sumP, sumQ), 1e-9));
    r.f64HighWordFirst(4196, 0.08 + 0.12 * m_net.noise(140, t, 300));
    r.f64HighWordFirst(4204, -0.15 + 0.25 * m_net.noise(141, t, 300));
    return r.stamp(4332, timeAt(t));
}

// Instantaneous value as a sum of harmonics, shaped by the disturbances active at t. The method is
// const but writes m_cache, so one RecordMaker must not be used from several threads without a
// lock.
double RecordMaker::sample(int phase, bool isCurrent, double t) const
{
    // Harmonic amplitudes change slowly: take them once per whole second.
    const double tk = std::floor(t);
    SampleCache &c = m_cache[2 * phase + (isCurrent ? 1 : 0)];
    // The cached values depend on the whole second alone, so the cache saves time without making
    // results depend on the order of the calls. Exact comparison works because both sides come
    // from floor().
    if (c.second != tk) {
        c.second = tk;
        c.angle = qDegreesToRadians(voltageAngle(m_net, phase) - (isCurrent ? m_net.phi(phase, tk) : 0.0));
        for (int h = 1; h <= kWaveOrders; ++h)
            c.amp[h] = kSqrt2 * (isCurrent ? m_net.iOrder(phase, h, tk) : m_net.uOrder(phase, h, tk));
    }
    // The waveform runs at exactly 50 Hz, not at frequency(t), so a whole number of cycles fits
    // each second and the phase stays continuous where the cache is refreshed.
    const double wt = 2 * M_PI * 50 * t + c.angle;
    double v = 0;
    for (int h = 1; h <= kWaveOrders; ++h) {
        // The phase angle is part of wt and so is multiplied by h as well: order 3 turns Ub's -120
        // into -360 degrees, which puts triple orders in step across the phases, as in a real
        // network.
        const double shift = h == 1 ? 0.0 : qDegreesToRadians((isCurrent ? 25.0 : 12.0) * h);
        v += c.amp[h] * std::sin(h * wt + shift);
    }
    // The factor is taken at t and not at tk, so a dip can begin in the middle of a cycle.
    v *= isCurrent ? m_net.currentFactor(phase, t) : m_net.voltageFactor(phase, t);
    if (!isCurrent) {
        // A transient adds a decaying 3 kHz oscillation, on top of the factor applied above. With
        // 230 V and level 1.5 it starts at about 163 V. After 4 ms, more than six time constants,
        // it is down to about 0.1 % and is cut off. At 6400 samples per second, 3 kHz is still
        // below half the sampling rate.
        for (const Disturbance &d : m_net.disturbances()) {
            if (d.kind != DisturbanceKind::Transient || !d.affects(phase) || t < d.start ||
                t > d.start + 0.004)
                continue;
            const double x = t - d.start;
            v += (d.level - 1) * kSqrt2 * m_net.voltage(phase, t) * std::exp(-x / 0.0006) *
                 std::cos(2 * M_PI * 3000 * x);
        }
    }
    return v;
}

// Two cycles per channel, 256 samples of 16 bits. The values are divided by the scale of their
// quantity, so a reader has to multiply by the same constant.
Record RecordMaker::waveform(double t) const
{
    const auto channels = waveformChannels(m_code);
    Record r(512 * channels.size());
    for (int c = 0; c < channels.size(); ++c) {
        const double scale = channels[c].second ? kCurrentSampleScale : kVoltageSampleScale;
        for (int s = 0; s < 256; ++s)
            r.i16(512 * c + 2 * s,
                  clampSample(sample(channels[c].first, channels[c].second, t + s / 6400.0) / scale));
    }
    return r;
}

// 1024 samples per channel, which is 160 ms or eight cycles. Unlike waveform(), the samples are
// not divided by a scale: one count is one volt or ampere.
Record RecordMaker::eventWaveform(double t) const
{
    const auto channels = waveformChannels(m_code);
    Record r(2048 * channels.size());
    for (int c = 0; c < channels.size(); ++c)
        for (int s = 0; s < 1024; ++s)
            r.i16(2048 * c + 2 * s,
                  clampSample(sample(channels[c].first, channels[c].second, t + s / 6400.0)));
    return r;
}

// Splits a disturbance into one item per affected phase, with the level in percent. A frequency
// excursion belongs to no phase and gives a single item with its level in hertz.
QVector<EventItem> RecordMaker::events(const Disturbance &d) const
{
    QVector<EventItem> out;
    if (d.kind == DisturbanceKind::FrequencyExcursion) {
        out.append({d.start, 27, 50 - d.level, d.duration});
        return out;
    }
    // first is the type bit of phase A, and B and C take the next two. An interruption on B
    // therefore gets bit 4, a transient on C bit 30.
    int first = 0;
    switch (d.kind) {
    case DisturbanceKind::Dip:
        first = 0;
        break;
    case DisturbanceKind::Interruption:
        first = 3;
        break;
    case DisturbanceKind::Swell:
        first = 6;
        break;
    case DisturbanceKind::Inrush:
        first = 9;
        break;
    case DisturbanceKind::Transient:
        first = 28;
        break;
    default:
        break;
    }
    // The phases of one disturbance are seen a few milliseconds apart.
    for (int p = 0; p < 3; ++p)
        if (d.affects(p))
            out.append({d.start + 0.003 * out.size(), first + p, d.level * 100, d.duration});
    return out;
}

// Writes a list of events followed by a trend with one point per second. The trend begins at
// events[0], so the earliest event should come first.
Record RecordMaker::eventBlock(const QVector<EventItem> &events, int trendPoints) const
{
    Record r(kEventBlockSize);
    // 30 entries of 28 bytes after the 8-byte head end at 848, exactly where the trend's point
    // count is stored. One more entry would overwrite it.
    const int count = std::min<int>(events.size(), 30);
    r.u32(4, uint32_t(count));
    for (int k = 0; k < count; ++k) {
        const EventItem &e = events[k];
        const int off = 8 + 28 * k;
        // Splits the duration into clock fields, rounded to the millisecond; 1.25 s gives 0, 0, 1
        // and 250. It starts from QTime(0, 0) because adding to a default, null QTime gives no
        // valid time. Durations of 24 hours or more wrap around.
        const QTime dur = QTime(0, 0).addMSecs(int(e.duration * 1000 + 0.5));
        r.stamp(off, timeAt(e.time))
            .u32(off + 8, 1u << e.typeBit)
            .f32(off + 12, e.level)
            .u32(off + 16, 0)
            .u8(off + 20, toBcd(dur.hour()))
            .u8(off + 21, toBcd(dur.minute()))
            .u8(off + 22, toBcd(dur.second()))
            .u16(off + 24, uint16_t(dur.msec()));
    }
    // A channel has room for 1000 floats, 4000 bytes, so more points would run into the next
    // channel.
    const int points = std::min(trendPoints, 1000);
    r.u32(848, uint32_t(points));
    const double t0 = count ? events[0].time : 0;
    // Channels are placed by phase number, voltages in 0 to 3 and currents in 4 to 7, so the
    // neutral keeps its place for wirings with fewer phases.
    for (int p : m_phases) {
        for (int i = 0; i < points; ++i) {
            const double t = t0 + i;
            const Stat3 us = m_net.uStats(p, t, t + 1), is = m_net.iStats(p, t, t + 1);
            // Keeps the extreme that lies further from the second's average, so dips and swells
            // both stay visible: average 225, min 138 and max 232 give 138. A tie goes to the
            // maximum.
            const double uv = std::abs(us.min - us.avg) > std::abs(us.max - us.avg) ? us.min : us.max;
            const double iv = std::abs(is.min - is.avg) > std::abs(is.max - is.avg) ? is.min : is.max;
            r.f32(852 + 4000 * p + 4 * i, u(uv)).f32(852 + 4000 * (4 + p) + 4 * i, iv);
        }
    }
    return r;
}

} // namespace demo
