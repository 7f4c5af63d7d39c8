#pragma once
// The options-to-columns step of the paged lists: quantity groups, each shown
// or not, times the statistics Max, Avg and Min that are chosen, give the
// value columns and their header texts and tool tips, in group order.

#include <QStringList>
#include <QVector>

struct StatGroupShape
{
    int key; // the view's own quantity number
    bool present;
    QString header[3]; // Max, Avg, Min
    QString tip[3];
};

struct StatColumn
{
    int key;  // of the group
    int stat; // 0 Max, 1 Avg, 2 Min
};

struct StatColumns
{
    QStringList headers; // the fixed leading columns, then one per value column
    QStringList tips;
    QVector<StatColumn> values;
};

// `leading` are the fixed columns before the values (text and tool tip alike).
StatColumns buildStatColumns(const QStringList &leading, const QVector<StatGroupShape> &groups,
                             const bool stats[3]);
