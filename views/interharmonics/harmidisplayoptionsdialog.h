#pragma once
// What the three interharmonic views show: quantities U and I, statistics,
// phases, an order range 0..50 and the bars' percent base. The harmonic
// dialog's form without power, percent and THD.

#include "views/common/spectrumoptionsdialog.h"

class HarmIDisplayOptionsDialog : public SpectrumOptionsDialog
{
    Q_OBJECT
public:
    explicit HarmIDisplayOptionsDialog(QWidget *parent = nullptr);
    ~HarmIDisplayOptionsDialog() override;

    static const SpectrumOptionsForm kForm;
};
