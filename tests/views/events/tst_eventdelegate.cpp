// The event delegate paints type and duration cells from their pieces: the
// phase squares, the texts at their places, the star of a marked limit and
// the pictures, by rendering cells into an image and reading its pixels.
#include "views/events/eventitemdelegate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QtTest>

namespace {
// Tests a cell delegate through its visible results. Most tests send a semicolon-separated text
// through paintCell(), which renders one cell into a fresh white image, and then probe fixed spots
// of it: exact colours for squares, any non-white pixel for texts and the star, and
// pixel-for-pixel equality for pictures. The geometry helpers state the expected layout relative
// to this one rectangle, which spans x 10 to 139 and y 4 to 29. The remaining tests check the
// pictures themselves and the answer to mouse events. Each test makes its own delegate, so none
// depends on the order they run in.
const QRect kCell(10, 4, 130, 26);

// The cell (column 1 or 3) with `text`, painted on white.
QImage paintCell(const EventItemDelegate &d, int column, const QString &text, bool selected = false)
{
    // Five columns exist although only one gets an item: the delegate is told which column it
    // paints by the index, so the index must carry the real column number.
    QStandardItemModel model(1, 5);
    // The model takes ownership of the item and deletes it when this function ends.
    model.setItem(0, column, new QStandardItem(text));
    QImage image(160, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QStyleOptionViewItem option;
    option.rect = kCell;
    option.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
    option.showDecorationSelected = true; // a selection fills the whole cell
    d.paint(&p, option, model.index(0, column));
    return image;
}

// True as soon as one pixel of the area is not pure white, so it shows that something was drawn,
// not what. Both loops include the last row and column, because QRect's right() and bottom() are
// inside the rectangle.
bool anyInk(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                return true;
    return false;
}

// Where the delegate puts a picture against the right edge, centred vertically.
QPoint rightEdge(const QPixmap &pic)
{
    const int right = kCell.left() + kCell.width() - 1, bottom = kCell.top() + kCell.height() - 1;
    // For a 23 x 18 picture this gives x = 139 - 23 = 116 and y = 4 + 26 / 2 - 18 / 2 = 8. The
    // picture then covers x 116 to 138 and leaves the cell's last column, 139, free.
    return {right - pic.width(), kCell.top() + (bottom - kCell.top() + 1) / 2 - pic.height() / 2};
}
QPoint centred(const QPixmap &pic)
{
    const int right = kCell.left() + kCell.width() - 1, bottom = kCell.top() + kCell.height() - 1;
    // Both halves are rounded down separately: 23 x 18 gives x = 10 + 65 - 11 = 64 and y = 4 + 13
    // - 9 = 8. A height of 19 also gives y = 8, as 19 / 2 is 9.
    return {kCell.left() + (right - kCell.left() + 1) / 2 - pic.width() / 2,
            kCell.top() + (bottom - kCell.top() + 1) / 2 - pic.height() / 2};
}

bool showsPictureAt(const QImage &image, const QPixmap &pic, const QPoint &at)
{
    // QImage equality also compares the formats, hence the conversion to that of the painted
    // image. The match is exact, so it holds only for an opaque picture with nothing drawn over
    // it; pictures() checks the opaqueness.
    return image.copy(QRect(at, pic.size())) == pic.toImage().convertToFormat(QImage::Format_RGB32);
}

QRect starArea()
{
    // Covers x 12 to 17 and y 13 to 21. It starts below the phase square, whose last row is y 11,
    // so the square's colour can't be taken for a star.
    return QRect(kCell.left() + 2, kCell.top() + 9, 6, 9);
}
QRect square()
{
    return QRect(kCell.left(), kCell.top(), 8, 8);
}
} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table of the test with
// the same name, which then runs once per row.
class TestEventDelegate : public QObject
{
    Q_OBJECT
private slots:
    void pictures_data();
    void pictures();
    void limitTypeCells_data();
    void limitTypeCells();
    void eventTypeCells_data();
    void eventTypeCells();
    void pieceOneOfATextWithoutKind();
    void durationCells_data();
    void durationCells();
    void otherColumnsPaintAsUsual();
    void selectedTypeCellGetsNoHighlight();
    void editorEventsChangeNothing();
};

void TestEventDelegate::pictures_data()
{
    // The enum value travels through the table as an int and is cast back in the test.
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("swell") << int(EventItemDelegate::Swell) << ":/mainwindow/images/eventSwell.png"
                           << QSize(23, 18);
    QTest::newRow("dip") << int(EventItemDelegate::Dip) << ":/mainwindow/images/eventDip.png"
                         << QSize(23, 18);
    QTest::newRow("unbalance") << int(EventItemDelegate::Unbalance)
                               << ":/mainwindow/images/eventUnbalance.png" << QSize(23, 19);
    QTest::newRow("swell 100") << int(EventItemDelegate::Swell100) << ":/mainwindow/images/eventSwell100.png"
                               << QSize(39, 18);
    QTest::newRow("swell 95") << int(EventItemDelegate::Swell95) << ":/mainwindow/images/eventSwell95.png"
                              << QSize(31, 18);
    QTest::newRow("dip 100") << int(EventItemDelegate::Dip100) << ":/mainwindow/images/eventDip100.png"
                             << QSize(39, 18);
    QTest::newRow("dip 95") << int(EventItemDelegate::Dip95) << ":/mainwindow/images/eventDip95.png"
                            << QSize(31, 18);
}

void TestEventDelegate::pictures()
{
    QFETCH(int, picture);
    QFETCH(QString, path);
    QFETCH(QSize, size);
    EventItemDelegate d;
    const auto p = EventItemDelegate::Picture(picture);
    QCOMPARE(EventItemDelegate::picturePath(p), path);
    // Must come before the pixel checks: a picture that failed to load has size 0 x 0 and ends the
    // test here, before pixel (0, 0) is read.
    QCOMPARE(d.picture(p).size(), size);
    const QImage image = d.picture(p).toImage();
    QVERIFY(!image.hasAlphaChannel()); // opaque: it covers the cell
    QCOMPARE(image.pixelColor(0, 0), QColor(247, 239, 247));
    // One pixel of the drawing's grey is enough; with the corner check above it shows that the
    // picture is more than a plain background.
    bool glyph = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            glyph = glyph || image.pixelColor(x, y) == QColor(132, 132, 132);
    QVERIFY(glyph);
}

void TestEventDelegate::limitTypeCells_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("square"); // invalid: none
    QTest::addColumn<bool>("star");
    QTest::addColumn<int>("picture"); // -1: none
    QTest::newRow("marked s95") << "2;A;VDEV;s95;*" << QColor(255, 255, 0) << true
                                << int(EventItemDelegate::Swell95);
    QTest::newRow("unmarked") << "2;A;VDEV;s95;" << QColor(255, 255, 0) << false
                              << int(EventItemDelegate::Swell95);
    // Without a fifth piece there is no star, but the picture chosen by the fourth is still
    // expected; the next row drops the fourth too and loses the picture.
    QTest::newRow("four pieces") << "2;B;VDEV;d100" << QColor(0, 255, 0) << false
                                 << int(EventItemDelegate::Dip100);
    QTest::newRow("three pieces") << "2;C;VDEV" << QColor(255, 0, 0) << false << -1;
    QTest::newRow("unbalance") << "2;;UNB;unb;" << QColor() << false << int(EventItemDelegate::Unbalance);
    QTest::newRow("s100") << "2;C;FLK;s100;*" << QColor(255, 0, 0) << true
                          << int(EventItemDelegate::Swell100);
    QTest::newRow("d95 kind 5") << "5;A;FRQ;d95;" << QColor(255, 255, 0) << false
                                << int(EventItemDelegate::Dip95);
    QTest::newRow("lower-case phase")
        << "2;a;VDEV;s95;" << QColor() << false << int(EventItemDelegate::Swell95);
    // The pieces are independent: a code with no picture must not cost the cell its square or its
    // star.
    QTest::newRow("unknown code") << "2;A;VDEV;x95;*" << QColor(255, 255, 0) << true << -1;
}

