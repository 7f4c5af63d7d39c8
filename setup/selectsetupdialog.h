#pragma once
// Lists the store's total setups; leaving the dialog hands the current row's
// entry to the task form.

#include "files/listfile.h"
#include "store/fileinfo.h"

#include <QDialog>

class QGridLayout;
class QTableView;

class SelectSetupDialog : public QDialog, public ListFile
{
    Q_OBJECT
public:
    explicit SelectSetupDialog(QWidget *parent);
    ~SelectSetupDialog() override;

    QGridLayout *gridLayout;
    QTableView *tableView;
    // The store folder the list was read from.
    QString storeFolder() const { return folderPath; }

public slots:
    void reject() override;
    void slot_sortByColumn(int column);

signals:
    void emit_openFile_signals(FILE_INFO);
};
