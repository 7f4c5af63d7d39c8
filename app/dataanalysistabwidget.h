#pragma once
// Thirteen titled analysis pages; each shows only a background picture that
// the program does not carry, so the pages are empty.

#include <QTabWidget>

class Ui_DataAnalysisTabWidget;

class DataAnalysisTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit DataAnalysisTabWidget(QWidget *parent = nullptr);
    ~DataAnalysisTabWidget() override;

private:
    Ui_DataAnalysisTabWidget *ui;
};
