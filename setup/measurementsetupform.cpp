/*
 * Edits a measurement setup, with the nominal voltage as the one value handled outside kBindings.
 * The binder covers the index of the voltage combo box, while the voltage itself is derived from
 * that index or from typed text. build() connects the index signal before the form is filled, so
 * choosing item 6 makes the combo box editable before afterLoad() writes the stored voltage into
 * it. afterLoad() also remembers the loaded voltage and index, and beforeCollect() uses them to
 * keep a voltage that was not changed.
 */
#include "setup/measurementsetupform.h"

#include "ui_measurementsetupform.h"

#include "framework/mydoublevalidator.h"

#include <QIntValidator>
#include <QRegExpValidator>
#include <cstddef>

namespace {

const SetupFormTexts kTexts = {
    "MeasurementSetupForm",
    "正在打开测量设置,请稍后......",
    "新建测量设置",
    "新建总设置 | 测量设置",
    "测量设置",
    "总设置 | 测量设置",
    SaveMeasurement,
};

// The leading number is the block's place in the list that setupBlocksFor() gives for
// SaveMeasurement: 0 is mea1 and 1 is mea2.
#define M1(f) 0, int(offsetof(MeasurementSetupBlock1, f))
#define M2(f) 1, int(offsetof(MeasurementSetupBlock2, f))
// A Bind::Index field stores the position of the chosen item, so reordering or inserting combo box
// items changes the meaning of setups already saved.
const FieldBinding kBindings[] = {
    {"comboBox", Bind::Index, M1(wiringCode)},
    {"comboBox_2", Bind::Index, M1(nominalVoltageIndex)},
    {"lineEdit", Bind::Float1, M1(nominalCurrent)},
    {"comboBox_3", Bind::Index, M1(nominalFrequencyIndex)},
    {"comboBox_4", Bind::Index, M1(currentInputIndex)},
    {"comboBoxNeutral", Bind::Index, M1(neutralCurrentInputIndex)},
    {"comboBox_5", Bind::Index, M1(phaseSequence)},
    {"comboBox_6", Bind::Index, M1(samplingChannel)},
    {"lineEdit_2", Bind::Text, M1(monitoringPosition), 50},
    {"lineEdit_3", Bind::Text, M1(monitoredLine), 50},
    {"lineEdit_DSPTRatio", Bind::FloatExact, M1(voltageRatio)},
    {"lineEdit_DSCTRatio", Bind::FloatExact, M1(currentRatio)},
    {"lineEdit_4", Bind::Text, M2(operatingCondition), 50},
    {"lineEdit_5", Bind::Text, M2(testUnit), 50},
    {"comboBox_8", Bind::Index, M2(pulseOutput1)},
    {"comboBox_9", Bind::Index, M2(pulseOutput2)},
    {"comboBox_10", Bind::Index, M2(calculationCycleIndex)},
    {"comboBox_11", Bind::Index, M2(frequencyCycleIndex)},
    {"comboBox_12", Bind::Index, M2(voltageCycleIndex)},
};
#undef M1
#undef M2

// The entries follow the first six items of comboBox_2, so item 3 stands for 220.
const float kNominalVoltages[] = {57.7f, 100.0f, 120.0f, 220.0f, 230.0f, 380.0f};
// Equal to the table's length, which makes it the first index without a fixed voltage. If a
// voltage is added to the table, this constant and the combo box items must move with it.
constexpr int kOtherVoltage = 6;

} // namespace

// A new measurement setup shows its opening message untranslated.
MeasurementSetupForm::MeasurementSetupForm(QWidget *parent)
    : SetupFormBase(parent, kTexts, false), ui(new Ui::MeasurementSetupForm)
{
    build();
    finishNewForm();
}

MeasurementSetupForm::MeasurementSetupForm(FILE_INFO entry, QWidget *parent, bool totalPart,
                                           SharedSetupBlocks blocks)
    : SetupFormBase(parent, kTexts), ui(new Ui::MeasurementSetupForm)
{
    build();
    // The shared set is handed over before the stored entry is processed, because afterLoad() and
    // beforeCollect() work on m_blocks.
    setSharedBlocks(blocks);
    finishStoredForm(entry, totalPart);
}

MeasurementSetupForm::~MeasurementSetupForm()
{
    delete ui;
}

