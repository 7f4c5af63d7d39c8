/*
 * Builds the form and answers callers straight from its check boxes, with no copy of their state
 * kept here, so a getter tells what is ticked at that moment. The getters need the form pointer,
 * which is good from the constructor until the destructor deletes it.
 */
#include "views/special/ctbbdisplayoptionsdialog.h"

#include "ui_ctbbdisplayoptionsdialog.h"
#include "views/common/checkboxgriddialog.h"

CTBBDisplayOptionsDialog::CTBBDisplayOptionsDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::CTBBDisplayOptionsDialog)
{
    ui->setupUi(this);
    // size() is read after setupUi, so it is the size the form gave the dialog; taken earlier it
    // would be the default size of an empty dialog.
    keepFormSize(this, size());
    setModal(true);
}

CTBBDisplayOptionsDialog::~CTBBDisplayOptionsDialog()
{
    delete ui;
}

bool CTBBDisplayOptionsDialog::isI1AChecked() const
{
    return ui->checkBoxI1A->isChecked();
}
bool CTBBDisplayOptionsDialog::isI1BChecked() const
{
    return ui->checkBoxI1B->isChecked();
}
bool CTBBDisplayOptionsDialog::isI1CChecked() const
{
    return ui->checkBoxI1C->isChecked();
}
bool CTBBDisplayOptionsDialog::isI2AChecked() const
{
    return ui->checkBoxI2A->isChecked();
}
bool CTBBDisplayOptionsDialog::isI2BChecked() const
{
    return ui->checkBoxI2B->isChecked();
}
bool CTBBDisplayOptionsDialog::isI2CChecked() const
{
    return ui->checkBoxI2C->isChecked();
}
bool CTBBDisplayOptionsDialog::isJcAChecked() const
{
    return ui->checkBoxJcA->isChecked();
}
bool CTBBDisplayOptionsDialog::isJcBChecked() const
{
    return ui->checkBoxJcB->isChecked();
}
bool CTBBDisplayOptionsDialog::isJcCChecked() const
{
    return ui->checkBoxJcC->isChecked();
}
bool CTBBDisplayOptionsDialog::isCTBBKAChecked() const
{
    return ui->checkBoxCTBBKA->isChecked();
}
bool CTBBDisplayOptionsDialog::isCTBBKBChecked() const
{
    return ui->checkBoxCTBBKB->isChecked();
}
bool CTBBDisplayOptionsDialog::isCTBBKCChecked() const
{
    return ui->checkBoxCTBBKC->isChecked();
}
bool CTBBDisplayOptionsDialog::isFreqChecked() const
{
    return ui->checkBoxFreq->isChecked();
}

// setupUi connects this slot by its name, so renaming it or the button's object cuts the link
// without a compile error.
void CTBBDisplayOptionsDialog::on_pushButton_clicked()
{
    close();
}
