// The shared list model, the three delegates, the wiring families, the
// options dialog and the record layout helpers.
#include "store/records.h"
#include "views/common/itemdelegates.h"
#include "views/common/listpage.h"
#include "views/common/listtablemodel.h"
#include "views/common/recordtime.h"
#include "views/common/wiringfamily.h"
#include "views/vah/vahdisplayoptionsdialog.h"
#include "views/vah/vahquantities.h"
#include "views/vah/vahrealtimevaluessheet.h"
#include "views/vah/vahrecord.h"

#include <QCheckBox>
#include <QImage>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItem>
#include <QtTest>
#include <algorithm>
#include <cstring>
#include <utility>

// Each test builds its own models, delegates and widgets, so none depends on what another left
// behind. Qt Test runs the slots in the order declared here and pairs a slot with the one of the
// same name ending in _data, once for each row that one adds. A new test therefore needs its
// declaration in this section, and a renamed one must keep the pair of names in step.
class TestVahItems : public QObject
{
    Q_OBJECT
private slots:
    void modelTooltipAndAlignment();
    void numbersSortByText();
    void cellsAreEditable();
    void cellTextChanges();
    void columnFitFindsLongestText_data();
    void columnFitFindsLongestText();
    void editorEventRule_data();
    void editorEventRule();
    void listDelegatePaintsPhaseSquares_data();
    void listDelegatePaintsPhaseSquares();
    void browserDelegatePaintsPhaseHeads_data();
    void browserDelegatePaintsPhaseHeads();
    void trendLegendColours_data();
    void trendLegendColours();
    void trendLegendBox();
    void trendLegendLongTitleShowsWhole();
    void wiringFamilies_data();
    void wiringFamilies();
    void recordOffsets_data();
    void recordOffsets();
    void timeStampTexts();
    void optionsDialog();
    void realtimeValuesSheet();
    void trendTableIsSound();
};

void TestVahItems::modelTooltipAndAlignment()
{
    StandardItemModelForVAHTable model;
    model.appendRow({makeTextItem("t"), makePhaseItem(0), makeNumberItem(1.5)});
    QCOMPARE(model.data(model.index(0, 0), Qt::ToolTipRole).toString(), QString("电压电流频率数据列表"));
    QVERIFY(!model.data(model.index(0, 2), Qt::ToolTipRole).isValid());
    // 0x84 is Qt::AlignCenter: AlignHCenter (0x04) plus AlignVCenter (0x80).
    QCOMPARE(model.data(model.index(0, 2), Qt::TextAlignmentRole).toInt(), 0x84);
    QCOMPARE(model.data(model.index(0, 2)).toString(), QString("1.5000"));
}

void TestVahItems::numbersSortByText()
{
    StandardItemModelForVAHTable model;
    for (double v : {10.25, 9.5, -3.0, 100.0})
        model.appendRow({makeTextItem("t"), makePhaseItem(0), makeNumberItem(v)});
    model.sort(2, Qt::AscendingOrder);
    QStringList shown;
    for (int r = 0; r < 4; ++r)
        shown << model.item(r, 2)->text();
    // The order is that of the characters, not of the numbers: "-" comes before the digits,
    // "10.2500" before "100.0000" because "." comes before "0", and "9.5000" last because "9"
    // comes after "1".
    QCOMPARE(shown, QStringList({"-3.0000", "10.2500", "100.0000", "9.5000"}));
    // The number stays the exports' value of the cell.
    QCOMPARE(model.item(1, 2)->data(StandardItemModelForVAHTable::SortRole).toDouble(), 10.25);
}

// A plain text item's flags.
void TestVahItems::cellsAreEditable()
{
    const QStandardItem plain;
    for (QStandardItem *item : {makeTextItem("a"), makeNumberItem(1), makePhaseItem(2)}) {
        QCOMPARE(item->flags(), plain.flags());
        // The items are never put into a model, which would own them, so the loop has to delete
        // them itself.
        delete item;
    }
}

