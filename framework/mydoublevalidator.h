#pragma once
// Number validator of the settings forms' numeric fields: standard notation,
// at most decimals() decimals, bottom() to top(). A value still below a
// positive minimum is Intermediate while digits can still lift it into
// range, so "0.5" or "0.000001" can be typed key by key.

#include <QDoubleValidator>

class MyDoubleValidator : public QDoubleValidator
{
    Q_OBJECT
public:
    MyDoubleValidator(double bottom, double top, int decimals, QObject *parent = nullptr);
    ~MyDoubleValidator() override;

    State validate(QString &text, int &pos) const override;
    // Clamps a finished value into range.
    void fixup(QString &text) const override;
};
