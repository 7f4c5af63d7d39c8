#pragma once
// The power-quality summary as numbers: per category the pass rates of the
// second-probability ("95") and 100 % limits and the counted flags, and for
// swells, dips and interruptions the counted events and fail percentage.

#include "store/records.h"
#include "store/settingsfiles.h"
#include "views/pq/pqrecords.h"

#include <QVector>

namespace pq {

enum Category {
    UDevA,
    UDevB,
    UDevC,
    HarmA,
    HarmB,
    HarmC,
    PstA,
    PstB,
    PstC,
    Unbalance,
    Frequency,
    Swells,
    Dips,
    Interruptions
};
constexpr int kRateCategories = 11;
constexpr int kCategories = 14;

enum class Source { Summary, Pst, Frequency, Events };
struct CategoryInfo
{
    const char *text; // translated in context PQSummaryTable
    Source source;
    uint32_t flag95;  // status bit of the second-probability limit
    uint32_t flag100; // status bit of the 100 % limit
    bool excludable;  // the summary record's exclusion bit applies
};
// In the order of the table rows and bar groups.
inline constexpr CategoryInfo kCategoryTable[kCategories] = {
    {"A电压偏差", Source::Summary, 1u << 0, 1u << 1, false},
    {"B电压偏差", Source::Summary, 1u << 2, 1u << 3, false},
    {"C电压偏差", Source::Summary, 1u << 4, 1u << 5, false},
    {"A谐波", Source::Summary, 1u << 6, 1u << 7, true},
    {"B谐波", Source::Summary, 1u << 8, 1u << 9, true},
    {"C谐波", Source::Summary, 1u << 10, 1u << 11, true},
    {"A闪变", Source::Pst, 1u << 3, 1u << 0, false},
    {"B闪变", Source::Pst, 1u << 4, 1u << 1, false},
    {"C闪变", Source::Pst, 1u << 5, 1u << 2, false},
    {"不平衡", Source::Summary, 1u << 15, 1u << 16, true},
    {"频率", Source::Frequency, 1u << 1, 1u << 0, false},
    {"骤升", Source::Events, 0, 0, false},
    {"骤降", Source::Events, 0, 0, false},
    {"中断", Source::Events, 0, 0, false},
};

// The limits of the recording's limits settings each category is held to:
// the second probability (percent) of the rate categories, the allowed
// count per week of the event categories.
struct SummaryLimits
{
    float probability[kRateCategories] = {};
    int allowed[3] = {}; // swells, dips, interruptions
};
SummaryLimits summaryLimits(const SetupBlocks &setup);

struct CategoryResult
{
    float rate95 = 0, rate100 = 0; // rate categories
    int over95 = 0, over100 = 0;
    int events = 0;      // event categories
    int failPercent = 0; // event categories, 0..100
    bool failed = false; // drawn red
};
struct SummaryStats
{
    CategoryResult category[kCategories];
    int counted[kRateCategories] = {}; // every record of the category's list
};

struct SummaryInput
{
    const QVector<PQSummaryRecord> *summary = nullptr;
    const QVector<FlickerRecordPst> *pst = nullptr;
    const QVector<FrequencyRecord> *frequency = nullptr;
    QVector<EventEntry> events; // every event of the recording's event blocks
};

// One pass over each record list. Records outside the filter are left out
// of the counts and of the records the rates divide by; excluded records
// still divide (the analyser marked them as not to be judged).
SummaryStats computeSummaryStats(const SummaryInput &input, const SummaryLimits &limits,
                                 const TimeFilter &filter);

// The fail percentage of `count` events against `allowed` per week.
int eventFailPercent(int count, int allowed);

// The events of one block that the summary counts from (at most 30).
void appendEvents(const EventBlock &block, QVector<EventEntry> &events);

} // namespace pq
