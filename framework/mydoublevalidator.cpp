/*
 * Judges number text while it is typed and clamps it on fixup, easing the lower bound so that a
 * value under a positive minimum can be entered key by key.
 */
#include "framework/mydoublevalidator.h"

MyDoubleValidator::MyDoubleValidator(double bottom, double top, int decimals, QObject *parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
    setNotation(QDoubleValidator::StandardNotation);
}

MyDoubleValidator::~MyDoubleValidator() = default;

QValidator::State MyDoubleValidator::validate(QString &text, int &pos) const
{
    bool ok = false;
    const double v = locale().toDouble(text, &ok);
    // Only for a positive minimum: a typed minus sign can never lead into range, so it skips this
    // branch, "-0" included.
    if (ok && bottom() > 0 && v >= 0 && v < bottom() && !text.startsWith(locale().negativeSign())) {
        const QString point = locale().decimalPoint();
        const int at = text.indexOf(point);
        if (at < 0)
            return Intermediate; // more digits can lift it
        if (QDoubleValidator::validate(text, pos) == Invalid)
            return Invalid;
        // Below the minimum with a point typed: still Intermediate while the
        // remaining decimals, all nines, would reach the minimum.
        const int typed = text.size() - at - point.size();
        if (typed >= decimals())
            return Invalid;
        // With a minimum of 0.05 and 2 decimals, "0.0" becomes "0.09" and stays Intermediate; with
        // a minimum of 0.5, "0.4" becomes "0.49" and is Invalid.
        QString highest = text + QString(decimals() - typed, QLatin1Char('9'));
        return locale().toDouble(highest) >= bottom() ? Intermediate : Invalid;
    }
    if (text.isEmpty() || text == QLatin1String("."))
        return Intermediate;
    if (bottom() < 0 && (text == QLatin1String("-") || text == QLatin1String("-.")))
        return Intermediate;
    if (ok && QDoubleValidator::validate(text, pos) == Acceptable && v >= bottom() && v <= top())
        return Acceptable;
    return Invalid;
}

void MyDoubleValidator::fixup(QString &text) const
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok)
        return;
    // Text that does not parse was left as it is above; the limit is written with decimals()
    // places.
    if (v > top())
        text = QString::number(top(), 'f', decimals());
    else if (v < bottom())
        text = QString::number(bottom(), 'f', decimals());
}
