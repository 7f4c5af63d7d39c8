#include "views/harmonics/harmodisplayoptionsdialog.h"

const SpectrumOptionsForm HarmoDisplayOptionsDialog::kForm = {
    "HarmoDisplayOptionsDialog",
    true, // checkBoxP
    true, // checkBox "百分比"
    true, // "THD" after the orders
    {29, 10, 81, 16},   // U
    {140, 10, 91, 16},  // I
    {250, 10, 91, 16},  // P
    {29, 50, 81, 16},   // Max
    {140, 50, 81, 16},  // Avg
    {250, 50, 81, 16},  // Min
    {30, 90, 41, 16},   // A
    {110, 90, 41, 16},  // B
    {190, 90, 41, 16},  // C
    {270, 90, 41, 16},  // N
    {0, 30, 361, 16},   // line
    {0, 70, 361, 16},   // line_2
    {0, 108, 361, 16},  // line_3
    {-1, 130, 101, 21}, // "H" H1 "~"
    {100, 130, 59, 20}, // "H" H2
    {160, 130, 86, 20}, // "%f" "%r"
    {310, 130, 51, 23}, // OK
    {250, 130, 61, 16}, // "百分比"
    20,
};

HarmoDisplayOptionsDialog::HarmoDisplayOptionsDialog(QWidget *parent) : SpectrumOptionsDialog(parent, kForm) {}

HarmoDisplayOptionsDialog::~HarmoDisplayOptionsDialog() = default;