void TestEventDelegate::limitTypeCells()
{
    QFETCH(QString, text);
    QFETCH(QColor, square);
    QFETCH(bool, star);
    QFETCH(int, picture);
    EventItemDelegate d;
    const QImage image = paintCell(d, 1, text);
    if (square.isValid()) {
        QCOMPARE(image.pixelColor(kCell.left(), kCell.top()), square);
        QCOMPARE(image.pixelColor(kCell.left() + 7, kCell.top() + 7), square);
        // The square is 8 pixels wide, offsets 0 to 7, so offset 8 must already be white. This
        // catches a square that is painted too wide.
        QCOMPARE(image.pixelColor(kCell.left() + 8, kCell.top() + 1), QColor(Qt::white));
    } else {
        // The fetched variable hides the helper of the same name, so the helper needs the leading
        // colons.
        QVERIFY(!anyInk(image, ::square()));
    }
    QCOMPARE(anyInk(image, starArea()), star);
    // The name from left + 30: nothing from its text before it but the phase.
    QVERIFY(anyInk(image, QRect(kCell.left() + 30, kCell.top() + 8, 8, 11)));
    if (picture >= 0) {
        const QPixmap &pic = d.picture(EventItemDelegate::Picture(picture));
        QVERIFY(showsPictureAt(image, pic, rightEdge(pic)));
    } else {
        // Looks at x 131 to 138, the columns a right-aligned picture of any listed width would
        // fill.
        QVERIFY(!anyInk(image, QRect(kCell.right() - 8, kCell.top(), 8, kCell.height())));
    }
}

