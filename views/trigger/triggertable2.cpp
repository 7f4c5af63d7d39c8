/*
 * Builds the form from its generated class and frees that object again.
 */
#include "views/trigger/triggertable2.h"

#include "ui_triggertable2.h"

TriggerTable2::TriggerTable2(QWidget *parent) : QWidget(parent), ui(new Ui::TriggerTable2)
{
    ui->setupUi(this);
}

TriggerTable2::~TriggerTable2()
{
    delete ui;
}
