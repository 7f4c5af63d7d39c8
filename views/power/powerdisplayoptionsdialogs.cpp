/*
 * Builds the two option dialogs from their generated forms and answers the phase questions of the
 * list's dialog. The phase tests read the boxes afresh on each call and check one column of the
 * result, so nothing is cached that could go stale.
 */
#include "views/power/powerdisplayoptionsdialogs.h"

#include "ui_powerenergydisplayoptionsdialog.h"
#include "ui_powerenergytrendsdisplayoptionsdialog.h"
#include "views/common/checkboxgriddialog.h"
#include "views/power/poweroptions.h"

PowerEnergyDisplayOptionsDialog::PowerEnergyDisplayOptionsDialog(QWidget *parent)
    : PowerOptionsDialog(parent), ui(new Ui::PowerEnergyDisplayOptionsDialog)
{
    ui->setupUi(this);
    keepFormSize(this, size());
    // Runs after setupUi, because the form's check boxes do not exist before it.
    collectBoxes();
}

PowerEnergyDisplayOptionsDialog::~PowerEnergyDisplayOptionsDialog()
{
    // The ui object is no QObject child of the dialog, so it is deleted here.
    delete ui;
}

bool PowerEnergyDisplayOptionsDialog::anyPhaseAOptionChecked() const
{
    return readPowerOptions(*this).anyOfColumn(PowerA);
}
bool PowerEnergyDisplayOptionsDialog::anyPhaseBOptionChecked() const
{
    return readPowerOptions(*this).anyOfColumn(PowerB);
}
bool PowerEnergyDisplayOptionsDialog::anyPhaseCOptionChecked() const
{
    return readPowerOptions(*this).anyOfColumn(PowerC);
}
bool PowerEnergyDisplayOptionsDialog::anyPhaseTotalOptionChecked() const
{
    return readPowerOptions(*this).anyOfColumn(PowerTotal);
}

PowerEnergyTrendsDisplayOptionsDialog::PowerEnergyTrendsDisplayOptionsDialog(QWidget *parent)
    : PowerOptionsDialog(parent), ui(new Ui::PowerEnergyTrendsDisplayOptionsDialog)
{
    ui->setupUi(this);
    keepFormSize(this, size());
    collectBoxes();
}

PowerEnergyTrendsDisplayOptionsDialog::~PowerEnergyTrendsDisplayOptionsDialog()
{
    delete ui;
}
