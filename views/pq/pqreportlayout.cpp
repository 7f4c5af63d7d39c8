/*
 * Turns a line-based text layout into formats and sheets, then replays them into a workbook.
 * load() reads the embedded text and hands it to parse(), which cuts a line into tokens and fills
 * m_formats and m_sheets; writeTo() and formatAt() only read those two. Order matters in the text:
 * a style must stand above the lines that use it, and cell, merge, count, width and height lines
 * belong to the last sheet opened. A failed parse keeps what it had read so far, so the layout is
 * usable only after true.
 */
#include "views/pq/pqreportlayout.h"

#include "framework/xlsx/document.h"

#include <QFile>
#include <QHash>
#include <QStringList>

// Stands outside namespace pq because Q_INIT_RESOURCE declares an external function and does not
// work inside a namespace. The call keeps the resource registered even when the code is linked
// from a static library.
static void initReportResource()
{
    Q_INIT_RESOURCE(pqreport);
}

namespace pq {

namespace {

struct Token
{
    QString text;
    bool quoted = false; // started with a quote: a text, never a number
};

// Words and "quoted texts" (\" and \\ inside quotes); a quote inside a word
// (num="0.00_ ") continues the word.
bool tokenize(const QString &line, QVector<Token> *tokens)
{
    // An empty pair of quotes still yields a token, with empty text, which is how a line can give
    // an empty label.
    int i = 0;
    const int n = line.size();
    while (i < n) {
        if (line[i].isSpace()) {
            ++i;
            continue;
        }
        // Starts a comment only where a new token would begin; inside a word or quotes it is an
        // ordinary character.
        if (line[i] == QLatin1Char('#'))
            break;
        Token t;
        // Judged by the first character alone: num="0.00_ " becomes the text num=0.00_ with its
        // trailing space, and is not quoted.
        t.quoted = line[i] == QLatin1Char('"');
        while (i < n && !line[i].isSpace()) {
            if (line[i] != QLatin1Char('"')) {
                t.text += line[i++];
                continue;
            }
            // Starts behind the opening quote. A backslash makes the next character literal, so an
            // escaped quote does not end the text.
            for (++i;; ++i) {
                if (i >= n)
                    return false; // unclosed quote
                if (line[i] == QLatin1Char('"'))
                    break;
                if (line[i] == QLatin1Char('\\') && i + 1 < n)
                    ++i;
                t.text += line[i];
            }
            // Steps over the closing quote and stays in the same token until white space: "a"b is
            // one token, ab.
            ++i;
        }
        tokens->append(t);
    }
    return true;
}

// Borrows the cell-name parser by adding row 1, so "C" is read as C1 and gives 3. 0 means
// unreadable, which parseSpan() refuses.
int columnOfLetters(const QString &letters)
{
    int row = 0, column = 0;
    return xlsx::cellFromName(letters + QLatin1Char('1'), &row, &column) ? column : 0;
}

// "A1" or "A1:R3".
bool parseRange(const QString &text, int *firstRow, int *firstColumn, int *lastRow, int *lastColumn)
{
    // A single cell splits into one part, which is then both first and last: "A1" gives a range of
    // one cell. A reversed range is refused, and the outputs may already be changed when the
    // result is false.
    const QStringList ends = text.split(QLatin1Char(':'));
    if (ends.size() > 2 || !xlsx::cellFromName(ends.first(), firstRow, firstColumn))
        return false;
    if (!xlsx::cellFromName(ends.last(), lastRow, lastColumn))
        return false;
    return *lastRow >= *firstRow && *lastColumn >= *firstColumn;
}

// "A" or "C:Q" (columns), "4" or "1:3" (rows).
bool parseSpan(const QString &text, bool columns, int *first, int *last)
{
    const QStringList ends = text.split(QLatin1Char(':'));
    if (ends.size() > 2)
        return false;
    // An unreadable end becomes 0. The check below needs first above 0 and last not before it, so
    // a bad end on either side and a reversed span such as "3:1" fail alike.
    auto one = [columns](const QString &t) {
        bool ok = false;
        const int v = columns ? columnOfLetters(t) : t.toInt(&ok);
        return columns ? v : (ok ? v : 0);
    };
    *first = one(ends.first());
    *last = one(ends.last());
    return *first > 0 && *last >= *first;
}

// Options start at token 2, behind the word and the style's name. When options set the same
// property, the last one wins.
bool parseStyle(const QVector<Token> &t, xlsx::Format *f)
{
    for (int i = 2; i < t.size(); ++i) {
        const QString &a = t[i].text;
        // Splits at the first equals sign only, so a value may contain further ones.
        const int eq = a.indexOf(QLatin1Char('='));
        const QString key = eq < 0 ? a : a.left(eq);
        const QString value = eq < 0 ? QString() : a.mid(eq + 1);
        bool ok = true;
        if (key == QLatin1String("bold"))
            f->bold = true;
        else if (key == QLatin1String("size"))
            f->fontSize = value.toDouble(&ok);
        else if (key == QLatin1String("font"))
            f->fontName = value;
        else if (key == QLatin1String("left"))
            f->hAlign = xlsx::Format::HAlignLeft;
        else if (key == QLatin1String("center"))
            f->hAlign = xlsx::Format::HAlignCenter;
        else if (key == QLatin1String("right"))
            f->hAlign = xlsx::Format::HAlignRight;
        else if (key == QLatin1String("top"))
            f->vAlign = xlsx::Format::VAlignTop;
        else if (key == QLatin1String("vcenter"))
            f->vAlign = xlsx::Format::VAlignCenter;
        else if (key == QLatin1String("bottom"))
            f->vAlign = xlsx::Format::VAlignBottom;
        else if (key == QLatin1String("border"))
            f->border = true;
        else if (key == QLatin1String("wrap"))
            f->wrap = true;
        else if (key == QLatin1String("rotate"))
            f->rotation = value.toInt(&ok);
        else if (key == QLatin1String("num"))
            f->numberFormat = value;
        else
            ok = false;
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

bool ReportLayout::load(bool english, QString *error)
{
    initReportResource();
    QFile f(QStringLiteral(":/report/pqreport.layout"));
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("the report layout is missing");
        return false;
    }
    return parse(QString::fromUtf8(f.readAll()), english, error);
}

bool ReportLayout::parse(const QString &text, bool english, QString *error)
{
    m_formats.clear();
    m_sheets.clear();
    // Maps a style name to its index in m_formats. Items store the index, so redefining a name
    // affects only the lines below it.
    QHash<QString, int> styles;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int lineNo = 0; lineNo < lines.size(); ++lineNo) {
        QVector<Token> t;
        // Returns false so that a caller can report and leave in one statement; line numbers in
        // the message count from 1.
        auto fail = [&](const char *what) {
            if (error)
                *error = QStringLiteral("report layout line %1: %2").arg(lineNo + 1).arg(QLatin1String(what));
            return false;
        };
        if (!tokenize(lines[lineNo], &t))
            return fail("unclosed quote");
        if (t.isEmpty())
            continue;
        const QString word = t[0].text;
        if (word == QLatin1String("style")) {
            xlsx::Format f;
            if (t.size() < 2 || !parseStyle(t, &f))
                return fail("bad style");
            // The size before the append is the index the new format will get, so these two
            // statements must keep their order.
            styles.insert(t[1].text, m_formats.size());
            m_formats.append(f);
            continue;
        }
        if (word == QLatin1String("sheet")) {
            if (t.size() < 2)
                return fail("sheet without a name");
            Sheet s;
            // The second name is the English one; without it the first serves both languages.
            s.name = t[english && t.size() > 2 ? 2 : 1].text;
            m_sheets.append(s);
            continue;
        }
        if (m_sheets.isEmpty())
            return fail("no sheet yet");
        // Valid for this line only: a later sheet line may reallocate m_sheets.
        Sheet &sheet = m_sheets.last();
        if (word == QLatin1String("width") || word == QLatin1String("height")) {
            const bool columns = word == QLatin1String("width");
            int first = 0, last = 0;
            bool ok = false;
            // With any other number of tokens ok stays false, and the line is refused.
            const double size = t.size() == 3 ? t[2].text.toDouble(&ok) : 0;
            if (!ok || !parseSpan(t[1].text, columns, &first, &last))
                return fail("bad width or height");
            (columns ? sheet.widths : sheet.heights).append({{first, last}, size});
            continue;
        }
        const bool merge = word == QLatin1String("merge");
        const bool numbered = word == QLatin1String("count");
        if (!merge && !numbered && word != QLatin1String("cell"))
            return fail("unknown word");
        Item item;
        item.kind = merge ? Item::Merge : Item::Cells;
        item.numbered = numbered;
        if (t.size() < 3 || !parseRange(t[1].text, &item.range.firstRow, &item.range.firstColumn,
                                        &item.range.lastRow, &item.range.lastColumn))
            return fail("bad range");
        if (!styles.contains(t[2].text))
            return fail("unknown style");
        item.format = styles.value(t[2].text);
        if (t.size() > 3) {
            // Quotes decide the type: 12 is stored as a number, "12" as text. Only a text has an
            // English alternative, in token 4.
            bool isNumber = false;
            const double v = t[3].quoted ? 0 : t[3].text.toDouble(&isNumber);
            if (!t[3].quoted && !isNumber)
                return fail("a value is a number or a quoted text");
            if (isNumber)
                item.value = v;
            else
                item.value = t[english && t.size() > 4 ? 4 : 3].text;
        } else if (numbered) {
            return fail("count without a first number");
        }
        // Records the format for the whole area, merged cells included: B2:C3 makes four entries.
        // Where areas overlap, the later line wins.
        for (int r = item.range.firstRow; r <= item.range.lastRow; ++r)
            for (int c = item.range.firstColumn; c <= item.range.lastColumn; ++c)
                sheet.formatOfCell.insert({r, c}, item.format);
        sheet.items.append(item);
    }
    if (m_sheets.isEmpty()) {
        if (error)
            *error = QStringLiteral("the report layout has no sheet");
        return false;
    }
    return true;
}

bool ReportLayout::writeTo(xlsx::Document &doc) const
{
    bool ok = true;
    for (int s = 0; s < m_sheets.size(); ++s) {
        const Sheet &sheet = m_sheets[s];
        // The first layout sheet takes over the document's existing sheet 0, the others are added.
        // A failed write on one sheet stops the work here, before the next is begun.
        ok = ok && (s == 0 ? doc.selectSheet(0) && doc.renameSheet(sheet.name) : doc.addSheet(sheet.name));
        if (!ok)
            return false;
        for (const auto &w : sheet.widths)
            ok &= doc.setColumnWidth(w.first.first, w.first.second, w.second);
        for (const auto &h : sheet.heights)
            for (int r = h.first.first; r <= h.first.second; ++r)
                ok &= doc.setRowHeight(r, h.second);
        for (const Item &item : sheet.items) {
            const xlsx::Format &f = m_formats[item.format];
            const Range &g = item.range;
            if (item.kind == Item::Merge) {
                // The merge is made with an empty text; a value, if the line gave one, follows in
                // the top left cell.
                ok &= doc.mergeCells(g.firstRow, g.firstColumn, g.lastRow, g.lastColumn, QString(), f);
                if (item.value.isValid())
                    ok &= doc.writeValue(g.firstRow, g.firstColumn, item.value, f);
                continue;
            }
            // Counts along a row before going down: A1:B2 from 1 gives A1 = 1, B1 = 2, A2 = 3, B2
            // = 4.
            double number = item.value.toDouble();
            for (int r = g.firstRow; r <= g.lastRow; ++r)
                for (int c = g.firstColumn; c <= g.lastColumn; ++c) {
                    if (item.numbered)
                        ok &= doc.write(r, c, number++, f);
                    else
                        ok &=
                            doc.writeValue(r, c, item.value.isValid() ? item.value : QVariant(QString()), f);
                }
        }
    }
    return ok;
}

xlsx::Format ReportLayout::formatAt(int sheet, int row, int column) const
{
    if (sheet < 0 || sheet >= m_sheets.size())
        return xlsx::Format();
    // -1 marks a cell that no layout line covers, since real indexes start at 0.
    const int f = m_sheets[sheet].formatOfCell.value({row, column}, -1);
    return f < 0 ? xlsx::Format() : m_formats[f];
}

} // namespace pq
