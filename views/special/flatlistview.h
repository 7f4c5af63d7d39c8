#pragma once
// A paged list of one row per record: the time, then the value columns the
// view chooses (its options and the wiring family). The page fill and the
// export of all pages read the same column choice.

#include "views/common/celltext.h"
#include "views/common/listpage.h"
#include "views/common/listtablemodel.h"
#include "views/common/narrowedtext.h"
#include "views/common/recordviews.h"
#include "views/special/flatcolumns.h"

#include <QTableView>
#include <algorithm>

template <class R> class FlatListView : public RecordListView<R>
{
    using Base = RecordListView<R>;

public:
    QString exportAllToExcel(QWidget *) override
    {
        if (!model)
            return QString(); // the form alone has no file
        // Every record gets its row, also where too few columns leave the
        // list without rows.
        const QVector<const FlatColumn *> columns = shownColumns();
        return this->exportRecordPages(headerTexts(columns), fillsRows(), [&](const QVector<R> &page) {
            QVector<ExcelValue> row;
            for (const R &r : page) {
                row.clear();
                row.append(ExcelValue(recordTimeText(r.time)));
                for (const FlatColumn *c : columns) {
                    row.append(flatExcelValue(r, *c));
                    if (row.size() == 2 && !row.last().isText)
                        row.last().text = flatText(r, *c); // column 2 takes the list's text
                }
                this->writeExcelRow(row);
            }
        });
    }
    StandardItemModelForVAHTable *tableModel() const { return model; }

protected:
    FlatListView(QWidget *parent, const QString &openingText, typename Base::Reader reader,
                 const char *context, const char *timeHeader, bool fromTask, int part)
        : Base(parent, openingText, reader, 600, fromTask, part), context(context), timeHeader(timeHeader)
    {
    }
    ~FlatListView() override { delete model; }

    // The table and a model of the view's own; the page export writes no
    // phase column. The cells keep the default delegate's look, a time
    // wider than its column narrowed.
    void setFlatTable(QTableView *table)
    {
        table->setItemDelegate(new NarrowingDelegate<PlainCellDelegate>(0, table));
        model = new StandardItemModelForVAHTable;
        this->setListTable(table, model);
        this->exportPhaseColumn = false;
    }

    // The value columns shown now, in order.
    virtual QVector<const FlatColumn *> shownColumns() const = 0;
    // Whether the page gets rows at all (a wiring family, for example).
    virtual bool fillsRows() const { return true; }

    // Rebuilds the header; returns the number of columns, the time included.
    int initHeaderLabels()
    {
        shown = shownColumns();
        this->setHeader(headerTexts(shown), headerTips(shown));
        return 1 + shown.size();
    }
    // The rows of the page, one per record, with the columns of the header.
    void fillRows()
    {
        fillListRows(model, this->records.size(), 1 + shown.size(), [&](const auto &set) {
            for (int row = 0; row < this->records.size(); ++row) {
                const R &r = this->records[row];
                set(row, 0, textCell(recordTimeText(r.time)));
                for (int i = 0; i < shown.size(); ++i) {
                    const FlatColumn &c = *shown[i];
                    set(row, 1 + i,
                        c.kind == CellKind::Text      ? textCell(flatText(r, c))
                        : c.kind == CellKind::Fixed4  ? fixedCell(flatNumber(r, c), 4)
                        : c.kind == CellKind::General ? generalCell(flatNumber(r, c))
                                                      : numberCell(flatNumber(r, c), flatText(r, c)));
                }
            }
        });
    }
    void showRecords() override
    {
        if (initHeaderLabels() < minimumColumns) {
            this->headerWidths();
            return;
        }
        if (fillsRows()) {
            fillRows();
            widths.give(this->listTable);
        } else {
            this->headerWidths();
        }
        this->showPageNumber();
    }

    QStringList headerTexts(const QVector<const FlatColumn *> &columns) const
    {
        QStringList t = {QCoreApplication::translate(context, timeHeader)};
        for (const FlatColumn *c : columns)
            t << flatHeader(*c, context);
        return t;
    }
    QStringList headerTips(const QVector<const FlatColumn *> &columns) const
    {
        QStringList t = {QCoreApplication::translate(context, timeHeader)};
        for (const FlatColumn *c : columns)
            t << flatTip(*c, context);
        return t;
    }

    // Fewer columns than this (the time included) show the header alone.
    int minimumColumns = 1;
    StandardItemModelForVAHTable *model = nullptr;
    QVector<const FlatColumn *> shown;
    HeaderWidthsShowingTexts widths;
    const char *context;
    const char *timeHeader;
};
