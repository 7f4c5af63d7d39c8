/*
 * Reads the trend chart's choices from the form and hands them out as one PqTrendOptions value.
 * The getters look at the widgets directly and options() combines them, so the result reflects the
 * moment of the call. The harmonic orders are shifted by one on the way, because the first combo
 * row means no order. PQSummaryTrends takes a fresh set for sampling, for showing and for a
 * read-out.
 */
#include "views/pq/pqsummarytrendsdisplayoptionsdialog.h"

#include "ui_pqsummarytrendsdisplayoptionsdialog.h"
#include "views/common/checkboxgriddialog.h"

PQSummaryTrendsDisplayOptionsDialog::PQSummaryTrendsDisplayOptionsDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::PQSummaryTrendsDisplayOptionsDialog)
{
    ui->setupUi(this);
    // Needs the size that setupUi has just given the form. Unlike the list's dialog, this one is
    // not made modal here.
    keepFormSize(this, size());
}

PQSummaryTrendsDisplayOptionsDialog::~PQSummaryTrendsDisplayOptionsDialog()
{
    delete ui;
}

bool PQSummaryTrendsDisplayOptionsDialog::isURmsChecked() const
{
    return ui->checkBoxURms->isChecked();
}
bool PQSummaryTrendsDisplayOptionsDialog::isIRmsChecked() const
{
    return ui->checkBoxIRms->isChecked();
}
bool PQSummaryTrendsDisplayOptionsDialog::isUDevChecked() const
{
    return ui->checkBoxUDev->isChecked();
}
bool PQSummaryTrendsDisplayOptionsDialog::isUTHDChecked() const
{
    return ui->checkBoxUTHD->isChecked();
}
bool PQSummaryTrendsDisplayOptionsDialog::isITHDChecked() const
{
    return ui->checkBoxITHD->isChecked();
}
bool PQSummaryTrendsDisplayOptionsDialog::isAChecked() const
{
    return ui->checkBoxA->isChecked();
}
bool PQSummaryTrendsDisplayOptionsDialog::isBChecked() const
{
    return ui->checkBoxB->isChecked();
}
bool PQSummaryTrendsDisplayOptionsDialog::isCChecked() const
{
    return ui->checkBoxC->isChecked();
}
bool PQSummaryTrendsDisplayOptionsDialog::isUMagChecked() const
{
    return ui->checkBoxUMag->isChecked();
}
bool PQSummaryTrendsDisplayOptionsDialog::isIMagChecked() const
{
    return ui->checkBoxIMag->isChecked();
}
bool PQSummaryTrendsDisplayOptionsDialog::isUnbalnChecked() const
{
    return ui->checkBoxUnbaln->isChecked();
}
bool PQSummaryTrendsDisplayOptionsDialog::isInbalnChecked() const
{
    return ui->checkBoxInbaln->isChecked();
}
bool PQSummaryTrendsDisplayOptionsDialog::isPosChecked() const
{
    return ui->checkBoxPos->isChecked();
}
bool PQSummaryTrendsDisplayOptionsDialog::isNegChecked() const
{
    return ui->checkBoxNeg->isChecked();
}
bool PQSummaryTrendsDisplayOptionsDialog::isZeroChecked() const
{
    return ui->checkBoxZero->isChecked();
}
int PQSummaryTrendsDisplayOptionsDialog::currentUH1Index() const
{
    // Row 0 becomes -1, row 1 order 0 and row 26 order 25. An empty selection (-1) becomes -2,
    // which the chart also takes as none, since it tests for a negative order.
    return ui->comboBoxUH1->currentIndex() - 1;
}
int PQSummaryTrendsDisplayOptionsDialog::currentIH1Index() const
{
    // The same shift as for the voltage order; the two orders are chosen independently.
    return ui->comboBoxIH1->currentIndex() - 1;
}

PqTrendOptions PQSummaryTrendsDisplayOptionsDialog::options() const
{
    PqTrendOptions o;
    // Fills only the base part shared with the list's options; phases and orders follow. There is
    // no neutral phase here, as the plots have three curves.
    static_cast<PqQuantities &>(o) = quantitiesOf(*this);
    o.phase[0] = isAChecked();
    o.phase[1] = isBChecked();
    o.phase[2] = isCChecked();
    o.voltageOrder = currentUH1Index();
    o.currentOrder = currentIH1Index();
    return o;
}
