/*
 * Builds, draws and sorts the file tables, and fills the combo box of types. A row's last cell
 * holds the position of its entry in the caller's list, and entryOfRow reads it back, so a row
 * still finds its entry after sorting or when some entries were left out. The type cell holds the
 * type index as text, which MyItemDelegate turns into an icon. Model and list must come from the
 * same listing, since that position is all that ties them together.
 */
#include "files/filetable.h"

#include "store/filekind.h"
#include "store/layout.h"
#include "store/textfield.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>

namespace {
constexpr int kIconCount = 27;

const char *const kHeaders[5] = {
    QT_TRANSLATE_NOOP("FileTable", "文件名"),   QT_TRANSLATE_NOOP("FileTable", "类型"),
    QT_TRANSLATE_NOOP("FileTable", "修改日期"), QT_TRANSLATE_NOOP("FileTable", "大小(KB)"),
    QT_TRANSLATE_NOOP("FileTable", "备注"),
};
} // namespace

void initFileIcons()
{
    // The static makes the registration run once, however many pages and delegates ask for it.
    // Q_INIT_RESOURCE does not work inside a namespace, so this function has to stay at global
    // scope.
    static const bool done = [] {
        Q_INIT_RESOURCE(fileicons);
        return true;
    }();
    Q_UNUSED(done);
}

MyStandardItemModel::MyStandardItemModel(QObject *parent) : QStandardItemModel(parent) {}

QVariant MyStandardItemModel::data(const QModelIndex &index, int role) const
{
    if (index.column() == ColName && role == Qt::ToolTipRole)
        return tr("数据列表");
    if (role == Qt::TextAlignmentRole) {
        if (index.column() == ColSize)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (index.column() == ColModified)
            return int(Qt::AlignHCenter | Qt::AlignVCenter);
    }
    return QStandardItemModel::data(index, role);
}

QVariant MyStandardItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return QStandardItemModel::headerData(section, orientation, role);
}

MyItemDelegate::MyItemDelegate(QObject *parent) : QItemDelegate(parent)
{
    // The pixmaps below load from this resource and would be null if it were not registered yet.
    initFileIcons();
    typeIcons.reserve(kIconCount);
    for (int n = 0; n < kIconCount; ++n)
        typeIcons.append(QPixmap(typeIconPath(n)));
}

int MyItemDelegate::iconIndexFor(const QString &typeText)
{
    // Text that is not a number converts to 0 and so gets icon 0, while a number out of range,
    // such as -1 or 40, ends at icon 1.
    const int t = typeText.toInt();
    if (t >= 0 && t < kIconCount)
        return t;
    // The last type has no icon of its own: it shows the meter-error one.
    if (t == fileKindInfo(FileKind::Ero).typeIndex)
        return fileKindInfo(FileKind::MeterError).typeIndex;
    return 1;
}

void MyItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    if (index.column() != ColType) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    const QPixmap &icon = typeIcons.at(iconIndexFor(index.model()->data(index, Qt::DisplayRole).toString()));
    const QRect r = option.rect;
    // QRect::right() is left + width - 1, hence the + 1. A cell from 100 to 149 is 50 wide, so a
    // 30 pixel icon starts at 100 + 25 - 15 = 110.
    const int x = r.left() + (r.right() - r.left() + 1) / 2 - icon.width() / 2;
    const int y = r.top() + (r.bottom() - r.top() + 1) / 2 - icon.height() / 2;
    painter->drawPixmap(x, y, icon);
}

bool MyItemDelegate::editorEvent(QEvent *, QAbstractItemModel *, const QStyleOptionViewItem &,
                                 const QModelIndex &)
{
    // Turns off the base class's handling of check marks by mouse and key. Editing text in place
    // is started by the view and still works.
    return false;
}

QString typeIconPath(int typeIndex)
{
    // Pads to two digits, so type 7 gives "picFileManagementType07.png"; the names must match the
    // aliases that the icon drawing program writes.
    return QStringLiteral(":/mainwindow/images/picFileManagementType%1.png")
        .arg(typeIndex, 2, 10, QLatin1Char('0'));
}

const char *typeLabel(int typeIndex)
{
    // The bound keeps out a type that the kind table knows but that has no icon of its own.
    const std::optional<FileKind> kind =
        typeIndex < kIconCount ? fileKindOfTypeIndex(typeIndex) : std::nullopt;
    return kind ? fileKindInfo(*kind).label : nullptr;
}

void setupFileTable(QTableView *view, MyStandardItemModel *model, MyItemDelegate *delegate,
                    const char *context)
{
    // The columns must exist before their headers are set, as the model refuses header data for a
    // section it lacks. The sixth column is not made here: it arrives with the first row from
    // fileRow.
    model->setColumnCount(5);
    for (int c = 0; c < 5; ++c)
        model->setHeaderData(c, Qt::Horizontal, QCoreApplication::translate(context, kHeaders[c]),
                             Qt::EditRole);
    view->setModel(model);
    view->setItemDelegate(delegate);
    view->setColumnWidth(ColName, 100);
    view->setColumnWidth(ColModified, 150);
    view->resizeColumnToContents(ColSize);
    view->setColumnWidth(ColRemark, 600);
}

void sortFileTable(QTableView *view, int column)
{
    view->sortByColumn(column, view->horizontalHeader()->sortIndicatorOrder());
}

void fillTypeCombo(QComboBox *combo, const char *context, int lastTypeIndex)
{
    initFileIcons();
    // In a combo box that starts empty this entry gets index 0, so type t sits at index t + 1. The
    // items carry no data, which leaves the index as the way to tell types apart.
    combo->insertItem(combo->count(), QIcon(), QCoreApplication::translate(context, "全部文件"), QVariant());
    for (int t = 0; t <= lastTypeIndex && t < kIconCount; ++t)
        combo->insertItem(combo->count(), QIcon(typeIconPath(t)),
                          QCoreApplication::translate(context, typeLabel(t)), QVariant());
}

QList<QStandardItem *> fileRow(const FILE_INFO &entry, int position)
{
    QList<QStandardItem *> row;
    row << new QStandardItem(decodeGbkField(entry.name, sizeof entry.name));
    row << new QStandardItem(QString::number(kindToTypeIndex(entry.kind)));
    row << new QStandardItem(latin1Field(entry.modified, sizeof entry.modified));
    auto *size = new QStandardItem;
    // Stored as a number, not text, so that sorting puts 9 before 10. The division drops the rest:
    // 1999 bytes show as 1 and 999 as 0.
    size->setData(int(entry.size / 1000u), Qt::DisplayRole);
    row << size;
    row << new QStandardItem(decodeGbkField(entry.remark, sizeof entry.remark));
    auto *index = new QStandardItem;
    index->setData(position, Qt::DecorationRole);
    row << index;
    return row;
}

const FILE_INFO *entryOfRow(const QAbstractItemModel *model, const QList<FILE_INFO> &list, int row)
{
    if (row < 0 || row >= model->rowCount())
        return nullptr;
    bool ok = false;
    // A cell without a number leaves ok false and gives nullptr. The pointer returned points into
    // the list and is good only until the list changes.
    const int i = model->data(model->index(row, ColIndex), Qt::DecorationRole).toInt(&ok);
    return ok && i >= 0 && i < list.size() ? &list.at(i) : nullptr;
}
