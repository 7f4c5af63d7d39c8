#pragma once
// What the power-quality summary list shows as columns: the quantities and
// phases, the harmonic orders H1 to H2 (H1 <= H2 is kept), per-cent units,
// the unbalance factors and the sequence components. Closing the dialog
// rejects it; the list then reloads with the choices.

#include "views/pq/pqoptions.h"

#include <QDialog>

namespace Ui {
class PQSummaryTableDisplayOptionsDialog;
}

// The choices at one moment: a header and its rows (or an export's) are
// built from one of these.
struct PqListOptions : PqQuantities
{
    bool uHarmonics = true, iHarmonics = true;
    bool phase[4] = {true, true, true, false}; // A, B, C, N
    int firstOrder = 0, lastOrder = 3;
    bool percent = true;
};

class PQSummaryTableDisplayOptionsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PQSummaryTableDisplayOptionsDialog(QWidget *parent = nullptr);
    ~PQSummaryTableDisplayOptionsDialog() override;

    bool isURmsChecked() const;
    bool isIRmsChecked() const;
    bool isUDevChecked() const;
    bool isUTHDChecked() const;
    bool isITHDChecked() const;
    bool isUHarmoChecked() const;
    bool isIHarmoChecked() const;
    bool isAChecked() const;
    bool isBChecked() const;
    bool isCChecked() const;
    bool isNChecked() const;
    int currentH1Index() const;
    int currentH2Index() const;
    bool isPercentChecked() const;
    bool isUnbalnChecked() const;
    bool isInbalnChecked() const;
    bool isUMagChecked() const;
    bool isIMagChecked() const;
    bool isPosChecked() const;
    bool isNegChecked() const;
    bool isZeroChecked() const;
    PqListOptions options() const;

private slots:
    void on_pushButton_clicked() { close(); }
    void on_comboBoxH1_currentIndexChanged(int index);
    void on_comboBoxH2_currentIndexChanged(int index);

private:
    Ui::PQSummaryTableDisplayOptionsDialog *ui;
};
