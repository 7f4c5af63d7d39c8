#pragma once
// A scale draw that keeps the size of its widest (or tallest) tick label
// while its scale, font and label placement stay: Qwt asks a scale's extent
// at every layout pass and measured every label for it each time.

#include <QFont>
#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>

class MeasuredScaleDraw : public QwtScaleDraw
{
public:
    MeasuredScaleDraw() = default;
    // QwtScaleDraw::extent, its labels measured once per scale.
    double extent(const QFont &font) const override;

protected:
    // `shared`: the labels follow from the value and the scale alone, so
    // draws of one class, scale, font and placement share one measure (the
    // time axes of a chart's plots measure their labels once).
    explicit MeasuredScaleDraw(bool shared) : m_shared(shared) {}

private:
    // maxLabelWidth (vertical) or maxLabelHeight (horizontal), kept.
    int labelExtent(const QFont &font) const;

    struct Kept
    {
        bool valid = false;
        const char *kind = nullptr; // the draw's class, for a shared measure
        QwtScaleDiv div;
        QFont font;
        double rotation = 0;
        Qt::Alignment alignment;
        QwtScaleDraw::Alignment side = QwtScaleDraw::BottomScale;
        int extent = 0;
        bool sameLabels(const Kept &o) const;
    };
    mutable Kept m_kept;
    bool m_shared = false;
};
