/*
 * Makes the ticks of the display options readable in two ways: live, through a getter per box, and
 * as a copied UnbalanceOptions that no longer follows the widgets. Both go through the `boxes`
 * array, so the enum value is the link between a getter and its check box.
 */
#pragma once
// What the unbalance list and trend chart show: 26 check boxes (quantities,
// phases, sequence components, statistics). Views take a snapshot with
// options() whenever they build a header, rows or curves.

#include "views/unbalance/unbalancequantities.h"

#include <QCheckBox>
#include <QDialog>

namespace Ui {
class UnbalanceDisplayOptionsDialog;
}

class UnbalanceDisplayOptionsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit UnbalanceDisplayOptionsDialog(QWidget *parent = nullptr);
    ~UnbalanceDisplayOptionsDialog() override;

    // The getters ask the widget at the moment of the call, so code that needs a consistent set of
    // ticks takes options() once instead of calling several of them.
    bool isUChecked() const { return box(BoxU)->isChecked(); }
    bool isIChecked() const { return box(BoxI)->isChecked(); }
    bool isPChecked() const { return box(BoxP)->isChecked(); }
    bool isQChecked() const { return box(BoxQ)->isChecked(); }
    bool isUAngChecked() const { return box(BoxUAng)->isChecked(); }
    bool isIAngChecked() const { return box(BoxIAng)->isChecked(); }
    bool isCosChecked() const { return box(BoxCos)->isChecked(); }
    bool isHzChecked() const { return box(BoxHz)->isChecked(); }
    bool isPTotChecked() const { return box(BoxPTot)->isChecked(); }
    bool isQTotChecked() const { return box(BoxQTot)->isChecked(); }
    bool isPhaseAChecked() const { return box(BoxPhaseA)->isChecked(); }
    bool isPhaseBChecked() const { return box(BoxPhaseB)->isChecked(); }
    bool isPhaseCChecked() const { return box(BoxPhaseC)->isChecked(); }
    bool isPhaseNChecked() const { return box(BoxPhaseN)->isChecked(); }
    bool isMaxChecked() const { return box(BoxMax)->isChecked(); }
    bool isAvgChecked() const { return box(BoxAvg)->isChecked(); }
    bool isMinChecked() const { return box(BoxMin)->isChecked(); }
    bool isUFundChecked() const { return box(BoxUFund)->isChecked(); }
    bool isIFundChecked() const { return box(BoxIFund)->isChecked(); }
    bool isUMagChecked() const { return box(BoxUMag)->isChecked(); }
    bool isIMagChecked() const { return box(BoxIMag)->isChecked(); }
    bool isUnbalnChecked() const { return box(BoxUnbaln)->isChecked(); }
    bool isInbalnChecked() const { return box(BoxInbaln)->isChecked(); }
    bool isPosChecked() const { return box(BoxPos)->isChecked(); }
    bool isNegChecked() const { return box(BoxNeg)->isChecked(); }
    bool isZeroChecked() const { return box(BoxZero)->isChecked(); }

    UnbalanceOptions options() const;
    // The box of UnbalanceBox `b`.
    QCheckBox *box(int b) const { return boxes[b]; }

private slots:
    void on_pushButton_clicked();

private:
    // Owned here and deleted in the destructor; the widgets it points to belong to the dialog as
    // their Qt ancestor.
    Ui::UnbalanceDisplayOptionsDialog *ui;
    // Borrowed pointers to the form's boxes. box() does no range check, so its argument must be 0
    // to 25; the -1 that means "no box" in the quantity tables must not reach it.
    QCheckBox *boxes[kUnbalanceBoxes];
};
