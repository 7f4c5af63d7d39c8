#pragma once
// The trend chart of dips and swells (also inrush and transient) events: the
// maximum, average and minimum RMS voltage and current of each phase against
// the event time, eight plots with the read-out of the picked event.

#include "views/common/recordviews.h"
#include "views/dips/dipswellrecord.h"

class ItemDelegateForTrendTable;
class DipSwellDisplayOptionsDialog;

class DipSwellsTrends : public RecordTrendView<DipSwellRecord>
{
    Q_OBJECT
public:
    static constexpr int kRecordsPerPage = 600;
    static constexpr int kPlots = 8;

    explicit DipSwellsTrends(QWidget *parent);
    DipSwellsTrends(QWidget *parent, const FILE_INFO &file);
    // Data part 4 of a .FLK, 5 of a .QLT, or 1, 6, 9 of a task.
    DipSwellsTrends(QWidget *parent, int part, const FILE_INFO &file);
    ~DipSwellsTrends() override;

    void showTableView() override;
    bool addToPicReport() override;

    void buildCurvesWiring2();
    void buildCurvesWiring4();
    void buildCurvesWiring8();
    void buildCurvesWiring7();
    void buildCurvesWiring9();

    DipSwellDisplayOptionsDialog *displayOptions() const { return optionsDialog; }

public slots:
    void slot_displayOptionChange();
    void selectedPointUaRms_slot(int point);
    void selectedPointUbRms_slot(int point);
    void selectedPointUcRms_slot(int point);
    void selectedPointUnRms_slot(int point);
    void selectedPointIaRms_slot(int point);
    void selectedPointIbRms_slot(int point);
    void selectedPointIcRms_slot(int point);
    void selectedPointInRms_slot(int point);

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

    ItemDelegateForTrendTable *valueDelegate = nullptr;
    DipSwellDisplayOptionsDialog *optionsDialog = nullptr;
};
