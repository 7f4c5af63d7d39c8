/*
 * Ties the form's 22 check boxes to the box numbers of TriggerOptions: the constructor fills the
 * array once, and options() copies the ticks out by the same numbers.
 */
#include "views/trigger/triggerdisplayoptionsdialog.h"

#include "ui_triggerdisplayoptionsdialog.h"
#include "views/common/checkboxgriddialog.h"

#include <algorithm>
#include <iterator>

TriggerDisplayOptionsDialog::TriggerDisplayOptionsDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::TriggerDisplayOptionsDialog)
{
    ui->setupUi(this);
    keepFormSize(this, size());
    // The position of a box is its number, so this order has to match TriggerOptions:
    // BoxTriggerMax is 19, hence Max, Avg and Min close the list. A missing entry would leave a
    // null pointer that options() dereferences.
    QCheckBox *const inOrder[kTriggerBoxes] = {
        ui->checkBoxAVtUn,    ui->checkBoxBVtUn,    ui->checkBoxCVtUn,    ui->checkBoxNVtUn,
        ui->checkBoxAItUn,    ui->checkBoxBItUn,    ui->checkBoxCItUn,    ui->checkBoxNItUn,
        ui->checkBoxAVoltTHD, ui->checkBoxBVoltTHD, ui->checkBoxCVoltTHD, ui->checkBoxNVoltTHD,
        ui->checkBoxAAmpTHD,  ui->checkBoxBAmpTHD,  ui->checkBoxCAmpTHD,  ui->checkBoxNAmpTHD,
        ui->checkBoxVneg,     ui->checkBoxVzero,    ui->checkBoxFreq,     ui->checkBoxMax,
        ui->checkBoxAvg,      ui->checkBoxMin};
    std::copy(std::begin(inOrder), std::end(inOrder), boxes);
}

TriggerDisplayOptionsDialog::~TriggerDisplayOptionsDialog()
{
    delete ui;
}

void TriggerDisplayOptionsDialog::on_pushButton_clicked()
{
    close();
}

TriggerOptions TriggerDisplayOptionsDialog::options() const
{
    TriggerOptions o;
    for (int b = 0; b < kTriggerBoxes; ++b)
        o.box[b] = boxes[b]->isChecked();
    return o;
}
