#pragma once
// The instrument setup form: owner, language, clock, display, network,
// RS-232 and device addresses (".INS").

#include "setup/setupformbase.h"

namespace Ui {
class InstrumentSetupForm;
}

class InstrumentSetupForm : public SetupFormBase
{
    Q_OBJECT
public:
    explicit InstrumentSetupForm(QWidget *parent);
    InstrumentSetupForm(FILE_INFO entry, QWidget *parent, bool totalPart, SharedSetupBlocks blocks = nullptr);
    ~InstrumentSetupForm() override;

    Ui::InstrumentSetupForm *ui;
    void installValidators() override;

protected:
    FieldBinder binder() const override;
};
