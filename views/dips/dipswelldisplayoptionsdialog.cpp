/*
 * Wraps the generated form of check boxes and hands its state out box by box or as one
 * DipSwellOptions snapshot. The form's widgets hold the only state, so each call reads the boxes
 * as they are at that moment.
 */
#include "views/dips/dipswelldisplayoptionsdialog.h"

#include "ui_dipswelldisplayoptionsdialog.h"
#include "views/common/checkboxgriddialog.h"
#include "views/dips/dipswellrecord.h"

DipSwellDisplayOptionsDialog::DipSwellDisplayOptionsDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::DipSwellDisplayOptionsDialog)
{
    ui->setupUi(this);
    keepFormSize(this, QSize(490, 118));
    setModal(true);
}

DipSwellDisplayOptionsDialog::~DipSwellDisplayOptionsDialog()
{
    // Frees only the generated struct of pointers; the check boxes are child widgets that Qt
    // destroys with the dialog.
    delete ui;
}

// The mask keeps the index within the four entries, so a phase of 4 would select the box of phase
// A.
QCheckBox *DipSwellDisplayOptionsDialog::channelBox(int phase, bool current) const
{
    QCheckBox *const voltages[4] = {ui->checkBoxUaRms, ui->checkBoxUbRms, ui->checkBoxUcRms,
                                    ui->checkBoxUnRms};
    QCheckBox *const currents[4] = {ui->checkBoxIaRms, ui->checkBoxIbRms, ui->checkBoxIcRms,
                                    ui->checkBoxInRms};
    return current ? currents[phase & 3] : voltages[phase & 3];
}

bool DipSwellDisplayOptionsDialog::isUaRmsChecked() const
{
    return ui->checkBoxUaRms->isChecked();
}
bool DipSwellDisplayOptionsDialog::isUbRmsChecked() const
{
    return ui->checkBoxUbRms->isChecked();
}
bool DipSwellDisplayOptionsDialog::isUcRmsChecked() const
{
    return ui->checkBoxUcRms->isChecked();
}
bool DipSwellDisplayOptionsDialog::isUnRmsChecked() const
{
    return ui->checkBoxUnRms->isChecked();
}
bool DipSwellDisplayOptionsDialog::isIaRmsChecked() const
{
    return ui->checkBoxIaRms->isChecked();
}
bool DipSwellDisplayOptionsDialog::isIbRmsChecked() const
{
    return ui->checkBoxIbRms->isChecked();
}
bool DipSwellDisplayOptionsDialog::isIcRmsChecked() const
{
    return ui->checkBoxIcRms->isChecked();
}
bool DipSwellDisplayOptionsDialog::isInRmsChecked() const
{
    return ui->checkBoxInRms->isChecked();
}
bool DipSwellDisplayOptionsDialog::isMaxChecked() const
{
    return ui->checkBoxMax->isChecked();
}
bool DipSwellDisplayOptionsDialog::isAvgChecked() const
{
    return ui->checkBoxAvg->isChecked();
}
bool DipSwellDisplayOptionsDialog::isMinChecked() const
{
    return ui->checkBoxMin->isChecked();
}

// Copies the boxes into plain arrays, so later ticks cannot alter a layout under construction.
// Statistics go in by DipStat index, with the average at 1 and the minimum at 2.
DipSwellOptions DipSwellDisplayOptionsDialog::options() const
{
    DipSwellOptions o;
    for (int p = 0; p < 4; ++p) {
        o.voltage[p] = channelBox(p, false)->isChecked();
        o.current[p] = channelBox(p, true)->isChecked();
    }
    o.stat[DipMax] = isMaxChecked();
    o.stat[DipAvg] = isAvgChecked();
    o.stat[DipMin] = isMinChecked();
    return o;
}

// Connected by its name during setupUi, so renaming the slot or the button breaks the link.
void DipSwellDisplayOptionsDialog::on_pushButton_clicked()
{
    close();
}
