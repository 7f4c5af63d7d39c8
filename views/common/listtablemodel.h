#pragma once
// The table model of every paged list view, and the items the views put in
// it: one item per cell, editable in place, a number carrying its value
// under the sort role for the exports. A header click sorts by the texts.

#include <QStandardItemModel>

class StandardItemModelForVAHTable : public QStandardItemModel
{
public:
    // The model's sort role: the number a cell stands for, its text for
    // any other cell. List cells compare their texts when sorted.
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit StandardItemModelForVAHTable(QObject *parent = nullptr);
    ~StandardItemModelForVAHTable() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};

// What a list cell holds: its text, the number it stands for (the
// exports' value of the cell) and at most one more role, an
// int (a record's position in its page, say). A cell of `decimals` >= 0
// has no text yet: it is `value` with these decimals, written into the
// buffer of the text the list item held before (a page turn allocates
// nothing for it); one of kGeneral is `value` as generalText writes it.
struct ListCellText
{
    static constexpr int kTextGiven = -1, kGeneral = -2;
    QString text;
    double value = 0;
    bool number = false;
    int decimals = kTextGiven;
    int extraRole = -1;
    int extraValue = 0;
};
ListCellText textCell(const QString &text);
// `value` with four decimals.
ListCellText numberCell(double value);
ListCellText numberCell(double value, const QString &text);
ListCellText fixedCell(double value, int decimals);
// `value` as generalText gives it.
ListCellText generalCell(double value);
ListCellText phaseCell(int code);

// A new list item holding `cell`.
QStandardItem *makeListItem(ListCellText &&cell);
// Puts `cell` into `item` in place, silently, when `item` is a list item
// (made by the functions here): the length of its text then, else -1 with
// `cell` untouched (for makeListItem).
int refillListItem(QStandardItem *item, ListCellText &&cell);

// A text cell.
QStandardItem *makeTextItem(const QString &text);
// A cell showing `value` with four decimals.
QStandardItem *makeNumberItem(double value);
// The same showing `text` (another format of the value).
QStandardItem *makeNumberItem(double value, const QString &text);
// A phase-code cell ("0".."3").
QStandardItem *makePhaseItem(int code);
// The text of a value cell: fixed notation, four decimals ("nan", "inf" and
// "-inf" for a value that is no finite number, as QString::number writes them).
QString valueText(double value);
// `prefix` and an angle in degrees at one decimal ("ΦUb=-120.0°", "ΦUb=nan°").
QString angleText(const QString &prefix, double degrees);
// `value` in fixed notation with `decimals` decimals, as QString::number(
// value, 'f', decimals) gives it, at a fraction of its cost.
QString fixedText(double value, int decimals);
// The number fixedText(value, decimals) reads as (QString::toDouble of it),
// without making the text.
double fixedTextValue(double value, int decimals);
// `value` as QString::number(value) gives it (six significant digits, the
// shorter of fixed and exponent notation).
QString generalText(double value);
// fixedText and generalText written into `text`, in its own buffer where
// that is large enough and not shared.
void writeFixedText(QString &text, double value, int decimals);
void writeGeneralText(QString &text, double value);
