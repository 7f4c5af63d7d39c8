/*
 * Runs a two-pane dialog over two file stores, which copies the rows selected in the first pane to
 * the second or opens one file from either. Each action works on a pane number that pane() turns
 * into pointers to that side's widgets and data, so one body serves both sides. Listing a folder
 * fills a pane's table, entry list and folder strings, and opening and copying then rely on these.
 * Copies run from pane 1 to pane 2, whatever titles the transfer mode puts on them.
 */
#include "files/downloaduploaddialog.h"

#include "files/currentstore.h"
#include "files/filetable.h"
#include "files/storetransfer.h"
#include "framework/uiprompt.h"
#include "ui_downloaduploaddialog.h"

#include <QHeaderView>
#include <QProgressDialog>
#include <QPushButton>

// The widgets and data of one pane.
struct DownloadUploadDialog::Pane
{
    QLineEdit *pathEdit;
    QTableView *view;
    QStandardItemModel *model;
    QList<FILE_INFO> *list;
    // The folder a copy uses. A cancelled browse empties it, which blocks copying until a folder
    // is listed again.
    QString *folder;
    // The folder the table's rows came from. It outlives a cancelled browse, so those rows can
    // still be opened.
    QString *listed;
    QDialogButtonBox *buttons;
};

DownloadUploadDialog::DownloadUploadDialog(QWidget *parent)
    : QDialog(parent), form(new Ui::DownloadUploadDialog), model2(nullptr), delegate2(nullptr)
{
    form->setupUi(this);
    fillTypeCombo(form->comboBox, "DownloadUploadDialog", 22);
    fillTypeCombo(form->comboBox_2, "DownloadUploadDialog", 22);

    listDelegate = new MyItemDelegate;
    listModel = new MyStandardItemModel;
    delegate2 = new MyItemDelegate;
    model2 = new MyStandardItemModel;
    setupFileTable(form->tableView, listModel, listDelegate, "DownloadUploadDialog");
    setupFileTable(form->tableView_2, model2, delegate2, "DownloadUploadDialog");
    connect(form->tableView->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &DownloadUploadDialog::slot_sortByColumn);
    connect(form->tableView_2->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &DownloadUploadDialog::slot_sortByColumn2);
    // The connection is by name and resolved at run time, so the parent needs a slot
    // openingFile(FILE_INFO); a mismatch still compiles.
    if (parent)
        connect(this, SIGNAL(emit_openFile_signals(FILE_INFO)), parent, SLOT(openingFile(FILE_INFO)));
    form->pushButton_4->hide();
    for (QDialogButtonBox *box : {form->buttonBox, form->buttonBox_2})
        connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A click on a cell takes its file: the transfer copies whole rows.
    for (QTableView *view : {form->tableView, form->tableView_2})
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
}

DownloadUploadDialog::~DownloadUploadDialog()
{
    // Frees only the struct of widget pointers; the widgets are children of the dialog and go
    // later, with its base class. The models and delegates were created without a parent, so they
    // are deleted here.
    delete form;
    delete listModel;
    delete listDelegate;
    delete model2;
    delete delegate2;
}

DownloadUploadDialog::Pane DownloadUploadDialog::pane(int n)
{
    // The pointers lead to the dialog's own members, so writing through a Pane changes the dialog.
    // Any number but 1 means the second pane.
    if (n == 1)
        return {form->lineEdit, form->tableView, listModel, &files, &folder1, &listed1, form->buttonBox};
    return {form->lineEdit_3, form->tableView_2, model2, &files2, &folder2, &listed2, form->buttonBox_2};
}

void DownloadUploadDialog::setTransferMode(int m)
{
    mode = m;
    if (m == 1) {
        form->groupBox->setTitle(QStringLiteral("PC"));
        form->groupBox_2->setTitle(tr("电能质量分析仪"));
    } else if (m == 2) {
        form->groupBox->setTitle(tr("电能质量分析仪"));
        form->groupBox_2->setTitle(QStringLiteral("PC"));
    }
}

