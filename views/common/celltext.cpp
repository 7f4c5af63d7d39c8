#include "views/common/celltext.h"

#include "views/common/narrowedtext.h"

#include <QApplication>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>
#include <memory>
#include <vector>

namespace {

// The plain characters: printable ASCII. Positions and advances are kept in
// 1/64 pixel, the unit of the text layout, so that sums stay exact.
constexpr ushort kFirst = 0x20;
constexpr ushort kLast = 0x7e;
constexpr int kSlots = kLast - kFirst + 1;
constexpr int kLongest = 64;
constexpr int kUnit = 64;

int fixed(qreal v)
{
    return qRound(v * kUnit);
}

// One line of `text` as the delegates lay it out, its glyphs in one font.
struct Laid
{
    bool ok = false;
    QRawFont raw;
    QVector<quint32> glyphs;
    QVector<int> x;
    int baseline = 0;
    int advance = 0;
    int natural = 0;
    qreal height = 0;
};

Laid layOut(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1 << 20);
    layout.endLayout();
    Laid laid;
    laid.advance = fixed(line.horizontalAdvance());
    laid.natural = fixed(line.naturalTextWidth());
    laid.height = line.height();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.isEmpty())
        return laid;
    laid.raw = runs.first().rawFont();
    laid.baseline = fixed(runs.first().positions().value(0).y());
    for (const QGlyphRun &run : runs) {
        const QVector<QPointF> positions = run.positions();
        const QVector<quint32> glyphs = run.glyphIndexes();
        if (!(run.rawFont() == laid.raw) || positions.size() != glyphs.size() || run.overline() ||
            run.underline() || run.strikeOut())
            return laid;
        for (int i = 0; i < glyphs.size(); ++i) {
            if (fixed(positions[i].y()) != laid.baseline || glyphs[i] == 0)
                return laid;
            laid.glyphs << glyphs[i];
            laid.x << fixed(positions[i].x());
        }
    }
    // One glyph per character, left to right.
    laid.ok = laid.glyphs.size() == text.size();
    for (int i = 1; laid.ok && i < laid.x.size(); ++i)
        laid.ok = laid.x[i] >= laid.x[i - 1];
    return laid;
}

// The plain characters of one font as its text layout places them: the
// glyph of each, its advance when another follows (kerning) and when it ends
// the text, and how far its ink reaches.
struct FontGlyphs
{
    explicit FontGlyphs(const QFont &f) : font(f) { measure(); }

    QFont font;
    int pixels = 0;
    bool usable = false;
    QRawFont raw;
    bool plain[kSlots] = {};
    quint32 glyph[kSlots] = {};
    int endAdvance[kSlots] = {};
    int overhang[kSlots] = {}; // what a line ending in it adds to its advance for its natural width
    std::vector<int> advance;  // [a * kSlots + b]: a followed by b
    int baseline = 0;          // below the line's top
    qreal height = 0;          // of the line
    int inkLeft = 0, inkRight = 0, inkAbove = 0, inkBelow = 0; // past the glyphs' boxes, at most
    mutable QGlyphRun run;

    // Draws n placed glyphs (x in 1/64 pixel) from `left` along `baseline`,
    // with the painter's pen.
    void draw(QPainter *painter, const quint32 *glyphs, const int *x, int n, qreal left, qreal baseline) const
    {
        QPointF positions[kLongest];
        for (int i = 0; i < n; ++i)
            positions[i] = QPointF(left + qreal(x[i]) / kUnit, baseline);
        run.setRawData(glyphs, positions, n);
        painter->drawGlyphRun(QPointF(), run);
    }