void TestVahItems::cellTextChanges()
{
    StandardItemModelForVAHTable model;
    model.appendRow({makeTextItem("a"), makeNumberItem(2.5)});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.item(0, 1)->setText("7");
    // One change of text must give exactly one signal. Two would make every attached view update
    // twice for the same edit.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.index(0, 1).data().toString(), QString("7"));
    QCOMPARE(model.index(0, 1).data(Qt::EditRole).toString(), QString("7"));
    // An edited cell stands for its text: the exports write what it shows.
    QCOMPARE(model.index(0, 1).data(StandardItemModelForVAHTable::SortRole), QVariant(QString("7")));
    // This edit goes through the model with the default Qt::EditRole, the way an editor in a view
    // commits its text, while the one above goes through the item. Both ways must leave the shown
    // text and the sort value in agreement.
    QVERIFY(model.setData(model.index(0, 0), "bc"));
    QCOMPARE(model.item(0, 0)->text(), QString("bc"));
    QCOMPARE(model.index(0, 0).data(StandardItemModelForVAHTable::SortRole).toString(), QString("bc"));
    // The caller owns a clone. It is taken from the edited cell to show that the copy carries the
    // new text as its sort value too, not the 2.5 the cell was made with.
    std::unique_ptr<QStandardItem> copy(model.item(0, 1)->clone());
    QCOMPARE(copy->text(), QString("7"));
    QCOMPARE(copy->data(StandardItemModelForVAHTable::SortRole), QVariant(QString("7")));
}

// The fit after a fill gives the width of the first longest text as it
// stands, also when rows moved or a text changed after the fill.
void TestVahItems::columnFitFindsLongestText_data()
{
    QTest::addColumn<int>("change"); // 0 none, 1 sort, 2 the longest text shortened, 3 a row hidden
    QTest::addColumn<int>("longestRow");
    // The four texts are "5", "444", twenty W and "1". As filled, the W text is in row 2. Sorted
    // descending it moves to row 0, since "W" comes after the digits. Shortened to "22" or hidden,
    // it leaves "444" in row 1 as the longest.
    QTest::newRow("as filled") << 0 << 2;
    QTest::newRow("sorted") << 1 << 0;
    QTest::newRow("longest shortened") << 2 << 1;
    QTest::newRow("longest hidden") << 3 << 1;
}

void TestVahItems::columnFitFindsLongestText()
{
    QFETCH(int, change);
    QFETCH(int, longestRow);
    const QStringList texts{"5", "444", "WWWWWWWWWWWWWWWWWWWW", "1"};
    StandardItemModelForVAHTable model;
    QTableView table;
    table.setModel(&model);
    // The fill hands the lambda a `put` that takes row, column and a new item. The changes below
    // come after it on purpose, so a longest text remembered from the fill would no longer be
    // right.
    fillListRows(&model, texts.size(), 1, [&](const auto &put) {
        for (int r = 0; r < texts.size(); ++r)
            put(r, 0, makeTextItem(texts[r]));
    });
    if (change == 1)
        model.sort(0, Qt::DescendingOrder);
    if (change == 2)
        model.item(2, 0)->setText("22");
    if (change == 3)
        table.setRowHidden(2, true);
    fitColumnToTexts(&table, 0);
    // The header's own width is the lower limit, so a short text such as "444" need not decide the
    // result. The extra pixel is the one QTableView's own column fit adds for the grid line.
    const int expected = std::max(table.horizontalHeader()->sectionSizeHint(0),
                                  table.sizeHintForIndex(model.index(longestRow, 0)).width() + 1);
    QCOMPARE(table.columnWidth(0), expected);
}

// An item view asks the delegate before it opens an editor, and true ends the matter there. The
// rows let a double click through in columns 0 and 4, and stop it in column 1. A plain press in
// column 0 and a key in column 4 are stopped as well, so the column alone does not decide.
void TestVahItems::editorEventRule_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("consumed");
    QTest::newRow("double click col 0") << int(QEvent::MouseButtonDblClick) << 0 << false;
    QTest::newRow("double click col 4") << int(QEvent::MouseButtonDblClick) << 4 << false;
    QTest::newRow("double click col 1") << int(QEvent::MouseButtonDblClick) << 1 << true;
    QTest::newRow("press col 0") << int(QEvent::MouseButtonPress) << 0 << true;
    QTest::newRow("key col 4") << int(QEvent::KeyPress) << 4 << true;
}

