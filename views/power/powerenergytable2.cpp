/*
 * Creates the generated form and deletes it again; the page handles no data.
 */
#include "views/power/powerenergytable2.h"

#include "ui_powerenergytable2.h"

PowerEnergyTable2::PowerEnergyTable2(QWidget *parent) : QWidget(parent), ui(new Ui::PowerEnergyTable2)
{
    ui->setupUi(this);
}

PowerEnergyTable2::~PowerEnergyTable2()
{
    delete ui;
}
