#pragma once
// The bar-graph browser of a harmonic file: the record picked with the
// slider among those of the page, as nine bar plots (Max, Avg, Min of the
// voltage, current and power harmonics: a THD group, then the orders of
// the range) with a value table beside each.

#include "views/common/spectrumbrowser.h"
#include "views/harmonics/harmonicrecord.h"

class HarmoDisplayOptionsDialog;

class HarmoTable2 : public SpectrumBrowserView<HarmonicRecord>
{
    Q_OBJECT
public:
    HarmoTable2(QWidget *parent, const FILE_INFO &file);
    // A task's harmonic measurement lies in part 2 of the task's file.
    HarmoTable2(QWidget *parent, bool fromTask, const FILE_INFO &file);
    // The form only.
    explicit HarmoTable2(QWidget *parent);
    ~HarmoTable2() override;

    void showTableView() override;

    void buildBarsWiring2(const HarmonicRecord &record);
    void buildBarsWiring4(const HarmonicRecord &record);
    void buildBarsWiring8(const HarmonicRecord &record);
    void buildBarsWiring7(const HarmonicRecord &record);
    void buildBarsWiring9(const HarmonicRecord &record);
    // The bars and value table of plot `plot` (0 MaxU .. 8 MinP).
    void fillBarSamplesWiring2(int plot, const HarmonicRecord &record);
    void fillBarSamplesWiring4(int plot, const HarmonicRecord &record);
    void fillBarSamplesWiring8(int plot, const HarmonicRecord &record);
    void fillBarSamplesWiring7(int plot, const HarmonicRecord &record);
    void fillBarSamplesWiring9(int plot, const HarmonicRecord &record);

    HarmoDisplayOptionsDialog *displayOptions() const { return optionsDialog; }

public slots:
    void slot_displayOptionChange();
    void slot_valueChanged(double value);

private:
    void optionsChanged() override { slot_displayOptionChange(); }
    void buildFamilyBars(const HarmonicRecord &record) override;
    void phaseValues(const HarmonicRecord &record, const WiringFamilyLayout &family, int plot, int phase,
                     const SpectrumOptions &o, SpectrumPhaseValues *out) const override;
    double frequency(const HarmonicRecord &record, const WiringFamilyLayout &family, int stat) const override;

    HarmoDisplayOptionsDialog *optionsDialog = nullptr;
};