void TestVahItems::editorEventRule()
{
    QFETCH(int, type);
    QFETCH(int, column);
    QFETCH(bool, consumed);
    // Five columns, so that column 4 of the test rows still gives a valid index.
    QStandardItemModel model(1, 5);
    std::unique_ptr<QEvent> event;
    if (type == QEvent::KeyPress)
        event = std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    else
        event = std::make_unique<QMouseEvent>(QEvent::Type(type), QPointF(1, 1), Qt::LeftButton,
                                              Qt::LeftButton, Qt::NoModifier);
    const QModelIndex index = model.index(0, column);
    QStyleOptionViewItem option;
    ItemDelegateForVAHTable d1;
    ItemDelegateForVAHTable2 d2;
    ItemDelegateForTrendTable d3;
    // The three delegates get the same event and must answer alike, so a change to the rule in one
    // of them has to be made in the others too.
    QCOMPARE(d1.editorEvent(event.get(), &model, option, index), consumed);
    QCOMPARE(d2.editorEvent(event.get(), &model, option, index), consumed);
    QCOMPARE(d3.editorEvent(event.get(), &model, option, index), consumed);
}

namespace {
// Draws one cell with a delegate alone, without a view. The cell starts at the image's origin, so
// pixel positions in the tests are positions within the cell. The white fill makes untouched
// pixels recognisable, and the selected state is set so that a selection background would show up
// where a test expects white.
QImage paintCell(QAbstractItemDelegate &d, const QString &text, int row, int column,
                 QSize size = QSize(120, 30))
{
    // Just large enough for the asked cell to exist: row 0, column 2 needs a model of 1 x 3.
    QStandardItemModel model(row + 1, column + 1);
    model.setData(model.index(row, column), text);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), size);
    option.state |= QStyle::State_Selected;
    d.paint(&painter, option, model.index(row, column));
    return image;
}
} // namespace

void TestVahItems::listDelegatePaintsPhaseSquares_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("square");
    QTest::newRow("0") << "0" << QColor(Qt::yellow);
    QTest::newRow("1") << "1" << QColor(Qt::green);
    QTest::newRow("2") << "2" << QColor(Qt::red);
    QTest::newRow("3") << "3" << QColor(Qt::black);
    // A text that is no number counts as 0, the value QString::toInt gives on failure, so a letter
    // and an empty cell both get the yellow square.
    QTest::newRow("letter A reads as 0") << "A" << QColor(Qt::yellow);
    QTest::newRow("empty reads as 0") << "" << QColor(Qt::yellow);
    // An invalid colour stands for "no square" in these tables and selects the other branch of the
    // test.
    QTest::newRow("7 drawn normally") << "7" << QColor();
}

void TestVahItems::listDelegatePaintsPhaseSquares()
{
    QFETCH(QString, text);
    QFETCH(QColor, square);
    ItemDelegateForVAHTable d;
    const QImage image = paintCell(d, text, 0, 1);
    if (square.isValid()) {
        QCOMPARE(QColor(image.pixel(3, 3)), square);
        QCOMPARE(QColor(image.pixel(8, 8)), QColor(Qt::white)); // 8 x 8, no selection background
    } else {
        // Yellow is what a text taken for 0 would give, so this shows that 7 is not treated that
        // way.
        QVERIFY(QColor(image.pixel(3, 3)) != QColor(Qt::yellow));
    }
}

void TestVahItems::browserDelegatePaintsPhaseHeads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("square");
    QTest::newRow("A") << "A" << QColor(Qt::yellow);
    QTest::newRow("N") << "N" << QColor(Qt::black);
    // Only the exact capital letter makes a phase head. The lower case letter, a longer text that
    // begins with the letter, and the dashes are all drawn as ordinary cells.
    QTest::newRow("lower a") << "a" << QColor();
    QTest::newRow("A rms") << "A rms" << QColor();
    QTest::newRow("dashes") << "------" << QColor();
}

