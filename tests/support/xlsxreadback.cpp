/*
 * Runs a Python script as a child process and turns the JSON it prints into Qt values. The script
 * has two modes, one giving sheets as row strings and one giving cells with formats, sizes, images
 * and page setup; runReader starts it for both. The public readers only unpack the array they get,
 * so a failed run reaches callers as an empty list.
 */
#include "tests/support/xlsxreadback.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <cmath>

namespace {
// Takes the workbook path and the mode as arguments; 'rows' prints and exits early, and any other
// mode falls through to the detailed reading. The workbook is loaded without cached results, so a
// formula arrives as its text. Drawing anchors count columns and rows from 0, so column 1, row 2
// becomes "B3". A sheet's image relations are looked up by its position in the workbook, which
// assumes sheet1.xml is the first sheet.
const char *const kScript = R"PY(
import json, re, sys, zipfile, openpyxl
from openpyxl.utils import get_column_letter
wb = openpyxl.load_workbook(sys.argv[1])
out = []
if sys.argv[2] == 'rows':
    # Each sheet as row strings: cells "s:text" or "n:value@format", '|' between.
    for ws in wb.worksheets:
        rows = []
        for row in ws.iter_rows():
            cells = []
            for c in row:
                if c.value is None: cells.append('')
                elif isinstance(c.value, str): cells.append('s:' + c.value)
                else: cells.append('n:' + repr(float(c.value)) + '@' + c.number_format)
            rows.append('|'.join(cells))
        out.append({"name": ws.title, "rows": rows})
    print(json.dumps(out)); sys.exit(0)
for ws in wb.worksheets:
    cells = {}
    # Only the cells the file holds (iter_rows would walk every empty row).
    for c in ws._cells.values():
        if c.value is None:
            continue
        v = c.value
        if not isinstance(v, (int, float, str)):
            v = str(v)
        cells[c.coordinate] = {"t": c.data_type, "v": v, "f": c.number_format,
                               "h": c.hyperlink is not None}
    heights = {str(k): d.height for k, d in ws.row_dimensions.items() if d.height is not None}
    widths = {k: d.width for k, d in ws.column_dimensions.items() if d.customWidth}
    # Image anchors straight from the drawing parts (openpyxl needs PIL for images).
    anchors = []
    z = zipfile.ZipFile(sys.argv[1])
    idx = wb.worksheets.index(ws) + 1
    rels = "xl/worksheets/_rels/sheet%d.xml.rels" % idx
    if rels in z.namelist():
        for target in re.findall(r'Target="../drawings/(drawing\d+\.xml)"', z.read(rels).decode()):
            xml = z.read("xl/drawings/" + target).decode()
            for col, row in re.findall(r"<xdr:from><xdr:col>(\d+)</xdr:col><xdr:colOff>\d+</xdr:colOff><xdr:row>(\d+)</xdr:row>", xml):
                anchors.append(get_column_letter(int(col) + 1) + str(int(row) + 1))
    ps = ws.page_setup
    fit = ws.sheet_properties.pageSetUpPr
    page = {"orientation": ps.orientation or "", "paper": int(ps.paperSize or 0),
            "fit": bool(fit is not None and fit.fitToPage),
            "fitWidth": int(ps.fitToWidth if ps.fitToWidth is not None else 1),
            "fitHeight": int(ps.fitToHeight if ps.fitToHeight is not None else 1),
            "titles": ws.print_title_rows or ""}
    out.append({"name": ws.title, "cells": cells, "merges": [str(r) for r in ws.merged_cells.ranges],
                "heights": heights, "widths": widths, "images": anchors, "page": page})
print(json.dumps(out))
)PY";
}

namespace {
// With -c, Python sees the path as sys.argv[1] and the mode as sys.argv[2]. A non-zero exit, such
// as an uncaught exception, hands Python's own error output to the caller.
QJsonArray runReader(const QString &path, const QString &mode, QString *error)
{
    QProcess p;
    p.start("/usr/bin/python3", {"-c", kScript, path, mode});
    p.waitForFinished(120000);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error)
            *error = QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}
} // namespace

QList<QStringList> readWorkbookRows(const QString &path, QString *error)
{
    QList<QStringList> sheets;
    for (const QJsonValue &s : runReader(path, "rows", error)) {
        QStringList rows;
        for (const QJsonValue &r : s.toObject()["rows"].toArray())
            rows << r.toString();
        sheets << rows;
    }
    return sheets;
}

QStringList readXlsx(const QString &path, int sheet)
{
    const QList<QStringList> sheets = readWorkbookRows(path);
    // An index out of range gives the same empty list as a workbook that could not be read.
    return sheet >= 0 && sheet < sheets.size() ? sheets[sheet] : QStringList();
}

int xlsxSheetCount(const QString &path)
{
    // Sheets without rows still count, since readWorkbookRows adds a list for each sheet; a failed
    // read gives 0.
    return readWorkbookRows(path).size();
}

QList<ReadSheet> readWorkbook(const QString &path, QString *error)
{
    QList<ReadSheet> sheets;
    const QJsonArray all = runReader(path, "cells", error);
    for (const QJsonValue &s : all) {
        const QJsonObject o = s.toObject();
        ReadSheet sheet;
        sheet.name = o["name"].toString();
        const QJsonObject cells = o["cells"].toObject();
        for (auto it = cells.begin(); it != cells.end(); ++it) {
            const QJsonObject c = it.value().toObject();
            ReadCell cell;
            cell.type = c["t"].toString();
            // The script turns values other than numbers and text, such as dates, into text, so
            // they arrive here as strings.
            cell.value = c["v"].isString() ? QVariant(c["v"].toString()) : QVariant(c["v"].toDouble());
            cell.numberFormat = c["f"].toString();
            cell.hyperlink = c["h"].toBool();
            sheet.cells.insert(it.key(), cell);
        }
        for (const QJsonValue &m : o["merges"].toArray())
            sheet.merges << m.toString();
        const QJsonObject heights = o["heights"].toObject();
        // JSON keys are text, so the script writes row 12 as "12" and it is turned back into a
        // number here.
        for (auto it = heights.begin(); it != heights.end(); ++it)
            sheet.rowHeights.insert(it.key().toInt(), it.value().toDouble());
        const QJsonObject widths = o["widths"].toObject();
        for (auto it = widths.begin(); it != widths.end(); ++it)
            sheet.columnWidths.insert(it.key(), it.value().toDouble());
        for (const QJsonValue &a : o["images"].toArray())
            sheet.imageAnchors << a.toString();
        const QJsonObject page = o["page"].toObject();
        sheet.orientation = page["orientation"].toString();
        sheet.paperSize = page["paper"].toInt();
        sheet.fitToPage = page["fit"].toBool();
        sheet.fitToWidth = page["fitWidth"].toInt();
        sheet.fitToHeight = page["fitHeight"].toInt();
        sheet.printTitleRows = page["titles"].toString();
        sheets << sheet;
    }
    return sheets;
}

double storedFloat(float v)
{
    // Nine significant digits are enough to tell any two float32 values apart, so a finite value
    // returns from this loop. For 0.1f one digit already reads back, giving 0.1 rather than
    // 0.10000000149. The whole number 123456792 reads back from eight digits as 123456790, so
    // whole values return the float itself instead of the shortened one.
    for (int digits = 1; digits <= 9; ++digits) {
        const double d = QString::number(double(v), 'g', digits).toDouble();
        if (float(d) == v)
            return std::trunc(double(v)) == double(v) ? double(v) : d;
    }
    // Reached by NaN, which never compares equal to itself.
    return double(v);
}
