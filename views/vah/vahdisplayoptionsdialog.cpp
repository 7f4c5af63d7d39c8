/*
 * Translates the check boxes of the form into VahOptions and back into nothing else: options()
 * copies their states into a plain value that no longer follows the dialog. The four box lists
 * filled in the constructor tie each widget to its phase and box index.
 */
#include "views/vah/vahdisplayoptionsdialog.h"

#include "ui_vahdisplayoptionsdialog.h"
#include "views/common/checkboxgriddialog.h"

// The phase must be 0 to 3, as it indexes the array directly; each true adds 1, so the result runs
// from 0 to 6.
int VahOptions::checkedBoxes(int phase) const
{
    int n = 0;
    for (bool b : channel[phase])
        n += b;
    return n;
}

VAHDisplayOptionsDialog::VAHDisplayOptionsDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::VAHDisplayOptionsDialog)
{
    ui->setupUi(this);
    keepFormSize(this, size());
    phaseABoxes = {ui->checkBoxUaRms, ui->checkBoxUaPk, ui->checkBoxUaCF,
                   ui->checkBoxIaRms, ui->checkBoxIaPk, ui->checkBoxIaCF};
    phaseBBoxes = {ui->checkBoxUbRms, ui->checkBoxUbPk, ui->checkBoxUbCF,
                   ui->checkBoxIbRms, ui->checkBoxIbPk, ui->checkBoxIbCF};
    phaseCBoxes = {ui->checkBoxUcRms, ui->checkBoxUcPk, ui->checkBoxUcCF,
                   ui->checkBoxIcRms, ui->checkBoxIcPk, ui->checkBoxIcCF};
    phaseNBoxes = {ui->checkBoxUnRms, ui->checkBoxUnPk, ui->checkBoxUnCF,
                   ui->checkBoxInRms, ui->checkBoxInPk, ui->checkBoxInCF};
}

VAHDisplayOptionsDialog::~VAHDisplayOptionsDialog()
{
    delete ui;
}

bool VAHDisplayOptionsDialog::isFreqChecked() const
{
    return ui->checkBoxFreq->isChecked();
}
bool VAHDisplayOptionsDialog::isMaxChecked() const
{
    return ui->checkBoxMax->isChecked();
}
bool VAHDisplayOptionsDialog::isAvgChecked() const
{
    return ui->checkBoxAvg->isChecked();
}
bool VAHDisplayOptionsDialog::isMinChecked() const
{
    return ui->checkBoxMin->isChecked();
}

const QList<QCheckBox *> &VAHDisplayOptionsDialog::phaseBoxes(int phase) const
{
    switch (phase) {
    case 0:
        return phaseABoxes;
    case 1:
        return phaseBBoxes;
    case 2:
        return phaseCBoxes;
    // N is phase 3, but any other number outside 0 to 2 also ends up here.
    default:
        return phaseNBoxes;
    }
}

VahOptions VAHDisplayOptionsDialog::options() const
{
    VahOptions o;
    for (int p = 0; p < 4; ++p) {
        const QList<QCheckBox *> &boxes = phaseBoxes(p);
        for (int i = 0; i < 6; ++i)
            o.channel[p][i] = boxes.at(i)->isChecked();
    }
    o.freq = isFreqChecked();
    o.stat[0] = isMaxChecked();
    o.stat[1] = isAvgChecked();
    o.stat[2] = isMinChecked();
    return o;
}

// Qt connects this slot by its name during setupUi(), so renaming the button or the slot alone
// breaks the connection.
void VAHDisplayOptionsDialog::on_pushButton_clicked()
{
    close();
}
