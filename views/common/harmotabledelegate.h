#pragma once
// The delegate of the nine-row value tables of the harmonic and interharmonic
// browsers and trend charts: column 0 is a grey label cell with a phase mark
// (rows 1-4 and 5-8 are A, B, C, N); every other cell is drawn as
// QItemDelegate draws it (a plain value from measured glyphs, celltext.h).
// It consumes every editor event but a double click on column 0 or 4.

#include <QItemDelegate>

class QTableWidget;

class ItemDelegateForHarmoTable2 : public QItemDelegate
{
public:
    explicit ItemDelegateForHarmoTable2(QObject *parent = nullptr);
    ~ItemDelegateForHarmoTable2() override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // The phase of a label row (0 A .. 3 N), -1 for row 0 and rows past 8.
    static int phaseOfRow(int row);
};

// Lays out a value table of fixed size for this delegate: its rows fill its
// height without scroll bars, and column 0 is as wide as its labels need
// drawn 38 pixels in (the value column takes the rest).
void layOutValueTable(QTableWidget *table);