    // The advance of `text` with the glyph positions and its natural width;
    // -1 when a character is not plain.
    int place(const QString &text, quint32 *glyphs, int *x, int *natural) const
    {
        const int n = text.size();
        if (n == 0)
            return -1;
        int at = 0;
        int prev = -1;
        for (int i = 0; i < n; ++i) {
            const ushort u = text.at(i).unicode();
            const int s = int(u) - kFirst;
            if (u < kFirst || u > kLast || !plain[s])
                return -1;
            if (prev >= 0)
                at += advance[size_t(prev * kSlots + s)];
            glyphs[i] = glyph[s];
            x[i] = at;
            prev = s;
        }
        at += endAdvance[prev];
        *natural = at + overhang[prev];
        return at;
    }
    int place(const QString &text) const
    {
        if (!usable || text.size() > kLongest)
            return -1;
        quint32 glyphs[kLongest];
        int x[kLongest];
        int natural = 0;
        return place(text, glyphs, x, &natural);
    }

private:
    void measure()
    {
        if (font.underline() || font.overline() || font.strikeOut())
            return;
        const Laid zero = layOut(QStringLiteral("0"), font);
        if (!zero.ok)
            return;
        raw = zero.raw;
        baseline = zero.baseline;
        height = zero.height;
        for (int s = 0; s < kSlots; ++s) {
            if (kFirst + s == ' ')
                continue; // measured between other characters only
            const Laid one = layOut(QString(QChar(ushort(kFirst + s))), font);
            if (!one.ok || !(one.raw == raw) || one.baseline != baseline || one.height != height)
                continue;
            plain[s] = true;
            glyph[s] = one.glyphs[0];
            endAdvance[s] = one.advance;
            overhang[s] = one.natural - one.advance;
        }
        plain[0] = true; // a space (never at an end): its glyph and advances come from the pairs
        if (!measurePairs() || !checkSamples())
            return;
        for (int s = 0; s < kSlots; ++s) {
            if (!plain[s])
                continue;
            const QRectF ink = raw.boundingRect(glyph[s]);
            inkLeft = std::max(inkLeft, fixed(-ink.left()));
            inkRight = std::max(inkRight, fixed(ink.right()) - endAdvance[s]);
            inkAbove = std::max(inkAbove, fixed(-ink.top()));
            inkBelow = std::max(inkBelow, fixed(ink.bottom()));
        }
        // A pixel more all round for antialiasing and hinting.
        inkLeft += kUnit;
        inkRight += kUnit;
        inkAbove += kUnit;
        inkBelow += kUnit;
        run.setRawFont(raw);
        usable = true;
    }

    // Each plain character `a` laid out between all others: "a b0 a b1 ... a".
    // A character that takes part in a ligature or falls back to another
    // font leaves the plain set; an advance that differs with the context
    // beyond the next character makes the font unusable.
    bool measurePairs()
    {
        advance.assign(size_t(kSlots * kSlots), -1);
        bool changed = true;
        while (changed) {
            changed = false;
            std::fill(advance.begin(), advance.end(), -1);
            QString others;
            for (int s = 0; s < kSlots; ++s)
                if (plain[s])
                    others += QChar(ushort(kFirst + s));
            for (int i = 0; i < others.size() && !changed; ++i) {
                const QChar a = others[i];
                QString probe;
                for (const QChar b : others)
                    probe += a, probe += b;
                probe += a;
                const Laid laid = layOut(probe, font);
                if (!laid.ok || !(laid.raw == raw) || laid.baseline != baseline) {
                    plain[a.unicode() - kFirst] = false;
                    changed = true;
                    break;
                }
                for (int k = 0; k + 1 < probe.size(); ++k) {
                    const int p = probe[k].unicode() - kFirst, q = probe[k + 1].unicode() - kFirst;
                    int &pair = advance[size_t(p * kSlots + q)];
                    const int step = laid.x[k + 1] - laid.x[k];
                    if (pair >= 0 && pair != step)
                        return false;
                    pair = step;
                    if (probe[k] == QLatin1Char(' '))
                        glyph[0] = laid.glyphs[k];
                }
            }
        }
        return true;
    }

    // Texts of the lists laid out whole must come out as the pairs place them.
    bool checkSamples() const
    {
        for (const char *sample : {"26-12-31 23:59:59.999", "-1234.5678", "0.0000", "A/B +5% (x, y) Hz kW"}) {
            const QString text = QString::fromLatin1(sample);
            const Laid laid = layOut(text, font);
            quint32 glyphs[kLongest];
            int x[kLongest];
            int natural = 0;
            const int placed = place(text, glyphs, x, &natural);
            if (placed < 0)
                continue; // not all of it is plain in this font
            if (!laid.ok || placed != laid.advance || natural != laid.natural)
                return false;
            for (int i = 0; i < text.size(); ++i)
                if (glyphs[i] != laid.glyphs[i] || x[i] != laid.x[i])
                    return false;
        }
        return true;
    }
};

