#pragma once
// The fixed part of the power-quality report workbook, kept as data
// (resources/report/pqreport.layout): sheets, labels in both languages,
// merged ranges, column widths, row heights and the format of every cell
// the report fills.

#include "framework/xlsx/document.h"
#include "framework/xlsx/format.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>
#include <utility>

namespace xlsx {
class Document;
}

namespace pq {

class ReportLayout
{
public:
    // The built-in layout in English or Chinese; false with `error` set
    // when it cannot be read.
    bool load(bool english, QString *error);
    // The layout from its text.
    bool parse(const QString &text, bool english, QString *error);

    int sheetCount() const { return m_sheets.size(); }
    // Writes every sheet with its fixed content into `doc`, which must be a
    // new in-memory document; false when a write is refused.
    bool writeTo(xlsx::Document &doc) const;
    // The format of a cell (its merge's or its area's); the default format
    // for a cell the layout does not name.
    xlsx::Format formatAt(int sheet, int row, int column) const;

private:
    struct Range
    {
        int firstRow = 0, firstColumn = 0, lastRow = 0, lastColumn = 0;
    };
    struct Item
    {
        enum Kind { Merge, Cells } kind = Cells;
        Range range;
        int format = -1;
        QVariant value;        // QString, double, or none
        bool numbered = false; // Cells numbered from `value`
    };
    struct Sheet
    {
        QString name;
        QVector<Item> items;
        QVector<std::pair<std::pair<int, int>, double>> widths;  // columns -> width
        QVector<std::pair<std::pair<int, int>, double>> heights; // rows -> points
        QMap<std::pair<int, int>, int> formatOfCell;
    };

    QVector<xlsx::Format> m_formats;
    QVector<Sheet> m_sheets;
};

} // namespace pq
