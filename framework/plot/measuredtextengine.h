#pragma once
// The plain texts of plots (tick labels, axis titles) measured once per font
// and flags: Qwt measures each label again at every layout pass, and each
// pass asked the font for its margins through its key, a string built anew.
// Texts are drawn and sized as QwtPlainTextEngine does; only the sizes are kept.

#include <qwt_text_engine.h>

class MeasuredTextEngine : public QwtPlainTextEngine
{
public:
    // Makes it the engine of every plain text made from now on (once).
    static void install();

    double heightForWidth(const QFont &font, int flags, const QString &text, double width) const override;
    QSizeF textSize(const QFont &font, int flags, const QString &text) const override;
    void textMargins(const QFont &font, const QString &text, double &left, double &right, double &top,
                     double &bottom) const override;
    // Asked after the rich-text engine: what it leaves is plain.
    bool mightRender(const QString &) const override { return true; }
};
