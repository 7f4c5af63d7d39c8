#pragma once

class QwtSlider;

// Prepares a record browser's slider for count records: scale 0 to count - 1
// in steps of 1, a value beyond the range lowered to count - 1; with no
// records the slider is fixed at 0.
void setSliderRange(QwtSlider *slider, int count);
