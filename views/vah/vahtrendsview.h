#pragma once
// The trend chart of voltage, current and frequency records: 25 plots of the
// Max, Avg and Min of every quantity against the record time, each with a
// read-out of the picked record; the wiring family and the display options
// choose which plots and curves are shown.

#include "views/common/recordviews.h"
#include "views/vah/vahrecord.h"

class ItemDelegateForTrendTable;
class VAHDisplayOptionsDialog;

class VAHTrendsView : public RecordTrendView<VahRecord>
{
    Q_OBJECT
public:
    static constexpr int kRecordsPerPage = 600;
    static constexpr int kPlots = 25;

    explicit VAHTrendsView(QWidget *parent);
    VAHTrendsView(QWidget *parent, const FILE_INFO &file);
    VAHTrendsView(QWidget *parent, bool fromTask, const FILE_INFO &file);
    ~VAHTrendsView() override;

    void showTableView() override;
    bool addToPicReport() override;

    void buildCurvesWiring2();
    void buildCurvesWiring4();
    void buildCurvesWiring8();
    void buildCurvesWiring7();
    void buildCurvesWiring9();

    VAHDisplayOptionsDialog *displayOptions() const { return optionsDialog; }

public slots:
    void slot_displayOptionChange();
    void selectedPointUaRms_slot(int point);
    void selectedPointUbRms_slot(int point);
    void selectedPointUcRms_slot(int point);
    void selectedPointUnRms_slot(int point);
    void selectedPointUaPk_slot(int point);
    void selectedPointUbPk_slot(int point);
    void selectedPointUcPk_slot(int point);
    void selectedPointUnPk_slot(int point);
    void selectedPointUaCF_slot(int point);
    void selectedPointUbCF_slot(int point);
    void selectedPointUcCF_slot(int point);
    void selectedPointUnCF_slot(int point);
    void selectedPointFreq_slot(int point);
    void selectedPointIaRms_slot(int point);
    void selectedPointIbRms_slot(int point);
    void selectedPointIcRms_slot(int point);
    void selectedPointInRms_slot(int point);
    void selectedPointIaPk_slot(int point);
    void selectedPointIbPk_slot(int point);
    void selectedPointIcPk_slot(int point);
    void selectedPointInPk_slot(int point);
    void selectedPointIaCF_slot(int point);
    void selectedPointIbCF_slot(int point);
    void selectedPointIcCF_slot(int point);
    void selectedPointInCF_slot(int point);

private:
    void setupForm();
    void initView(QWidget *parent, const FILE_INFO &file);
    void optionsChanged() override { slot_displayOptionChange(); }
    void buildCurves() override;
    void buildCurves(int familyIndex);
    // A page or every record, page by page: only the drawn values are kept.
    PageSampler pageSampler() override;
    void showSamples() override;
    void writeReadOut(int plot, int point) override;

    ItemDelegateForTrendTable *delegate = nullptr;
    VAHDisplayOptionsDialog *optionsDialog = nullptr;
};
