/*
 * Turns the values of up to four phases into the bar groups, absent flags, titles and y range of
 * one plot, and makes the x labels for those groups. Both functions walk the same orders under the
 * same THD rule, so label i names group i as long as they get the same shape, h1 and h2. Nothing
 * is kept between calls.
 */
#include "views/common/spectrumbars.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
const char *const kLetters[4] = {"A", "B", "C", "N"};
} // namespace

SpectrumBarSet spectrumBars(const SpectrumBarShape &shape, const SpectrumPhaseValues *const phases[4],
                            const bool shown[4], int h1, int h2, bool percent, bool timed)
{
    SpectrumBarSet set;
    percent = percent || shape.alwaysPercent;
    // A seeded range starts at the seed and takes every order bar; a value
    // that is not finite (a damaged record's) is drawn as no bar and leaves
    // the range alone.
    const bool seeded = shape.range == SpectrumBarRange::Seeded && !percent;
    bool ranged = false;
    auto extend = [&](double v) {
        if (!seeded || !std::isfinite(v))
            return;
        if (!ranged) {
            set.bottom = set.top = v;
            ranged = true;
        }
        set.bottom = std::min(set.bottom, v);
        set.top = std::max(set.top, v);
    };
    QVector<bool> absent; // of the group being made
    auto take = [&](QVector<double> &group, double v) {
        // Flag and value are appended together, so `absent` and `groups` keep the same dimensions.
        const bool none = !timed || !std::isfinite(v);
        absent.append(none);
        group.append(none ? 0 : v);
    };
    QVector<int> drawn;
    for (int p = 0; p < 4; ++p) {
        if (phases[p] && shown[p]) {
            drawn.append(p);
            set.titles << QLatin1String(kLetters[p]);
        }
    }
    // The seed comes from the first phase present even when its box is off.
    for (int p = 0; p < 4; ++p) {
        if (phases[p]) {
            extend(phases[p]->seed);
            break;
        }
    }
    if (shape.thdGroup) {
        QVector<double> group;
        for (int p : drawn)
            take(group, phases[p]->thd);
        set.groups.append(group);
        set.absent.append(std::exchange(absent, {}));
    }
    // The cap keeps h inside orders[51] when h2 is 51, the index of the "THD" item.
    for (int h = h1; h <= std::min(h2, 50); ++h) {
        QVector<double> group;
        for (int p : drawn) {
            const double v = phases[p]->orders[h];
            const double ref = phases[p]->reference;
            // 5 against a reference of 200 gives 2.5. A value that is not finite skips the
            // division, so a zero reference cannot turn it into a real 0 bar.
            take(group, !percent || !std::isfinite(v) ? v : (ref == 0 ? 0.0 : v * 100 / ref));
            extend(v);
        }
        set.groups.append(group);
        set.absent.append(std::exchange(absent, {}));
    }
    if (shape.range == SpectrumBarRange::Auto) {
        set.autoScale = true;
    } else if (percent) {
        set.bottom = 0;
        set.top = 100;
    }
    return set;
}

QStringList spectrumAxisLabels(const SpectrumBarShape &shape, int h1, int h2)
{
    QStringList labels;
    if (shape.thdGroup)
        labels << QStringLiteral("THD");
    for (int h = h1; h <= std::min(h2, 50); ++h)
        labels << (h == 0 ? QStringLiteral("DC") : QString::number(h));
    return labels;
}
