#pragma once
// Which of the thirteen value columns the CT-ratio list shows. The list reads
// the boxes on every rebuild; closing the dialog by any means reloads it.

#include <QDialog>

namespace Ui {
class CTBBDisplayOptionsDialog;
}

class CTBBDisplayOptionsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CTBBDisplayOptionsDialog(QWidget *parent = nullptr);
    ~CTBBDisplayOptionsDialog() override;

    bool isI1AChecked() const;
    bool isI1BChecked() const;
    bool isI1CChecked() const;
    bool isI2AChecked() const;
    bool isI2BChecked() const;
    bool isI2CChecked() const;
    bool isJcAChecked() const;
    bool isJcBChecked() const;
    bool isJcCChecked() const;
    bool isCTBBKAChecked() const;
    bool isCTBBKBChecked() const;
    bool isCTBBKCChecked() const;
    bool isFreqChecked() const;

private slots:
    void on_pushButton_clicked();

private:
    Ui::CTBBDisplayOptionsDialog *ui;
};
