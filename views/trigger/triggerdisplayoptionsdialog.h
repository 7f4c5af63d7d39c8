#pragma once
// What the trigger list and trend chart show: 19 quantity boxes (four per
// phase quantity, the sequence voltages, the frequency) and the three
// statistics. Views take a snapshot with options() whenever they build a
// header, rows or curves.

#include "views/trigger/triggerquantities.h"

#include <QCheckBox>
#include <QDialog>

namespace Ui {
class TriggerDisplayOptionsDialog;
}

class TriggerDisplayOptionsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TriggerDisplayOptionsDialog(QWidget *parent = nullptr);
    ~TriggerDisplayOptionsDialog() override;

    bool isAVtUnChecked() const { return box(0)->isChecked(); }
    bool isBVtUnChecked() const { return box(1)->isChecked(); }
    bool isCVtUnChecked() const { return box(2)->isChecked(); }
    bool isNVtUnChecked() const { return box(3)->isChecked(); }
    bool isAItUnChecked() const { return box(4)->isChecked(); }
    bool isBItUnChecked() const { return box(5)->isChecked(); }
    bool isCItUnChecked() const { return box(6)->isChecked(); }
    bool isNItUnChecked() const { return box(7)->isChecked(); }
    bool isAVoltTHDChecked() const { return box(8)->isChecked(); }
    bool isBVoltTHDChecked() const { return box(9)->isChecked(); }
    bool isCVoltTHDChecked() const { return box(10)->isChecked(); }
    bool isNVoltTHDChecked() const { return box(11)->isChecked(); }
    bool isAAmpTHDChecked() const { return box(12)->isChecked(); }
    bool isBAmpTHDChecked() const { return box(13)->isChecked(); }
    bool isCAmpTHDChecked() const { return box(14)->isChecked(); }
    bool isNAmpTHDChecked() const { return box(15)->isChecked(); }
    bool isVnegChecked() const { return box(16)->isChecked(); }
    bool isVzeroChecked() const { return box(17)->isChecked(); }
    bool isFreqChecked() const { return box(18)->isChecked(); }
    bool isMaxChecked() const { return box(19)->isChecked(); }
    bool isAvgChecked() const { return box(20)->isChecked(); }
    bool isMinChecked() const { return box(21)->isChecked(); }

    // One of the phase's four boxes or a system box is ticked.
    bool anyPhaseAOptionChecked() const { return options().anyPhase(0); }
    bool anyPhaseBOptionChecked() const { return options().anyPhase(1); }
    bool anyPhaseCOptionChecked() const { return options().anyPhase(2); }
    bool anyPhaseNOptionChecked() const { return options().anyPhase(3); }

    TriggerOptions options() const;
    // Box `b`: quantity 0..18, then Max, Avg, Min.
    QCheckBox *box(int b) const { return boxes[b]; }

private slots:
    void on_pushButton_clicked();

private:
    Ui::TriggerDisplayOptionsDialog *ui;
    QCheckBox *boxes[kTriggerBoxes];
};
