#pragma once
// Reads a workbook back with an independent reader (openpyxl through
// /usr/bin/python3) so tests check what Excel would see, not what we meant.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

struct ReadCell
{
    QString type;         // openpyxl data_type: "s" text, "n" number, "f" formula, ...
    QVariant value;       // QString or double
    QString numberFormat; // "General", "0.0000", ...
    bool hyperlink = false;
};

struct ReadSheet
{
    QString name;
    QMap<QString, ReadCell> cells;      // by cell name, e.g. "C13"
    QStringList merges;                 // "A1:B2"
    QMap<int, double> rowHeights;       // 1-based row -> points
    QMap<QString, double> columnWidths; // column letter -> width, where one was set
    QStringList imageAnchors;           // top-left cell of each image, e.g. "B3"
    // Page setup: "landscape", "portrait" or "" (none given); paper code
    // (9 = A4, 0 none); scaled to fitToWidth x fitToHeight pages (0 = as many
    // as it takes) when fitToPage; repeated rows ("$1:$3" as openpyxl gives them, "" none).
    QString orientation;
    int paperSize = 0;
    bool fitToPage = false;
    int fitToWidth = 1, fitToHeight = 1;
    QString printTitleRows;
};

// Empty list with `error` set when the workbook cannot be read.
QList<ReadSheet> readWorkbook(const QString &path, QString *error = nullptr);

// Every sheet as rows of text: cells separated by '|', each "s:text" or
// "n:value@format" (value as Python's repr of the float), empty cells empty.
QList<QStringList> readWorkbookRows(const QString &path, QString *error = nullptr);
// The rows of sheet `sheet`; empty when the workbook or sheet cannot be read.
QStringList readXlsx(const QString &path, int sheet = 0);
int xlsxSheetCount(const QString &path);

// The number an export stores for a float32 value: the shortest decimal
// that reads back as the float (whole numbers as they are).
double storedFloat(float v);
