#pragma once
// The recording setup form: trigger recording, steady-state logging and the
// transient limit (".REC").

#include "setup/setupformbase.h"

namespace Ui {
class RecordingSetupForm;
}

class RecordingSetupForm : public SetupFormBase
{
    Q_OBJECT
public:
    explicit RecordingSetupForm(QWidget *parent);
    RecordingSetupForm(FILE_INFO entry, QWidget *parent, bool totalPart, SharedSetupBlocks blocks = nullptr);
    ~RecordingSetupForm() override;

    Ui::RecordingSetupForm *ui;
    void installValidators() override;

protected:
    FieldBinder binder() const override;
};
