/*
 * The view takes part in the record trend framework through its overrides, which sample pages,
 * build curves, show the samples and write a read-out. An options change arrives at
 * optionsChanged() and goes straight to slot_displayOptionChange(), so the hook and the public
 * slot run the same code. The object's own state is two pointers, one to the table delegate and
 * one to the options dialog.
 */
#pragma once
// The trend chart of unbalance records: 42 plots of the Max, Avg and Min of
// every quantity against the record time, each with a read-out of the
// picked record; the wiring family and the display options choose which
// plots and curves are shown.

#include "views/common/recordviews.h"
#include "views/unbalance/unbalancerecord.h"

// Forward declarations are enough here because the class holds plain pointers to these types; a
// caller that uses the dialog returned by displayOptions() must include its header.
class ItemDelegateForTrendTable;
class UnbalanceDisplayOptionsDialog;

// Qt does not allow Q_OBJECT in a class template, so the slots have to be declared in a concrete
// class such as this one, not in the templated base.
class UnbalanceTrends : public RecordTrendView<UnbalanceRecord>
{
    Q_OBJECT
public:
    static constexpr int kRecordsPerPage = 600;
    static constexpr int kTaskPart = 5;
    // Equals the number of selectedPoint slots declared below, so the two have to change together.
    static constexpr int kPlots = 42;

    UnbalanceTrends(QWidget *parent, const FILE_INFO &file);
    UnbalanceTrends(QWidget *parent, bool fromTask, const FILE_INFO &file);
    ~UnbalanceTrends() override;

    void showTableView() override;
    void showPhaseVoltage() override;
    bool addToPicReport() override;

    // The order 2, 4, 8, 7, 9 is not numeric; it is the family order that the list view's dispatch
    // arrays also use, where wiring 8 has index 2 and wiring 7 index 3.
    void buildCurvesWiring2();
    void buildCurvesWiring4();
    void buildCurvesWiring8();
    void buildCurvesWiring7();
    void buildCurvesWiring9();

    // Hands out the pointer without giving up the member; it is null until a dialog has been
    // assigned.
    UnbalanceDisplayOptionsDialog *displayOptions() const { return optionsDialog; }

public slots:
    void slot_displayOptionChange();
    // A slot receives the point index and nothing about its origin, so the plot is known only by
    // which slot was called.
    void selectedPointUaRms_slot(int point);
    void selectedPointUbRms_slot(int point);
    void selectedPointUcRms_slot(int point);
    void selectedPointUnRms_slot(int point);
    void selectedPointFreq_slot(int point);
    void selectedPointCos_slot(int point);
    void selectedPointIaRms_slot(int point);
    void selectedPointIbRms_slot(int point);
    void selectedPointIcRms_slot(int point);
    void selectedPointInRms_slot(int point);
    void selectedPointPa_slot(int point);
    void selectedPointPb_slot(int point);
    void selectedPointPc_slot(int point);
    void selectedPointPtot_slot(int point);
    void selectedPointQa_slot(int point);
    void selectedPointQb_slot(int point);
    void selectedPointQc_slot(int point);
    void selectedPointQtot_slot(int point);
    void selectedPointUaAng_slot(int point);
    void selectedPointUbAng_slot(int point);
    void selectedPointUcAng_slot(int point);
    void selectedPointIaAng_slot(int point);
    void selectedPointIbAng_slot(int point);
    void selectedPointIcAng_slot(int point);
    void selectedPointUaFund_slot(int point);
    void selectedPointUbFund_slot(int point);
    void selectedPointUcFund_slot(int point);
    void selectedPointUnFund_slot(int point);
    void selectedPointIaFund_slot(int point);
    void selectedPointIbFund_slot(int point);
    void selectedPointIcFund_slot(int point);
    void selectedPointInFund_slot(int point);
    void selectedPointUPosMag_slot(int point);
    void selectedPointUNegMag_slot(int point);
    void selectedPointUZeroMag_slot(int point);
    void selectedPointUnbalnNegPst_slot(int point);
    void selectedPointUnbalnZeroPst_slot(int point);
    void selectedPointIPosMag_slot(int point);
    void selectedPointINegMag_slot(int point);
    void selectedPointIZeroMag_slot(int point);
    void selectedPointInbalnNegPst_slot(int point);
    void selectedPointInbalnZeroPst_slot(int point);

private:
    void initView(QWidget *parent, const FILE_INFO &file);
    void optionsChanged() override { slot_displayOptionChange(); }
    bool showsRecords() const override;
    void buildCurves() override;
    void buildCurves(int familyIndex);
    // A page or every record, page by page: only the drawn values are kept.
    PageSampler pageSampler() override;
    void showSamples() override;
    void writeReadOut(int plot, int point) override;

    ItemDelegateForTrendTable *tableDelegate = nullptr;
    UnbalanceDisplayOptionsDialog *optionsDialog = nullptr;
};
