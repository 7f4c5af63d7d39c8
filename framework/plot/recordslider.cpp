/*
 * Maps record indices onto a slider, one step per record, with a separate path for an empty list.
 */
#include "framework/plot/recordslider.h"

#include <qwt_slider.h>

#include <QtGlobal>

void setSliderRange(QwtSlider *slider, int count)
{
    if (count <= 0) {
        slider->setValue(0);
        slider->setScaleMaxMajor(0);
        slider->setScaleMaxMinor(0);
        slider->setScaleStepSize(0);
        slider->setTotalSteps(0);
        slider->setScale(0.0, 0.0);
        return;
    }
    slider->setScaleMaxMajor(count - 1);
    slider->setScaleMaxMinor(0);
    slider->setScaleStepSize(1);
    slider->setScale(0.0, count - 1.0);
    // Steps lie between records: 5 records give a scale of 0 to 4 in 4 steps.
    slider->setTotalSteps(uint(count - 1));
    if (slider->value() >= count)
        slider->setValue(count - 1);
}
