#pragma once
// Delegates of the small per-phase tables beside phasor diagrams: the angle
// legends (rows 1 to 3 are phases a, b, c) and the value tables of a record
// browser whose column 0 heads the phase rows. Both keep the shared editor
// rule of itemdelegates.h: only a double click in column 0 or 4 gets through.

#include <QColor>
#include <QItemDelegate>

// Paints its cells on a grey ground; in rows 1 to 3 a square of the phase
// colour at the corner and the text at (textX, 18). Other cells, and the
// cells of other rows over the ground, are painted as QItemDelegate does.
class PhaseRowsDelegate : public QItemDelegate
{
public:
    // column: the one column it paints, or -1 for every column of rows 1 on.
    PhaseRowsDelegate(QObject *parent, int column, const QColor &ground, int textX);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    int m_column;
    QColor m_ground;
    int m_textX;
};

// Angle legends: row 0 is the title; every other row lies on the light grey
// of the legend.
class ItemDelegateForPhaseTable : public PhaseRowsDelegate
{
public:
    explicit ItemDelegateForPhaseTable(QObject *parent = nullptr);
};

// Value tables of a record browser: column 0 on the dark grey of the heads.
class ItemDelegateForPhaseTable2 : public PhaseRowsDelegate
{
public:
    explicit ItemDelegateForPhaseTable2(QObject *parent = nullptr);
};
