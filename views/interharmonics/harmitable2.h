#pragma once
// The bar-graph browser of an interharmonic file: the record picked with the
// slider among those of the page, as six bar plots (Max, Avg, Min of the
// voltage and current interharmonics, each order a percent of its phase's
// reference) with a value table beside each.

#include "views/common/spectrumbrowser.h"
#include "views/interharmonics/interharmonicrecord.h"

class HarmIDisplayOptionsDialog;

class HarmITable2 : public SpectrumBrowserView<InterharmonicRecord>
{
    Q_OBJECT
public:
    HarmITable2(QWidget *parent, const FILE_INFO &file);
    // A task's interharmonic measurement lies in part 3 of the task's file.
    HarmITable2(QWidget *parent, bool fromTask, const FILE_INFO &file);
    // The form only.
    explicit HarmITable2(QWidget *parent);
    ~HarmITable2() override;

    void buildBarsWiring2(const InterharmonicRecord &record);
    void buildBarsWiring4(const InterharmonicRecord &record);
    void buildBarsWiring8(const InterharmonicRecord &record);
    void buildBarsWiring7(const InterharmonicRecord &record);
    void buildBarsWiring9(const InterharmonicRecord &record);
    // The bars and value table of plot `plot` (0 MaxU .. 5 MinI).
    void fillBarSamplesWiring2(int plot, const InterharmonicRecord &record);
    void fillBarSamplesWiring4(int plot, const InterharmonicRecord &record);
    void fillBarSamplesWiring8(int plot, const InterharmonicRecord &record);
    void fillBarSamplesWiring7(int plot, const InterharmonicRecord &record);
    void fillBarSamplesWiring9(int plot, const InterharmonicRecord &record);

    HarmIDisplayOptionsDialog *displayOptions() const { return optionsDialog; }

public slots:
    void slot_displayOptionChange();
    void slot_valueChanged(double value);

private:
    void optionsChanged() override { slot_displayOptionChange(); }
    void buildFamilyBars(const InterharmonicRecord &record) override;
    void phaseValues(const InterharmonicRecord &record, const WiringFamilyLayout &family, int plot, int phase,
                     const SpectrumOptions &o, SpectrumPhaseValues *out) const override;
    double frequency(const InterharmonicRecord &record, const WiringFamilyLayout &family,
                     int stat) const override;

    HarmIDisplayOptionsDialog *optionsDialog = nullptr;
};
