#pragma once
// The file tables of the file dialogs and pages: their item model, the
// delegate that draws the type column as an icon, and the shared set-up.

#include "store/fileinfo.h"

#include <QItemDelegate>
#include <QList>
#include <QPixmap>
#include <QStandardItemModel>
#include <QVector>

class QComboBox;
class QTableView;

class MyStandardItemModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit MyStandardItemModel(QObject *parent = nullptr);
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};

class MyItemDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit MyItemDelegate(QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // The icon drawn for a type cell's text: 0..26 their own, 27 that of 23, else that of 1.
    static int iconIndexFor(const QString &typeText);

private:
    QVector<QPixmap> typeIcons;
};

// Makes the type and category icons (":/mainwindow/images/...") available.
void initFileIcons();

// Columns of a file table.
enum FileColumn { ColName = 0, ColType, ColModified, ColSize, ColRemark, ColIndex, FileColumnCount };

// Resource of the icon of a type index (two digits).
QString typeIconPath(int typeIndex);

// The label of a type index 0..26 (untranslated source text), nullptr outside.
const char *typeLabel(int typeIndex);

// Sets up a file table: five header texts translated in `context`, model and
// delegate, column widths. Cells are edited in place as the view's defaults
// allow; an edit changes only the table.
void setupFileTable(QTableView *view, MyStandardItemModel *model, MyItemDelegate *delegate,
                    const char *context);

// Sorts by a clicked column in the header's current indicator order (a click
// on a header flips it).
void sortFileTable(QTableView *view, int column);

// Fills a type combo box: "全部文件" then the types 0..lastTypeIndex with icons,
// texts translated in `context`.
void fillTypeCombo(QComboBox *combo, const char *context, int lastTypeIndex);

// The row of a listed entry (six cells; column 5 holds `position` in DecorationRole).
QList<QStandardItem *> fileRow(const FILE_INFO &entry, int position);

// The entry that row `row` of `model` stands for (through the hidden column),
// or nullptr when the row or its index lies outside `list`.
const FILE_INFO *entryOfRow(const QAbstractItemModel *model, const QList<FILE_INFO> &list, int row);
