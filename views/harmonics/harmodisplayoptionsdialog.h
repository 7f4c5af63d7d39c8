#pragma once
// What the three harmonic views show: quantities U, I, P, statistics, phases,
// an order range 0..50 or THD, percent, and the bars' percent base.

#include "views/common/spectrumoptionsdialog.h"

class HarmoDisplayOptionsDialog : public SpectrumOptionsDialog
{
    Q_OBJECT
public:
    explicit HarmoDisplayOptionsDialog(QWidget *parent = nullptr);
    ~HarmoDisplayOptionsDialog() override;

    static const SpectrumOptionsForm kForm;
};
