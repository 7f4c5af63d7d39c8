#pragma once
// What the dips and swells list and trend chart show: the RMS voltage and
// current of each phase and the statistics Max, Avg, Min. The views read the
// boxes on every rebuild; closing the dialog by any means reloads the view.

#include <QDialog>

class QCheckBox;
namespace Ui {
class DipSwellDisplayOptionsDialog;
}

// The boxes at one moment, so a header and its rows come from one choice.
struct DipSwellOptions
{
    bool voltage[4] = {}; // phase A, B, C, N
    bool current[4] = {};
    bool stat[3] = {}; // Max, Avg, Min

    bool anyStat() const { return stat[0] || stat[1] || stat[2]; }
    bool phase(int p) const { return voltage[p] || current[p]; }
};

class DipSwellDisplayOptionsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit DipSwellDisplayOptionsDialog(QWidget *parent = nullptr);
    ~DipSwellDisplayOptionsDialog() override;

    bool isUaRmsChecked() const;
    bool isUbRmsChecked() const;
    bool isUcRmsChecked() const;
    bool isUnRmsChecked() const;
    bool isIaRmsChecked() const;
    bool isIbRmsChecked() const;
    bool isIcRmsChecked() const;
    bool isInRmsChecked() const;
    bool isMaxChecked() const;
    bool isAvgChecked() const;
    bool isMinChecked() const;
    DipSwellOptions options() const;

    // The box of phase 0..3, voltage or current.
    QCheckBox *channelBox(int phase, bool current) const;

private slots:
    void on_pushButton_clicked();

private:
    Ui::DipSwellDisplayOptionsDialog *ui;
};
