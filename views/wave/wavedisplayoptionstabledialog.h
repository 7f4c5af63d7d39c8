#pragma once
// What the waveform data list shows: ten quantity boxes (their columns), the
// phase rows A, B, C and the statistics Max, Avg, Min. The list and its
// export read one snapshot of it per rebuild.

#include "views/wave/wavetables.h"

#include <QDialog>

class QCheckBox;
namespace Ui {
class WaveDisplayOptionsTableDialog;
}

class WaveDisplayOptionsTableDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WaveDisplayOptionsTableDialog(QWidget *parent = nullptr);
    ~WaveDisplayOptionsTableDialog() override;

    bool isUChecked() const;
    bool isIChecked() const;
    bool isPChecked() const;
    bool isQChecked() const;
    bool isUAngChecked() const;
    bool isIAngChecked() const;
    bool isCosChecked() const;
    bool isHzChecked() const;
    bool isPTotChecked() const;
    bool isQTotChecked() const;
    bool isPhaseAChecked() const;
    bool isPhaseBChecked() const;
    bool isPhaseCChecked() const;
    bool isMaxChecked() const;
    bool isAvgChecked() const;
    bool isMinChecked() const;

    WaveListOptions options() const;

private slots:
    void on_pushButton_clicked();

private:
    Ui::WaveDisplayOptionsTableDialog *ui;
};
