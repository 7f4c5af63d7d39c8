#pragma once
// The delegate of the phasor legend tables: rows 1 to 3 are phases A, B and
// C, drawn on grey with a square of the phase colour before the text.

#include <QItemDelegate>

class ItemDelegateForPhaseTable : public QItemDelegate
{
public:
    explicit ItemDelegateForPhaseTable(QObject *parent = nullptr);
    ~ItemDelegateForPhaseTable() override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