void TestVahItems::browserDelegatePaintsPhaseHeads()
{
    QFETCH(QString, text);
    QFETCH(QColor, square);
    ItemDelegateForVAHTable2 d;
    const QImage image = paintCell(d, text, 0, 2);
    if (square.isValid()) {
        QCOMPARE(QColor(image.pixel(7, 7)), square);
        // This pixel lies far from the square, so it shows the grey background of a head. The
        // other branch checks that same pixel for the absence of the grey.
        QCOMPARE(QColor(image.pixel(100, 25)), QColor(182, 182, 182));
    } else {
        QVERIFY(QColor(image.pixel(100, 25)) != QColor(182, 182, 182));
    }
}

void TestVahItems::trendLegendColours_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("A") << "A Vrms(V)" << QColor(Qt::yellow);
    QTest::newRow("B") << "B V pk(V)" << QColor(Qt::green);
    QTest::newRow("C") << "C A CF" << QColor(Qt::red);
    // N is grey here, while the list and browser delegates paint it black.
    QTest::newRow("N") << "N Arms(A)" << QColor(Qt::gray);
    QTest::newRow("Hz") << "Hz" << QColor();
    QTest::newRow("COS") << "COSphi" << QColor();
    // "Cos" takes the red of C while "COSphi" takes no colour, so matching on the first letter
    // alone would fail one of these two rows.
    QTest::newRow("Cos") << "Cos" << QColor(Qt::red);
    QTest::newRow("lower a") << "a" << QColor();
}

void TestVahItems::trendLegendColours()
{
    QFETCH(QString, title);
    QFETCH(QColor, colour);
    // The colour lookup is static and is checked without painting. A title without a colour gives
    // an invalid QColor, equal to the default one in the table.
    QCOMPARE(ItemDelegateForTrendTable::legendColor(title), colour);
}

void TestVahItems::trendLegendBox()
{
    ItemDelegateForTrendTable d;
    const QImage image = paintCell(d, "B Vrms(V)", 0, 0, QSize(200, 30));
    // The green pixels are opposite corners of the box, which so spans 66 to 74 across and 8 to 19
    // down. The white ones lie just left of it and diagonally past its lower right corner, so a
    // box moved or grown by a pixel to the left fails.
    QCOMPARE(QColor(image.pixel(66, 8)), QColor(Qt::green));
    QCOMPARE(QColor(image.pixel(74, 19)), QColor(Qt::green));
    QCOMPARE(QColor(image.pixel(65, 8)), QColor(Qt::white));
    QCOMPARE(QColor(image.pixel(75, 20)), QColor(Qt::white));
}

// A title too long to end inside its table from its place starts further
// left and shows whole, its box under its first letter.
void TestVahItems::trendLegendLongTitleShowsWhole()
{
    ItemDelegateForTrendTable d;
    const QString title = "A Fund active power(KW)";
    // Counts the dark pixels and finds the rightmost one, -1 if there are none. The yellow box
    // does not count, since its qGray is (255 * 11 + 255 * 16) / 32 = 215, well above 128. Only
    // the title's letters are measured.
    const auto ink = [](const QImage &image) {
        int dark = 0, right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    ++dark;
                    right = std::max(right, x);
                }
        return std::make_pair(dark, right);
    };
    // The width is measured on an image of the same format as the painted cells, with the
    // painter's default font, so it matches what the delegate draws with.
    QImage probe(1, 1, QImage::Format_RGB32);
    const int width = QPainter(&probe).fontMetrics().horizontalAdvance(title);
    // A cell the title fills but for 20 pixels: 50 too few from its place,
    // its last two kept clear.
    const QImage cell = paintCell(d, title, 0, 0, QSize(width + 20, 30));
    // The title needs its width + 70 to stay in its usual place. This cell has 30 pixels to spare,
    // so it shows the title unmoved and whole, as the measure for the narrow one.
    const QImage wide = paintCell(d, title, 0, 0, QSize(width + 100, 30));
    // The same number of dark pixels means that no letter was cut off or replaced by an ellipsis
    // when the title moved.
    QCOMPARE(ink(cell).first, ink(wide).first);
    QVERIFY(ink(cell).second < cell.width() - 2);
    // The box moved left with the text by as much, as high as before.
    QCOMPARE(QColor(cell.pixel(66 - 50, 8)), QColor(Qt::yellow));
    QCOMPARE(QColor(cell.pixel(66 - 50, 19)), QColor(Qt::yellow));
    QCOMPARE(QColor(cell.pixel(65 - 50, 8)), QColor(Qt::white));
}

