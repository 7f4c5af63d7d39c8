#pragma once
// The choices both power-quality display-options dialogs offer: the
// quantities, the unbalance quantities and the sequence components, read
// from a dialog's getters of those names.

struct PqQuantities
{
    bool uRms = true, iRms = true, uDev = true, uThd = true, iThd = true;
    bool uMag = true, iMag = true, unbalance = true, currentUnbalance = true;
    bool positive = true, negative = true, zero = true;
};

template <class Dialog> PqQuantities quantitiesOf(const Dialog &d)
{
    PqQuantities q;
    q.uRms = d.isURmsChecked();
    q.iRms = d.isIRmsChecked();
    q.uDev = d.isUDevChecked();
    q.uThd = d.isUTHDChecked();
    q.iThd = d.isITHDChecked();
    q.uMag = d.isUMagChecked();
    q.iMag = d.isIMagChecked();
    q.unbalance = d.isUnbalnChecked();
    q.currentUnbalance = d.isInbalnChecked();
    q.positive = d.isPosChecked();
    q.negative = d.isNegChecked();
    q.zero = d.isZeroChecked();
    return q;
}