void TestEventDelegate::eventTypeCells_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("square");
    QTest::addColumn<bool>("phaseText");
    QTest::addColumn<bool>("nameAt38");
    // Only kind 0 expects the coloured square here; kinds 1 and 7 show the phase as text alone.
    // Compare the limit rows above, where kinds 2 and 5 have squares.
    QTest::newRow("kind 0") << "0;B;SWL" << QColor(0, 255, 0) << true << true;
    QTest::newRow("kind 1") << "1;B;SWL" << QColor() << true << true;
    QTest::newRow("no phase") << "0;;FRQ_LOW" << QColor() << false << true;
    QTest::newRow("no kind") << "A;;" << QColor() << false << false; // kind 0, no phase, no name
    QTest::newRow("empty") << "" << QColor() << false << false;
    QTest::newRow("kind 7") << "7;A;DIP" << QColor() << true << true;
}

void TestEventDelegate::eventTypeCells()
{
    QFETCH(QString, text);
    QFETCH(QColor, square);
    QFETCH(bool, phaseText);
    QFETCH(bool, nameAt38);
    EventItemDelegate d;
    const QImage image = paintCell(d, 1, text);
    if (square.isValid())
        QCOMPARE(image.pixelColor(kCell.left() + 3, kCell.top() + 3), square);
    else
        QVERIFY(!anyInk(image, ::square()));
    // The phase is expected at x 28 to 37 and the name from x 48 on. The gap between the two areas
    // lets each text be judged separately.
    QCOMPARE(anyInk(image, QRect(kCell.left() + 18, kCell.top() + 8, 10, 11)), phaseText);
    QCOMPARE(anyInk(image, QRect(kCell.left() + 38, kCell.top() + 8, 40, 11)), nameAt38);
    // Holds for every row of this table: none of these kinds may show a star.
    QVERIFY(!anyInk(image, starArea()));
}

void TestEventDelegate::pieceOneOfATextWithoutKind()
{
    // "A" is no number: row kind 0; "DIP" is piece 1, no phase, drawn at left + 18.
    EventItemDelegate d;
    const QImage image = paintCell(d, 1, "A;DIP");
    QVERIFY(!anyInk(image, square()));
    QVERIFY(anyInk(image, QRect(kCell.left() + 18, kCell.top() + 8, 10, 11)));
    // The text belongs at the left only; x 70 to 129 must stay blank, so it isn't drawn a second
    // time further right.
    QVERIFY(!anyInk(image, QRect(kCell.left() + 60, kCell.top(), 60, kCell.height())));
}

