#pragma once
// The rows of the paged lists whose families give one row per record and
// phase: the record's time, its phase, then the family's cells. The list's
// model and the all-pages export are filled by the same two loops.

#include "framework/subwindow.h"
#include "views/common/listcellvalue.h"
#include "views/common/listpage.h"
#include "views/common/listtablemodel.h"
#include "views/common/recordtime.h"

#include <QStandardItemModel>
#include <QTableView>
#include <QVector>
#include <cmath>

// Fills `model` with `columns` columns and a row per record and phase: the
// time, the phase code, then the cells that `cells(record, index, phase,
// put)` hands to put(). The rows go in silently (listpage.h).
template <class R, class Cells>
void fillRecordRows(QStandardItemModel *model, const QVector<R> &records, const QVector<int> &phases, int columns,
                    Cells cells)
{
    fillListRows(model, records.size() * phases.size(), columns, [&](const auto &set) {
        int row = 0;
        for (int i = 0; i < records.size(); ++i) {
            const QString time = recordTimeText(records[i].time);
            for (int phase : phases) {
                int column = 0;
                const auto put = [&](ListCellText &&cell) { set(row, column++, std::move(cell)); };
                put(textCell(time));
                put(phaseCell(phase));
                cells(records[i], i, phase, put);
                ++row;
            }
        }
    });
}

// Writes a row per record and phase into the export in progress (on its
// worker thread: `values` touches no widget): the time, the phase letter,
// then the values that `values(record, phase, row)` appends.
template <class R, class Values>
void writeRecordRows(SubWindow &view, const QVector<R> &records, const QVector<int> &phases, Values values)
{
    static const QString kLetters[4] = {"A", "B", "C", "N"};
    QVector<ExcelValue> row;
    for (const R &r : records) {
        const QString time = recordTimeText(r.time);
        view.keepExcelRowsTogether(phases.size()); // a record's rows share a sheet
        for (int phase : phases) {
            row.clear();
            row << ExcelValue(time) << ExcelValue(kLetters[phase]);
            values(r, phase, row);
            view.writeExcelRow(row);
        }
    }
}

// The number a list text of `decimals` (4 or 1) decimals stands for, as a
// float: what an export writes for a value the list shows.
inline double listNumber(double value, int decimals = 4)
{
    return decimals == 1 ? double(float(std::round(value * 10.0) / 10.0)) : listCellValue(value);
}
