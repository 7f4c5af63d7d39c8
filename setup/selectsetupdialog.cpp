/*
 * Fills a table with setup files and, when the dialog is dismissed, emits the entry of the current
 * row. The model rows and the files list are linked by a number kept in each row, so sorting the
 * table does not break the link.
 */
#include "setup/selectsetupdialog.h"

#include "files/filetable.h"
#include "framework/settings.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QTableView>
#include <cstring>

SelectSetupDialog::SelectSetupDialog(QWidget *parent) : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SelectSetupDialog"));
    resize(715, 520);
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    tableView = new QTableView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    gridLayout->addWidget(tableView, 0, 0, 1, 1);
    setWindowTitle(tr("设置选择"));
    setModal(true);

    listDelegate = new MyItemDelegate(nullptr);
    listModel = new MyStandardItemModel(nullptr);
    listModel->setColumnCount(5);
    const QStringList headers{tr("文件名"), tr("类型"), tr("修改日期"), tr("大小(KB)"), tr("备注")};
    for (int c = 0; c < headers.size(); ++c)
        listModel->setHeaderData(c, Qt::Horizontal, headers[c], Qt::EditRole);
    // The model has its five columns by now; widths set before this would find no header sections
    // to apply to.
    tableView->setModel(listModel);
    tableView->setItemDelegate(listDelegate);
    tableView->setColumnWidth(0, 100);
    tableView->setColumnWidth(2, 150);
    tableView->setColumnWidth(4, 600);
    tableView->resizeColumnToContents(3);

    folderPath = parentPath();
    listFilesOfType(parentPath(), listModel, tableView, &files, 16);
    connect(tableView->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &SelectSetupDialog::slot_sortByColumn);
}

SelectSetupDialog::~SelectSetupDialog()
{
    // Both were created without a parent, and a view does not own its model or delegate, so they
    // are freed here.
    delete listModel;
    delete listDelegate;
}

void SelectSetupDialog::slot_sortByColumn(int column)
{
    tableView->sortByColumn(column, tableView->horizontalHeader()->sortIndicatorOrder());
}

void SelectSetupDialog::reject()
{
    const QModelIndex current = tableView->currentIndex();
    if (current.row() >= 0) {
        // Column 5, past the headed ones, holds the position in files. After sorting, row 0 may
        // hold 3, and files.at(3) is sent. A position outside the list sends a zeroed entry; no
        // current row sends nothing.
        const int at = listModel->data(listModel->index(current.row(), 5), Qt::DecorationRole).toInt();
        FILE_INFO answer;
        std::memset(&answer, 0, sizeof answer);
        if (at >= 0 && at < files.size())
            answer = files.at(at);
        emit emit_openFile_signals(answer);
    }
    QDialog::reject();
}
