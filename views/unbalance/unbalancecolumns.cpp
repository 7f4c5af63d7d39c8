/*
 * Turns an option snapshot and a wiring family into the headers, value cells and row phases of the
 * unbalance list, and reads the value of one such cell from a record. Headers and cells are
 * appended in pairs after three fixed headers, so cell i belongs to column i + 3.
 */
#include "views/unbalance/unbalancecolumns.h"

#include "views/common/unitlabels.h"

#include <QCoreApplication>
#include <iterator>

UnbalanceListLayout unbalanceListLayout(const UnbalanceOptions &o, const WiringFamilyLayout *family,
                                        bool unityVoltageRatio)
{
    UnbalanceListLayout layout;
    layout.headers << QCoreApplication::translate("UnbalanceTable", "事件发生时间")
                   << QCoreApplication::translate("UnbalanceTable", "通道") << QStringLiteral("index");
    for (int g = 0; g < int(std::size(kUnbalanceListGroups)); ++g) {
        const UnbalanceListGroup &group = kUnbalanceListGroups[g];
        // A group needs both of its boxes ticked, and an angle group also a family.
        if (!o[group.gate] || !o[group.inner] || (group.angles && !family))
            continue;
        for (int part = 0; part < 3; ++part) {
            // The part is a statistic in a value group but one of three angles in an angle group,
            // which therefore ignores the statistic boxes.
            if (!group.angles && !o.stat(part))
                continue;
            layout.headers << ratioUnitLabel(
                group.translated ? QCoreApplication::translate("UnbalanceTable", group.headers[part])
                                 : QString::fromUtf8(group.headers[part]),
                unityVoltageRatio);
            layout.cells.append({g, part});
        }
    }
    if (family) {
        for (int i = 0; i < family->phaseCount; ++i) {
            const int phase = family->phases[i];
            if (o.phase(phase))
                layout.rowPhases.append(phase);
            // The workbook has every channel row; only family 8's one row
            // follows its phase box there too.
            if (family->family != 8 || o.phase(phase))
                layout.exportPhases.append(phase);
        }
    }
    return layout;
}

UnbalanceCellValue unbalanceCell(const UnbalanceRecord &r, const UnbalanceCell &cell, int phase)
{
    const UnbalanceListGroup &group = kUnbalanceListGroups[cell.group];
    if (group.angles) {
        // Angles are averages only; Ua is the reference at 0.
        const int q = group.q[cell.part];
        return {q == kZeroAngle ? 0.0 : double(unbalanceValue(r, 1, q)), 1, false};
    }
    const int q = group.q[phase];
    // The marker has to be caught before it is used as a quantity number. The last field tells
    // such a blank from a measured 0.
    if (q == kNoValue)
        return {0.0, 4, true};
    return {double(unbalanceValue(r, cell.part, q)), 4, false};
}
