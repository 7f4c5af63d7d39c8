#include "views/interharmonics/harmidisplayoptionsdialog.h"

// The interharmonic form: U, I; orders "0".."50"; "%f"/"%r". The order row
// in two widgets: "H", the first order and "~" in widget; "H" and the last
// order in widget_2.
const SpectrumOptionsForm HarmIDisplayOptionsDialog::kForm = {
    "HarmIDisplayOptionsDialog",
    false,
    false,
    false,
    {20, 9, 47, 16},    // checkBoxU
    {107, 9, 47, 16},   // checkBoxI
    {},                 // no checkBoxP
    {20, 49, 47, 16},   // checkBoxMax
    {107, 49, 47, 16},  // checkBoxAvg
    {191, 49, 47, 16},  // checkBoxMin
    {20, 90, 41, 16},   // checkBoxA
    {107, 90, 41, 16},  // checkBoxB
    {191, 90, 41, 16},  // checkBoxC
    {281, 90, 41, 16},  // checkBoxN
    {0, 30, 361, 20},   // line
    {-1, 71, 361, 20},  // line_2
    {0, 111, 361, 20},  // line_3
    {9, 130, 77, 20},   // widget
    {96, 130, 62, 20},  // widget_2
    {183, 130, 78, 18}, // groupBox
    {280, 130, 75, 23}, // pushButton
    {},                 // no checkBox
    {1, {}, 0},         // label "H"
    {1, {}, 1},         // comboBoxH1
    {1, {}, 2},         // label_3 "~"
    {2, {}, 0},         // label_2 "H"
    {2, {}, 1},         // comboBoxH2
    23,
};

HarmIDisplayOptionsDialog::HarmIDisplayOptionsDialog(QWidget *parent) : SpectrumOptionsDialog(parent, kForm)
{
}

HarmIDisplayOptionsDialog::~HarmIDisplayOptionsDialog() = default;
