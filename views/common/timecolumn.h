#pragma once
// The width of a list's time column: 150 pixels, or what its text
// "yy-MM-dd hh:mm:ss.zzz" needs in the table's font.

#include <QFontMetrics>
#include <QTableView>
#include <algorithm>

inline int timeColumnWidth(const QTableView *table)
{
    const QFontMetrics metrics(table->font());
    return std::max(150, metrics.horizontalAdvance(QStringLiteral("00-00-00 00:00:00.000")) + 16);
}
