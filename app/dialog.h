#pragma once
// A dialog that chooses a device folder, a PC folder and a time range.

#include <QDialog>

class Ui_Dialog;

class Dialog : public QDialog
{
    Q_OBJECT
public:
    explicit Dialog(QWidget *parent = nullptr);
    ~Dialog() override;
    // 0: device to PC ("===>"), 1: PC to device ("<==="); other values change nothing.
    void setTransferDirection(int direction);
    Ui_Dialog *form() const { return ui; }

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

private:
    Ui_Dialog *ui;
};
