#pragma once
// The columns of the lists that show one row per record (CT ratio, DC
// charger, meter error): where a column's value lies in the record and how
// its cell reads, shared by the page fill and the export rows.

#include "framework/subwindow.h"
#include "store/textfield.h"
#include "views/common/listtablemodel.h"
#include "views/common/recordtime.h"
#include "views/special/specialrecords.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVector>

enum class CellKind {
    Fixed4,  // a float with four decimals
    General, // a float in the general format, six significant digits
    Integer, // an int32
    Text,    // a GBK text of `width` bytes, ending at the first NUL
    Error,   // a meter error (restored double), four decimals
};

struct FlatColumn
{
    const char *header; // header text (translated in the view's context when `translated`)
    const char *tip;    // tool tip, translated in the view's context
    int offset;
    CellKind kind;
    int width = 0; // of a text
    bool translated = false;
};

template <class R> double flatNumber(const R &r, const FlatColumn &c)
{
    if constexpr (std::is_same_v<R, MeterErrorRecord>) {
        if (c.kind == CellKind::Error)
            return meterErrorValue(r, c.offset);
    }
    return c.kind == CellKind::Integer ? double(int32At(r, c.offset)) : double(floatAt(r, c.offset));
}

template <class R> QString flatText(const R &r, const FlatColumn &c)
{
    switch (c.kind) {
    case CellKind::Text:
        return decodeGbkField(reinterpret_cast<const char *>(&r) + c.offset, c.width);
    case CellKind::Integer:
        return QString::number(int32At(r, c.offset));
    case CellKind::General:
        return generalText(flatNumber(r, c));
    default:
        return fixedText(flatNumber(r, c), 4);
    }
}

// The workbook cell of a column: texts as text, numbers as the number the
// list text stands for.
template <class R> ExcelValue flatExcelValue(const R &r, const FlatColumn &c)
{
    if (c.kind == CellKind::Text)
        return ExcelValue(flatText(r, c));
    if (c.kind == CellKind::Fixed4 || c.kind == CellKind::Error)
        return ExcelValue(fixedTextValue(flatNumber(r, c), 4));
    return ExcelValue(flatText(r, c).toDouble());
}

inline QString flatHeader(const FlatColumn &c, const char *context)
{
    return c.translated ? QCoreApplication::translate(context, c.header) : QString::fromUtf8(c.header);
}
inline QString flatTip(const FlatColumn &c, const char *context)
{
    return QCoreApplication::translate(context, c.tip);
}
