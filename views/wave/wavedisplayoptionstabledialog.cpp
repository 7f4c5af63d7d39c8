/*
 * Holds the display choices of the waveform data list as check boxes and hands them out in one
 * piece. The getters read the boxes directly, and options() gathers them into a WaveListOptions, a
 * copy that later clicks do not change. Nothing is stored besides the boxes, so the form must be
 * set up before any getter is called.
 */
#include "views/wave/wavedisplayoptionstabledialog.h"

#include "ui_wavedisplayoptionstabledialog.h"
#include "views/common/checkboxgriddialog.h"

#include <algorithm>
#include <iterator>

WaveDisplayOptionsTableDialog::WaveDisplayOptionsTableDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::WaveDisplayOptionsTableDialog)
{
    ui->setupUi(this);
    // The size is read after setupUi, which gives the dialog the size of the form.
    keepFormSize(this, size());
    setModal(true);
}

WaveDisplayOptionsTableDialog::~WaveDisplayOptionsTableDialog()
{
    // Frees only the form object; the boxes are children of the dialog and are deleted by Qt.
    delete ui;
}

bool WaveDisplayOptionsTableDialog::isUChecked() const
{
    return ui->checkBoxU->isChecked();
}
bool WaveDisplayOptionsTableDialog::isIChecked() const
{
    return ui->checkBoxI->isChecked();
}
bool WaveDisplayOptionsTableDialog::isPChecked() const
{
    return ui->checkBoxP->isChecked();
}
bool WaveDisplayOptionsTableDialog::isQChecked() const
{
    return ui->checkBoxQ->isChecked();
}
bool WaveDisplayOptionsTableDialog::isUAngChecked() const
{
    return ui->checkBoxUAng->isChecked();
}
bool WaveDisplayOptionsTableDialog::isIAngChecked() const
{
    return ui->checkBoxIAng->isChecked();
}
bool WaveDisplayOptionsTableDialog::isCosChecked() const
{
    return ui->checkBoxCos->isChecked();
}
bool WaveDisplayOptionsTableDialog::isHzChecked() const
{
    return ui->checkBoxHz->isChecked();
}
bool WaveDisplayOptionsTableDialog::isPTotChecked() const
{
    return ui->checkBoxPTot->isChecked();
}
bool WaveDisplayOptionsTableDialog::isQTotChecked() const
{
    return ui->checkBoxQTot->isChecked();
}
bool WaveDisplayOptionsTableDialog::isPhaseAChecked() const
{
    return ui->checkBoxPhaseA->isChecked();
}
bool WaveDisplayOptionsTableDialog::isPhaseBChecked() const
{
    return ui->checkBoxPhaseB->isChecked();
}
bool WaveDisplayOptionsTableDialog::isPhaseCChecked() const
{
    return ui->checkBoxPhaseC->isChecked();
}
bool WaveDisplayOptionsTableDialog::isMaxChecked() const
{
    return ui->checkBoxMax->isChecked();
}
bool WaveDisplayOptionsTableDialog::isAvgChecked() const
{
    return ui->checkBoxAvg->isChecked();
}
bool WaveDisplayOptionsTableDialog::isMinChecked() const
{
    return ui->checkBoxMin->isChecked();
}

WaveListOptions WaveDisplayOptionsTableDialog::options() const
{
    WaveListOptions o;
    // The position is the meaning: the frequency is group 7, the totals of P and Q are 8 and 9. A
    // new box needs its place here and in o.group, which must hold at least these ten flags.
    const bool groups[10] = {isUChecked(),    isIChecked(),    isPChecked(),   isQChecked(),
                             isUAngChecked(), isIAngChecked(), isCosChecked(), isHzChecked(),
                             isPTotChecked(), isQTotChecked()};
    std::copy(std::begin(groups), std::end(groups), o.group);
    // Phases A, B, C are 0 to 2; there is no box for N.
    o.phase[0] = isPhaseAChecked();
    o.phase[1] = isPhaseBChecked();
    o.phase[2] = isPhaseCChecked();
    // Statistics are numbered in the stored block order, Max 0, Avg 1, Min 2.
    o.stat[0] = isMaxChecked();
    o.stat[1] = isAvgChecked();
    o.stat[2] = isMinChecked();
    return o;
}

// Connected by its name in setupUi, so renaming the button or the slot breaks the link.
void WaveDisplayOptionsTableDialog::on_pushButton_clicked()
{
    // Closing only hides the dialog, so the boxes keep their state and can still be read.
    close();
}
