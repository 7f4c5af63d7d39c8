#pragma once
// Lists the entries of a file store into a file table. Pages and dialogs
// inherit it beside their widget base; the listing operations take the model,
// view and list they fill, so one object can fill two tables.

#include "store/fileinfo.h"

#include <QList>
#include <QString>
#include <functional>

class MyItemDelegate;
class MyStandardItemModel;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class QWidget;

class ListFile
{
public:
    ListFile();
    virtual ~ListFile();

    virtual void listAllFiles(const QString &folder, QStandardItemModel *model, QTableView *view,
                              QList<FILE_INFO> *list);
    virtual void listFilesOfType(const QString &folder, QStandardItemModel *model, QTableView *view,
                                 QList<FILE_INFO> *list, int typeIndex);
    virtual void listFilesInSpan(const QString &folder, QStandardItemModel *model, QTableView *view,
                                 QList<FILE_INFO> *list, int typeIndex, uint fromTime, uint toTime);
    virtual void openStoreListAll(const QString &folder, QLineEdit *pathEdit, QStandardItemModel *model,
                                  QTableView *view, QList<FILE_INFO> *list);
    virtual QString chooseStoreListAll(QWidget *parent, QLineEdit *pathEdit, QStandardItemModel *model,
                                       QTableView *view, QList<FILE_INFO> *list);
    virtual QString chooseStoreListInSpan(QWidget *parent, QLineEdit *pathEdit, QStandardItemModel *model,
                                          QTableView *view, QList<FILE_INFO> *list, int typeIndex,
                                          uint fromTime, uint toTime);
    virtual void openStoreListOfType(const QString &folder, QLineEdit *pathEdit, QStandardItemModel *model,
                                     QTableView *view, int typeIndex, QList<FILE_INFO> *list);
    virtual void openStoreListInSpan(const QString &folder, QLineEdit *pathEdit, QStandardItemModel *model,
                                     QTableView *view, int typeIndex, QList<FILE_INFO> *list, uint fromTime,
                                     uint toTime);

    // Makes the folder a line edit holds the folder that was listed: its text is
    // normalised; when it names another store, `openAndList` opens and lists it
    // and the user is asked to choose again (result false: the rows on screen
    // were of the old store); when it holds no store the user is told and the
    // edit shows `listedFolder` again.
    // True when the edit shows the folder whose entries are listed.
    bool confirmListedFolder(QWidget *parent, QLineEdit *pathEdit, const QString &listedFolder,
                             const std::function<void(const QString &folder)> &openAndList);

    // Seconds since 1970 of a "yyyy-MM-dd hh:mm:ss" local time; 4294967295 when unreadable.
    static uint timeOfText(const QString &text);

protected:
    // Deletes a listed entry from the store of the listing (`folderPath`).
    // The caller lists the store again, which shows what it holds; only what
    // that list cannot show is said: the files a delete left behind while
    // its entry is gone, and a refusal with a cause of its own.
    void deleteListedEntry(QWidget *parent, const FILE_INFO &entry);

    QList<FILE_INFO> files;
    MyStandardItemModel *listModel = nullptr;
    MyItemDelegate *listDelegate = nullptr;
    QString folderPath;

private:
    enum class Reader { Master, Type };
    void readEntries(const QString &folder, QStandardItemModel *model, QTableView *view,
                     QList<FILE_INFO> *list, Reader reader, int typeIndex, bool spanFilter, uint fromTime,
                     uint toTime);
    // Asks for a folder; "" when cancelled or when no store could be made
    // there. A folder without a store receives the empty store.
    QString askStoreFolder(QWidget *parent);
    // Makes a folder holding a store this object's and the program's store.
    bool openStore(const QString &folder, QLineEdit *pathEdit);
};
