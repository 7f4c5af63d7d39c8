/*
 * Paints two columns of the event tables by hand and leaves the other cells to the shared cell
 * painters or QItemDelegate. paint splits the cell's display text at ";" and reads the first piece
 * as a kind number, which decides in paintType and paintDuration what the remaining pieces mean.
 * The pictures are loaded once, in the constructor, and both methods draw from that array.
 */
#include "views/events/eventitemdelegate.h"

#include "views/common/celltext.h"
#include "views/common/narrowedtext.h"
#include "views/events/eventrows.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

// The pictures are drawn at build time into a resource of this library.
static void initEventPictures()
{
    // The static runs the registration once, on the first call. Q_INIT_RESOURCE cannot be used
    // inside a namespace, so this function stays outside the unnamed one below.
    static const bool done = [] {
        Q_INIT_RESOURCE(eventpictures);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {

// Must keep the order of the Picture enum, which indexes it: Swell100 is 3 and gives
// "eventSwell100".
const char *const kPictureNames[EventItemDelegate::PictureCount] = {
    "eventSwell", "eventDip", "eventUnbalance", "eventSwell100", "eventSwell95", "eventDip100", "eventDip95",
};

// Texts stand on the baseline 18 pixels below the cell's top.
constexpr int kBaseline = 18;

QString piece(const QStringList &pieces, int i)
{
    // A missing piece reads as empty, so a short text is painted with gaps instead of reading past
    // the list.
    return i < pieces.size() ? pieces[i] : QString();
}

bool isLimitKind(int kind)
{
    return kind >= 2 && kind <= 5;
}

// Draws `text` from `baseline`, narrowed to end before x = `end` when it
// needs more room, so that it is read whole.
void drawTextBefore(QPainter *painter, const QPoint &baseline, int end, const QString &text)
{
    // With a cell from x = 0 to 89 and a text starting at 38 the room is 51 pixels. In a very
    // narrow column it can be negative, hence the 0 below for the rectangle's width.
    const int room = end - baseline.x();
    // Measured for the painter's own device, since the same font can have another width on a
    // printer than on the screen.
    const double need = QFontMetricsF(painter->font(), painter->device()).horizontalAdvance(text);
    if (!paintNarrowed(painter, QRect(baseline.x(), 0, std::max(room, 0), 1), need, room,
                       [&](const QRect &) { drawTextAt(painter, baseline, text); }))
        drawTextAt(painter, baseline, text);
}

QColor phaseSquareColour(const QString &phase)
{
    if (phase == QLatin1String("A"))
        return QColor(255, 255, 0);
    if (phase == QLatin1String("B"))
        return QColor(0, 255, 0);
    if (phase == QLatin1String("C"))
        return QColor(255, 0, 0);
    // An invalid colour tells paintType to draw no square, as for any phase text other than A, B
    // or C.
    return QColor();
}

} // namespace

EventItemDelegate::EventItemDelegate(QObject *parent) : QItemDelegate(parent)
{
    // Has to come before the pixmaps are loaded: until the resource is registered its paths lead
    // nowhere and the pixmaps would be null.
    initEventPictures();
    for (int p = 0; p < PictureCount; ++p)
        pictures[p] = QPixmap(picturePath(Picture(p)));
}

EventItemDelegate::~EventItemDelegate() = default;

QString EventItemDelegate::picturePath(Picture p)
{
    return QStringLiteral(":/mainwindow/images/") + QLatin1String(kPictureNames[p]) + QStringLiteral(".png");
}

void EventItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    // The other columns try the plain painter, then the narrowed one, and fall back to
    // QItemDelegate when both return false. The callback calls the base paint directly, so it does
    // not come back here.
    if (index.column() != EventTypeColumn && index.column() != EventDurationColumn) {
        // A time longer than its column is drawn narrowed, whole.
        if (!paintPlainCell(painter, option, index, CellLook::Item) &&
            !paintNarrowedCell(painter, option, index,
                               [&](const QStyleOptionViewItem &o) { QItemDelegate::paint(painter, o, index); }))
            QItemDelegate::paint(painter, option, index);
        return;
    }
    const QStringList pieces = index.model()->data(index, Qt::DisplayRole).toString().split(QLatin1Char(';'));
    const int kind = piece(pieces, 0).toInt(); // not a number: 0
    // A long name stays inside its cell.
    painter->save();
    // The save and restore around this keep the clip from staying on for the cells painted next.
    painter->setClipRect(option.rect);
    if (index.column() == EventTypeColumn)
        paintType(painter, option.rect, pieces, kind);
    else
        paintDuration(painter, option.rect, pieces, kind);
    painter->restore();
}

// Pieces after the kind: 1 phase, 2 name, 3 picture code, 4 a star. With "3;A;name;s95;*" the cell
// gets a yellow square, the star, the letter, the name and the Swell95 picture at the right.
void EventItemDelegate::paintType(QPainter *painter, const QRect &cell, const QStringList &pieces,
                                  int kind) const
{
    // `end`: the cell's last column, which a text leaves free.
    const int left = cell.left(), top = cell.top(), end = cell.left() + cell.width() - 1;
    const QString phase = piece(pieces, 1);
    if (kind == 0 || isLimitKind(kind)) {
        const QColor colour = phaseSquareColour(phase);
        if (colour.isValid())
            painter->fillRect(QRect(left, top, 8, 8), colour);
    }
    drawTextAt(painter, QPoint(left + 18, top + kBaseline), phase);
    // Other kinds have no picture or star here, and their name starts at 38 pixels instead of 30.
    if (!isLimitKind(kind)) {
        drawTextBefore(painter, QPoint(left + 38, top + kBaseline), end, piece(pieces, 2));
        return;
    }
    static const struct
    {
        const char *code;
        Picture picture;
    } kCodes[] = {{"s100", Swell100}, {"s95", Swell95}, {"d100", Dip100}, {"d95", Dip95}, {"unb", Unbalance}};
    const QPixmap *pic = nullptr;
    // An unknown or missing code leaves `pic` null, and the name may then use the full width.
    for (const auto &c : kCodes)
        if (pieces.size() > 3 && pieces[3] == QLatin1String(c.code))
            pic = &pictures[c.picture];
    // The name ends where the picture against the right edge begins.
    drawTextBefore(painter, QPoint(left + 30, top + kBaseline), pic ? end - pic->width() : end,
                   piece(pieces, 2));
    if (pieces.size() <= 3)
        return;
    if (pieces.size() >= 5 && pieces[4] == QLatin1String("*"))
        drawTextAt(painter, QPoint(left + 2, top + kBaseline), QStringLiteral("*"));
    if (!pic)
        return;
    const int bottom = cell.top() + cell.height() - 1;
    // Centred by height: a picture 16 high in a cell 30 high starts 15 - 8 = 7 pixels below its
    // top.
    painter->drawPixmap(end - pic->width(), top + (bottom - top + 1) / 2 - pic->height() / 2, *pic);
}

// Kind 0 and the limit kinds show piece 1 as text, kind 1 takes it as a picture code, and a cell
// of another kind stays blank. "1;1" draws the dip picture.
void EventItemDelegate::paintDuration(QPainter *painter, const QRect &cell, const QStringList &pieces,
                                      int kind) const
{
    const int left = cell.left(), top = cell.top();
    if (kind == 0 || isLimitKind(kind)) {
        drawTextBefore(painter, QPoint(left + 8, top + kBaseline), cell.left() + cell.width() - 1,
                       piece(pieces, 1));
        return;
    }
    if (kind != 1)
        return;
    const QString code = piece(pieces, 1);
    // PictureCount stands for "no picture" and must not reach the array, which has no such
    // element.
    const Picture p = code == QLatin1String("0")   ? Swell
                      : code == QLatin1String("1") ? Dip
                      : code == QLatin1String("2") ? Unbalance
                                                   : PictureCount;
    if (p == PictureCount)
        return;
    const QPixmap &pic = pictures[p];
    const int right = cell.left() + cell.width() - 1, bottom = cell.top() + cell.height() - 1;
    painter->drawPixmap(left + (right - left + 1) / 2 - pic.width() / 2,
                        top + (bottom - top + 1) / 2 - pic.height() / 2, pic);
}

bool EventItemDelegate::editorEvent(QEvent *, QAbstractItemModel *, const QStyleOptionViewItem &,
                                    const QModelIndex &)
{
    // False reports the event as not handled, and leaving out the base call also keeps a click
    // from toggling a check box.
    return false;
}
