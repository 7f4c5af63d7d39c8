/*
 * Joins a QDialog with the listing state of ListFile; the on_ slots are connected by their names,
 * so renaming one or its widget breaks the link without a compile error.
 */
#pragma once
// Lists a store's entries, narrowed by type and modification time, and hands
// the chosen entry to the main window.

#include "files/listfile.h"

#include <QDialog>

class QAbstractButton;
class QModelIndex;

namespace Ui {
class OpenFileDialog;
}

class OpenFileDialog : public QDialog, public ListFile
{
    Q_OBJECT
public:
    explicit OpenFileDialog(QWidget *parent = nullptr);
    ~OpenFileDialog() override;

    // Can differ from the line edit while a folder is being typed.
    QString listedFolder() const { return folderPath; }

signals:
    // Emitted after the dialog is accepted.
    void emit_openFile_signals(FILE_INFO file);

private slots:
    void on_pushButton_clicked();
    void on_buttonBox_accepted();
    void slot_sortByColumn(int column);
    void on_tableView_doubleClicked(const QModelIndex &index);
    void on_comboBox_activated(int index);
    void on_buttonBox_clicked(QAbstractButton *button);
    void on_comboBox_currentIndexChanged(int index);
    void on_tableView_clicked(const QModelIndex &index);
    void on_checkBox_clicked();

private:
    void refreshFileList();
    void span(uint *from, uint *to) const;
    int typeIndex() const;

    Ui::OpenFileDialog *form;
};
