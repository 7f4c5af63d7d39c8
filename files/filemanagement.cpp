/*
 * Shows the entries of the current store in a table whose name and remark can be edited, and
 * opens, deletes or saves the entry of the current row; a second page turns buttons into category
 * numbers. The handlers find their entry through currentEntry, copy it, ask or check, and then act
 * on the store in folderPath. After a delete or save the store is listed again, so the table shows
 * what was really stored. Listing goes through ListFile, which refills the model and files in one
 * pass; the two must stay in step, as rows refer to positions in files.
 */
#include "files/filemanagement.h"

#include "files/currentstore.h"
#include "files/filetable.h"
#include "framework/uiprompt.h"
#include "framework/writefailure.h"
#include "store/storelock.h"
#include "store/storepath.h"
#include "store/storing.h"
#include "store/textfield.h"
#include "ui_filemanagement.h"
#include "ui_filemanagementcategory.h"

#include <QDateTime>
#include <QHeaderView>
#include <QToolButton>

FileManagement::FileManagement(QWidget *parent) : QWidget(parent), form(new Ui::FileManagement)
{
    form->setupUi(this);
}

FileManagement::FileManagement(QWidget *parent, int typeIndex)
    : QWidget(parent), form(new Ui::FileManagement), typeIndex(typeIndex)
{
    form->setupUi(this);
    listDelegate = new MyItemDelegate;
    listModel = new MyStandardItemModel;
    setupFileTable(form->tableView, listModel, listDelegate, "FileManagement");
    connect(form->tableView->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &FileManagement::slot_sortByColumn);
    // These connections are matched by text at run time, so the parent must have slots with
    // exactly these signatures; a mismatch compiles and only gives a warning when the page is
    // made.
    if (parent) {
        connect(this, SIGNAL(emit_closeingSubwindow_signals(int)), parent, SLOT(closeingSubwindow(int)));
        connect(this, SIGNAL(emit_openFile_signals(FILE_INFO)), parent, SLOT(openingFile(FILE_INFO)));
    }
    // Comes last because listing fills the model that setupFileTable has just given its columns
    // and attached to the view.
    listStore(currentStoreFolder());
}

FileManagement::~FileManagement()
{
    // Sent before anything is deleted, so a slot called directly still finds the page's widgets
    // and model in place.
    emit emit_closeingSubwindow_signals(tabIndex());
    delete form;
    // Model and delegate were made without a parent and the view does not own them, so they are
    // deleted here. The view itself is a child widget and goes later, in QWidget's destructor;
    // Qt's views let go of a model that is destroyed first.
    delete listModel;
    delete listDelegate;
}

void FileManagement::closeView()
{
    close();
}

void FileManagement::save() {}

void FileManagement::listStore(const QString &folder)
{
    if (typeIndex < 0)
        openStoreListAll(folder, form->lineEdit, listModel, form->tableView, &files);
    else
        openStoreListOfType(folder, form->lineEdit, listModel, form->tableView, typeIndex, &files);
}

void FileManagement::slot_sortByColumn(int column)
{
    sortFileTable(form->tableView, column);
}

void FileManagement::on_tableView_doubleClicked(const QModelIndex &) {}

const FILE_INFO *FileManagement::currentEntry(int *shownRow) const
{
    // Without a current row this is -1, so *shownRow becomes 0 and the result is nullptr; callers
    // test the pointer before they use the number.
    const int row = form->tableView->currentIndex().row();
    *shownRow = row + 1;
    return listModel ? entryOfRow(listModel, files, row) : nullptr;
}

void FileManagement::on_pushButton_2_clicked()
{
    int shown;
    const FILE_INFO *entry = currentEntry(&shown);
    if (!entry)
        return;
    // A copy, because entry points into files, which confirmListedFolder can clear by listing
    // another store.
    const FILE_INFO chosen = *entry;
    if (!confirmListedFolder(this, form->lineEdit, folderPath, [this](const QString &f) { listStore(f); }))
        return;
    // The signal carries the entry but no folder, so the listed store has to be the current one
    // before it goes out.
    makeCurrentStore(folderPath);
    emit emit_openFile_signals(chosen);
}

