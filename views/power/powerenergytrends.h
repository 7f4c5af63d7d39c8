#pragma once
// The trend chart of power and energy records: 39 plots of the Max, Avg and
// Min of every power quantity against the record time, each with a read-out
// of the picked record; the wiring family and the display options choose
// which plots and curves are shown. Drawing all data keeps only the drawn
// values, read page by page.

#include "views/common/recordviews.h"
#include "views/power/powerquantities.h"

class ItemDelegateForTrendTable;
class PowerEnergyTrendsDisplayOptionsDialog;

class PowerEnergyTrends : public RecordTrendView<PowerEnergyRecord>
{
    Q_OBJECT
public:
    static constexpr int kRecordsPerPage = 600;
    static constexpr int kPlots = 39;

    // The form alone: no file, options or data.
    explicit PowerEnergyTrends(QWidget *parent);
    PowerEnergyTrends(QWidget *parent, const FILE_INFO &file);
    // A task's measurement (fromTask) lies in part 4 of the task's file.
    PowerEnergyTrends(QWidget *parent, bool fromTask, const FILE_INFO &file);
    ~PowerEnergyTrends() override;

    void showTableView() override;
    bool addToPicReport() override;

    // The curve builders: families 2 and 4, 8 and 7, and 9.
    void buildCurvesWiring2();
    void buildCurvesWiring8();
    void buildCurvesWiring9();

    PowerEnergyTrendsDisplayOptionsDialog *displayOptions() const { return optionsDialog; }
    // The samples the curves draw: times, and Max, Avg, Min of each plot.
    const QVector<double> &times() const { return samples.times; }
    const QVector<double> &values(int plot, int stat) const { return samples.curveAt(3 * plot + stat); }

public slots:
    void slot_displayOptionChange();
    void selectedPointUaRms_slot(int point) { readOut(powerPlotIndex("UaRms"), point); }
    void selectedPointUbRms_slot(int point) { readOut(powerPlotIndex("UbRms"), point); }
    void selectedPointUcRms_slot(int point) { readOut(powerPlotIndex("UcRms"), point); }
    void selectedPointIaRms_slot(int point) { readOut(powerPlotIndex("IaRms"), point); }
    void selectedPointIbRms_slot(int point) { readOut(powerPlotIndex("IbRms"), point); }
    void selectedPointIcRms_slot(int point) { readOut(powerPlotIndex("IcRms"), point); }
    void selectedPointPa_slot(int point) { readOut(powerPlotIndex("Pa"), point); }
    void selectedPointPb_slot(int point) { readOut(powerPlotIndex("Pb"), point); }
    void selectedPointPc_slot(int point) { readOut(powerPlotIndex("Pc"), point); }
    void selectedPointPtot_slot(int point) { readOut(powerPlotIndex("Ptot"), point); }
    void selectedPointQa_slot(int point) { readOut(powerPlotIndex("Qa"), point); }
    void selectedPointQb_slot(int point) { readOut(powerPlotIndex("Qb"), point); }
    void selectedPointQc_slot(int point) { readOut(powerPlotIndex("Qc"), point); }
    void selectedPointQtot_slot(int point) { readOut(powerPlotIndex("Qtot"), point); }
    void selectedPointSa_slot(int point) { readOut(powerPlotIndex("Sa"), point); }
    void selectedPointSb_slot(int point) { readOut(powerPlotIndex("Sb"), point); }
    void selectedPointSc_slot(int point) { readOut(powerPlotIndex("Sc"), point); }
    void selectedPointStot_slot(int point) { readOut(powerPlotIndex("Stot"), point); }
    void selectedPointPa1_slot(int point) { readOut(powerPlotIndex("Pa1"), point); }
    void selectedPointPb1_slot(int point) { readOut(powerPlotIndex("Pb1"), point); }
    void selectedPointPc1_slot(int point) { readOut(powerPlotIndex("Pc1"), point); }
    void selectedPointPtot1_slot(int point) { readOut(powerPlotIndex("Ptot1"), point); }
    void selectedPointSa1_slot(int point) { readOut(powerPlotIndex("Sa1"), point); }
    void selectedPointSb1_slot(int point) { readOut(powerPlotIndex("Sb1"), point); }
    void selectedPointSc1_slot(int point) { readOut(powerPlotIndex("Sc1"), point); }
    void selectedPointStot1_slot(int point) { readOut(powerPlotIndex("Stot1"), point); }
    void selectedPointPaPF_slot(int point) { readOut(powerPlotIndex("PaPF"), point); }
    void selectedPointPbPF_slot(int point) { readOut(powerPlotIndex("PbPF"), point); }
    void selectedPointPcPF_slot(int point) { readOut(powerPlotIndex("PcPF"), point); }
    void selectedPointPtotPF_slot(int point) { readOut(powerPlotIndex("PtotPF"), point); }
    void selectedPointADPF_slot(int point) { readOut(powerPlotIndex("ADPF"), point); }
    void selectedPointBDPF_slot(int point) { readOut(powerPlotIndex("BDPF"), point); }
    void selectedPointCDPF_slot(int point) { readOut(powerPlotIndex("CDPF"), point); }
    void selectedPointTOTDPF_slot(int point) { readOut(powerPlotIndex("TOTDPF"), point); }
    void selectedPointSah_slot(int point) { readOut(powerPlotIndex("Sah"), point); }
    void selectedPointSbh_slot(int point) { readOut(powerPlotIndex("Sbh"), point); }
    void selectedPointSch_slot(int point) { readOut(powerPlotIndex("Sch"), point); }
    void selectedPointStoth_slot(int point) { readOut(powerPlotIndex("Stoth"), point); }
    void selectedPointSunb_slot(int point) { readOut(powerPlotIndex("Sunb"), point); }

private:
    void setupForm();
    void initView(QWidget *parent, const FILE_INFO &file);
    void optionsChanged() override { slot_displayOptionChange(); }
    void buildCurves() override;
    // Drawing all data, page by page (and the page itself).
    PageSampler pageSampler() override;
    void showSamples() override;
    void writeReadOut(int plot, int point) override;

    // Plots and read-out tables shown by their boxes; with a family, the
    // plots of quantities it lacks hidden.
    void updatePlotVisibility();
    // The read-out tables of the quantities the family lacks: the first
    // record of the first page, once, as no pick reaches them.
    void showUndrawnReadOuts();
    void buildCurves(const PowerFamilyRows &family);

    ItemDelegateForTrendTable *delegate = nullptr;
    PowerEnergyTrendsDisplayOptionsDialog *optionsDialog = nullptr;
    const PowerFamilyRows *family = nullptr; // of the samples shown; null: none
};
