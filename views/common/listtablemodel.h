#pragma once
// The table model of every paged list view, and the items the views put in
// it: one read-only item per cell, numbers carrying their value under the
// sort role so that a header click sorts them as numbers.

#include <QStandardItemModel>

class StandardItemModelForVAHTable : public QStandardItemModel
{
public:
    // The role that header-click sorting compares (set on the model).
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit StandardItemModelForVAHTable(QObject *parent = nullptr);
    ~StandardItemModelForVAHTable() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};

// A read-only text cell; sorts by its text.
QStandardItem *makeTextItem(const QString &text);
// A read-only cell showing `value` with four decimals; sorts by the value.
QStandardItem *makeNumberItem(double value);
// The same showing `text` (another format of the value).
QStandardItem *makeNumberItem(double value, const QString &text);
// A read-only phase-code cell ("0".."3"); sorts by the code.
QStandardItem *makePhaseItem(int code);
// The text of a value cell: fixed notation, four decimals.
QString valueText(double value);
