/*
 * The arrow's tip is the path's origin, and the rotation turns about that origin, so the tip stays
 * on the pin point whatever the angle is.
 */
#include "framework/plot/arrowsymbol.h"

#include <QPainterPath>
#include <QPen>
#include <QTransform>

ArrowSymbol::ArrowSymbol()
{
    setPen(QPen(QBrush(Qt::blue), 0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    setBrush(QBrush(Qt::blue, Qt::SolidPattern));

    QPainterPath path;
    path.moveTo(0, 8);
    path.lineTo(0, 5);
    path.lineTo(-3, 5);
    path.lineTo(0, 0);
    path.lineTo(3, 5);
    path.lineTo(0, 5);
    QTransform rotation;
    rotation.rotate(-30.0);
    setPath(rotation.map(path));
    setPinPoint(QPointF(0.0, 0.0));
    setSize(10, 14);
}
