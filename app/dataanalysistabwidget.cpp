/*
 * Fills the tab widget from its generated form and owns that form until destruction.
 */
#include "app/dataanalysistabwidget.h"

#include "ui_dataanalysistabwidget.h"

DataAnalysisTabWidget::DataAnalysisTabWidget(QWidget *parent)
    : QTabWidget(parent), ui(new Ui_DataAnalysisTabWidget)
{
    ui->setupUi(this);
}

DataAnalysisTabWidget::~DataAnalysisTabWidget()
{
    delete ui;
}
