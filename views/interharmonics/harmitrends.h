#pragma once
// The trend chart of an interharmonic file: six plots (Max, Avg, Min of the
// voltage and current interharmonics) of the one order chosen in the
// options, one curve per phase, each plot with a read-out table of the
// picked record; a pick on any plot moves every plot's pick.

#include "views/common/spectrumtrend.h"
#include "views/interharmonics/interharmonicrecord.h"

class HarmIDisplayOptionsDialog;

class HarmiTrends : public SpectrumTrendView<InterharmonicRecord>
{
    Q_OBJECT
public:
    HarmiTrends(QWidget *parent, const FILE_INFO &file);
    // A task's interharmonic measurement lies in part 3 of the task's file.
    HarmiTrends(QWidget *parent, bool fromTask, const FILE_INFO &file);
    // The form only.
    explicit HarmiTrends(QWidget *parent);
    ~HarmiTrends() override;

    void showTableView() override;
    bool addToPicReport() override;

    void buildCurvesWiring2();
    void buildCurvesWiring4();
    void buildCurvesWiring8();
    void buildCurvesWiring7();
    void buildCurvesWiring9();

    HarmIDisplayOptionsDialog *displayOptions() const { return optionsDialog; }

public slots:
    void slot_displayOptionChange();
    void selectedPointUMax_slot(int point);
    void selectedPointUAvg_slot(int point);
    void selectedPointUMin_slot(int point);
    void selectedPointIMax_slot(int point);
    void selectedPointIAvg_slot(int point);
    void selectedPointIMin_slot(int point);

private:
    void optionsChanged() override { slot_displayOptionChange(); }
    void buildFamilyCurves() override;
    int curveOffset(const WiringFamilyLayout &f, int plot, int phase, int order) const override;
    void readOutValues(const InterharmonicRecord &r, const WiringFamilyLayout &f, int plot, int phase,
                       int order, double *row1, double *row5) const override;
    double frequency(const InterharmonicRecord &r, const WiringFamilyLayout &f, int stat) const override;

    HarmIDisplayOptionsDialog *optionsDialog = nullptr;
};
