#pragma once
// The summary table's model (every cell centred, a tool tip on the category
// column) and delegate (phase square and name, probability mark; no
// selection or editing).

#include <QItemDelegate>
#include <QStandardItemModel>

class StandardItemModel4PQSummary : public QStandardItemModel
{
    Q_OBJECT
public:
    using QStandardItemModel::QStandardItemModel;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};

class ItemDelegate4PQSummary : public QItemDelegate
{
    Q_OBJECT
public:
    explicit ItemDelegate4PQSummary(QObject *parent = nullptr) : QItemDelegate(parent) {}
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // The colour of the phase square of a category text; invalid for none.
    static QColor phaseColor(const QString &text);
    // The probability mark of column 1 as its four points; empty for none.
    static QPolygon probabilityMark(const QString &text, int x, int y);
};
