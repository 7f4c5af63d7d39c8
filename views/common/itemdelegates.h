#pragma once
// Item delegates shared by the lists, record browsers and trend legend tables
// of every measurement family. All three pass a double click on a cell of
// column 0 or 4 on to the view and consume every other editor event.

#include <QItemDelegate>

class QEvent;

// The shared editor-event rule: true when the event is consumed.
bool consumesEditorEvent(const QEvent *event, const QModelIndex &index);

// Phase colour of a table cell: A yellow, B green, C red, N black.
QColor tablePhaseColor(int phase);

// Lists: column 1 holds a phase code "0".."3", drawn as a coloured square
// with its letter.
class ItemDelegateForVAHTable : public QItemDelegate
{
public:
    explicit ItemDelegateForVAHTable(QObject *parent = nullptr);
    ~ItemDelegateForVAHTable() override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
};

// Record browsers: cells holding exactly "A", "B", "C" or "N" are phase heads,
// drawn grey with a coloured square and the letter.
class ItemDelegateForVAHTable2 : public QItemDelegate
{
public:
    explicit ItemDelegateForVAHTable2(QObject *parent = nullptr);
    ~ItemDelegateForVAHTable2() override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
};

// Trend legend tables: cell (0,0) is the title, drawn with a phase-coloured
// box under its first letter.
class ItemDelegateForTrendTable : public QItemDelegate
{
public:
    explicit ItemDelegateForTrendTable(QObject *parent = nullptr);
    ~ItemDelegateForTrendTable() override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // Box colour for a title; invalid when the title gets no box.
    static QColor legendColor(const QString &title);
};
