/*
 * Sets up the form of check boxes and copies their widget pointers into one array ordered like
 * enum UnbalanceBox, so that options() can turn the ticks into a plain snapshot with a single
 * loop.
 */
#include "views/unbalance/unbalancedisplayoptionsdialog.h"

#include "ui_unbalancedisplayoptionsdialog.h"
#include "views/common/checkboxgriddialog.h"

UnbalanceDisplayOptionsDialog::UnbalanceDisplayOptionsDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::UnbalanceDisplayOptionsDialog)
{
    ui->setupUi(this);
    keepFormSize(this, QSize(490, 248));
    // The order must follow enum UnbalanceBox, because box(b) and options() index by it: position
    // 10 holds checkBoxPhaseA since BoxPhaseA is 10. Too few entries would still compile and leave
    // null pointers at the end.
    QCheckBox *const inOrder[kUnbalanceBoxes] = {
        ui->checkBoxU,      ui->checkBoxI,      ui->checkBoxP,      ui->checkBoxQ,      ui->checkBoxUAng,
        ui->checkBoxIAng,   ui->checkBoxCos,    ui->checkBoxHz,     ui->checkBoxPTot,   ui->checkBoxQTot,
        ui->checkBoxPhaseA, ui->checkBoxPhaseB, ui->checkBoxPhaseC, ui->checkBoxPhaseN, ui->checkBoxMax,
        ui->checkBoxAvg,    ui->checkBoxMin,    ui->checkBoxUFund,  ui->checkBoxIFund,  ui->checkBoxUMag,
        ui->checkBoxIMag,   ui->checkBoxUnbaln, ui->checkBoxInbaln, ui->checkBoxPos,    ui->checkBoxNeg,
        ui->checkBoxZero};
    std::copy(std::begin(inOrder), std::end(inOrder), boxes);
}

UnbalanceDisplayOptionsDialog::~UnbalanceDisplayOptionsDialog()
{
    delete ui;
}

void UnbalanceDisplayOptionsDialog::on_pushButton_clicked()
{
    close();
}

UnbalanceOptions UnbalanceDisplayOptionsDialog::options() const
{
    UnbalanceOptions o;
    for (int b = 0; b < kUnbalanceBoxes; ++b)
        o.box[b] = boxes[b]->isChecked();
    return o;
}
