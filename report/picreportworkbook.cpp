/*
 * Lays a list of report blocks out on one worksheet and saves it as a new workbook. The row plan
 * is worked out in full before a cell is written, and the writer then follows it by block index.
 * Rows past the sheet's limit or a refused image end the run before the save, so `path` is not
 * touched in those cases.
 */
#include "report/picreportworkbook.h"

#include "framework/xlsx/document.h"

#include <QCoreApplication>

namespace {
// The worksheet's default row height in points; no row height is set.
constexpr double kRowPoints = 15.0;
} // namespace

QVector<ReportBlockRows> reportLayout(const QVector<ReportBlock> &blocks)
{
    QVector<ReportBlockRows> rows;
    double r = 1;
    for (const ReportBlock &b : blocks) {
        const int first = int(r);
        r = first + b.texts.size();
        rows.append({first, int(r) + 1});
        // Two captions and a picture 480 high at the top: captions in rows 1 and 2, picture at row
        // 4, next block at int(3 + 480 / 15) = 35. A null picture has height 0, so the next block
        // follows the captions directly.
        r = int(r + b.picture.height() / kRowPoints);
    }
    return rows;
}

bool writeReportWorkbook(const QVector<ReportBlock> &blocks, const QString &path, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (blocks.isEmpty())
        return true;
    const QVector<ReportBlockRows> rows = reportLayout(blocks);
    xlsx::Document book;
    for (int i = 0; i < blocks.size(); ++i) {
        const ReportBlock &b = blocks[i];
        for (int k = 0; k < b.texts.size(); ++k)
            if (rows[i].firstRow + k > xlsx::kMaxRows || !book.write(rows[i].firstRow + k, 1, b.texts[k]))
                return fail(QCoreApplication::translate("CreatPicReportToolDialog", "报告过长"));
        if (b.picture.isNull())
            continue;
        // Without a resolution of its own the picture is placed at 96 dpi,
        // one pixel per screen pixel.
        QImage picture = b.picture;
        // 96 / 0.0254 rounds to 3780. The setters detach this copy, so the caller's block keeps
        // its resolution.
        picture.setDotsPerMeterX(3780);
        picture.setDotsPerMeterY(3780);
        if (!book.insertImage(rows[i].pictureRow, 2, picture))
            return fail(QCoreApplication::translate("CreatPicReportToolDialog", "报告过长"));
    }
    if (!book.saveAs(path))
        return fail(book.errorString());
    return true;
}