void FileManagement::on_pushButton_3_clicked()
{
    int shown;
    const FILE_INFO *found = currentEntry(&shown);
    if (!found)
        return;
    const FILE_INFO entry = *found;
    if (UiPrompt::question(this, tr("是否删除?"), tr("是否要删除第") + QString::number(shown) + tr("条记录"),
                           QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    deleteListedEntry(this, entry);
    listStore(currentStoreFolder());
}

void FileManagement::on_pushButton_clicked()
{
    int shown;
    const FILE_INFO *found = currentEntry(&shown);
    if (!found)
        return;
    FILE_INFO entry = *found;
    const int row = shown - 1;
    if (UiPrompt::question(this, tr("是否保存?"),
                           tr("是否要保存第") + QString::number(shown) + tr("条记录的修改"),
                           QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // Cut on a character boundary to the widths of the name and remark fields.
    char name[sizeof entry.name];
    char remark[sizeof entry.remark];
    // Edits live only in the table's cells until now. The view shows listModel directly and
    // sorting reorders the model itself, so the view's row is also the model's row.
    encodeGbkField(listModel->item(row, ColName)->text(), name, sizeof name);
    encodeGbkField(listModel->item(row, ColRemark)->text(), remark, sizeof remark);
    // The pattern must match the one in ListFile::timeOfText, or the saved entry could not be
    // placed in a time span.
    const QByteArray modified =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1();
    // The entry as listed here is written only while the store still holds
    // it so: a copy that is deleted or changed since would bring it back.
    // The list shown again tells whether a save failed; a refusal with a
    // cause of its own is said.
    const ListedEntry state = listedEntryState(folderPath, entry);
    StoreRefusal refusal;
    if (state == ListedEntry::Deleted)
        UiPrompt::warning(this, tr("提示!"), tr("此文件已被删除,修改未保存。"));
    else if (state == ListedEntry::Changed)
        UiPrompt::warning(this, tr("提示!"), tr("此文件已在别处修改,修改未保存。列表已更新。"));
    else if (!storeFilePath(folderPath, entry).isEmpty() &&
             !rewriteStoreRecord(folderPath, &entry, name, remark, modified.constData(), &refusal) &&
             storeRefusalNamed(refusal))
        UiPrompt::warning(this, tr("提示!"), withStoreRefusal(tr("保存失败"), refusal));
    listStore(currentStoreFolder());
}

// --- category page ---

FileManagementCategory::FileManagementCategory(QWidget *parent)
    : QWidget(parent), form(new Ui::FileManagementCategory)
{
    // Must precede setupUi, which loads the form's icons while it builds the widgets; from an
    // unregistered resource they would come out empty.
    initFileIcons();
    form->setupUi(this);
    // Button n (object name "toolButton", "toolButton_2" ...) sends category n - 1.
    for (int n = 1; n <= 27; ++n) {
        const QString name = n == 1 ? QStringLiteral("toolButton") : QStringLiteral("toolButton_%1").arg(n);
        // The lookup works only after setupUi has created and named the buttons; a number without
        // a button is skipped. With n = 8, "toolButton_8" sends category 7.
        if (auto *button = findChild<QToolButton *>(name))
            connect(button, &QToolButton::clicked, this, [this, n] { emit goToWidget(n - 1); });
    }
    if (parent) {
        connect(this, SIGNAL(goToWidget(int)), parent, SLOT(runningWidget(int)));
        connect(this, SIGNAL(emit_closeingSubwindow_signals(int)), parent, SLOT(closeingSubwindow(int)));
    }
}

FileManagementCategory::~FileManagementCategory()
{
    emit emit_closeingSubwindow_signals(tabIndex());
    delete form;
}

void FileManagementCategory::closeView()
{
    close();
}

void FileManagementCategory::save() {}
