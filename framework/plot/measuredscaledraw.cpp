/*
 * Computes a scale's extent with the label part taken from a measure kept in the draw, then from a
 * short list common to the draws that share, and only then from Qwt.
 */
#include "framework/plot/measuredscaledraw.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <typeinfo>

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
    // The result never falls below the minimum extent, even with every component off.
    return qMax(d, minimumExtent());
}

bool MeasuredScaleDraw::Kept::sameLabels(const Kept &o) const
{
    return kind == o.kind && div == o.div && font == o.font && rotation == o.rotation &&
           alignment == o.alignment && side == o.side;
}

int MeasuredScaleDraw::labelExtent(const QFont &font) const
{
    // The labels come from the scale (a new one makes new labels) and are
    // measured with the font at their rotation and alignment.
    Kept now;
    // typeid of *this names the most derived class, so subclasses with different label texts do
    // not take each other's measure.
    now.kind = typeid(*this).name();
    now.div = scaleDiv();
    now.font = font;
    now.rotation = labelRotation();
    now.alignment = labelAlignment();
    now.side = alignment();
    if (m_kept.valid && m_kept.sameLabels(now))
        return m_kept.extent;
    // The measures shared lately, the last used first.
    static std::array<Kept, 4> shared;
    const auto found = m_shared ? std::find_if(shared.begin(), shared.end(),
                                               [&now](const Kept &k) { return k.valid && k.sameLabels(now); })
                                : shared.end();
    if (found != shared.end()) {
        now.extent = found->extent;
        // Moves the hit to the front and shifts those before it back by one, so the last slot is
        // the longest unused.
        std::rotate(shared.begin(), found, found + 1);
    } else {
        now.extent = orientation() == Qt::Vertical ? maxLabelWidth(font) : maxLabelHeight(font);
        if (m_shared) {
            // Brings the last slot to the front, where the next line overwrites it.
            std::rotate(shared.begin(), shared.end() - 1, shared.end());
            shared.front() = now;
            shared.front().valid = true;
        }
    }
    m_kept = now;
    m_kept.valid = true;
    return m_kept.extent;
}
