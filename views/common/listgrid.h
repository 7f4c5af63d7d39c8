#pragma once
// The grid lines of a list table, drawn as one-pixel filled rectangles.
// QTableView strokes them with a cosmetic pen, a pixel at a time: on a page
// turn that is a tenth of a list's paint. The lines drawn here are the same
// pixels, after the table's own paint of its cells.

#include <QObject>

class QTableView;

class ListGrid : public QObject
{
public:
    // Takes over the solid grid of `table`, a table without spans: its grid
    // style becomes Qt::NoPen (its cells keep the grid's room) and the lines
    // are drawn here while the style stays so and the grid is shown.
    static void install(QTableView *table);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ListGrid(QTableView *table);
    void paintLines(const QRegion &region) const;

    QTableView *m_table;
    bool m_passing = false; // the table's own paint, sent on by the filter
};
