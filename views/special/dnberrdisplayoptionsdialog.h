#pragma once
// What the three meter-error views show: the two errors, frequency, power
// factor, RMS voltages and currents, active and reactive powers. Each view
// owns one and reads its boxes on every rebuild; closing it reloads the view.

#include <QDialog>

namespace Ui {
class DnbErrDisplayOptionsDialog;
}

class DnbErrDisplayOptionsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit DnbErrDisplayOptionsDialog(QWidget *parent = nullptr);
    ~DnbErrDisplayOptionsDialog() override;

    bool isDnbErr1Checked() const;
    bool isDnbErr2Checked() const;
    bool isFreqChecked() const;
    bool isCosChecked() const;
    bool isUaRmsChecked() const;
    bool isUbRmsChecked() const;
    bool isUcRmsChecked() const;
    bool isUnRmsChecked() const;
    bool isIaRmsChecked() const;
    bool isIbRmsChecked() const;
    bool isIcRmsChecked() const;
    bool isInRmsChecked() const;
    bool isPaChecked() const;
    bool isPbChecked() const;
    bool isPcChecked() const;
    bool isPtotChecked() const;
    bool isQaChecked() const;
    bool isQbChecked() const;
    bool isQcChecked() const;
    bool isQtotChecked() const;

private slots:
    void on_pushButton_clicked();

private:
    Ui::DnbErrDisplayOptionsDialog *ui;
};
