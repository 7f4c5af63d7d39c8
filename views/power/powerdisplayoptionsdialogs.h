/*
 * Gives named access to the check boxes through a shared base class and two dialogs that each own
 * a generated form. A getter passes a fixed string to isBoxChecked of CheckBoxGridDialog, and that
 * string is what ties it to its box. The list's dialog adds the energy boxes and the phase tests,
 * while the trend's dialog adds only its own form. The base can't be built by outside code, as its
 * inherited constructors are protected.
 */
#pragma once
// The display-options dialogs of the power and energy list and trend chart:
// grids of check boxes generated from views/power/*options_table.py. Every
// box is ticked when a dialog is made; the views read the boxes each time
// they build a page (readPowerOptions), the getters name single boxes.

#include "views/common/checkboxgriddialog.h"

namespace Ui {
// Forward declarations are enough for the ui pointers below; the generated headers are needed only
// where the forms are created and deleted.
class PowerEnergyDisplayOptionsDialog;
class PowerEnergyTrendsDisplayOptionsDialog;
} // namespace Ui

// The boxes both dialogs have: the powers and the statistics.
class PowerOptionsDialog : public CheckBoxGridDialog
{
    Q_OBJECT
public:
    // The compiler does not check these strings against the forms, so a box that is renamed must
    // be renamed here too. The 39 keys from UaRms to Sunb are also the plot names that
    // PowerEnergyTrends passes to powerPlotIndex.
    bool isUaRmsChecked() const { return isBoxChecked(QStringLiteral("UaRms")); }
    bool isUbRmsChecked() const { return isBoxChecked(QStringLiteral("UbRms")); }
    bool isUcRmsChecked() const { return isBoxChecked(QStringLiteral("UcRms")); }
    bool isIaRmsChecked() const { return isBoxChecked(QStringLiteral("IaRms")); }
    bool isIbRmsChecked() const { return isBoxChecked(QStringLiteral("IbRms")); }
    bool isIcRmsChecked() const { return isBoxChecked(QStringLiteral("IcRms")); }
    // From here on most quantities come as a group of four: phases A, B, C and the total. The RMS
    // values above have no total.
    bool isPaChecked() const { return isBoxChecked(QStringLiteral("Pa")); }
    bool isPbChecked() const { return isBoxChecked(QStringLiteral("Pb")); }
    bool isPcChecked() const { return isBoxChecked(QStringLiteral("Pc")); }
    bool isPtotChecked() const { return isBoxChecked(QStringLiteral("Ptot")); }
    bool isQaChecked() const { return isBoxChecked(QStringLiteral("Qa")); }
    bool isQbChecked() const { return isBoxChecked(QStringLiteral("Qb")); }
    bool isQcChecked() const { return isBoxChecked(QStringLiteral("Qc")); }
    bool isQtotChecked() const { return isBoxChecked(QStringLiteral("Qtot")); }
    bool isSaChecked() const { return isBoxChecked(QStringLiteral("Sa")); }
    bool isSbChecked() const { return isBoxChecked(QStringLiteral("Sb")); }
    bool isScChecked() const { return isBoxChecked(QStringLiteral("Sc")); }
    bool isStotChecked() const { return isBoxChecked(QStringLiteral("Stot")); }
    // Only P and S have keys with the suffix 1; there is no such key for Q.
    bool isPa1Checked() const { return isBoxChecked(QStringLiteral("Pa1")); }
    bool isPb1Checked() const { return isBoxChecked(QStringLiteral("Pb1")); }
    bool isPc1Checked() const { return isBoxChecked(QStringLiteral("Pc1")); }
    bool isPtot1Checked() const { return isBoxChecked(QStringLiteral("Ptot1")); }
    bool isSa1Checked() const { return isBoxChecked(QStringLiteral("Sa1")); }
    bool isSb1Checked() const { return isBoxChecked(QStringLiteral("Sb1")); }
    bool isSc1Checked() const { return isBoxChecked(QStringLiteral("Sc1")); }
    bool isStot1Checked() const { return isBoxChecked(QStringLiteral("Stot1")); }
    bool isPaPFChecked() const { return isBoxChecked(QStringLiteral("PaPF")); }
    bool isPbPFChecked() const { return isBoxChecked(QStringLiteral("PbPF")); }
    bool isPcPFChecked() const { return isBoxChecked(QStringLiteral("PcPF")); }
    bool isPtotPFChecked() const { return isBoxChecked(QStringLiteral("PtotPF")); }
    // In this group the phase comes first (ADPF, TOTDPF), unlike PaPF and PtotPF above, so the
    // keys cannot be built from one common pattern.
    bool isADPFChecked() const { return isBoxChecked(QStringLiteral("ADPF")); }
    bool isBDPFChecked() const { return isBoxChecked(QStringLiteral("BDPF")); }
    bool isCDPFChecked() const { return isBoxChecked(QStringLiteral("CDPF")); }
    bool isTOTDPFChecked() const { return isBoxChecked(QStringLiteral("TOTDPF")); }
    bool isSahChecked() const { return isBoxChecked(QStringLiteral("Sah")); }
    bool isSbhChecked() const { return isBoxChecked(QStringLiteral("Sbh")); }
    bool isSchChecked() const { return isBoxChecked(QStringLiteral("Sch")); }
    bool isStothChecked() const { return isBoxChecked(QStringLiteral("Stoth")); }
    // A single box outside the groups of four, with neither a phase nor a total variant.
    bool isSunbChecked() const { return isBoxChecked(QStringLiteral("Sunb")); }
    // These three choose statistics, not quantities. When none is ticked, the chart's pageSampler
    // returns null and the plots stay as they were.
    bool isMaxChecked() const { return isBoxChecked(QStringLiteral("Max")); }
    bool isAvgChecked() const { return isBoxChecked(QStringLiteral("Avg")); }
    bool isMinChecked() const { return isBoxChecked(QStringLiteral("Min")); }

protected:
    using CheckBoxGridDialog::CheckBoxGridDialog;
};

