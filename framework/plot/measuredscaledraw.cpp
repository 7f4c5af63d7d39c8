#include "framework/plot/measuredscaledraw.h"

#include <QtGlobal>

double MeasuredScaleDraw::extent(const QFont &font) const
{
    // QwtScaleDraw::extent's own sum.
    double d = 0;
    if (hasComponent(QwtAbstractScaleDraw::Labels)) {
        d = labelExtent(font);
        if (d > 0)
            d += spacing();
    }
    if (hasComponent(QwtAbstractScaleDraw::Ticks))
        d += maxTickLength();
    if (hasComponent(QwtAbstractScaleDraw::Backbone))
        d += qMax(1, penWidth());
    return qMax(d, minimumExtent());
}

int MeasuredScaleDraw::labelExtent(const QFont &font) const
{
    // The labels come from the scale (a new one makes new labels) and are
    // measured with the font at their rotation and alignment.
    Kept &k = m_kept;
    if (!k.valid || k.div != scaleDiv() || !(k.font == font) || k.rotation != labelRotation() ||
        k.alignment != labelAlignment() || k.side != alignment()) {
        k.div = scaleDiv();
        k.font = font;
        k.rotation = labelRotation();
        k.alignment = labelAlignment();
        k.side = alignment();
        k.extent = orientation() == Qt::Vertical ? maxLabelWidth(font) : maxLabelHeight(font);
        k.valid = true;
    }
    return k.extent;
}
