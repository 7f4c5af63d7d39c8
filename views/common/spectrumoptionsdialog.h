#pragma once
// The display options of the spectrum views (harmonics, interharmonics):
// quantities, statistics, phases, an order range and the percent choices,
// built from a table so that each family gets its own form, texts and
// positions. Views read the getters every time they draw.

#include <QDialog>
#include <QRect>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// Where each widget of the form stands, and what the form holds.
struct SpectrumOptionsForm
{
    const char *objectName;  // of the dialog, also the translation context
    bool hasPower;           // checkBoxP "功率"
    bool hasPercent;         // checkBox "百分比"
    bool thdItem;            // the order lists end with "THD"
    QRect u, i, p, max, avg, min, a, b, c, n, line, line2, line3;
    QRect hWidget, h2Widget, groupBox, button, percent;
    int hLabelWidth; // the "H" labels
};

// The range and choices of one moment, so that a header and its rows are
// built from the same choice.
struct SpectrumOptions
{
    bool quantity[3] = {}; // U, I, P
    bool stat[3] = {};     // Max, Avg, Min
    bool phase[4] = {};    // A, B, C, N
    int h1 = 0;
    int h2 = 0;
    bool percent = false;
    bool fundamentalBase = true; // "%f" (else "%r")

    bool anyStat() const { return stat[0] || stat[1] || stat[2]; }
    bool operator==(const SpectrumOptions &o) const;
    bool operator!=(const SpectrumOptions &o) const { return !(*this == o); }
};

class SpectrumOptionsDialog : public QDialog
{
    Q_OBJECT
public:
    // Index of the "THD" item of a form with thdItem: after orders 0..50.
    static constexpr int kThdIndex = 51;

    bool isUChecked() const;
    bool isIChecked() const;
    bool isPChecked() const;
    bool isMaxChecked() const;
    bool isAvgChecked() const;
    bool isMinChecked() const;
    bool isAChecked() const;
    bool isBChecked() const;
    bool isCChecked() const;
    bool isNChecked() const;
    int currentH1Index() const;
    int currentH2Index() const;
    bool isRadioButtonFChecked() const;
    bool isPercentChecked() const;
    SpectrumOptions options() const;

    // The list's mode: one quantity at a time, no "%f"/"%r", no percent.
    void setSingleQuantityMode(bool on);
    // The trend chart's mode: one order, no "%f"/"%r", no percent.
    void setTrendMode(bool on);
    bool isSingleQuantityMode() const { return singleQuantityMode; }
    bool isTrendMode() const { return trendMode; }

private slots:
    void on_comboBoxH1_currentIndexChanged(int index);
    void on_comboBoxH2_currentIndexChanged(int index);
    void on_checkBoxU_clicked(bool checked);
    void on_checkBoxI_clicked(bool checked);
    void on_checkBoxP_clicked(bool checked);
    void on_pushButton_clicked();

protected:
    SpectrumOptionsDialog(QWidget *parent, const SpectrumOptionsForm &form);
    ~SpectrumOptionsDialog() override;

private:
    void setupForm();
    void retranslate();
    void pickQuantity(QCheckBox *box);
    QString text(const char *source) const;

    const SpectrumOptionsForm &form;
    QCheckBox *checkBoxU = nullptr, *checkBoxI = nullptr, *checkBoxP = nullptr;
    QCheckBox *checkBoxMax = nullptr, *checkBoxAvg = nullptr, *checkBoxMin = nullptr;
    QCheckBox *checkBoxA = nullptr, *checkBoxB = nullptr, *checkBoxC = nullptr, *checkBoxN = nullptr;
    QCheckBox *checkBox = nullptr;
    QComboBox *comboBoxH1 = nullptr, *comboBoxH2 = nullptr;
    QLabel *label = nullptr, *label_2 = nullptr, *label_3 = nullptr;
    QGroupBox *groupBox = nullptr;
    QRadioButton *radioButtonF = nullptr, *radioButtonR = nullptr;
    bool singleQuantityMode = false;
    bool trendMode = false;
};
