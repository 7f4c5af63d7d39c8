#pragma once
// The display options of the spectrum views (harmonics, interharmonics):
// quantities, statistics, phases, an order range and the percent choices.
// One dialog serves both families; a table (SpectrumOptionsForm) gives each
// its object name, translation context, which boxes it has and where every
// widget stands. Views take a snapshot (options()) whenever they draw.

#include "views/common/spectrumoptions.h"
#include "views/common/spectrumorders.h"

#include <QDialog>
#include <QRect>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

// Where one of the order-row widgets stands: on the dialog at `at`, or in
// column `column` of the grid of `widget` (1) or `widget_2` (2).
struct SpectrumFormPlace
{
    int in;
    QRect at;
    int column;
};

struct SpectrumOptionsForm
{
    const char *objectName; // of the dialog, also the translation context
    bool hasPower;          // checkBoxP "功率"
    bool hasPercent;        // checkBox "百分比"
    bool thdItem;           // the order lists end with "THD" after "0".."50"
    QRect u, i, p, max, avg, min, a, b, c, n, line, line2, line3;
    QRect widget, widget2, groupBox, button, percent;
    SpectrumFormPlace label, comboBoxH1, label3, label2, comboBoxH2;
    int hLabelWidth; // the fixed width of both "H" labels
};

class SpectrumOptionsDialog : public QDialog
{
    Q_OBJECT
public:
    bool isUChecked() const;
    bool isIChecked() const;
    bool isPChecked() const; // false in a form without the box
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
    bool isPercentChecked() const; // false in a form without the box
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
    void fitOrderRow();
    void pickQuantity(QCheckBox *box);
    void place(QWidget *w, const SpectrumFormPlace &where);
    QString text(const char *source) const;

    const SpectrumOptionsForm &form;
    QCheckBox *checkBoxU = nullptr, *checkBoxI = nullptr, *checkBoxP = nullptr;
    QCheckBox *checkBoxMax = nullptr, *checkBoxAvg = nullptr, *checkBoxMin = nullptr;
    QCheckBox *checkBoxA = nullptr, *checkBoxB = nullptr, *checkBoxC = nullptr, *checkBoxN = nullptr;
    QCheckBox *checkBox = nullptr;
    QComboBox *comboBoxH1 = nullptr, *comboBoxH2 = nullptr;
    QLabel *label = nullptr, *label_2 = nullptr, *label_3 = nullptr;
    QWidget *widget = nullptr, *widget_2 = nullptr;
    QGroupBox *groupBox = nullptr;
    QRadioButton *radioButtonF = nullptr, *radioButtonR = nullptr;
    bool singleQuantityMode = false;
    bool trendMode = false;
};
