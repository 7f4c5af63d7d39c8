/*
 * Binds the limit controls to the five limit blocks and switches them between a locked preset and
 * free editing. kBindings ties each control to a block field, and kPreset runs parallel to it one
 * entry behind, because the group combo box at index 0 has no preset value. Both constructors
 * build the widgets before they finish the form. Loading a stored entry or changing the group
 * leads to limitTypeChanged(), which locks the controls and writes the preset for groups 0 and 1
 * and unlocks them for any other index.
 */
#include "setup/limitssetupform.h"

#include "ui_limitssetupform.h"

#include "framework/mydoublevalidator.h"

#include <QIntValidator>
#include <cstddef>

namespace {

// SaveLimits is the kind for which setupBlocksFor() lists lim1 to lim5, the same order that the
// block numbers in kBindings follow.
const SetupFormTexts kTexts = {
    "LimitsSetupForm", "正在打开越限设置,请稍后......",
    "新建越限设置",    "新建总设置 | 越限设置",
    "越限设置",        "总设置 | 越限设置",
    SaveLimits,
};

// Turns the 1-based block number into a 0-based one: L(3, thdUpper1) gives 2 and the offset of
// thdUpper1 in LimitsSetupBlock3.
#define L(n, f) n - 1, int(offsetof(LimitsSetupBlock##n, f))
// The group first, then the limit controls in block order (the order the preset applies in).
const FieldBinding kBindings[] = {
    {"comboBox", Bind::Index, L(1, limitGroup)},
    {"lineEdit", Bind::Float1, L(1, voltageDeviationUpper1)},
    {"lineEdit_2", Bind::Float1, L(1, voltageDeviationLower1)},
    {"lineEdit_3", Bind::Float1, L(1, voltageDeviationProbability2)},
    {"lineEdit_4", Bind::Float1, L(1, voltageDeviationUpper2)},
    {"lineEdit_5", Bind::Float1, L(1, voltageDeviationLower2)},
    {"lineEdit_6", Bind::Float1, L(1, frequencyUpper1)},
    {"lineEdit_7", Bind::Float1, L(1, frequencyLower1)},
    {"lineEdit_8", Bind::Float1, L(1, frequencyProbability2)},
    {"lineEdit_9", Bind::Float1, L(1, frequencyUpper2)},
    {"lineEdit_10", Bind::Float1, L(1, frequencyLower2)},
    {"lineEdit_12", Bind::Float1, L(2, unbalanceUpper1)},
    {"lineEdit_13", Bind::Float1, L(2, unbalanceProbability2)},
    {"lineEdit_14", Bind::Float1, L(2, unbalanceUpper2)},
    {"lineEdit_15", Bind::Float1, L(2, pstUpper1)},
    {"lineEdit_16", Bind::Float1, L(2, pstProbability2)},
    {"lineEdit_17", Bind::Float1, L(2, pstUpper2)},
    {"lineEdit_18", Bind::Float1, L(2, pltUpper1)},
    {"lineEdit_19", Bind::Float1, L(2, pltProbability2)},
    {"lineEdit_20", Bind::Float1, L(2, pltUpper2)},
    {"comboBox_6", Bind::Index, L(2, thdReference)},
    {"lineEdit_21", Bind::Float1, L(3, thdUpper1)},
    {"lineEdit_22", Bind::Float1, L(3, thdProbability2)},
    {"lineEdit_24", Bind::Float1, L(3, thdUpper2)},
    {"comboBox_5", Bind::Index, L(3, oddHarmonicReference)},
    {"lineEdit_25", Bind::Float1, L(3, oddHarmonicUpper1)},
    {"lineEdit_26", Bind::Float1, L(3, oddHarmonicProbability2)},
    {"lineEdit_27", Bind::Float1, L(3, oddHarmonicUpper2)},
    {"comboBox_4", Bind::Index, L(3, evenHarmonicReference)},
    {"lineEdit_28", Bind::Float1, L(3, evenHarmonicUpper1)},
    {"lineEdit_29", Bind::Float1, L(3, evenHarmonicProbability2)},
    {"lineEdit_30", Bind::Float1, L(3, evenHarmonicUpper2)},
    {"comboBox_2", Bind::Index, L(4, swellReference)},
    {"lineEdit_31", Bind::Float1, L(4, swellThreshold)},
    {"lineEdit_32", Bind::Float1, L(4, swellHysteresis)},
    {"lineEdit_33", Bind::Int, L(4, swellsPerWeek)},
    {"comboBox_3", Bind::Index, L(4, dipReference)},
    {"lineEdit_34", Bind::Float1, L(4, dipThreshold)},
    {"lineEdit_38", Bind::Float1, L(4, dipHysteresis)},
    {"lineEdit_39", Bind::Int, L(4, dipsPerWeek)},
    {"lineEdit_40", Bind::Float1, L(4, interruptionThreshold)},
    {"lineEdit_41", Bind::Float1, L(4, interruptionHysteresis)},
    {"lineEdit_42", Bind::Int, L(4, interruptionsPerWeek)},
    {"lineEdit_48", Bind::Int, L(5, inrushReferenceCurrent)},
    {"lineEdit_49", Bind::Float1, L(5, inrushThreshold)},
    {"lineEdit_50", Bind::Float1, L(5, inrushHysteresis)},
};
#undef L

// The preset of both fixed groups, in the order of the limit controls above
// (line edits take the text, combo boxes the index).
const char *const kPreset[] = {"7",  "7",  "95", "7",  "7",   "0.5", "0.5", "95",  "0.2", "0.2", "4",  "95",
                               "2",  "1",  "95", "1",  "0.8", "95",  "0.8", "0",   "5",   "95",  "5",  "0",
                               "4",  "95", "4",  "0",  "2",   "95",  "2",   "0",   "110", "2",   "10", "0",
                               "90", "2",  "10", "10", "2",   "10",  "5",   "120", "2"};
// A new limit control needs its value at the matching place in kPreset. Only the counts are
// compared, 45 values against 46 bindings, so two swapped values would still compile.
static_assert(std::size(kPreset) == std::size(kBindings) - 1, "one preset value per limit control");

} // namespace

