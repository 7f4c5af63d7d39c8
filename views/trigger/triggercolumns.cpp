/*
 * Works out the trigger list's layout from the options and the wiring family: the headers, the
 * group and statistic behind each value column, and the phases.
 */
#include "views/trigger/triggercolumns.h"

#include <QCoreApplication>
#include <iterator>

TriggerListLayout triggerListLayout(const TriggerOptions &o, const WiringFamilyLayout *family)
{
    TriggerListLayout layout;
    layout.headers << QCoreApplication::translate("TriggerTable", "事件发生时间")
                   << QCoreApplication::translate("TriggerTable", "通道");
    for (int g = 0; g < int(std::size(kTriggerListGroups)); ++g) {
        const TriggerListGroup &group = kTriggerListGroups[g];
        // A phase group is chosen by any of its four boxes, a phase the
        // family lacks included.
        bool chosen = o.quantity(group.first);
        for (int p = 1; group.perPhase && p < 4; ++p)
            chosen = chosen || o.quantity(group.first + p);
        if (!chosen)
            continue;
        // Header and cell are added together, so cells[i] belongs to headers[i + 2], after time
        // and channel.
        for (int s = 0; s < 3; ++s) {
            if (!o.stat(s))
                continue;
            layout.headers << QCoreApplication::translate("TriggerTable", group.headers[s]);
            layout.cells.append({g, s});
        }
    }
    // Without a family both phase lists stay empty; otherwise familyPhases takes all its phases,
    // rowPhases only the chosen ones.
    if (family) {
        for (int i = 0; i < family->phaseCount; ++i) {
            const int phase = family->phases[i];
            layout.familyPhases.append(phase);
            if (o.anyPhase(phase))
                layout.rowPhases.append(phase);
        }
    }
    return layout;
}
