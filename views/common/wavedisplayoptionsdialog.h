#pragma once
// Which of the eight waveform channels a view draws: the voltages and the
// currents of phases A, B, C and N (the N channels start unchecked). Views
// ask it every time they give their curves samples, and redraw when it closes.

#include <QDialog>

namespace Ui {
class WaveDisplayOptionsDialog;
}

// The channel slots in their fixed order.
enum WaveChannel {
    ChannelUa,
    ChannelUb,
    ChannelUc,
    ChannelUn,
    ChannelIa,
    ChannelIb,
    ChannelIc,
    ChannelIn,
    WaveChannelCount
};

class WaveDisplayOptionsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WaveDisplayOptionsDialog(QWidget *parent = nullptr);
    ~WaveDisplayOptionsDialog() override;

    bool isUaChecked() const;
    bool isUbChecked() const;
    bool isUcChecked() const;
    bool isUnChecked() const;
    bool isIaChecked() const;
    bool isIbChecked() const;
    bool isIcChecked() const;
    bool isInChecked() const;
    // The box of a channel slot.
    bool isChecked(WaveChannel channel) const;

private slots:
    void on_pushButton_clicked();

private:
    Ui::WaveDisplayOptionsDialog *ui;
};
