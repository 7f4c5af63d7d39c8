// A list table's grid drawn by ListGrid must be the pixels QTableView draws:
// two tables on one model, one with its own grid, are rendered whole and in
// parts, scrolled, right to left, with hidden rows and columns, alternating
// rows, no row header, a selection and a grid of another colour.

#include "views/common/listgrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

namespace {

// Paints only the given region of the table over a flat background, so a pixel the table leaves
// unpainted keeps that colour and shows up as a difference between two tables.
QImage rendered(QTableView &table, const QRegion &region)
{
    QImage image(table.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(10, 200, 30));
    table.render(&image, QPoint(), region);
    return image;
}

} // namespace

// One model serves every data row of samePixels, while the two tables are built anew each time, so
// no setting leaks into the next.
class TestListGrid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        model.setRowCount(120);
        model.setColumnCount(6);
        // The model takes ownership of the items. Row 3, column 2 reads "3.74".
        for (int r = 0; r < model.rowCount(); ++r)
            for (int c = 0; c < model.columnCount(); ++c)
                model.setItem(r, c, new QStandardItem(QStringLiteral("%1.%2").arg(r).arg(c * 37)));
    }

    void samePixels_data()
    {
        QTest::addColumn<QString>("setting");
        // The names are the switches samePixels tests for: a misspelt one would match no branch
        // and silently run as "plain".
        for (const char *s : {"plain", "scrolled", "right to left", "hidden", "alternating hidden",
                              "no row header", "selected", "grid colour", "narrow columns", "one row"})
            QTest::newRow(s) << QString::fromLatin1(s);
    }
    void samePixels()
    {
        QFETCH(QString, setting);
        QTableView standard, listed;
        // Both tables get identical settings, so a difference in pixels can only come from the
        // grid.
        for (QTableView *t : {&standard, &listed}) {
            t->setModel(&model);
            t->resize(700, 420);
            if (setting == QLatin1String("right to left"))
                t->setLayoutDirection(Qt::RightToLeft);
            // Matches "hidden" and "alternating hidden"; the latter also takes the next branch.
            if (setting.contains(QLatin1String("hidden"))) {
                t->setRowHidden(2, true);
                t->setRowHidden(5, true);
                t->setColumnHidden(1, true);
            }
            if (setting.startsWith(QLatin1String("alternating")))
                t->setAlternatingRowColors(true);
            if (setting == QLatin1String("no row header"))
                t->verticalHeader()->hide();
            // The line colour comes from the table's style, which may derive it from the palette.
            if (setting == QLatin1String("grid colour")) {
                QPalette p = t->palette();
                p.setColor(QPalette::Window, QColor(90, 20, 140));
                t->setPalette(p);
            }
            if (setting == QLatin1String("narrow columns"))
                for (int c = 0; c < model.columnCount(); ++c)
                    t->setColumnWidth(c, 17 + c);
            // Only row 0 stays, leaving most of the viewport below the last row.
            if (setting == QLatin1String("one row"))
                for (int r = 1; r < model.rowCount(); ++r)
                    t->setRowHidden(r, true);
            t->show();
        }
        ListGrid::install(&listed);
        // Without this check an install that did nothing would pass, since both tables would still
        // draw their own grid.
        QCOMPARE(listed.gridStyle(), Qt::NoPen);
        // Scrolling and selecting come after install, so the installed grid has to follow them.
        // Each table has its own selection model and needs its own select call.
        for (QTableView *t : {&standard, &listed}) {
            if (setting == QLatin1String("scrolled")) {
                t->verticalScrollBar()->setValue(37);
                t->horizontalScrollBar()->setValue(t->horizontalScrollBar()->maximum());
            }
            if (setting == QLatin1String("selected"))
                t->selectionModel()->select(model.index(3, 2), QItemSelectionModel::Select);
        }
        QVERIFY(QTest::qWaitForWindowExposed(&listed));
        // render() takes table coordinates but row positions count from the viewport's top, hence
        // the added offset. An unscrolled row 8 at 240, 30 high, ends at inside.top() + 269.
        const QRect inside = standard.viewport()->geometry();
        // A band that starts on a row's bottom line.
        const int line = inside.top() + standard.rowViewportPosition(8) + standard.rowHeight(8) - 1;
        // The last region is two separate pieces: in a viewport 650 wide the first spans 150
        // pixels and the second starts at 350.
        const QRegion regions[] = {
            QRegion(inside.left(), line, inside.width(), 3),
            QRegion(standard.rect()),
            QRegion(inside.adjusted(40, 30, -200, -150)),
            QRegion(inside.adjusted(0, 0, -500, -300)) + QRegion(inside.adjusted(350, 200, 0, 0)),
        };
        for (const QRegion &region : regions) {
            const QImage expected = rendered(standard, region);
            QCOMPARE(rendered(listed, region), expected);
        }
        // The lines are drawn: without them the pictures differ.
        listed.setShowGrid(false);
        // Turning the grid off must also silence the installed one: the listed table stays off and
        // has to equal the bare picture, while the standard table's grid comes back to prove that
        // lines change pixels.
        standard.setShowGrid(false);
        const QRegion whole(standard.rect());
        const QImage bare = rendered(standard, whole);
        standard.setShowGrid(true);
        QVERIFY(rendered(standard, whole) != bare);
        QCOMPARE(rendered(listed, whole), bare);
    }

    // A dashed grid stays the table's own.
    void otherStylesStay()
    {
        // This table has no model, so install also runs on an empty view here.
        QTableView table;
        table.setGridStyle(Qt::DashLine);
        ListGrid::install(&table);
        QCOMPARE(table.gridStyle(), Qt::DashLine);
    }

private:
    // Filled once in initTestCase; it outlives the tables, which are locals of the tests.
    QStandardItemModel model;
};

QTEST_MAIN(TestListGrid)
#include "tst_listgrid.moc"