void TestVahItems::wiringFamilies_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("phases");
    // Several codes share one layout: 0, 1, 4 and 6 give family 4 with three phases, and 2, 3 and
    // 5 give family 2 with four. addRow formats a name for each code, so a failure tells which one
    // it was.
    for (int c : {0, 1, 4, 6})
        QTest::addRow("code %d", c) << c << 4 << 3;
    for (int c : {2, 3, 5})
        QTest::addRow("code %d", c) << c << 2 << 4;
    QTest::newRow("code 7") << 7 << 7 << 2;
    QTest::newRow("code 8") << 8 << 8 << 1;
    QTest::newRow("code 9") << 9 << 9 << 3;
    // Codes without a layout are expected as family -1 with 0 phases.
    QTest::newRow("code 10") << 10 << -1 << 0;
    QTest::newRow("no settings") << -1 << -1 << 0;
}

void TestVahItems::wiringFamilies()
{
    QFETCH(int, code);
    QFETCH(int, family);
    QFETCH(int, phases);
    const WiringFamilyLayout *f = familyLayoutOf(code);
    // The lookup gives a null pointer for a code it does not know, so a caller has to test the
    // result before using it.
    QCOMPARE(f ? f->family : -1, family);
    QCOMPARE(f ? f->phaseCount : 0, phases);
}

void TestVahItems::recordOffsets_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("stat");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("offset");
    // The offsets are in bytes from the start of the record body and depend on the family: the
    // minimum uPk of N is at 140 for code 7 and at 308 for code 2. The phase index is fixed, not
    // packed: N is 3 even for code 7, whose family has only two phases.
    QTest::newRow("9 avg iPk N") << 9 << 1 << 3 << int(IPk) << 144;
    QTest::newRow("2 min freq") << 2 << 2 << 0 << int(Freq) << 224;
    QTest::newRow("2 avg iRms C") << 2 << 1 << 2 << int(IRms) << 168;
    QTest::newRow("7 min uCF N") << 7 << 2 << 3 << int(UCF) << 144;
    QTest::newRow("7 min uPk N") << 7 << 2 << 3 << int(UPk) << 140;
    QTest::newRow("2 min uPk N") << 2 << 2 << 3 << int(UPk) << 308;
    QTest::newRow("8 avg uRms A") << 8 << 1 << 0 << int(URms) << 32;
}

void TestVahItems::recordOffsets()
{
    QFETCH(int, code);
    QFETCH(int, stat);
    QFETCH(int, phase);
    QFETCH(int, field);
    QFETCH(int, offset);
    // The body is all zero but for the four marker bytes, so the reader returns 1234.5 only if it
    // reads at exactly this offset. The number is exact in float.
    VahRecord r{};
    const float marker = 1234.5f;
    std::memcpy(r.body + offset, &marker, 4);
    // The layout is dereferenced unchecked, so the rows may only use codes that have one. Code 10
    // would give a null pointer here.
    const VahRecordReader reader(*familyLayoutOf(code));
    QCOMPARE(reader.value(r, stat, phase, field), marker);
}

void TestVahItems::timeStampTexts()
{
    // Date and time bytes are binary coded decimal: 0x59 reads as 59, and 0x16 as the year 2016.
    // The milliseconds are a plain number.
    RecordTimeStamp s{0x16, 0x02, 0x29, 0x23, 0x59, 0x59, 999};
    QCOMPARE(recordTimeText(s, true), QString("2016-02-29 23:59:59.999"));
    QCOMPARE(recordTimeText(s), QString("16-02-29 23:59:59.999"));
    // 0x012C is 300 as a plain number, which is why the expected time ends in 300 milliseconds.
    RecordTimeStamp t{0x18, 0x09, 0x13, 0x10, 0x20, 0x30, 0x012C};
    QCOMPARE(recordDateTime(t), QDateTime(QDate(2018, 9, 13), QTime(10, 20, 30, 300)));
    // Month 0x13 reads as 13, which no date has, and the text comes out empty.
    RecordTimeStamp bad{0x18, 0x13, 0x01, 0, 0, 0, 0};
    QCOMPARE(recordTimeText(bad), QString());
}