void TestEventDelegate::durationCells_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("picture"); // -1 none
    QTest::addColumn<bool>("textAt8");
    // For kind 1 the second piece is a code that selects a picture, while for kinds 0 and 2 it is
    // printed as text. Kind 7 shows neither.
    QTest::newRow("swell") << "1;0" << int(EventItemDelegate::Swell) << false;
    QTest::newRow("dip") << "1;1" << int(EventItemDelegate::Dip) << false;
    QTest::newRow("unbalance") << "1;2" << int(EventItemDelegate::Unbalance) << false;
    QTest::newRow("empty code") << "1;" << -1 << false;
    QTest::newRow("duration") << "0;00:00:01.500" << -1 << true;
    QTest::newRow("limit") << "2;--:--:--.---" << -1 << true;
    QTest::newRow("kind 7") << "7;00:00:01.500" << -1 << false;
}

void TestEventDelegate::durationCells()
{
    QFETCH(QString, text);
    QFETCH(int, picture);
    QFETCH(bool, textAt8);
    EventItemDelegate d;
    const QImage image = paintCell(d, 3, text);
    if (picture >= 0) {
        const QPixmap &pic = d.picture(EventItemDelegate::Picture(picture));
        QVERIFY(showsPictureAt(image, pic, centred(pic)));
    }
    // This area is x 18 to 37. A centred picture 23 pixels wide starts at x 64, so it can't be
    // mistaken for text.
    QCOMPARE(anyInk(image, QRect(kCell.left() + 8, kCell.top() + 8, 20, 11)), textAt8);
    // With neither picture nor text expected, the whole cell must be untouched, not just the two
    // usual places.
    if (picture < 0 && !textAt8)
        QVERIFY(!anyInk(image, kCell));
}

void TestEventDelegate::otherColumnsPaintAsUsual()
{
    EventItemDelegate d;
    // Column 0 is painted selected, as the type cell in the next test is, so the two tests show
    // that the highlight depends on the column.
    const QImage time = paintCell(d, 0, "0;A;DIP", true);
    // The base painting: the selection highlight fills the cell.
    QVERIFY(time.pixelColor(kCell.right() - 1, kCell.bottom() - 1) != QColor(Qt::white));
}

void TestEventDelegate::selectedTypeCellGetsNoHighlight()
{
    EventItemDelegate d;
    const QImage image = paintCell(d, 1, "0;B;SWL", true);
    // The texts of this cell sit at the left and it has no picture, so only a selection fill could
    // colour this corner.
    QCOMPARE(image.pixelColor(kCell.right() - 1, kCell.bottom() - 1), QColor(Qt::white));
}

void TestEventDelegate::editorEventsChangeNothing()
{
    EventItemDelegate d;
    QStandardItemModel model(1, 5);
    auto *item = new QStandardItem("0;A;DIP");
    // A checkable item gives the delegate something a click could change; without it the check
    // state below would prove little.
    item->setCheckable(true);
    // The model owns the item from here on. The pointer stays valid for the checks at the end
    // because the model outlives them.
    model.setItem(0, 1, item);
    QStyleOptionViewItem option;
    option.rect = kCell;
    // A button release in the middle of the cell; it and the double-click below are sent to all
    // five columns, and each must be reported as not handled.
    QMouseEvent press(QEvent::MouseButtonRelease, kCell.center(), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, kCell.center(), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    for (QEvent *e : {static_cast<QEvent *>(&press), static_cast<QEvent *>(&dbl)})
        for (int c = 0; c < 5; ++c)
            QVERIFY(!d.editorEvent(e, &model, option, model.index(0, c)));
    QCOMPARE(item->checkState(), Qt::Unchecked);
    QCOMPARE(item->text(), QString("0;A;DIP"));
}

// Supplies main() with the application object that pixmaps need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestEventDelegate)
#include "tst_eventdelegate.moc"
