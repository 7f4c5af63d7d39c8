#pragma once
// The trend chart of an energy-meter error measurement: seven plots (errors,
// frequency, power factor, RMS voltages, RMS currents, active and reactive
// powers) over the record time, several curves each and no read-outs; a
// pick on one plot moves every other plot's pick to the same record.

#include "framework/plot/plottools.h"
#include "views/common/recordviews.h"
#include "views/special/specialrecords.h"

class CanvasPicker;
class DnbErrDisplayOptionsDialog;
class QwtPlot;
class QwtPlotCurve;
namespace Ui {
class DnbErrTrends;
}

class DnbErrTrends : public RecordTrendView<MeterErrorRecord>
{
    Q_OBJECT
public:
    static constexpr int kPlots = 7;
    static constexpr int kSeries = 20;

    explicit DnbErrTrends(QWidget *parent);
    DnbErrTrends(QWidget *parent, const FILE_INFO &file);
    // Data part 12 is a task's measurement.
    DnbErrTrends(QWidget *parent, int part, const FILE_INFO &file);
    ~DnbErrTrends() override;

    void showTableView() override { requestSibling(0); }
    void showPhaseVoltage() override { requestSibling(2); }
    void setMouseArrowMode() override;
    void setHandPointMode() override;
    void setZoomMode() override;
    void setNarrowMode() override;
    void setLocalZoomMode() override;
    void setRegionalNarrowMode() override;
    bool addToPicReport() override;

    void buildCurvesWiring2();
    void buildCurvesWiring4();
    void buildCurvesWiring8();
    void buildCurvesWiring7();
    void buildCurvesWiring9();

    // In plot order: errors, Hz, COSΦ, U, I, P, Q.
    QwtPlot *plot(int i) const { return plots[i]; }
    QwtPlotCurve *curve(int series) const { return curves[series]; }
    CanvasPicker *picker(int i) const { return pickers[i]; }
    DnbErrDisplayOptionsDialog *displayOptions() const { return optionsDialog; }

public slots:
    void slot_displayOptionChange() { loadPage(); }
    void selectedPointErr_slot(int point) { syncPickers(0, point); }
    void selectedPointHz_slot(int point) { syncPickers(1, point); }
    void selectedPointCos_slot(int point) { syncPickers(2, point); }
    void selectedPointU_slot(int point) { syncPickers(3, point); }
    void selectedPointI_slot(int point) { syncPickers(4, point); }
    void selectedPointP_slot(int point) { syncPickers(5, point); }
    void selectedPointQ_slot(int point) { syncPickers(6, point); }

private:
    void initView(QWidget *parent, const FILE_INFO &file);
    void initPlots();
    void optionsChanged() override { slot_displayOptionChange(); }
    void showRecords() override;
    void buildCurves(int familyIndex);
    PageSampler pageSampler() override;
    void showSamples() override;
    void showAllDrawn() override;
    // The mouse tools of every plot, once it has curves.
    void createTools();
    void writeReadOut(int, int) override {} // no read-out tables
    void syncPickers(int from, int point);
    // Runs `use` on the tools of every plot that has them.
    template <class Use> void forEachTools(Use use)
    {
        for (PlotTools &t : tools)
            if (t.picker)
                use(t);
    }

    Ui::DnbErrTrends *ui;
    DnbErrDisplayOptionsDialog *optionsDialog = nullptr;
    QwtPlot *plots[kPlots] = {};
    QwtPlotCurve *curves[kSeries] = {};
    CanvasPicker *pickers[kPlots] = {};
    PlotTools tools[kPlots] = {};
    bool syncing = false;
};
