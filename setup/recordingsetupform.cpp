/*
 * Maps the recording controls straight onto two blocks through kBindings. No value is derived and
 * no control depends on another, so the form supplies just its bindings and validators and leaves
 * loading and collecting to the base class. The constructors create the widgets first, because
 * both overrides work on them.
 */
#include "setup/recordingsetupform.h"

#include "ui_recordingsetupform.h"

#include "framework/mydoublevalidator.h"

#include <QIntValidator>
#include <cstddef>

namespace {

const SetupFormTexts kTexts = {
    "RecordingSetupForm", "正在打开记录设置,请稍后......",
    "新建记录设置",       "新建总设置 | 记录设置",
    "记录设置",           "总设置 | 记录设置",
    SaveRecording,
};

// The leading number is the block's place in the setupBlocksFor() list for SaveRecording: 0 is
// rec1, 1 is rec2.
#define R1(f) 0, int(offsetof(RecordingSetupBlock1, f))
#define R2(f) 1, int(offsetof(RecordingSetupBlock2, f))
// A trigger and its limit are separate rows and may lie in different blocks: currentThdTrigger is
// in the first block, currentThdPercent in the second.
const FieldBinding kBindings[] = {
    {"lineEdit", Bind::Int, R1(preTriggerCycles)},
    {"lineEdit_2", Bind::Int, R1(postTriggerCycles)},
    {"comboBox", Bind::Index, R1(voltageStepTrigger)},
    {"lineEdit_3", Bind::Int, R1(voltageStepPercent)},
    {"comboBox_2", Bind::Index, R1(currentStepTrigger)},
    {"lineEdit_4", Bind::Int, R1(currentStepPercent)},
    {"comboBox_3", Bind::Index, R1(negSeqVoltageTrigger)},
    {"lineEdit_5", Bind::Int, R1(negSeqVoltagePercent)},
    {"comboBox_4", Bind::Index, R1(zeroSeqVoltageTrigger)},
    {"lineEdit_6", Bind::Int, R1(zeroSeqVoltagePercent)},
    {"comboBox_5", Bind::Index, R1(voltageThdTrigger)},
    {"lineEdit_8", Bind::Int, R1(voltageThdPercent)},
    {"comboBox_6", Bind::Index, R1(currentThdTrigger)},
    {"lineEdit_9", Bind::Int, R2(currentThdPercent)},
    {"comboBox_7", Bind::Index, R2(freqHighTrigger)},
    {"lineEdit_10", Bind::Float1, R2(freqHighLimit)},
    {"comboBox_8", Bind::Index, R2(freqLowTrigger)},
    {"lineEdit_11", Bind::Float1, R2(freqLowLimit)},
    {"comboBox_9", Bind::Index, R2(steadyStateLogging)},
    {"comboBox_10", Bind::Index, R2(loggingInterval)},
    {"lineEdit_12", Bind::Int, R2(transientVoltageLimit)},
};
#undef R1
#undef R2

} // namespace

RecordingSetupForm::RecordingSetupForm(QWidget *parent)
    : SetupFormBase(parent, kTexts), ui(new Ui::RecordingSetupForm)
{
    ui->setupUi(this);
    finishNewForm();
}

RecordingSetupForm::RecordingSetupForm(FILE_INFO entry, QWidget *parent, bool totalPart,
                                       SharedSetupBlocks blocks)
    : SetupFormBase(parent, kTexts), ui(new Ui::RecordingSetupForm)
{
    ui->setupUi(this);
    // Has to come before finishStoredForm(), so that the shared set is in place when the entry is
    // processed.
    setSharedBlocks(blocks);
    finishStoredForm(entry, totalPart);
}

RecordingSetupForm::~RecordingSetupForm()
{
    // Ui::RecordingSetupForm is only declared in the header; the delete needs the full type
    // included here.
    delete ui;
}

FieldBinder RecordingSetupForm::binder() const
{
    return FieldBinder(const_cast<RecordingSetupForm *>(this), kBindings, int(std::size(kBindings)));
}

void RecordingSetupForm::installValidators()
{
    const struct
    {
        QLineEdit *edit;
        int bottom, top;
    } ints[] = {{ui->lineEdit, 2, 10},    {ui->lineEdit_2, 20, 250}, {ui->lineEdit_3, 0, 100},
                {ui->lineEdit_4, 0, 100}, {ui->lineEdit_5, 0, 100},  {ui->lineEdit_6, 0, 100},
                {ui->lineEdit_8, 0, 100}, {ui->lineEdit_9, 0, 100},  {ui->lineEdit_12, 400, 1000}};
    // The form is passed along as the parent, since the line edits do not own their validators.
    for (const auto &r : ints)
        r.edit->setValidator(newIntValidator(r.bottom, r.top, this));
    // The two frequency ranges meet at 50.0, so an accepted upper limit is never below an accepted
    // lower one.
    ui->lineEdit_10->setValidator(newDoubleValidator(50.0, 65.0, 1, this));
    ui->lineEdit_11->setValidator(newDoubleValidator(45.0, 50.0, 1, this));
}