// The dialog of the data list. Phase A's 16 boxes are ten from the base (UaRms, IaRms, Pa, Qa, Sa,
// Pa1, Sa1, PaPF, ADPF, Sah) and six energies. The total has no RMS boxes, which leaves eight from
// the base and six energies, 14 in all.
class PowerEnergyDisplayOptionsDialog : public PowerOptionsDialog
{
    Q_OBJECT
public:
    explicit PowerEnergyDisplayOptionsDialog(QWidget *parent = nullptr);
    ~PowerEnergyDisplayOptionsDialog() override;

    // The energy boxes: six groups of four, 24 in all. They exist only in this dialog, so the
    // trend chart's dialog has no getter for them.
    bool isWhAValueChecked() const { return isBoxChecked(QStringLiteral("WhAValue")); }
    bool isWhBValueChecked() const { return isBoxChecked(QStringLiteral("WhBValue")); }
    bool isWhCValueChecked() const { return isBoxChecked(QStringLiteral("WhCValue")); }
    bool isWhTotValueChecked() const { return isBoxChecked(QStringLiteral("WhTotValue")); }
    // Fund stands before the phase letter, whereas In and Out below follow it: WhFundAValue, but
    // WhAInValue.
    bool isWhFundAValueChecked() const { return isBoxChecked(QStringLiteral("WhFundAValue")); }
    bool isWhFundBValueChecked() const { return isBoxChecked(QStringLiteral("WhFundBValue")); }
    bool isWhFundCValueChecked() const { return isBoxChecked(QStringLiteral("WhFundCValue")); }
    bool isWhFundTotValueChecked() const { return isBoxChecked(QStringLiteral("WhFundTotValue")); }
    bool isWhAInValueChecked() const { return isBoxChecked(QStringLiteral("WhAInValue")); }
    bool isWhBInValueChecked() const { return isBoxChecked(QStringLiteral("WhBInValue")); }
    bool isWhCInValueChecked() const { return isBoxChecked(QStringLiteral("WhCInValue")); }
    bool isWhTotInValueChecked() const { return isBoxChecked(QStringLiteral("WhTotInValue")); }
    bool isWhAOutValueChecked() const { return isBoxChecked(QStringLiteral("WhAOutValue")); }
    bool isWhBOutValueChecked() const { return isBoxChecked(QStringLiteral("WhBOutValue")); }
    bool isWhCOutValueChecked() const { return isBoxChecked(QStringLiteral("WhCOutValue")); }
    bool isWhTotOutValueChecked() const { return isBoxChecked(QStringLiteral("WhTotOutValue")); }
    // Varh and VAh come in one form each; the Fund, In and Out variants exist for Wh alone.
    bool isVarhAValueChecked() const { return isBoxChecked(QStringLiteral("VarhAValue")); }
    bool isVarhBValueChecked() const { return isBoxChecked(QStringLiteral("VarhBValue")); }
    bool isVarhCValueChecked() const { return isBoxChecked(QStringLiteral("VarhCValue")); }
    bool isVarhTotValueChecked() const { return isBoxChecked(QStringLiteral("VarhTotValue")); }
    bool isVAhAValueChecked() const { return isBoxChecked(QStringLiteral("VAhAValue")); }
    bool isVAhBValueChecked() const { return isBoxChecked(QStringLiteral("VAhBValue")); }
    bool isVAhCValueChecked() const { return isBoxChecked(QStringLiteral("VAhCValue")); }
    bool isVAhTotValueChecked() const { return isBoxChecked(QStringLiteral("VAhTotValue")); }

    // The row tests: any box of phase A, B, C (16 each) or of the total (14);
    // the unbalance power and the statistics belong to none.
    bool anyPhaseAOptionChecked() const;
    bool anyPhaseBOptionChecked() const;
    bool anyPhaseCOptionChecked() const;
    // With only Ptot ticked this is true and the three phase tests are false; with only Sunb
    // ticked all four are false.
    bool anyPhaseTotalOptionChecked() const;

private:
    // Owned by the dialog: created in the constructor and deleted in the destructor.
    Ui::PowerEnergyDisplayOptionsDialog *ui;
};

// The dialog of the trend chart. It has the base's getters only, and its 39 quantity boxes
// correspond to the chart's 39 plots.
class PowerEnergyTrendsDisplayOptionsDialog : public PowerOptionsDialog
{
    Q_OBJECT
public:
    explicit PowerEnergyTrendsDisplayOptionsDialog(QWidget *parent = nullptr);
    ~PowerEnergyTrendsDisplayOptionsDialog() override;

private:
    Ui::PowerEnergyTrendsDisplayOptionsDialog *ui;
};
