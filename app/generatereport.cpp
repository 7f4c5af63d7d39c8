/*
 * Sets up the generated report form and deletes it with the widget.
 */
#include "app/generatereport.h"

#include "ui_generatereport.h"

GenerateReport::GenerateReport(QWidget *parent) : QWidget(parent), ui(new Ui_GenerateReport)
{
    ui->setupUi(this);
}

GenerateReport::~GenerateReport()
{
    delete ui;
}
