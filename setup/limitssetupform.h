#pragma once
// The limits setup form: steady-state limits, event thresholds and the limit
// group that locks them to a preset (".LIM").

#include "setup/setupformbase.h"

namespace Ui {
class LimitsSetupForm;
}

class LimitsSetupForm : public SetupFormBase
{
    Q_OBJECT
public:
    explicit LimitsSetupForm(QWidget *parent);
    LimitsSetupForm(FILE_INFO entry, QWidget *parent, bool totalPart, SharedSetupBlocks blocks = nullptr);
    ~LimitsSetupForm() override;

    Ui::LimitsSetupForm *ui;
    void installValidators() override;
    // True while a fixed group (GB, EN50160) locks the limit controls.
    bool limitsLocked() const;

public slots:
    void limitTypeChanged(int index);

protected:
    FieldBinder binder() const override;
    void afterLoad() override;
    void afterValidators() override;

private:
    void build();
    void setLocked(bool locked);
    void applyPreset();
};