LimitsSetupForm::LimitsSetupForm(QWidget *parent) : SetupFormBase(parent, kTexts), ui(new Ui::LimitsSetupForm)
{
    // binder() and the other overrides need ui, and virtual calls reach them only once the base
    // constructor is done. The finishing call therefore belongs here, after build().
    build();
    finishNewForm();
}

LimitsSetupForm::LimitsSetupForm(FILE_INFO entry, QWidget *parent, bool totalPart, SharedSetupBlocks blocks)
    : SetupFormBase(parent, kTexts), ui(new Ui::LimitsSetupForm)
{
    build();
    setSharedBlocks(blocks);
    finishStoredForm(entry, totalPart);
}

LimitsSetupForm::~LimitsSetupForm()
{
    // The Ui object holds just pointers; the widgets are children of the form and are destroyed
    // with it.
    delete ui;
}

void LimitsSetupForm::build()
{
    ui->setupUi(this);
    ui->label_68->hide();
    ui->widget_51->hide();
    ui->widget_52->hide();
    ui->widget->setMinimumHeight(1829);
}

void LimitsSetupForm::afterValidators()
{
    // The argument is ignored, as the slot reads the combo box itself. This call settles the lock
    // for the group shown now; the connection reports later changes only.
    limitTypeChanged(0);
    connect(ui->comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LimitsSetupForm::limitTypeChanged);
}

FieldBinder LimitsSetupForm::binder() const
{
    return FieldBinder(const_cast<LimitsSetupForm *>(this), kBindings, int(std::size(kBindings)));
}

bool LimitsSetupForm::limitsLocked() const
{
    // One line edit speaks for the rest, since setLocked() gives the same state to each bound
    // control after the group.
    return ui->lineEdit->isReadOnly();
}

void LimitsSetupForm::setLocked(bool locked)
{
    // Starts at 1 so that the group combo box stays usable; locking it would leave no way out of a
    // fixed group. Line edits become read-only, while combo boxes have no such mode and are
    // disabled.
    for (size_t i = 1; i < std::size(kBindings); ++i) {
        QWidget *w = findChild<QWidget *>(QLatin1String(kBindings[i].control));
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setReadOnly(locked);
        else if (w)
            w->setEnabled(!locked);
    }
}

