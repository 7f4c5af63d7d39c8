/*
 * Lays out a paged list's value columns: headers, tips and values grow in one pass, so values[v]
 * has its header at leading.size() + v.
 */
#include "views/common/statcolumns.h"

StatColumns buildStatColumns(const QStringList &leading, const QVector<StatGroupShape> &groups,
                             const bool stats[3])
{
    StatColumns c;
    c.headers = leading;
    c.tips = leading;
    for (const StatGroupShape &g : groups) {
        if (!g.present)
            continue;
        for (int s = 0; s < 3; ++s) {
            if (!stats[s])
                continue;
            c.headers << g.header[s];
            c.tips << g.tip[s];
            c.values.append({g.key, s});
        }
    }
    return c;
}
