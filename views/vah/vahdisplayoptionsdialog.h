#pragma once
// What the voltage, current and frequency list and trend chart show: 24
// channel boxes (per phase: U rms, U pk, U CF, I rms, I pk, I CF), the
// frequency and the three statistics. Views read it on every rebuild.

#include <QDialog>
#include <QList>

class QCheckBox;
namespace Ui {
class VAHDisplayOptionsDialog;
}

// The boxes' states at one moment, so that a header and its rows (or an
// export's header and rows) are built from the same choice.
struct VahOptions
{
    bool channel[4][6] = {}; // [phase A, B, C, N][box index]
    bool freq = false;
    bool stat[3] = {}; // Max, Avg, Min

    bool anyStat() const { return stat[0] || stat[1] || stat[2]; }
    int checkedBoxes(int phase) const;
};

class VAHDisplayOptionsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit VAHDisplayOptionsDialog(QWidget *parent = nullptr);
    ~VAHDisplayOptionsDialog() override;

    bool isFreqChecked() const;
    bool isMaxChecked() const;
    bool isAvgChecked() const;
    bool isMinChecked() const;
    VahOptions options() const;

    QList<QCheckBox *> phaseABoxes;
    QList<QCheckBox *> phaseBBoxes;
    QList<QCheckBox *> phaseCBoxes;
    QList<QCheckBox *> phaseNBoxes;

    // The box list of phase 0..3.
    const QList<QCheckBox *> &phaseBoxes(int phase) const;

private slots:
    void on_pushButton_clicked();

private:
    Ui::VAHDisplayOptionsDialog *ui;
};