std::vector<std::unique_ptr<FontGlyphs>> &measuredFonts()
{
    static std::vector<std::unique_ptr<FontGlyphs>> fonts;
    return fonts;
}

// The glyphs of `font`. A font carries the resolution of the device it was
// made for: equal fonts count as one only at the same pixel size.
const FontGlyphs &glyphsOf(const QFont &font)
{
    static const FontGlyphs *last = nullptr;
    if (last && font.isCopyOf(last->font))
        return *last;
    std::vector<std::unique_ptr<FontGlyphs>> &fonts = measuredFonts();
    const int pixels = QFontInfo(font).pixelSize();
    for (const auto &f : fonts)
        if (f->font == font && f->pixels == pixels)
            return *(last = f.get());
    if (fonts.empty()) // font engines go with the application
        qAddPostRoutine([] {
            last = nullptr;
            measuredFonts().clear();
        });
    if (fonts.size() >= 8) {
        if (last == fonts.front().get())
            last = nullptr;
        fonts.erase(fonts.begin());
    }
    fonts.push_back(std::make_unique<FontGlyphs>(font));
    fonts.back()->pixels = pixels;
    return *(last = fonts.back().get());
}

// Styles whose item view paint is QCommonStyle's.
bool commonItemPaint(const QStyle *style)
{
    static const QMetaObject *known = nullptr;
    static bool common = false;
    const QMetaObject *kind = style->metaObject();
    if (kind != known) {
        const QByteArray name = kind->className();
        common = name == "QFusionStyle" || name == "QWindowsStyle" || name == "QCommonStyle";
        known = kind;
    }
    return common;
}

// Glyphs are drawn as measured under no transformation but a shift.
bool shifted(const QPainter *painter)
{
    return painter->deviceTransform().type() <= QTransform::TxTranslate;
}

// paintPlainCell; `narrowed`: the painter is scaled across by the caller.
bool paintPlain(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                CellLook look, bool narrowed)
{
    const bool selected = option.state & QStyle::State_Selected;
    if (option.direction != Qt::LeftToRight || !option.showDecorationSelected ||
        (!narrowed && !shifted(painter)) ||
        (option.state & (QStyle::State_HasFocus | QStyle::State_Editing)) ||
        (look == CellLook::Styled && selected))
        return false;
    const QWidget *widget = option.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    if (look == CellLook::Styled && !commonItemPaint(style))
        return false;
    const QVariant display = index.data(Qt::DisplayRole);
    if (display.userType() != QMetaType::QString)
        return false;
    const QString text = display.toString();
    const int n = text.size();
    if (n == 0 || n > kLongest || text.at(0) == QLatin1Char(' ') || text.at(n - 1) == QLatin1Char(' '))
        return false;
    for (const int role : {Qt::DecorationRole, Qt::CheckStateRole, Qt::FontRole, Qt::ForegroundRole})
        if (index.data(role).isValid())
            return false;
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.isValid() &&
        (look != CellLook::ItemOnBackground || background.userType() != QMetaType::QBrush ||
         background.value<QBrush>().style() != Qt::SolidPattern))
        return false;
    const FontGlyphs &font = glyphsOf(option.font);
    if (!font.usable)
        return false;
    quint32 glyphs[kLongest];
    int x[kLongest];
    int natural = 0;
    const int advance = font.place(text, glyphs, x, &natural);
    if (advance < 0)
        return false;

    // The text's line in the cell, as both delegates place it: margins off
    // the sides, the line's height aligned in what is left.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    if (textRect.width() * kUnit < natural || textRect.height() < font.height)
        return false; // elided or clipped
    Qt::Alignment alignment = option.displayAlignment;
    const QVariant aligned = index.data(Qt::TextAlignmentRole);
    if (aligned.isValid() && !aligned.isNull())
        alignment = Qt::Alignment(aligned.toInt());
    const QRect line =
        QStyle::alignedRect(Qt::LeftToRight, alignment, QSize(textRect.width(), int(font.height)), textRect);
    int left = line.left() * kUnit;
    if (alignment & Qt::AlignRight)
        left += line.width() * kUnit - advance;
    else if (alignment & Qt::AlignHCenter)
        left += (line.width() * kUnit - advance) / 2;
    const int baseline = line.top() * kUnit + font.baseline;
    // Both delegates clip to the cell: the ink must stay inside it.
    const QRect &cell = option.rect;
    if (left - font.inkLeft < cell.left() * kUnit ||
        left + advance + font.inkRight > (cell.right() + 1) * kUnit ||
        baseline - font.inkAbove < cell.top() * kUnit ||
        baseline + font.inkBelow > (cell.bottom() + 1) * kUnit)
        return false;

    QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    if (background.isValid() && !selected) {
        // As QItemDelegate::drawBackground fills it.
        const QPointF origin = painter->brushOrigin();
        painter->setBrushOrigin(cell.topLeft());
        painter->fillRect(cell, background.value<QBrush>());
        painter->setBrushOrigin(origin);
    }
    if (selected) {
        // QItemDelegate fills the background, then the text's rectangle (the cell).
        const QBrush &highlight = option.palette.brush(group, QPalette::Highlight);
        painter->fillRect(cell, highlight);
        if (!highlight.isOpaque())
            painter->fillRect(cell, highlight);
    }
    // The pen as the delegates set it, and back for what the cell's
    // neighbours draw with it (a phase mark's letter).
    const QColor &colour = option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    const QPen &pen = painter->pen();
    const qreal textLeft = qreal(left) / kUnit, textBaseline = qreal(baseline) / kUnit;
    if (pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern && pen.color() == colour) {
        font.draw(painter, glyphs, x, n, textLeft, textBaseline);
    } else {
        const QPen kept = pen;
        painter->setPen(colour);
        font.draw(painter, glyphs, x, n, textLeft, textBaseline);
        painter->setPen(kept);
    }
    return true;
}

} // namespace

