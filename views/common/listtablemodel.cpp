#include "views/common/listtablemodel.h"

#include <QCoreApplication>

StandardItemModelForVAHTable::StandardItemModelForVAHTable(QObject *parent) : QStandardItemModel(parent)
{
    setSortRole(SortRole);
}

StandardItemModelForVAHTable::~StandardItemModelForVAHTable() = default;

QVariant StandardItemModelForVAHTable::data(const QModelIndex &index, int role) const
{
    if (index.column() == 0 && role == Qt::ToolTipRole)
        return QCoreApplication::translate("QStandardItemModel", "电压电流频率数据列表");
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    return QStandardItemModel::data(index, role);
}

QVariant StandardItemModelForVAHTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    return QStandardItemModel::headerData(section, orientation, role);
}

namespace {
QStandardItem *readOnly(QStandardItem *item)
{
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}
} // namespace

QString valueText(double value)
{
    return QString::number(value, 'f', 4);
}

QStandardItem *makeTextItem(const QString &text)
{
    auto *item = readOnly(new QStandardItem(text));
    item->setData(text, StandardItemModelForVAHTable::SortRole);
    return item;
}

QStandardItem *makeNumberItem(double value)
{
    auto *item = readOnly(new QStandardItem(valueText(value)));
    item->setData(value, StandardItemModelForVAHTable::SortRole);
    return item;
}

QStandardItem *makeNumberItem(double value, const QString &text)
{
    QStandardItem *item = makeNumberItem(value);
    item->setText(text);
    return item;
}

QStandardItem *makePhaseItem(int code)
{
    auto *item = readOnly(new QStandardItem(QString::number(code)));
    item->setData(code, StandardItemModelForVAHTable::SortRole);
    return item;
}
