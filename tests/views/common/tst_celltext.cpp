// The lists' plain cells drawn from measured glyphs must look as the standard
// delegates paint them: each cell is painted both ways into an image and the
// pixels compared, for the texts a list holds (numbers, times, phase codes,
// words), selected or not, in an active or inactive window, and for cells the
// fast paint leaves to the standard one (CJK, a text too long for its cell);
// a text narrowed to fit its cell as the standard paint narrows it; the same
// for the read-out value cells on their own background.

#include "views/common/celltext.h"
#include "views/common/harmotabledelegate.h"
#include "views/common/itemdelegates.h"
#include "views/common/listtablemodel.h"
#include "views/common/narrowedtext.h"

#include <QItemDelegate>
#include <QPainter>
#include <QTableView>
#include <QtTest>

namespace {

// A table whose cell options are those it paints with.
class OptionTable : public QTableView
{
public:
    // Gives the option a view would hand its delegate, with font and palette from the table and
    // size from the column width and row height. viewOptions() is protected in QAbstractItemView,
    // hence the subclass. The font, palette and widths must be set on the table before this is
    // called, and callers replace the state afterwards where they need a given one.
    QStyleOptionViewItem cellOption(const QModelIndex &index) const
    {
        QStyleOptionViewItem option = viewOptions();
        option.rect = visualRect(index);
        option.rect.moveTopLeft(QPoint(3, 2)); // the image holds the cell alone
        return option;
    }
};

QImage blank(const QRect &cell)
{
    // QRect::right() is left + width - 1, so for a cell 260 wide at x = 3 it is 262 and the image
    // is 266 wide: 3 pixels free on both sides, and by the same sum 2 above and below. A paint
    // that spills over the cell's edge therefore changes pixels that are compared, and a shift of
    // (-2, 1) still fits.
    QImage image(cell.right() + 4, cell.bottom() + 3, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(250, 250, 240));
    return image;
}

// Runs one paint on a fresh image and painter, so nothing carries over between the images
// compared. The paint is called before this returns, so flags it sets through captured references
// can be read right afterwards.
template <class Paint>
QImage painted(const QStyleOptionViewItem &option, Paint paint, const QPointF &shift = QPointF())
{
    QImage image = blank(option.rect);
    QPainter painter(&image);
    painter.translate(shift);
    painter.setPen(QColor(20, 90, 160)); // a pen the cell must leave as it found it
    paint(&painter);
    // Records the pen left by the paint as a pixel, outside a cell that starts at 3,2, so a
    // changed pen makes two images differ. Because of this mark, the picture of "nothing painted"
    // has to come from painted() with an empty paint; a bare blank() would not match.
    painter.fillRect(0, 0, 1, 1, painter.pen().color());
    return image;
}

// Returns one of its arguments by reference, so both delegates must outlive the result.
const QAbstractItemDelegate &ofLook(CellLook look, const QAbstractItemDelegate &item,
                                    const QAbstractItemDelegate &styled)
{
    return look == CellLook::Item ? item : styled;
}

// Names the failing combination. The state is in hex: enabled and active reads 10001, with
// selected added 18001.
QString paintCase(QStyle::State state, CellLook look, const QPointF &shift)
{
    return QStringLiteral("state %1, %2 look, shift %3,%4")
        .arg(int(state), 0, 16)
        .arg(look == CellLook::Item ? "item" : "styled")
        .arg(shift.x())
        .arg(shift.y());
}

// The fast paint against the standard one: `direct` painted (`drew`) as
// `expected` when it said so, else nothing (`blank`); the list's delegate
// paints `viaDelegate` as `expected` either way.
void compareFastPaint(const QString &what, bool expectFast, bool drew, const QImage &direct,
                      const QImage &blank, const QImage &expected, const QImage &viaDelegate)
{
    // Checked first, so that the branch below is the one the data row expects.
    QVERIFY2(drew == expectFast, qPrintable(what));
    // A refused fast paint must leave the image untouched, as the standard paint then draws the
    // whole cell and leftovers could show through.
    if (!drew)
        QVERIFY2(direct == blank, qPrintable(what + ": painted though it said it did not"));
    else
        QVERIFY2(direct == expected, qPrintable(what));
    QVERIFY2(viaDelegate == expected, qPrintable(what));
}

} // namespace

