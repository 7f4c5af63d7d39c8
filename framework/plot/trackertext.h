#pragma once

#include <QColor>
#include <QString>
#include <qwt_text.h>

// Tracker label of the pickers and zoomers: white text in a rounded box
// framed in the rubber-band colour over that colour at alpha 170.
QwtText trackerLabel(const QString &text, const QColor &rubberBand);

// "date time , value" with the date of x (ms since the epoch) when timeAxis
// is set and x can be a record time, else the value alone; the value with 4
// decimals.
QString trackerValueText(const QPointF &pos, bool timeAxis);

// "value=" and y with 4 decimals (bar graphs).
QString barValueText(double y);
