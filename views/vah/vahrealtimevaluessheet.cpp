/*
 * Creates the form's widgets in the constructor and frees the ui object in the destructor.
 */
#include "views/vah/vahrealtimevaluessheet.h"

#include "ui_vahrealtimevaluessheet.h"

VAHRealtimeValuesSheet::VAHRealtimeValuesSheet(QWidget *parent)
    : QWidget(parent), ui(new Ui::VAHRealtimeValuesSheet)
{
    ui->setupUi(this);
}

VAHRealtimeValuesSheet::~VAHRealtimeValuesSheet()
{
    delete ui;
}
