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
// A read-only list cell. Its text is all it stores, as a bare item would;
// the flags and the sort value (a number's value, else the text) come from
// the cell itself, so a page fills at the cost of plain texts.
// The text is a member, not an item role: a cell costs no role list
// unless another role is set on it.
class ListCell : public QStandardItem
{
public:
    explicit ListCell(const QString &text) : m_text(text) {}
    ListCell(const QString &text, double value) : m_text(text), m_number(true), m_value(value) {}

    QVariant data(int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return m_text;
        if (role == Qt::UserRole - 1) // where QStandardItem keeps its flags
            return int(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        if (role == StandardItemModelForVAHTable::SortRole) {
            const QVariant set = QStandardItem::data(role);
            if (set.isValid())
                return set;
            return m_number ? QVariant(m_value) : QVariant(m_text);
        }
        return QStandardItem::data(role);
    }
    void setData(const QVariant &value, int role) override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole) {
            QStandardItem::setData(value, role);
            return;
        }
        m_text = value.toString();
        emitDataChanged();
    }
    QStandardItem *clone() const override { return new ListCell(*this); }

private:
    QString m_text;
    bool m_number = false;
    double m_value = 0;
};
} // namespace

QString valueText(double value)
{
    return QString::number(value, 'f', 4);
}

QStandardItem *makeTextItem(const QString &text)
{
    return new ListCell(text);
}

QStandardItem *makeNumberItem(double value)
{
    return new ListCell(valueText(value), value);
}

QStandardItem *makeNumberItem(double value, const QString &text)
{
    return new ListCell(text, value);
}

QStandardItem *makePhaseItem(int code)
{
    return new ListCell(QString::number(code), code);
}
