#pragma once
// The form of a power-quality list: "gridLayout" on the view holding one
// "tableView" with the default edit triggers, its cells in the default
// delegate's look; a time or header text longer than its column is narrowed
// to fit.

#include "views/common/celltext.h"
#include "views/common/narrowedtext.h"

#include <QGridLayout>
#include <QTableView>

inline QTableView *addListForm(QWidget *view, const char *objectName, const QSize &size)
{
    if (view->objectName().isEmpty())
        view->setObjectName(objectName);
    view->resize(size);
    auto *grid = new QGridLayout(view);
    grid->setObjectName("gridLayout");
    auto *table = new QTableView(view);
    table->setObjectName("tableView");
    table->setHorizontalHeader(new NarrowingHeaderView(table));
    table->setItemDelegate(new NarrowingDelegate<PlainCellDelegate>(0, table));
    grid->addWidget(table, 0, 0);
    return table;
}
