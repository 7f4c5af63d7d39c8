/*
 * Works out which columns and rows a spectrum list has for one choice of options. Headers and tips
 * start with two leading entries that `columns` lacks, so columns[i] belongs to headers[i + 2].
 * The three lists grow together in addColumns, once per order and then perhaps once for THD.
 */
#include "views/common/spectrumcolumns.h"

#include <QCoreApplication>

namespace {
const char *const kStatCodes[3] = {"Max.", "Avg.", "Min."};
// Translated in the family's context.
const char *const kStatTips[3] = {"次.最大值", "次.平均值", "次.最小值"};
} // namespace

SpectrumListLayout spectrumListLayout(const SpectrumListShape &shape, const SpectrumOptions &o,
                                      const WiringFamilyLayout *family, bool unity)
{
    auto tr = [&shape](const char *text) { return QCoreApplication::translate(shape.context, text); };
    SpectrumListLayout l;
    l.headers = QStringList{tr("事件发生时间"), tr("通道")};
    l.tips = l.headers;
    l.percent = shape.percent && o.percent;

    // Statistics vary fastest, then quantities, then orders: all maxima, averages and minima of U
    // come before those of I.
    auto addColumns = [&](int order) {
        for (int q = 0; q < shape.quantities; ++q) {
            if (!o.quantity[q])
                continue;
            for (int s = 0; s < 3; ++s) {
                if (!o.stat[s])
                    continue;
                if (order == kSpectrumThd) {
                    // "Max.UTHD": the quantity's letter, then THD.
                    l.headers << QLatin1String(kStatCodes[s]) + QLatin1String(shape.stems[q]).left(1) +
                                     QStringLiteral("THD");
                    l.tips << tr(shape.thdTips[q][s]);
                } else {
                    const QString unit =
                        l.percent ? QStringLiteral("(%)") : QLatin1String(shape.units[q][unity ? 0 : 1]);
                    const QString number = QString::number(order);
                    // With stem "UH", order 3 and percent on, the header reads "Max.UH3(%)".
                    l.headers << QLatin1String(kStatCodes[s]) + QLatin1String(shape.stems[q]) + number + unit;
                    l.tips << tr(shape.tipWords[q]) + number + tr(kStatTips[s]) +
                                  (shape.unitInTips ? unit : QString());
                }
                l.columns.append({q, s, order});
            }
        }
    };
    // h outlives the loop to decide on THD: 2 to 30 ends at 31 and adds none, 48 to 50 ends at 51
    // and does, and a start of 51 skips the loop.
    int h = o.h1;
    if (h <= o.h2) {
        for (; h <= 50 && h <= o.h2; ++h)
            addColumns(h);
    }
    // The THD columns follow once the range reaches past order 50 (H2 "50"
    // or "THD"), or when it starts at "THD".
    if (h > 50 && shape.thdTips[0][0])
        addColumns(kSpectrumThd);

    // Without a family rowPhases stays empty, while the headers above are complete.
    if (family) {
        for (int i = 0; i < family->phaseCount; ++i) {
            if (o.phase[family->phases[i]])
                l.rowPhases.append(family->phases[i]);
        }
    }
    return l;
}
