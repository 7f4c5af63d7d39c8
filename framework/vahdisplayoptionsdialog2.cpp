/*
 * The getters read the check boxes of the generated form live, so the choices must be fetched
 * before the dialog is destroyed.
 */
#include "framework/vahdisplayoptionsdialog2.h"

#include "ui_vahdisplayoptionsdialog2.h"

VAHDisplayOptionsDialog2::VAHDisplayOptionsDialog2(QWidget *parent)
    : QDialog(parent), ui(new Ui::VAHDisplayOptionsDialog2)
{
    ui->setupUi(this);
    setModal(true);
}

VAHDisplayOptionsDialog2::~VAHDisplayOptionsDialog2()
{
    // The form object is no QObject child, so nothing else frees it.
    delete ui;
}

bool VAHDisplayOptionsDialog2::isMaxChecked() const
{
    return ui->checkBoxMax->isChecked();
}

bool VAHDisplayOptionsDialog2::isAvgChecked() const
{
    return ui->checkBoxAvg->isChecked();
}

bool VAHDisplayOptionsDialog2::isMinChecked() const
{
    return ui->checkBoxMin->isChecked();
}
