#pragma once
// The item delegate of the power and energy list: column 1 holds a row's
// phase code ("0" A, "1" B, "2" C, "3" the total) and is drawn as a small
// coloured square with the letter, or a black square with "总"; clicks
// neither select nor edit cells.

#include <QItemDelegate>

class ItemDelegateForPETable : public QItemDelegate
{
public:
    explicit ItemDelegateForPETable(QObject *parent = nullptr);
    ~ItemDelegateForPETable() override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
};