bool paintPlainCell(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                    CellLook look)
{
    return paintPlain(painter, option, index, look, false);
}

bool paintNarrowedPlainCell(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                            CellLook look)
{
    if (!shifted(painter))
        return false;
    const QVariant display = index.data(Qt::DisplayRole);
    if (display.userType() != QMetaType::QString)
        return false;
    const int advance = glyphsOf(option.font).place(display.toString());
    if (advance < 0)
        return false;
    const QWidget *widget = option.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    // The advance is what the font's metrics give the text: the scale and
    // the cell's widened rectangle are those of paintNarrowedCell.
    bool drew = false;
    const bool narrowed = paintNarrowed(painter, option.rect, qreal(advance) / kUnit,
                                        option.rect.width() - 2 * margin, [&](const QRect &wide) {
                                            QStyleOptionViewItem o = option;
                                            o.rect = wide;
                                            drew = paintPlain(painter, o, index, look, true);
                                        });
    return narrowed && drew;
}

void drawTextAt(QPainter *painter, const QPoint &baseline, const QString &text)
{
    const int n = text.size();
    const QPen &pen = painter->pen();
    if (n > 0 && n <= kLongest && painter->layoutDirection() != Qt::RightToLeft && pen.style() != Qt::NoPen &&
        shifted(painter) && text.at(0) != QLatin1Char(' ') && text.at(n - 1) != QLatin1Char(' ')) {
        const FontGlyphs &font = glyphsOf(painter->font());
        quint32 glyphs[kLongest];
        int x[kLongest];
        int natural = 0;
        if (font.usable && font.place(text, glyphs, x, &natural) >= 0) {
            font.draw(painter, glyphs, x, n, baseline.x(), baseline.y());
            return;
        }
    }
    painter->drawText(baseline, text);
}

PlainCellDelegate::PlainCellDelegate(QObject *parent) : QStyledItemDelegate(parent) {}
PlainCellDelegate::~PlainCellDelegate() = default;

void PlainCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    if (!paintPlainCell(painter, option, index, CellLook::Styled))
        QStyledItemDelegate::paint(painter, option, index);
}
