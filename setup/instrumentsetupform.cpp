/*
 * Ties the controls of the instrument setup form to the fields of three setup blocks. The form
 * itself holds little more than a table, its window texts and four number ranges; binder() joins
 * the table to the live widgets, and the shared base class receives the texts. Both constructors
 * build the controls with setupUi() before they call the base's finishing step, since controls are
 * found by object name and reached through `ui`.
 */
#include "setup/instrumentsetupform.h"

#include "ui_instrumentsetupform.h"

#include <QIntValidator>
#include <cstddef>

namespace {

const SetupFormTexts kTexts = {
    "InstrumentSetupForm",
    "正在打开仪器设置,请稍后......",
    "新建仪器设置",
    "新建总设置 | 仪器设置",
    "仪器设置",
    "总设置 | 仪器设置",
    SaveInstrument,
};

// Each macro fills the last three members of a FieldBinding: block index, byte offset and byte
// width. I2(localPort) gives block 1 with the offset and size the compiler finds in
// InstrumentSetupBlock2, so a field that moves or grows needs no change here. The block list
// passed to the binder must keep the order 1, 2, 3.
#define I1(f) 0, int(offsetof(InstrumentSetupBlock1, f)), int(sizeof(InstrumentSetupBlock1::f))
#define I2(f) 1, int(offsetof(InstrumentSetupBlock2, f)), int(sizeof(InstrumentSetupBlock2::f))
#define I3(f) 2, int(offsetof(InstrumentSetupBlock3, f)), int(sizeof(InstrumentSetupBlock3::f))
// The cellular address is read and written as GBK like every other text.
const FieldBinding kBindings[] = {
    {"lineEdit", Bind::Text, I1(ownerId)},
    {"comboBox", Bind::Index, I1(languageIndex)},
    {"comboBox_2", Bind::Index, I1(dateFormatIndex)},
    {"comboBox_3", Bind::Index, I1(timeZoneIndex)},
    {"dateEdit", Bind::Date, I1(clockDate)},
    {"timeEdit", Bind::Time, I1(clockTime)},
    {"comboBox_4", Bind::Index, I1(digitsIndex)},
    {"comboBox_8", Bind::Index, I1(phaseLabelIndex)},
    {"comboBox_11", Bind::Index, I1(phaseColourIndex)},
    {"comboBox_12", Bind::Index, I1(cursorColourIndex)},
    {"lineEdit_2", Bind::Int, I2(backlightBrightness)},
    {"lineEdit_3", Bind::Int, I2(backlightTimeout)},
    {"lineEdit_4", Bind::Text, I2(localIp)},
    {"lineEdit_5", Bind::Text, I2(subnetMask)},
    {"lineEdit_6", Bind::Text, I2(gateway)},
    {"lineEdit_7", Bind::Int, I2(localPort)},
    {"lineEdit_8", Bind::Text, I2(serverIp)},
    {"lineEdit_10", Bind::Text, I2(cellularIp)},
    {"lineEdit_11", Bind::Int, I2(cellularPort)},
    {"comboBox_13", Bind::Index, I2(wirelessModeIndex)},
    {"comboBox_14", Bind::Index, I3(baudRateIndex)},
    {"lineEdit_9", Bind::Text, I3(masterAddress)},
    {"lineEdit_12", Bind::Text, I3(slaveAddress)},
};
#undef I1
#undef I2
#undef I3

} // namespace

InstrumentSetupForm::InstrumentSetupForm(QWidget *parent)
    : SetupFormBase(parent, kTexts), ui(new Ui::InstrumentSetupForm)
{
    ui->setupUi(this);
    finishNewForm();
}

InstrumentSetupForm::InstrumentSetupForm(FILE_INFO entry, QWidget *parent, bool totalPart,
                                         SharedSetupBlocks blocks)
    : SetupFormBase(parent, kTexts), ui(new Ui::InstrumentSetupForm)
{
    ui->setupUi(this);
    // Handed over before the finishing step, so the blocks are in place when the stored form is
    // completed.
    setSharedBlocks(blocks);
    finishStoredForm(entry, totalPart);
}

InstrumentSetupForm::~InstrumentSetupForm()
{
    // Frees just the struct of pointers; the widgets are children of the form and go with it.
    delete ui;
}

FieldBinder InstrumentSetupForm::binder() const
{
    // The binder keeps a plain QWidget pointer because load() changes the controls, hence the cast
    // in a const method. It points at this form and the static table, so it must not outlive the
    // form.
    return FieldBinder(const_cast<InstrumentSetupForm *>(this), kBindings, int(std::size(kBindings)));
}

// By kBindings these edits are the backlight brightness (1 to 99), the backlight timeout (0 to
// 3600) and the local and cellular ports (1 to 65535). An edit that is renumbered in the form has
// to be changed in both tables.
void InstrumentSetupForm::installValidators()
{
    const struct
    {
        QLineEdit *edit;
        int bottom, top;
    } rules[] = {{ui->lineEdit_2, 1, 99},
                 {ui->lineEdit_3, 0, 3600},
                 {ui->lineEdit_7, 1, 65535},
                 {ui->lineEdit_11, 1, 65535}};
    for (const auto &r : rules)
        r.edit->setValidator(newIntValidator(r.bottom, r.top, this));
}
