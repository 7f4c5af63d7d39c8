/*
 * Judges the records and events of a recording against its limits and gives one result per
 * category. summaryLimits() picks the limits from the settings; computeSummaryStats() counts the
 * flagged records of each list, turns the counts into pass rates, then counts the events gathered
 * through appendEvents(). The results, kCategoryTable and the limit arrays are indexed in the
 * order of the Category enum, so these must change together.
 */
#include "views/pq/pqsummarystats.h"

#include <algorithm>

namespace pq {

SummaryLimits summaryLimits(const SetupBlocks &setup)
{
    SummaryLimits l;
    const float uDev = setup.limits1.voltageDeviationProbability2;
    const float thd = setup.limits3.thdProbability2;
    const float pst = setup.limits2.pstProbability2;
    for (int c : {UDevA, UDevB, UDevC})
        l.probability[c] = uDev;
    for (int c : {HarmA, HarmB, HarmC})
        l.probability[c] = thd;
    for (int c : {PstA, PstB, PstC})
        l.probability[c] = pst;
    l.probability[Unbalance] = setup.limits2.unbalanceProbability2;
    l.probability[Frequency] = setup.limits1.frequencyProbability2;
    l.allowed[0] = setup.limits4.swellsPerWeek;
    l.allowed[1] = setup.limits4.dipsPerWeek;
    l.allowed[2] = setup.limits4.interruptionsPerWeek;
    return l;
}

// The allowed count stands for 95 %, so 100 % is reached at allowed * 100 / 95. With 19 allowed,
// 19 events give 95 and 20 give 100; a larger count is held at 100.
int eventFailPercent(int count, int allowed)
{
    const float t = float(double(allowed) * 100.0 / 95.0);
    if (double(count) > double(t))
        return 100;
    // With 0 allowed, a single event has already returned 100 above; what is left is 0 events,
    // which would divide 0 by 0.
    if (allowed <= 0)
        return 0;
    return int(100.0 * double(count) / double(t));
}

void appendEvents(const EventBlock &block, QVector<EventEntry> &events)
{
    // Compared as unsigned, a huge stored count is cut to kMaxEvents and cannot turn into a
    // negative int.
    const int n = int(std::min<uint32_t>(block.count, kMaxEvents));
    for (int i = 0; i < n; ++i)
        events.append(block.events[i]);
}

namespace {

template <class R>
void countFlags(const QVector<R> *records, uint32_t excluded, Source source, const TimeFilter &filter,
                SummaryStats &s)
{
    if (!records)
        return;
    int over95[kRateCategories] = {}, over100[kRateCategories] = {};
    for (const R &r : *records) {
        if (filter.outside(r.time))
            continue;
        const uint32_t bits = status(r);
        const bool isExcluded = (bits & excluded) != 0;
        // In the other lists an excluded record is dropped whole; a summary record still counts
        // for the categories that are not excludable, such as voltage deviation.
        if (isExcluded && source != Source::Summary)
            continue;
        for (int c = 0; c < kRateCategories; ++c) {
            const CategoryInfo &info = kCategoryTable[c];
            if (info.source != source || (isExcluded && info.excludable))
                continue;
            over95[c] += (bits & info.flag95) != 0;
            over100[c] += (bits & info.flag100) != 0;
        }
    }
    for (int c = 0; c < kRateCategories; ++c) {
        if (kCategoryTable[c].source != source)
            continue;
        s.counted[c] = records->size(); // one the filter skips counts as within the limits
        s.category[c].over95 = over95[c];
        s.category[c].over100 = over100[c];
    }
}

} // namespace

SummaryStats computeSummaryStats(const SummaryInput &input, const SummaryLimits &limits,
                                 const TimeFilter &filter)
{
    SummaryStats s;
    countFlags(input.summary, kSummaryExcluded, Source::Summary, filter, s);
    countFlags(input.pst, kFlickerExcluded, Source::Pst, filter, s);
    countFlags(input.frequency, kFrequencyExcluded, Source::Frequency, filter, s);

    for (int c = 0; c < kRateCategories; ++c) {
        CategoryResult &r = s.category[c];
        const int n = s.counted[c];
        if (n > 0) {
            r.rate100 = float(100.0 * double(n - r.over100) / double(n));
            r.rate95 = float(100.0 * double(n - r.over95) / double(n));
        }
        // One record over the 100 % limit fails the category whatever its rate95. Without one, 5
        // of 200 records over the 95 % limit give 97.5, which passes a limit of 95.
        r.failed = r.over100 > 0 || limits.probability[c] > r.rate95;
    }

    int *counts[3] = {&s.category[Swells].events, &s.category[Dips].events,
                      &s.category[Interruptions].events};
    for (const EventEntry &e : input.events) {
        if (e.flag != 0 || filter.outside(e.time))
            continue;
        // Types are matched as whole values: one with two bits set, such as 3, is not counted.
        switch (e.type) {
        case 64:
        case 128:
        case 256:
            ++*counts[0];
            break;
        case 1:
        case 2:
        case 4:
            ++*counts[1];
            break;
        case 8:
        case 16:
        case 32:
            ++*counts[2];
            break;
        default:
            break;
        }
    }
    for (int i = 0; i < 3; ++i) {
        CategoryResult &r = s.category[Swells + i];
        r.failPercent = eventFailPercent(r.events, limits.allowed[i]);
        r.failed = r.events > limits.allowed[i];
    }
    return s;
}

} // namespace pq