void TestVahItems::optionsDialog()
{
    VAHDisplayOptionsDialog d;
    QCOMPARE(d.objectName(), QString("VAHDisplayOptionsDialog"));
    QCOMPARE(d.windowTitle(), QString("显示选择"));
    // Fixed at 490 x 197, larger only where its layout needs more
    // (tst_vahoptionsform checks that nothing is cut).
    QCOMPARE(d.size(), QSize(490, 197).expandedTo(d.layout()->minimumSize()));
    // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
    QCOMPARE(d.minimumSize(), d.size());
    QCOMPARE(d.maximumSize(), d.size());
    const QStringList a = {"checkBoxUaRms", "checkBoxUaPk", "checkBoxUaCF",
                           "checkBoxIaRms", "checkBoxIaPk", "checkBoxIaCF"};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(d.phaseABoxes[i]->objectName(), a[i]);
        // The N names come from the A names by changing the one small "a": "checkBoxUaRms" becomes
        // "checkBoxUnRms".
        QCOMPARE(d.phaseNBoxes[i]->objectName(), QString(a[i]).replace("a", "n").replace("Mnx", "Max"));
        QVERIFY(d.phaseCBoxes[i]->styleSheet().contains("rgba(255, 0, 0, 255)"));
        QVERIFY(d.phaseNBoxes[i]->styleSheet().isEmpty());
    }
    QCOMPARE(d.findChild<QCheckBox *>("checkBoxUbCF")->text(), QString("B 电压峰值因数"));
    const QList<QCheckBox *> all = d.findChildren<QCheckBox *>();
    // Four phases with six boxes each make 24, and frequency, maximum, average and minimum bring
    // it to 28.
    QCOMPARE(all.size(), 28);
    for (QCheckBox *b : all)
        QVERIFY(b->isChecked());
    QVERIFY(d.isFreqChecked() && d.isMaxChecked() && d.isAvgChecked() && d.isMinChecked());

    // Escape applies like the button: the dialog is rejected.
    QSignalSpy rejected(&d, &QDialog::rejected);
    // The dialog has to be visible here, as it must take the key press and then be closed by it.
    d.show();
    d.phaseBBoxes[0]->setChecked(false);
    QTest::keyClick(&d, Qt::Key_Escape);
    QCOMPARE(rejected.count(), 1);
    // Phase B is index 1 and its first box is index 0, so this is the box unticked above. The
    // choice survives the reject, which therefore must not be taken for a cancel.
    QVERIFY(!d.options().channel[1][0]);
    // The reject hid the dialog, so it is shown again before the button is clicked. The same spy
    // goes on counting, hence 2 below.
    d.show();
    QTest::mouseClick(d.findChild<QPushButton *>("pushButton"), Qt::LeftButton);
    QCOMPARE(rejected.count(), 2);
}

void TestVahItems::realtimeValuesSheet()
{
    VAHRealtimeValuesSheet sheet;
    QCOMPARE(sheet.objectName(), QString("VAHRealtimeValuesSheet"));
    QCOMPARE(sheet.size(), QSize(675, 493));
    QCOMPARE(sheet.windowTitle(), QString("VAH"));
    // findChildren looks through all levels, so the sheet must hold no widget at all, not even a
    // nested one.
    QVERIFY(sheet.findChildren<QWidget *>().isEmpty());
}

void TestVahItems::trendTableIsSound()
{
    const QStringList problems = TrendChart::rowProblems(vahTrendRows());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    // The size is checked as well, because a table that lost rows could still have no problems to
    // report.
    QCOMPARE(vahTrendRows().size(), 25);
}

// Makes a QApplication before the tests run, which the dialog, the sheet and the table view need.
// The moc file is included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestVahItems)
#include "tst_vahitems.moc"
