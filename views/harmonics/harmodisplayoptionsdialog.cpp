#include "views/harmonics/harmodisplayoptionsdialog.h"

// The harmonic form: U, I, P; orders "0".."50" and "THD"; percent and "%f"/"%r".
// On the dialog: the "H" labels, the first order and "~"; comboBoxH2 in widget_2.
const SpectrumOptionsForm HarmoDisplayOptionsDialog::kForm = {
    "HarmoDisplayOptionsDialog",
    true,
    true,
    true,
    {29, 10, 81, 16},          // checkBoxU
    {140, 10, 91, 16},         // checkBoxI
    {250, 10, 91, 16},         // checkBoxP
    {29, 50, 81, 16},          // checkBoxMax
    {140, 50, 81, 16},         // checkBoxAvg
    {250, 50, 81, 16},         // checkBoxMin
    {30, 90, 41, 16},          // checkBoxA
    {110, 90, 41, 16},         // checkBoxB
    {190, 90, 41, 16},         // checkBoxC
    {270, 90, 41, 16},         // checkBoxN
    {0, 30, 361, 16},          // line
    {0, 70, 361, 16},          // line_2
    {0, 108, 361, 16},         // line_3
    {-1, 130, 101, 21},        // widget (an empty grid)
    {110, 130, 41, 20},        // widget_2
    {150, 130, 91, 20},        // groupBox
    {310, 130, 51, 23},        // pushButton
    {250, 130, 61, 16},        // checkBox "百分比"
    {0, {0, 130, 20, 20}, 0},  // label "H"
    {0, {23, 130, 39, 20}, 0}, // comboBoxH1
    {0, {62, 130, 21, 20}, 0}, // label_3 "~"
    {0, {80, 130, 20, 20}, 0}, // label_2 "H"
    {2, {}, 0},                // comboBoxH2
    20,
};

HarmoDisplayOptionsDialog::HarmoDisplayOptionsDialog(QWidget *parent) : SpectrumOptionsDialog(parent, kForm)
{
}

HarmoDisplayOptionsDialog::~HarmoDisplayOptionsDialog() = default;