void MeasurementSetupForm::build()
{
    ui->setupUi(this);
    // Finds its widgets by object name, so it can run only after setupUi() has created and named
    // them.
    hideUnusedControls();
    ui->label_3->hide();
    ui->widget_13->hide();
    ui->widget_14->hide();
    // "其它" takes a typed voltage: the combo box is editable while it is chosen.
    connect(ui->comboBox_2, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MeasurementSetupForm::nominalVoltageChanged);
}

void MeasurementSetupForm::nominalVoltageChanged(int index)
{
    const bool other = index == kOtherVoltage;
    // Stops when the mode already fits: a move between two fixed voltages does nothing, and a
    // repeated call for item 6 does not wipe the typed text.
    if (ui->comboBox_2->isEditable() == other)
        return;
    // The inner line edit exists only while the combo box is editable, so the validator and the
    // text have to be set after this call.
    ui->comboBox_2->setEditable(other);
    if (other) {
        // Under the default policy, Enter would add the typed text as a new item and move the
        // index off 6, the one index for which beforeCollect() reads the text.
        ui->comboBox_2->setInsertPolicy(QComboBox::NoInsert);
        ui->comboBox_2->setValidator(newDoubleValidator(0, 1000000, 1, ui->comboBox_2));
        // Removes the item's own caption, which would otherwise stand where a number is expected.
        ui->comboBox_2->setEditText(QString());
    }
}

FieldBinder MeasurementSetupForm::binder() const
{
    // binder() is const but FieldBinder wants a form it can modify, hence the cast. kBindings has
    // static storage, so the pointer stays valid after the return.
    return FieldBinder(const_cast<MeasurementSetupForm *>(this), kBindings, int(std::size(kBindings)));
}

void MeasurementSetupForm::afterLoad()
{
    const MeasurementSetupBlock1 &b = m_blocks->mea1;
    // These copies are needed because beforeCollect() overwrites the voltage in the block.
    // m_loaded tells a form that has loaded a setup from a new one, even if the loaded voltage is
    // 0.
    m_loadedVoltage = b.nominalVoltage;
    m_loadedVoltageIndex = b.nominalVoltageIndex;
    m_loaded = true;
    if (ui->comboBox_2->currentIndex() == kOtherVoltage)
        ui->comboBox_2->setEditText(FieldBinder::floatText(b.nominalVoltage, Bind::FloatExact));
}

void MeasurementSetupForm::beforeCollect()
{
    MeasurementSetupBlock1 &b = m_blocks->mea1;
    const int index = ui->comboBox_2->currentIndex();
    // A fixed item replaces whatever voltage was loaded: index 3 writes 220.0f, so index and
    // voltage agree in the block.
    if (index >= 0 && index < kOtherVoltage) {
        b.nominalVoltage = kNominalVoltages[index];
    } else if (index == kOtherVoltage) {
        const QString text = ui->comboBox_2->currentText().trimmed();
        // Compares the text with the form in which the loaded value was shown. If they match, the
        // loaded float goes back as it was, without a round trip through text that could alter it.
        if (m_loadedVoltageIndex == kOtherVoltage &&
            text == FieldBinder::floatText(m_loadedVoltage, Bind::FloatExact)) {
            b.nominalVoltage = m_loadedVoltage;
        } else {
            bool ok = false;
            // The C locale keeps the decimal sign a point whatever the system's language, so 57.7
            // parses everywhere. Empty or unreadable text leaves ok false and stores 0.
            const float v = QLocale::c().toFloat(text, &ok);
            b.nominalVoltage = ok ? v : 0.0f;
        }
    } else {
        // No item can show the stored index: the index is kept, and its voltage with it.
        b.nominalVoltage = m_loaded ? m_loadedVoltage : 57.7f;
    }
}