// The tests share one model and one table and work in row 0: samePixels() in columns 0 and 2,
// valueCellsOnBackground() in column 2, phaseMark() in column 1. Each sets the table's font before
// it asks for an option, and a changed column width is put back.
class TestCellText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        table.setModel(&model);
        table.resize(900, 300);
        model.setRowCount(1);
        // The columns must exist before their widths are set, as the header ignores a size for a
        // section it does not have.
        model.setColumnCount(3); // column 1: the lists' phase codes
        table.setColumnWidth(0, 260);
        table.setColumnWidth(2, 90);
        QPalette palette = table.palette();
        palette.setColor(QPalette::Active, QPalette::Highlight, QColor(200, 40, 40));
        // Half transparent, so it blends with the image's fill: a highlight painted twice, or not
        // over the same area, gives other pixels.
        palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(40, 160, 40, 128));
        palette.setColor(QPalette::Active, QPalette::HighlightedText, QColor(255, 255, 200));
        // With the text colour equal to the pen from painted(), the active cells cover a pen that
        // needs no change; the inactive text colour differs, so there the pen has to be changed
        // and put back.
        palette.setColor(QPalette::Active, QPalette::Text, QColor(20, 90, 160)); // the painter's pen
        palette.setColor(QPalette::Inactive, QPalette::Text, QColor(60, 60, 140));
        table.setPalette(palette);
    }

    void samePixels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("font");
        QTest::addColumn<bool>("fast");
        QTest::addColumn<int>("narrowedTo"); // a column width that narrows the text, or 0
        const struct
        {
            const char *name;
            QString text;
            int column;
        } texts[] = {
            {"number", QStringLiteral("231.4567"), 0},
            {"negative number", QStringLiteral("-0.0123"), 0},
            {"time", QStringLiteral("26-12-31 23:59:59.999"), 0},
            {"phase code", QStringLiteral("3"), 0},
            {"kerned letters", QStringLiteral("AVATAR To Wa"), 0},
            {"words", QStringLiteral("Hz/kW (+5%)"), 0},
        };
        // Read by samePixels() as a style word and a point size: "Bold 13" is bold at 13 points.
        const char *fonts[] = {"", "Bold 13", "Italic 9"};
        for (const char *font : fonts)
            for (const auto &t : texts)
                QTest::addRow("%s %s", t.name, font)
                    << t.text << t.column << QString::fromLatin1(font) << true << 0;
        // The standard paint draws these.
        QTest::newRow("CJK") << QStringLiteral("电压 12.5") << 0 << QString() << false << 0;
        // These 34 characters get 90 pixels in column 2, under 3 pixels each, so they cannot fit.
        // With narrowedTo at 0 nothing narrows them and the standard delegate has to shorten the
        // text.
        QTest::newRow("too long") << QStringLiteral("2026-12-31 23:59:59.999 +1234.5678") << 2 << QString()
                                  << false << 0;
        // Spaces inside a text do not stop the fast paint, as the time rows show; one at the start
        // is expected to.
        QTest::newRow("leading space") << QStringLiteral(" 12") << 0 << QString() << false << 0;
        // A text too long for its column, narrowed to fit whole (a list's
        // time column of a fixed width).
        for (const char *font : {"", "Bold 11", "Italic 11"})
            for (const int width : {150, 120})
                QTest::addRow("time %s narrowed to %d", font, width)
                    << QStringLiteral("26-12-31 23:59:59.999") << 0 << QString::fromLatin1(font) << true
                    << width;
        QTest::newRow("kerned letters narrowed")
            << QStringLiteral("AVATAR To Wa AVATAR") << 0 << QString() << true << 120;
        // The standard paint draws these narrowed.
        QTest::newRow("CJK narrowed")
            << QStringLiteral("电压电压电压电压 12.5") << 0 << QString() << false << 120;
        // The time text of the fast rows above with one space added at its end, which alone turns
        // the expectation to the standard paint.
        QTest::newRow("trailing space narrowed")
            << QStringLiteral("26-12-31 23:59:59.999 ") << 0 << QString() << false << 120;
    }
    // Goes through 5 states, 2 looks and 3 shifts, 30 combinations for a data row, and compares
    // three paints in each: the standard delegate, the fast function called directly, and the
    // list's delegate.
    void samePixels()
    {
        QFETCH(QString, text);
        QFETCH(int, column);
        QFETCH(QString, font);
        QFETCH(bool, fast);
        QFETCH(int, narrowedTo);
        QFont f = QApplication::font();
        if (font.contains(QLatin1String("Bold")))
            f.setBold(true);
        if (font.contains(QLatin1String("Italic")))
            f.setItalic(true);
        // Takes what follows the first space: "Italic 9" gives 9. Without a number toInt() gives
        // 0, and the application's size stays.
        const int size = font.section(QLatin1Char(' '), 1).toInt();
        if (size > 0)
            f.setPointSize(size);
        table.setFont(f);
        const int width = table.columnWidth(column);
        if (narrowedTo > 0)
            table.setColumnWidth(column, narrowedTo);
        // The checks below return from the middle of the loops, so a guard restores the width on
        // every way out. Without it column 0 would stay at 120, say, and the next full-width row
        // would no longer fit.
        const auto restore = qScopeGuard([&] { table.setColumnWidth(column, width); });
        model.setItem(0, column, makeTextItem(text));
        const QModelIndex index = model.index(0, column);

        QItemDelegate item;
        QStyledItemDelegate styled;
        ItemDelegateForVAHTable lists;
        PlainCellDelegate plain;
        NarrowingDelegate<ItemDelegateForVAHTable> narrowingLists(column);
        NarrowingDelegate<PlainCellDelegate> narrowingPlain(column);
        // Selected without active takes the inactive highlight colour, and active without enabled
        // takes the disabled colours.
        const QStyle::State states[] = {
            QStyle::State_Enabled | QStyle::State_Active,
            QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected,
            QStyle::State_Enabled | QStyle::State_Selected,
            QStyle::State_Enabled,
            QStyle::State_Active,
        };
        for (const QStyle::State state : states) {
            QStyleOptionViewItem option = table.cellOption(index);
            // Set by hand, so the colours do not depend on whether the table is shown or its
            // window has the focus.
            option.state = state;
            const bool selected = state & QStyle::State_Selected;
            for (const CellLook look : {CellLook::Item, CellLook::Styled}) {
                const QAbstractItemDelegate &standard = ofLook(look, item, styled);
                const QAbstractItemDelegate &list = narrowedTo > 0
                                                        ? ofLook(look, narrowingLists, narrowingPlain)
                                                        : ofLook(look, lists, plain);
                // A painter shifted by whole pixels or less, as a widget's grab may shift it.
                for (const QPointF shift : {QPointF(), QPointF(-2, 1), QPointF(0.5, 0.25)}) {
                    const QString what = paintCase(state, look, shift);
                    bool narrowed = false;
                    const QImage expected = painted(
                        option,
                        [&](QPainter *p) {
                            // The reference for a narrowed row is the standard delegate too, run
                            // inside paintNarrowedCell() with the option that function passes on.
                            if (narrowedTo == 0)
                                standard.paint(p, option, index);
                            else
                                narrowed =
                                    paintNarrowedCell(p, option, index, [&](const QStyleOptionViewItem &o) {
                                        standard.paint(p, o, index);
                                    });
                        },
                        shift);
                    // Guards the data: a narrowed row must really have been narrowed in this font
                    // and width, or the comparison would say nothing about narrowing. In the other
                    // rows the flag keeps its false.
                    QVERIFY2(narrowed == (narrowedTo > 0), qPrintable(what + ": narrowed or not"));
                    bool drew = false;
                    const QImage direct = painted(
                        option,
                        [&](QPainter *p) {
                            drew = narrowedTo > 0 ? paintNarrowedPlainCell(p, option, index, look)
                                                  : paintPlainCell(p, option, index, look);
                        },
                        shift);
                    const QImage viaDelegate = painted(
                        option, [&](QPainter *p) { list.paint(p, option, index); }, shift);
                    // The styled look leaves selected cells to the style.
                    compareFastPaint(what, fast && !(look == CellLook::Styled && selected), drew, direct,
                                     painted(
                                         option, [](QPainter *) {}, shift),
                                     expected, viaDelegate);
                    // A failed QVERIFY2 returns from compareFastPaint() alone, so the loops must
                    // be left here.
                    if (QTest::currentTestFailed())
                        return;
                }
            }
        }
    }

    void valueCellsOnBackground_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("brushStyle");
        QTest::addColumn<bool>("fast");
        QTest::newRow("value") << QStringLiteral("223.9932") << int(Qt::SolidPattern) << true;
        QTest::newRow("absent phase") << QStringLiteral("------") << int(Qt::SolidPattern) << true;
        QTest::newRow("negative") << QStringLiteral("-0.0099") << int(Qt::SolidPattern) << true;
        // The one row whose brush is not a single flat colour; the value must then come from the
        // standard paint.
        QTest::newRow("patterned brush") << QStringLiteral("50.0326") << int(Qt::Dense4Pattern) << false;
    }
    // A read-out value cell (grey, centred) as QItemDelegate paints it; the
    // lists' own looks still leave a cell with a background to the standard paint.
    void valueCellsOnBackground()
    {
        QFETCH(QString, text);
        QFETCH(int, brushStyle);
        QFETCH(bool, fast);
        table.setFont(QApplication::font());
        auto *cell = new QStandardItem(text);
        cell->setBackground(QBrush(QColor(235, 235, 235), Qt::BrushStyle(brushStyle)));
        cell->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        model.setItem(0, 2, cell);
        const QModelIndex index = model.index(0, 2);
        QItemDelegate item;
        ItemDelegateForHarmoTable2 readOut;
        // The last state is wrapped in QStyle::State because a braced list needs one type: the
        // others are flag sets made by |, while State_Enabled alone is a plain enum value.
        for (const QStyle::State state :
             {QStyle::State_Enabled | QStyle::State_Active,
              QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected,
              QStyle::State(QStyle::State_Enabled)}) {
            QStyleOptionViewItem option = table.cellOption(index);
            option.state = state;
            const QString what = QStringLiteral("state %1").arg(int(state), 0, 16);
            const QImage expected = painted(option, [&](QPainter *p) { item.paint(p, option, index); });
            bool drew = false;
            const QImage direct = painted(option, [&](QPainter *p) {
                drew = paintPlainCell(p, option, index, CellLook::ItemOnBackground);
            });
            QVERIFY2(drew == fast, qPrintable(what));
            QVERIFY2(direct == (fast ? expected : painted(option, [](QPainter *) {})), qPrintable(what));
            // Must hold for the patterned brush as well, where the delegate has to fall back to
            // the standard paint.
            QVERIFY2(painted(option, [&](QPainter *p) { readOut.paint(p, option, index); }) == expected,
                     qPrintable(what));
            QVERIFY2(painted(option,
                             [&](QPainter *p) {
                                 // This QVERIFY returns from the lambda, not from the test, so the
                                 // image is still compared after a failure. Both halves count: the
                                 // plain item look must refuse a cell with a background and must
                                 // leave no pixels behind.
                                 QVERIFY(!paintPlainCell(p, option, index, CellLook::Item));
                             }) == painted(option, [](QPainter *) {}),
                     qPrintable(what));
        }
    }

    // The phase marks' letters, drawn with the painter's font and pen.
    void textAt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pointSize");
        for (const char *text : {"A", "N", "Hz", "-12.5", "总"})
            for (const int size : {0, 14})
                QTest::addRow("%s %d", text, size) << QString::fromUtf8(text) << size;
    }
    void textAt()
    {
        QFETCH(QString, text);
        QFETCH(int, pointSize);
        QStyleOptionViewItem option;
        // Used for the image size alone: right is 61 and bottom 31, which makes 65 by 34 pixels.
        // The points below are where the text's baseline starts, not its top left corner.
        option.rect = QRect(2, 2, 60, 30);
        for (const QPoint at : {QPoint(20, 20), QPoint(7, 25)}) {
            auto draw = [&](bool fast) {
                return painted(option, [&](QPainter *p) {
                    if (pointSize > 0) {
                        QFont f = p->font();
                        f.setPointSize(pointSize);
                        p->setFont(f);
                    }
                    if (fast)
                        drawTextAt(p, at, text);
                    else
                        p->drawText(at, text);
                });
            };
            const QImage expected = draw(false);
            // Without this, two empty images would pass as equal if the text fell outside the
            // image or drew nothing.
            QVERIFY(expected != painted(option, [](QPainter *) {}));
            QCOMPARE(draw(true), expected);
        }
    }

    // The phase column of the lists keeps its mark.
    void phaseMark()
    {
        table.setFont(QApplication::font());
        model.setItem(0, 1, makePhaseItem(2));
        const QModelIndex index = model.index(0, 1);
        QStyleOptionViewItem option = table.cellOption(index);
        ItemDelegateForVAHTable lists;
        const QImage image = painted(option, [&](QPainter *p) { lists.paint(p, option, index); });
        // The cell starts at 3,2, so this is pixel 5,4. It must be exactly red, which a cell
        // painted as ordinary text would not give.
        QCOMPARE(image.pixelColor(option.rect.left() + 2, option.rect.top() + 2), QColor(Qt::red));
    }

private:
    // Declared before the table, so it is destroyed after it and the view never outlives its
    // model.
    StandardItemModelForVAHTable model;
    OptionTable table;
};

// Creates the QApplication before the test object, which the table member needs, being a widget.
// The moc include follows because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCellText)
#include "tst_celltext.moc"
