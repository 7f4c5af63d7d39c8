#pragma once
// The file-management pages: the entries of the current store (all, or of
// one type) with open, delete and save of edited names and remarks; and the
// page of category buttons that opens a page per type.

#include "files/listfile.h"
#include "framework/subwindow.h"

#include <QWidget>

class QModelIndex;

namespace Ui {
class FileManagement;
class FileManagementCategory;
} // namespace Ui

class FileManagement : public QWidget, public SubWindow, public ListFile
{
    Q_OBJECT
public:
    FileManagement(QWidget *parent, int typeIndex);
    explicit FileManagement(QWidget *parent);
    ~FileManagement() override;

    void closeView() override;
    void save() override;

    int listedTypeIndex() const { return typeIndex; }
    QString listedFolder() const { return folderPath; }

signals:
    void emit_closeingSubwindow_signals(int tabIndex);
    void emit_openFile_signals(FILE_INFO file);

private slots:
    void slot_sortByColumn(int column);
    void on_tableView_doubleClicked(const QModelIndex &index);
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();
    void on_pushButton_clicked();

private:
    void listStore(const QString &folder);
    // The entry of the current row and its 1-based row number; nullptr without one.
    const FILE_INFO *currentEntry(int *shownRow) const;

    Ui::FileManagement *form;
    int typeIndex = -1;
};

class FileManagementCategory : public QWidget, public SubWindow
{
    Q_OBJECT
public:
    explicit FileManagementCategory(QWidget *parent);
    ~FileManagementCategory() override;

    void closeView() override;
    void save() override;

signals:
    void goToWidget(int category);
    void emit_closeingSubwindow_signals(int tabIndex);

private:
    Ui::FileManagementCategory *form;
};
