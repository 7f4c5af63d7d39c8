#pragma once
// A copy of a list's model without the columns its table hides (its cells
// copied whole), for exports that must not carry a view's bookkeeping columns.

#include <QStandardItemModel>
#include <memory>

class QTableView;

std::unique_ptr<QStandardItemModel> shownColumnsModel(const QTableView *table,
                                                      const QStandardItemModel *model);
