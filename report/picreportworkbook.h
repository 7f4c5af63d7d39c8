#pragma once
// The picture-report workbook: for each report entry in order, its caption
// lines one per row in column A, then its picture anchored at column B one
// row below the last line; the next entry starts where the picture ends, at
// the default row height of 15 points per row.

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>

struct ReportBlock
{
    QStringList texts;
    QImage picture;
};

// The first row of each block and the row its picture is anchored at (1-based).
struct ReportBlockRows
{
    int firstRow;
    int pictureRow;
};
QVector<ReportBlockRows> reportLayout(const QVector<ReportBlock> &blocks);

// Writes the blocks into a new workbook at `path`; no blocks write no file.
// False (with `error` set) when the workbook could not be saved.
bool writeReportWorkbook(const QVector<ReportBlock> &blocks, const QString &path, QString *error = nullptr);
