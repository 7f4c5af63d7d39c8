/*
 * Turns an axis position into the text at its nearest whole index.
 */
#include "framework/plot/harmoxscaledraw.h"

HarmoXScaleDraw::HarmoXScaleDraw() : labels{QStringLiteral("THD"), QStringLiteral("DC")}
{
    setTickLength(QwtScaleDiv::MinorTick, 0);
    setTickLength(QwtScaleDiv::MediumTick, 0);
    setTickLength(QwtScaleDiv::MajorTick, 5);
    enableComponent(QwtAbstractScaleDraw::Backbone, false);
    setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void HarmoXScaleDraw::setLabels(const QStringList &newLabels)
{
    labels = newLabels;
}

QwtText HarmoXScaleDraw::label(double value) const
{
    // The negated test also rejects NaN. With two labels 2.4 passes but rounds to 2, past the end,
    // and gets an empty text.
    if (!(value > -1.0 && value < labels.size() + 1.0))
        return QwtText();
    const int n = qRound(value);
    return n >= 0 && n < labels.size() ? QwtText(labels[n]) : QwtText();
}
