#pragma once
// The trend chart of triggered recordings: 19 plots of the Max, Avg and Min
// of every quantity against the event time, each with a read-out of the
// picked record; the wiring family and the display options choose which
// plots and curves are shown.

#include "views/common/recordviews.h"
#include "views/trigger/triggerrecord.h"

class ItemDelegateForTrendTable;
class TriggerDisplayOptionsDialog;

class TriggerTrends : public RecordTrendView<TriggerRecord>
{
    Q_OBJECT
public:
    static constexpr int kRecordsPerPage = 600;
    static constexpr int kTaskPart = 10;
    static constexpr int kPlots = kTriggerQuantities;

    // The bare form, without a file.
    explicit TriggerTrends(QWidget *parent);
    TriggerTrends(QWidget *parent, const FILE_INFO &file);
    TriggerTrends(QWidget *parent, bool fromTask, const FILE_INFO &file);
    ~TriggerTrends() override;

    void showTableView() override;
    bool addToPicReport() override;

    void buildCurvesWiring2();
    void buildCurvesWiring4();
    void buildCurvesWiring8();
    void buildCurvesWiring7();
    void buildCurvesWiring9();

    TriggerDisplayOptionsDialog *displayOptions() const { return optionsDialog; }

public slots:
    void slot_displayOptionChange();
    void selectedPointAVtUn_slot(int point);
    void selectedPointBVtUn_slot(int point);
    void selectedPointCVtUn_slot(int point);
    void selectedPointNVtUn_slot(int point);
    void selectedPointAItUn_slot(int point);
    void selectedPointBItUn_slot(int point);
    void selectedPointCItUn_slot(int point);
    void selectedPointNItUn_slot(int point);
    void selectedPointAVoltTHD_slot(int point);
    void selectedPointBVoltTHD_slot(int point);
    void selectedPointCVoltTHD_slot(int point);
    void selectedPointNVoltTHD_slot(int point);
    void selectedPointAAmpTHD_slot(int point);
    void selectedPointBAmpTHD_slot(int point);
    void selectedPointCAmpTHD_slot(int point);
    void selectedPointNAmpTHD_slot(int point);
    void selectedPointVneg_slot(int point);
    void selectedPointVzero_slot(int point);
    void selectedPointFreq_slot(int point);

private:
    void setupForm();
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
    TriggerDisplayOptionsDialog *optionsDialog = nullptr;
};