void MeasurementSetupForm::hideUnusedControls()
{
    static const char *const hidden[] = {"label_51",
                                         "widget_IEC61850",
                                         "widget_IsFilter",
                                         "widget_BitNumber",
                                         "widget_ASDUnumber",
                                         "widget_APPID",
                                         "widget_SVID",
                                         "widget_OwnerMAC_Add",
                                         "widget_IsGetUnit",
                                         "widget_TargetMAC1_Add",
                                         "widget_TargetMAC2_Add",
                                         "widget_TargetMAC3_Add",
                                         "widget_TargetMAC4_Add",
                                         "widget_TargetMAC5_Add",
                                         "widget_TargetMAC6_Add",
                                         "widget_IAMAC",
                                         "widget_IAChannel",
                                         "widget_IBMAC",
                                         "widget_IBChannel",
                                         "widget_ICMAC",
                                         "widget_ICChannel",
                                         "widget_INMAC",
                                         "widget_INChannel",
                                         "widget_UAMAC",
                                         "widget_UAChannel",
                                         "widget_UBMAC",
                                         "widget_UBChannel",
                                         "widget_UCMAC",
                                         "widget_UCChannel",
                                         "widget_UNMAC",
                                         "widget_UNChannel",
                                         "widget_SynSingal",
                                         "label_42",
                                         "widget_37",
                                         "widget_38",
                                         "widget_39",
                                         "widget_40",
                                         "widget_41",
                                         "widget_42",
                                         "label_16",
                                         "widget_12",
                                         "widget_19",
                                         "widget_20",
                                         "widget_21",
                                         "widget_22",
                                         "widget_23",
                                         "widget_24",
                                         "widget_25",
                                         "widget_26",
                                         "widget_27",
                                         "widget_28",
                                         "widget_29",
                                         "widget_30",
                                         "widget_31",
                                         "widget_32",
                                         "widget_33",
                                         "widget_34",
                                         "widget_35",
                                         "widget_36"};
    // The widgets are hidden, not deleted, so the ui pointers stay valid and installValidators()
    // can still use them. A name that the form does not have is skipped.
    for (const char *name : hidden)
        if (QWidget *w = findChild<QWidget *>(QLatin1String(name)))
            w->hide();
    ui->widget->setMinimumHeight(652);
}

void MeasurementSetupForm::installValidators()
{
    // Each table row below becomes a validator of its own. The free-text edits lineEdit_2 to
    // lineEdit_5 have no row and accept any text.
    struct IntRule
    {
        QLineEdit *edit;
        int bottom, top;
    };
    struct DoubleRule
    {
        QLineEdit *edit;
        double bottom, top;
        int decimals;
    };
    // The lowest ratio, 0.000001, is one step of the sixth decimal and keeps 0 out of the accepted
    // range.
    const DoubleRule doubles[] = {
        {ui->lineEdit_6, 1, 100000, 2},
        {ui->lineEdit_7, 1, 100000, 2},
        {ui->lineEdit_14, 0, 1, 2},
        {ui->lineEdit_15, 1, 1000, 2},
        {ui->lineEdit_17, 1, 1000, 2},
        {ui->lineEdit_DSPTRatio, 0.000001, 999999, 6},
        {ui->lineEdit_DSCTRatio, 0.000001, 999999, 6},
        {ui->lineEdit_URange, 0.001, 100000, 3},
        {ui->lineEdit_IRange, 0.001, 100000, 3},
    };
    const IntRule ints[] = {
        {ui->lineEdit, 5, 3000},         {ui->lineEdit_9, 1, 1000000},    {ui->lineEdit_10, 1, 1000000},
        {ui->lineEdit_11, 1, 99},        {ui->lineEdit_12, 1, 99},        {ui->lineEdit_16, 1, 1000},
        {ui->lineEdit_18, 1, 1000},      {ui->lineEdit_IAChannel, 0, 31}, {ui->lineEdit_IBChannel, 0, 31},
        {ui->lineEdit_ICChannel, 0, 31}, {ui->lineEdit_INChannel, 0, 31}, {ui->lineEdit_UAChannel, 0, 31},
        {ui->lineEdit_UBChannel, 0, 31}, {ui->lineEdit_UCChannel, 0, 31}, {ui->lineEdit_UNChannel, 0, 31},
    };
    for (const DoubleRule &r : doubles)
        r.edit->setValidator(newDoubleValidator(r.bottom, r.top, r.decimals, this));
    for (const IntRule &r : ints)
        r.edit->setValidator(newIntValidator(r.bottom, r.top, this));
    QLineEdit *const macs[] = {ui->lineEdit_OwnerMAC_Add,   ui->lineEdit_TargetMAC1_Add,
                               ui->lineEdit_TargetMAC2_Add, ui->lineEdit_TargetMAC3_Add,
                               ui->lineEdit_TargetMAC4_Add, ui->lineEdit_TargetMAC5_Add,
                               ui->lineEdit_TargetMAC6_Add};
    // Accepts hexadecimal digits in either case and no separators: 00A1 fits, 00:A1 does not.
    for (QLineEdit *e : macs)
        e->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[a-fA-F0-9]+$")), this));
}
