#pragma once
// The trend chart of a harmonic file: nine plots (Max, Avg, Min of the
// voltage, current and power harmonics) of the one order chosen in the
// options, one curve per phase, each plot with a read-out table of the
// picked record; a pick on any plot moves every plot's pick.

#include "views/common/spectrumtrend.h"
#include "views/harmonics/harmonicrecord.h"

class HarmoDisplayOptionsDialog;

class HarmoTrends : public SpectrumTrendView<HarmonicRecord>
{
    Q_OBJECT
public:
    HarmoTrends(QWidget *parent, const FILE_INFO &file);
    // A task's harmonic measurement lies in part 2 of the task's file.
    HarmoTrends(QWidget *parent, bool fromTask, const FILE_INFO &file);
    // The form only.
    explicit HarmoTrends(QWidget *parent);
    ~HarmoTrends() override;

    void showTableView() override;
    bool addToPicReport() override;

    void buildCurvesWiring2();
    void buildCurvesWiring4();
    void buildCurvesWiring8();
    void buildCurvesWiring7();
    void buildCurvesWiring9();
    // Rows 1-4 of every read-out table name the order the read-outs show:
    // "A H5(V)" ..., or "A THD(%)" ... for the THD.
    void writeOrderLabels();

    HarmoDisplayOptionsDialog *displayOptions() const { return optionsDialog; }
    int orderIndex() const { return readOutOrder; }

public slots:
    void slot_displayOptionChange();
    void selectedPointUMax_slot(int point);
    void selectedPointUAvg_slot(int point);
    void selectedPointUMin_slot(int point);
    void selectedPointIMax_slot(int point);
    void selectedPointIAvg_slot(int point);
    void selectedPointIMin_slot(int point);
    void selectedPointPMax_slot(int point);
    void selectedPointPAvg_slot(int point);
    void selectedPointPMin_slot(int point);

private:
    void optionsChanged() override { slot_displayOptionChange(); }
    void orderChanged(int order) override;
    void buildFamilyCurves() override;
    int curveOffset(const WiringFamilyLayout &f, int plot, int phase, int order) const override;
    void readOutValues(const HarmonicRecord &r, const WiringFamilyLayout &f, int plot, int phase, int order,
                       double *row1, double *row5) const override;
    double frequency(const HarmonicRecord &r, const WiringFamilyLayout &f, int stat) const override;

    HarmoDisplayOptionsDialog *optionsDialog = nullptr;
};
