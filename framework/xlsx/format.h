#pragma once
// Cell format of the Excel layer: a plain value, compared field by field so
// that equal formats share one workbook format when a document is written.

#include <QColor>
#include <QString>

namespace xlsx {

class Format
{
public:
    enum HAlign { HAlignNone, HAlignLeft, HAlignCenter, HAlignRight };
    enum VAlign { VAlignNone, VAlignTop, VAlignCenter, VAlignBottom };

    Format() = default;
    static Format number(const QString &numberFormat)
    {
        Format f;
        f.numberFormat = numberFormat;
        return f;
    }

    bool isDefault() const { return *this == Format(); }

    QString numberFormat; // e.g. "0.0000"; empty = General
    bool bold = false;
    double fontSize = 0; // 0 = workbook default
    QString fontName;    // empty = workbook default
    QColor fontColor;    // invalid = default
    QColor fillColor;    // invalid = no fill
    HAlign hAlign = HAlignNone;
    VAlign vAlign = VAlignNone;
    bool border = false; // thin border on all four sides
    bool wrap = false;
    int rotation = 0; // text angle in degrees, -90..90; 270 stacks the characters

    bool operator==(const Format &o) const
    {
        return numberFormat == o.numberFormat && bold == o.bold && fontSize == o.fontSize &&
               fontName == o.fontName && fontColor == o.fontColor && fillColor == o.fillColor &&
               hAlign == o.hAlign && vAlign == o.vAlign && border == o.border && wrap == o.wrap &&
               rotation == o.rotation;
    }
    bool operator!=(const Format &o) const { return !(*this == o); }
};

} // namespace xlsx
