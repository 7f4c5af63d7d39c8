/*
 * Builds the form and reports the state of its twenty check boxes, read afresh on each call. The
 * getters are also used through member pointers: the table kMeterErrorQuantities in
 * dnberrtable.cpp stores the address of each one beside the column it governs. They must therefore
 * all keep the signature bool() const, and a new box needs a getter here and a row there before it
 * can affect the list.
 */
#include "views/special/dnberrdisplayoptionsdialog.h"

#include "ui_dnberrdisplayoptionsdialog.h"
#include "views/common/checkboxgriddialog.h"

DnbErrDisplayOptionsDialog::DnbErrDisplayOptionsDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::DnbErrDisplayOptionsDialog)
{
    ui->setupUi(this);
    // Has to follow setupUi, which gives the dialog the size that is passed on here.
    keepFormSize(this, size());
    // Modality must be set before the dialog is shown, as a change on a visible window has no
    // effect until it is hidden and shown again. It blocks the view behind while boxes are being
    // ticked.
    setModal(true);
}

DnbErrDisplayOptionsDialog::~DnbErrDisplayOptionsDialog()
{
    delete ui;
}

bool DnbErrDisplayOptionsDialog::isDnbErr1Checked() const
{
    return ui->checkBoxDnbErr1->isChecked();
}
bool DnbErrDisplayOptionsDialog::isDnbErr2Checked() const
{
    return ui->checkBoxDnbErr2->isChecked();
}
bool DnbErrDisplayOptionsDialog::isFreqChecked() const
{
    return ui->checkBoxFreq->isChecked();
}
bool DnbErrDisplayOptionsDialog::isCosChecked() const
{
    return ui->checkBoxCos->isChecked();
}
bool DnbErrDisplayOptionsDialog::isUaRmsChecked() const
{
    return ui->checkBoxUaRms->isChecked();
}
bool DnbErrDisplayOptionsDialog::isUbRmsChecked() const
{
    return ui->checkBoxUbRms->isChecked();
}
bool DnbErrDisplayOptionsDialog::isUcRmsChecked() const
{
    return ui->checkBoxUcRms->isChecked();
}
bool DnbErrDisplayOptionsDialog::isUnRmsChecked() const
{
    return ui->checkBoxUnRms->isChecked();
}
bool DnbErrDisplayOptionsDialog::isIaRmsChecked() const
{
    return ui->checkBoxIaRms->isChecked();
}
bool DnbErrDisplayOptionsDialog::isIbRmsChecked() const
{
    return ui->checkBoxIbRms->isChecked();
}
bool DnbErrDisplayOptionsDialog::isIcRmsChecked() const
{
    return ui->checkBoxIcRms->isChecked();
}
bool DnbErrDisplayOptionsDialog::isInRmsChecked() const
{
    return ui->checkBoxInRms->isChecked();
}
bool DnbErrDisplayOptionsDialog::isPaChecked() const
{
    return ui->checkBoxPa->isChecked();
}
bool DnbErrDisplayOptionsDialog::isPbChecked() const
{
    return ui->checkBoxPb->isChecked();
}
bool DnbErrDisplayOptionsDialog::isPcChecked() const
{
    return ui->checkBoxPc->isChecked();
}
bool DnbErrDisplayOptionsDialog::isPtotChecked() const
{
    return ui->checkBoxPtot->isChecked();
}
bool DnbErrDisplayOptionsDialog::isQaChecked() const
{
    return ui->checkBoxQa->isChecked();
}
bool DnbErrDisplayOptionsDialog::isQbChecked() const
{
    return ui->checkBoxQb->isChecked();
}
bool DnbErrDisplayOptionsDialog::isQcChecked() const
{
    return ui->checkBoxQc->isChecked();
}
bool DnbErrDisplayOptionsDialog::isQtotChecked() const
{
    return ui->checkBoxQtot->isChecked();
}

// Found by name when setupUi connects the slots. Closing a visible QDialog goes through reject(),
// so the button ends it in the same way as the Escape key.
void DnbErrDisplayOptionsDialog::on_pushButton_clicked()
{
    close();
}
