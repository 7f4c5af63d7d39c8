/*
 * Turns the state of the form's check boxes and combo boxes into a single PqListOptions value.
 * Callers either ask for one box through a getter or take everything at once through options(),
 * which is built on those getters. Nothing is cached: each call reads the widgets as they stand,
 * so two calls can differ if the user clicks in between. The two order combo boxes correct each
 * other through their change slots, so the range is in order by the time options() reads it.
 */
#include "views/pq/pqsummarytabledisplayoptionsdialog.h"

#include "ui_pqsummarytabledisplayoptionsdialog.h"
#include "views/common/checkboxgriddialog.h"

PQSummaryTableDisplayOptionsDialog::PQSummaryTableDisplayOptionsDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::PQSummaryTableDisplayOptionsDialog)
{
    ui->setupUi(this);
    // Called after setupUi, because only then does size() give the size of the form.
    keepFormSize(this, size());
    setModal(true);
}

PQSummaryTableDisplayOptionsDialog::~PQSummaryTableDisplayOptionsDialog()
{
    delete ui;
}

// H1 never passes H2: a choice beyond the other end moves that end along.
void PQSummaryTableDisplayOptionsDialog::on_comboBoxH1_currentIndexChanged(int index)
{
    // The combo box already holds its new index when this slot runs. With H2 at 3, choosing 5 in
    // H1 finds 3 < 5 and sets H2 to 5. That fires the other slot, which finds H1 (5) not above 5
    // and stops, so the two slots cannot call each other endlessly.
    if (ui->comboBoxH2->currentIndex() < index)
        ui->comboBoxH2->setCurrentIndex(index);
}

void PQSummaryTableDisplayOptionsDialog::on_comboBoxH2_currentIndexChanged(int index)
{
    // The mirror case: with H1 at 5, choosing 2 in H2 pulls H1 down to 2.
    if (ui->comboBoxH1->currentIndex() > index)
        ui->comboBoxH1->setCurrentIndex(index);
}

bool PQSummaryTableDisplayOptionsDialog::isURmsChecked() const
{
    return ui->checkBoxURms->isChecked();
}
bool PQSummaryTableDisplayOptionsDialog::isIRmsChecked() const
{
    return ui->checkBoxIRms->isChecked();
}
bool PQSummaryTableDisplayOptionsDialog::isUDevChecked() const
{
    return ui->checkBoxUDev->isChecked();
}
bool PQSummaryTableDisplayOptionsDialog::isUTHDChecked() const
{
    return ui->checkBoxUTHD->isChecked();
}
bool PQSummaryTableDisplayOptionsDialog::isITHDChecked() const
{
    return ui->checkBoxITHD->isChecked();
}
bool PQSummaryTableDisplayOptionsDialog::isUHarmoChecked() const
{
    return ui->checkBoxUHarmo->isChecked();
}
bool PQSummaryTableDisplayOptionsDialog::isIHarmoChecked() const
{
    return ui->checkBoxIHarmo->isChecked();
}
bool PQSummaryTableDisplayOptionsDialog::isAChecked() const
{
    return ui->checkBoxA->isChecked();
}
bool PQSummaryTableDisplayOptionsDialog::isBChecked() const
{
    return ui->checkBoxB->isChecked();
}
bool PQSummaryTableDisplayOptionsDialog::isCChecked() const
{
    return ui->checkBoxC->isChecked();
}
bool PQSummaryTableDisplayOptionsDialog::isNChecked() const
{
    return ui->checkBoxN->isChecked();
}
int PQSummaryTableDisplayOptionsDialog::currentH1Index() const
{
    return ui->comboBoxH1->currentIndex();
}
int PQSummaryTableDisplayOptionsDialog::currentH2Index() const
{
    return ui->comboBoxH2->currentIndex();
}
bool PQSummaryTableDisplayOptionsDialog::isPercentChecked() const
{
    return ui->checkBoxPercent->isChecked();
}
bool PQSummaryTableDisplayOptionsDialog::isUnbalnChecked() const
{
    return ui->checkBoxUnbaln->isChecked();
}
bool PQSummaryTableDisplayOptionsDialog::isInbalnChecked() const
{
    return ui->checkBoxInbaln->isChecked();
}
bool PQSummaryTableDisplayOptionsDialog::isUMagChecked() const
{
    return ui->checkBoxUMag->isChecked();
}
bool PQSummaryTableDisplayOptionsDialog::isIMagChecked() const
{
    return ui->checkBoxIMag->isChecked();
}
bool PQSummaryTableDisplayOptionsDialog::isPosChecked() const
{
    return ui->checkBoxPos->isChecked();
}
bool PQSummaryTableDisplayOptionsDialog::isNegChecked() const
{
    return ui->checkBoxNeg->isChecked();
}
bool PQSummaryTableDisplayOptionsDialog::isZeroChecked() const
{
    return ui->checkBoxZero->isChecked();
}

PqListOptions PQSummaryTableDisplayOptionsDialog::options() const
{
    PqListOptions o;
    // The cast assigns only the PqQuantities base part of the value; the members that
    // PqListOptions adds are filled one by one below.
    static_cast<PqQuantities &>(o) = quantitiesOf(*this);
    o.uHarmonics = isUHarmoChecked();
    o.iHarmonics = isIHarmoChecked();
    o.phase[0] = isAChecked();
    o.phase[1] = isBChecked();
    o.phase[2] = isCChecked();
    o.phase[3] = isNChecked();
    // The combo row is itself the order, so row 0 means order 0. The trend dialog differs: its
    // first row means none.
    o.firstOrder = currentH1Index();
    o.lastOrder = currentH2Index();
    o.percent = isPercentChecked();
    return o;
}
