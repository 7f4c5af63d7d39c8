/*
 * Fills one table through two filters, the type combo box and an optional time span, and turns the
 * current row into a FILE_INFO for the parent's openingFile slot. A changed filter runs
 * refreshFileList, which reads both controls through typeIndex and span and lists folderPath
 * again. The push button lists a store the user picks, and accepting first settles a folder typed
 * by hand. A listing fills listModel and files together, and entryOfRow needs both to find the
 * entry of a row.
 */
#include "files/openfiledialog.h"

#include "files/currentstore.h"
#include "files/filetable.h"
#include "store/textfield.h"
#include "ui_openfiledialog.h"

#include <QHeaderView>

OpenFileDialog::OpenFileDialog(QWidget *parent) : QDialog(parent), form(new Ui::OpenFileDialog)
{
    form->setupUi(this);
    fillTypeCombo(form->comboBox, "OpenFileDialog", 26);
    listDelegate = new MyItemDelegate;
    listModel = new MyStandardItemModel;
    setupFileTable(form->tableView, listModel, listDelegate, "OpenFileDialog");
    connect(form->tableView->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &OpenFileDialog::slot_sortByColumn);
    connect(form->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The string form of connect is resolved at run time, so a parent needs a slot
    // openingFile(FILE_INFO).
    if (parent)
        connect(this, SIGNAL(emit_openFile_signals(FILE_INFO)), parent, SLOT(openingFile(FILE_INFO)));
    openStoreListAll(currentStoreFolder(), form->lineEdit, listModel, form->tableView, &files);
}

OpenFileDialog::~OpenFileDialog()
{
    // The view owns neither its model nor its delegate, so both are deleted here.
    delete form;
    delete listModel;
    delete listDelegate;
}

int OpenFileDialog::typeIndex() const
{
    // Entry 0 sets no type filter and gives -1; entry 1 gives type index 0.
    return form->comboBox->currentIndex() - 1;
}

void OpenFileDialog::span(uint *from, uint *to) const
{
    // Unchecked, the span runs from 2000 to 2100, whose seconds still fit a 32-bit uint but not an
    // int.
    if (form->checkBox->isChecked()) {
        *from = timeOfText(form->dateTimeEdit->dateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        *to = timeOfText(form->dateTimeEdit_2->dateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    } else {
        *from = timeOfText(QStringLiteral("2000-01-01 00:00:00"));
        *to = timeOfText(QStringLiteral("2100-01-01 00:00:00"));
    }
}

void OpenFileDialog::on_pushButton_clicked()
{
    uint from, to;
    span(&from, &to);
    if (form->checkBox->isChecked() || form->comboBox->currentIndex() > 0)
        chooseStoreListInSpan(this, form->lineEdit, listModel, form->tableView, &files, typeIndex(), from,
                              to);
    else
        chooseStoreListAll(this, form->lineEdit, listModel, form->tableView, &files);
}

void OpenFileDialog::refreshFileList()
{
    uint from, to;
    span(&from, &to);
    // Filling the combo box in the constructor can already lead here, before listModel exists; an
    // empty folderPath ends such a call.
    if (folderPath.isEmpty())
        return;
    if (folderHoldsStore(folderPath))
        openStoreListInSpan(folderPath, form->lineEdit, listModel, form->tableView, typeIndex(), &files, from,
                            to);
}

void OpenFileDialog::on_comboBox_currentIndexChanged(int)
{
    refreshFileList();
}

void OpenFileDialog::on_checkBox_clicked()
{
    refreshFileList();
}

void OpenFileDialog::on_buttonBox_accepted()
{
    const int row = form->tableView->currentIndex().row();
    if (row >= 0) {
        // A folder typed by hand is listed first; the rows shown are of the old store.
        const bool listed = confirmListedFolder(this, form->lineEdit, folderPath, [this](const QString &f) {
            uint from, to;
            span(&from, &to);
            openStoreListInSpan(f, form->lineEdit, listModel, form->tableView, typeIndex(), &files, from, to);
        });
        // The rows may have been replaced, so the row number read above no longer names the user's
        // choice.
        if (!listed)
            return;
        if (const FILE_INFO *entry = entryOfRow(listModel, files, row)) {
            // A copy, so that a new listing that refills files cannot change the entry being sent.
            const FILE_INFO chosen = *entry;
            accept();
            // The signal carries no folder, so the entry's store becomes current before the slot
            // runs.
            makeCurrentStore(folderPath);
            emit emit_openFile_signals(chosen);
            return;
        }
    }
    // Without a usable row the dialog closes and no entry is sent.
    accept();
}

void OpenFileDialog::on_tableView_clicked(const QModelIndex &)
{
    if (const FILE_INFO *entry = entryOfRow(listModel, files, form->tableView->currentIndex().row()))
        form->lineEdit_2->setText(decodeGbkField(entry->name, sizeof entry->name));
}

void OpenFileDialog::slot_sortByColumn(int column)
{
    sortFileTable(form->tableView, column);
}

void OpenFileDialog::on_tableView_doubleClicked(const QModelIndex &) {}
void OpenFileDialog::on_comboBox_activated(int) {}
void OpenFileDialog::on_buttonBox_clicked(QAbstractButton *) {}
