#pragma once
// The measurement setup form: wiring, nominal values, PT and CT ratios,
// the measured object's texts and the calculation periods (".MEA").

#include "setup/setupformbase.h"

namespace Ui {
class MeasurementSetupForm;
}

class MeasurementSetupForm : public SetupFormBase
{
    Q_OBJECT
public:
    explicit MeasurementSetupForm(QWidget *parent);
    MeasurementSetupForm(FILE_INFO entry, QWidget *parent, bool totalPart,
                         SharedSetupBlocks blocks = nullptr);
    ~MeasurementSetupForm() override;

    Ui::MeasurementSetupForm *ui;

    void installValidators() override;
    void hideUnusedControls();

protected:
    FieldBinder binder() const override;
    void afterLoad() override;
    void beforeCollect() override;

private:
    void build();
    void nominalVoltageChanged(int index);
    float m_loadedVoltage = 0;
    int m_loadedVoltageIndex = -1;
    bool m_loaded = false;
};