void LimitsSetupForm::applyPreset()
{
    // Binding i takes kPreset[i - 1]: binding 1, lineEdit, gets the text 7, and binding 20,
    // comboBox_6, gets index 0.
    for (size_t i = 1; i < std::size(kBindings); ++i) {
        QWidget *w = findChild<QWidget *>(QLatin1String(kBindings[i].control));
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setText(QLatin1String(kPreset[i - 1]));
        else if (auto *c = qobject_cast<QComboBox *>(w))
            c->setCurrentIndex(QByteArray(kPreset[i - 1]).toInt());
    }
}

void LimitsSetupForm::limitTypeChanged(int)
{
    const int group = ui->comboBox->currentIndex();
    const bool fixed = group == 0 || group == 1;
    setLocked(fixed);
    // Leaving a fixed group only unlocks the controls: the preset numbers stay in them as the
    // starting point for editing.
    if (fixed)
        applyPreset();
}

void LimitsSetupForm::afterLoad()
{
    // A stored group of 1 or less shows the preset, not the stored limits:
    // locked for GB and EN50160, editable for a negative group (no item).
    if (m_blocks->lim1.limitGroup <= 1)
        applyPreset();
    // Called directly because a combo box emits no signal when it is set to the index it already
    // has. With a stored group of 2 the loaded limits stay and become editable; with 0 or 1 the
    // preset is written again with the same result.
    limitTypeChanged(ui->comboBox->currentIndex());
}

void LimitsSetupForm::installValidators()
{
    const char *const percent[] = {"lineEdit",    "lineEdit_2",  "lineEdit_3",  "lineEdit_4",  "lineEdit_5",
                                   "lineEdit_8",  "lineEdit_12", "lineEdit_13", "lineEdit_14", "lineEdit_16",
                                   "lineEdit_19", "lineEdit_21", "lineEdit_22", "lineEdit_24", "lineEdit_25",
                                   "lineEdit_26", "lineEdit_27", "lineEdit_28", "lineEdit_29", "lineEdit_30",
                                   "lineEdit_32", "lineEdit_34", "lineEdit_38", "lineEdit_41"};
    // QLineEdit does not take ownership of its validator, so one object can serve the whole list.
    auto *percentValidator = newIntValidator(0, 100, this);
    for (const char *name : percent)
        findChild<QLineEdit *>(QLatin1String(name))->setValidator(percentValidator);
    auto *frequencyValidator = newDoubleValidator(0.0, 5.0, 1, this);
    for (QLineEdit *e : {ui->lineEdit_6, ui->lineEdit_7, ui->lineEdit_9, ui->lineEdit_10})
        e->setValidator(frequencyValidator);
    auto *flickerValidator = newDoubleValidator(0.0, 20.0, 1, this);
    for (QLineEdit *e : {ui->lineEdit_15, ui->lineEdit_17, ui->lineEdit_18, ui->lineEdit_20})
        e->setValidator(flickerValidator);
    auto *countValidator = newIntValidator(0, 1000, this);
    for (QLineEdit *e : {ui->lineEdit_33, ui->lineEdit_39, ui->lineEdit_42})
        e->setValidator(countValidator);
    auto *meterErrorValidator = newDoubleValidator(0.0, 100.0, 1, this);
    ui->lineEdit_51->setValidator(meterErrorValidator);
    ui->lineEdit_52->setValidator(meterErrorValidator);
    // The swell threshold cannot go below 100 and the interruption threshold cannot go above 50;
    // the preset values 110 and 10 lie inside these ranges.
    ui->lineEdit_31->setValidator(newIntValidator(100, 200, this));
    ui->lineEdit_40->setValidator(newIntValidator(0, 50, this));
    for (QLineEdit *e : {ui->lineEdit_48, ui->lineEdit_49, ui->lineEdit_50})
        e->setValidator(newIntValidator(this));
}
