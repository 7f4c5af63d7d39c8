#pragma once
// A report form with a user name and a time range; its button does nothing.

#include <QWidget>

class Ui_GenerateReport;

class GenerateReport : public QWidget
{
    Q_OBJECT
public:
    explicit GenerateReport(QWidget *parent = nullptr);
    ~GenerateReport() override;

private:
    Ui_GenerateReport *ui;
};
