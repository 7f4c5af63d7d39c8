#pragma once
// Paints the type and duration cells of the event tables from their texts of
// ";"-separated pieces (eventrows.h): a square in the phase colour, the phase
// letter and the event or limit name, a star for a marked limit record, and
// small pictures of a swell, a dip, an unbalance or a limit exceeded. Other
// cells are painted as QItemDelegate paints them. A text longer than the
// room its cell gives it is drawn narrowed, whole. No cell can be edited.

#include <QItemDelegate>
#include <QPixmap>

class EventItemDelegate : public QItemDelegate
{
public:
    explicit EventItemDelegate(QObject *parent = nullptr);
    ~EventItemDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // The pictures, in this order: swell, dip, unbalance, swell 100, swell 95,
    // dip 100, dip 95 (":/mainwindow/images/eventSwell.png" ...).
    enum Picture { Swell, Dip, Unbalance, Swell100, Swell95, Dip100, Dip95, PictureCount };
    const QPixmap &picture(Picture p) const { return pictures[p]; }
    static QString picturePath(Picture p);

private:
    void paintType(QPainter *painter, const QRect &cell, const QStringList &pieces, int kind) const;
    void paintDuration(QPainter *painter, const QRect &cell, const QStringList &pieces, int kind) const;

    QPixmap pictures[PictureCount];
};