void DownloadUploadDialog::openPane(int n, const QString &folder)
{
    const Pane p = pane(n);
    openStoreListAll(folder, p.pathEdit, p.model, p.view, p.list);
    // The pane takes the folder only when folderPath ends up as the one asked for, compared with
    // its trailing "/" ("/data/a" counts as "/data/a/"). Otherwise both strings keep their former
    // values.
    if (folderPath == normalisedStoreFolder(folder))
        *p.folder = *p.listed = folderPath;
}

void DownloadUploadDialog::browse(int n)
{
    const Pane p = pane(n);
    const QString chosen = chooseStoreListAll(this, p.pathEdit, p.model, p.view, p.list);
    // A cancelled browse leaves the pane without a folder; its table keeps its rows.
    *p.folder = chosen.isEmpty() ? QString() : folderPath;
    if (!chosen.isEmpty())
        *p.listed = folderPath;
}

void DownloadUploadDialog::on_pushButton_2_clicked()
{
    browse(1);
}

void DownloadUploadDialog::on_pushButton_3_clicked()
{
    browse(2);
}

void DownloadUploadDialog::openEntry(int n)
{
    const Pane p = pane(n);
    const int row = p.view->currentIndex().row();
    if (row < 0)
        return;
    if (!confirmListedFolder(this, p.pathEdit, *p.listed, [this, n](const QString &f) { openPane(n, f); }))
        return;
    const FILE_INFO *entry = entryOfRow(p.model, *p.list, row);
    if (!entry)
        return;
    // A copy, as the pointer leads into the pane's list; what follows no longer depends on that
    // list.
    const FILE_INFO chosen = *entry;
    // Comes before the signal, so that the receiver opens the file with its store already current.
    makeCurrentStore(*p.listed);
    emit emit_openFile_signals(chosen);
    close();
}

void DownloadUploadDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    // The box reports every button here; Cancel is handled by the rejected connection.
    if (button == form->buttonBox->button(QDialogButtonBox::Ok))
        openEntry(1);
}

void DownloadUploadDialog::on_buttonBox_2_clicked(QAbstractButton *button)
{
    if (button == form->buttonBox_2->button(QDialogButtonBox::Ok))
        openEntry(2);
}

void DownloadUploadDialog::on_pushButton_clicked()
{
    const QModelIndexList rows = form->tableView->selectionModel()->selectedRows(ColIndex);
    // Nothing chosen, or a pane without a store folder: nothing is copied.
    if (rows.isEmpty() || !folderHoldsStore(folder1) || !folderHoldsStore(folder2)) {
        if (folderHoldsStore(folder2))
            listAllFiles(folder2, model2, form->tableView_2, &files2);
        return;
    }
    // Between the stores the browses listed; what the folder lines say now plays no part.
    QList<FILE_INFO> entries;
    // Entries are copied by value; a row without an entry is left out.
    for (const QModelIndex &index : rows)
        if (const FILE_INFO *e = entryOfRow(listModel, files, index.row()))
            entries.append(*e);

    QProgressDialog progress(tr("正在复制文件......"), tr("取消"), 0, 1000, this);
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    const TransferReport report =
        transferEntries(folder1, folder2, entries, [&progress](qint64 done, qint64 total) {
            // Byte-sized totals may not fit the bar's int, so progress is scaled to thousandths:
            // 3,000,000,000 of 4,000,000,000 gives 750. On a modal dialog setValue also processes
            // events, which lets a click on cancel show up in the next line's result.
            progress.setValue(total > 0 ? int(done * 1000 / total) : 0);
            return !progress.wasCanceled();
        });
    progress.reset();

    // Relisted whatever the outcome, since a cancelled or partial transfer may already have added
    // files.
    listAllFiles(folder2, model2, form->tableView_2, &files2);
    if (report.refused || !report.skipped.isEmpty() || report.cancelled)
        UiPrompt::warning(this, tr("提示!"), report.summary());
    else
        UiPrompt::information(this, tr("提示!"), report.summary());
}

void DownloadUploadDialog::on_pushButton_4_clicked() {}
void DownloadUploadDialog::on_comboBox_activated(int) {}
void DownloadUploadDialog::on_comboBox_2_activated(int) {}

void DownloadUploadDialog::slot_sortByColumn(int column)
{
    sortFileTable(form->tableView, column);
}

void DownloadUploadDialog::slot_sortByColumn2(int column)
{
    sortFileTable(form->tableView_2, column);
}
