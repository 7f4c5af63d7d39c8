/*
 * Lists a store's entries in a sortable table and opens, deletes or exports them. Each action maps
 * table rows back to entries through entryOfRow, because the sorted order need not be the stored
 * one. An export runs in its own thread over copied entries and stays in `exports` until its
 * finished signal arrives. The slots for progress and completion ask the sending thread for its
 * counts, so exports running side by side do not mix their figures.
 */
#include "report/exportallpicform.h"

#include "files/currentstore.h"
#include "files/filetable.h"
#include "framework/settings.h"
#include "framework/uiprompt.h"
#include "report/exportallpicthread.h"
#include "report/workerthread.h"
#include "ui_exportallpicform.h"

#include <QHeaderView>

ExportAllPicForm::ExportAllPicForm(QWidget *parent) : QWidget(parent), form(new Ui::ExportAllPicForm)
{
    form->setupUi(this);
}

ExportAllPicForm::ExportAllPicForm(QWidget *parent, int typeIndex)
    : QWidget(parent), form(new Ui::ExportAllPicForm), typeIndex(typeIndex)
{
    form->setupUi(this);
    listDelegate = new MyItemDelegate;
    listModel = new MyStandardItemModel;
    setupFileTable(form->tableView, listModel, listDelegate, "ExportAllPicForm");
    connect(form->tableView->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &ExportAllPicForm::slot_sortByColumn);
    if (parent) {
        // Connected by name because the parent is known here only as a QWidget; the slots are
        // looked up at run time.
        connect(this, SIGNAL(emit_closeingSubwindow_signals(int)), parent, SLOT(closeingSubwindow(int)));
        connect(this, SIGNAL(emit_openFile_signals(FILE_INFO)), parent, SLOT(openingFile(FILE_INFO)));
    }
    listStore(parentPath());
}

ExportAllPicForm::~ExportAllPicForm()
{
    // The threads write into the user's folders only; let them stop between two files.
    for (ExportAllPicThread *running : qAsConst(exports))
        stopWorker(running, this);
    emit emit_closeingSubwindow_signals(tabIndex());
    delete form;
    // The table view still exists here as a child widget; Qt makes it let go of a model that is
    // destroyed.
    delete listModel;
    delete listDelegate;
}

void ExportAllPicForm::listStore(const QString &folder)
{
    // A negative index, the default, means entries of every type.
    if (typeIndex < 0)
        openStoreListAll(folder, form->lineEdit, listModel, form->tableView, &files);
    else
        openStoreListOfType(folder, form->lineEdit, listModel, form->tableView, typeIndex, &files);
}

void ExportAllPicForm::slot_sortByColumn(int column)
{
    sortFileTable(form->tableView, column);
}

// Returns null without a current row or a model; `row` is set in either case and is -1 when
// nothing is current.
const FILE_INFO *ExportAllPicForm::currentEntry(int *row) const
{
    *row = form->tableView->currentIndex().row();
    return listModel && *row >= 0 ? entryOfRow(listModel, files, *row) : nullptr;
}

void ExportAllPicForm::on_pushButton_2_clicked()
{
    int row;
    const FILE_INFO *entry = currentEntry(&row);
    if (!entry)
        return;
    // Copied, so that nothing below depends on the pointer into the listing. The store is made
    // current before the signal, so the receiver opens the entry with that store already in place.
    const FILE_INFO chosen = *entry;
    makeCurrentStore(folderPath);
    emit emit_openFile_signals(chosen);
}

void ExportAllPicForm::on_pushButton_3_clicked()
{
    int row;
    const FILE_INFO *found = currentEntry(&row);
    if (!found)
        return;
    // The copy outlives the question and the new listing. The prompt counts from one: row 0 is
    // record 1.
    const FILE_INFO entry = *found;
    if (UiPrompt::question(this, tr("是否删除?"),
                           tr("是否要删除第") + QString::number(row + 1) + tr("条记录"),
                           QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    deleteListedEntry(this, entry);
    // Listed again as when the page was built: the current store's screenshots.
    listStore(parentPath());
}

void ExportAllPicForm::on_pushButton_clicked()
{
    QString folder = UiPrompt::getExistingDirectory(this, tr("请选择文件夹"), QStringLiteral("/home"));
    if (folder.isEmpty())
        return;
    // The thread joins folder and file name by plain concatenation, so the separator must be
    // there.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const int rows = listModel->rowCount();
    if (rows == 0)
        return;
    // The entries are copied in the order shown; deleting or sorting rows later does not alter a
    // running export.
    QList<FILE_INFO> entries;
    for (int row = 0; row < rows; ++row)
        if (const FILE_INFO *e = entryOfRow(listModel, files, row))
            entries.append(*e);
    auto *thread = new ExportAllPicThread(entries, folderPath, folder);
    // Registered and connected before the start, because deleteThread ignores a thread that is not
    // in the list.
    exports.append(thread);
    connect(thread, &ExportAllPicThread::picAdd, this, &ExportAllPicForm::addPic);
    connect(thread, &ExportAllPicThread::picFailed, this, &ExportAllPicForm::showError);
    connect(thread, &ReportWorker::finished, this, &ExportAllPicForm::deleteThread);
    thread->start();
}

void ExportAllPicForm::addPic(int written)
{
    // Against the entries of the export that reports, not the rows shown now
    // (a deletion may have emptied the table meanwhile).
    const auto *thread = qobject_cast<const ExportAllPicThread *>(sender());
    // Progress in thousandths: 25 of 200 pictures give 125. The product is computed in 64 bits, as
    // an int would overflow from 2,147,484 pictures on.
    if (thread && thread->total() > 0)
        form->progressBar->setValue(int(qMin<qint64>(1000, qint64(written) * 1000 / thread->total())));
}

void ExportAllPicForm::showError(const QString &)
{
    // The export keeps its failures; its end names them.
}

void ExportAllPicForm::deleteThread()
{
    auto *thread = qobject_cast<ExportAllPicThread *>(sender());
    // Taking the thread out of the list keeps the destructor from stopping it again, and a
    // repeated signal is ignored.
    if (!thread || !exports.removeOne(thread))
        return;
    // Everything the message needs is copied out before the thread is given up for deletion.
    const int written = thread->written();
    const int total = thread->total();
    const QStringList failures = thread->failures();
    thread->deleteLater();
    // One damaged entry among ten gives 9 of 10 and one failure, hence the warning.
    if (written == total && failures.isEmpty())
        UiPrompt::information(this, tr("导出完毕!"), tr("全部图片导出完成"));
    else
        UiPrompt::warning(this, tr("导出完毕!"),
                          tr("已导出 %1 张图片, 共 %2 张; 未能导出:\n%3")
                              .arg(written)
                              .arg(total)
                              .arg(failures.join(QLatin1Char('\n'))));
    emit exportFinished(written, total);
}
