#pragma once
// What the flicker list and trend chart show: a box per list (1-minute,
// 10-minute, 2-hour) and phase. Views take a snapshot with options()
// whenever they build headers, rows or curves.

#include "views/flicker/flickerlists.h"

#include <QCheckBox>
#include <QDialog>

namespace Ui {
class FlickerDisplayOptionsDialog;
}

class FlickerDisplayOptionsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FlickerDisplayOptionsDialog(QWidget *parent = nullptr);
    ~FlickerDisplayOptionsDialog() override;

    bool isAFlicker1MChecked() const { return boxes[0]->isChecked(); }
    bool isBFlicker1MChecked() const { return boxes[1]->isChecked(); }
    bool isCFlicker1MChecked() const { return boxes[2]->isChecked(); }
    bool isAFlicker10MChecked() const { return boxes[3]->isChecked(); }
    bool isBFlicker10MChecked() const { return boxes[4]->isChecked(); }
    bool isCFlicker10MChecked() const { return boxes[5]->isChecked(); }
    bool isAFlicker2HChecked() const { return boxes[6]->isChecked(); }
    bool isBFlicker2HChecked() const { return boxes[7]->isChecked(); }
    bool isCFlicker2HChecked() const { return boxes[8]->isChecked(); }

    FlickerOptions options() const;
    // The box of phase 0..2 of list 0..2.
    QCheckBox *box(int list, int phase) const { return boxes[3 * list + phase]; }

private slots:
    void on_pushButton_clicked();

private:
    Ui::FlickerDisplayOptionsDialog *ui;
    QCheckBox *boxes[9];
};
