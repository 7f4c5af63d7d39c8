/*
 * A dialog of eight channel check boxes whose states are read straight from the widgets, one
 * getter per box or by channel number through isChecked, so no separate copy of the choice has to
 * be kept in step.
 */
#include "views/common/wavedisplayoptionsdialog.h"

#include "ui_wavedisplayoptionsdialog.h"
#include "views/common/checkboxgriddialog.h"

WaveDisplayOptionsDialog::WaveDisplayOptionsDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::WaveDisplayOptionsDialog)
{
    ui->setupUi(this);
    // Has to follow setupUi, which gives the dialog the form's size that size() returns here.
    keepFormSize(this, size());
}

WaveDisplayOptionsDialog::~WaveDisplayOptionsDialog()
{
    delete ui;
}

bool WaveDisplayOptionsDialog::isUaChecked() const
{
    return ui->checkBoxUa->isChecked();
}
bool WaveDisplayOptionsDialog::isUbChecked() const
{
    return ui->checkBoxUb->isChecked();
}
bool WaveDisplayOptionsDialog::isUcChecked() const
{
    return ui->checkBoxUc->isChecked();
}
bool WaveDisplayOptionsDialog::isUnChecked() const
{
    return ui->checkBoxUn->isChecked();
}
bool WaveDisplayOptionsDialog::isIaChecked() const
{
    return ui->checkBoxIa->isChecked();
}
bool WaveDisplayOptionsDialog::isIbChecked() const
{
    return ui->checkBoxIb->isChecked();
}
bool WaveDisplayOptionsDialog::isIcChecked() const
{
    return ui->checkBoxIc->isChecked();
}
bool WaveDisplayOptionsDialog::isInChecked() const
{
    return ui->checkBoxIn->isChecked();
}

// The table is indexed by the channel's value, so its order must match the WaveChannel
// enumerators: value 4 calls isIaChecked. The range test comes first, so a value outside the table
// gives false without indexing it.
bool WaveDisplayOptionsDialog::isChecked(WaveChannel channel) const
{
    using Getter = bool (WaveDisplayOptionsDialog::*)() const;
    static constexpr Getter getters[WaveChannelCount] = {
        &WaveDisplayOptionsDialog::isUaChecked, &WaveDisplayOptionsDialog::isUbChecked,
        &WaveDisplayOptionsDialog::isUcChecked, &WaveDisplayOptionsDialog::isUnChecked,
        &WaveDisplayOptionsDialog::isIaChecked, &WaveDisplayOptionsDialog::isIbChecked,
        &WaveDisplayOptionsDialog::isIcChecked, &WaveDisplayOptionsDialog::isInChecked};
    return channel >= 0 && channel < WaveChannelCount && (this->*getters[channel])();
}

// Connected by its name through setupUi, so renaming the button or this slot breaks the link.
void WaveDisplayOptionsDialog::on_pushButton_clicked()
{
    close();
}
