#pragma once
// The trend chart of flicker measurements: a plot per list (1-minute,
// 10-minute, 2-hour) with a curve per phase, each with a read-out of the
// record picked on it; the plots pick apart, as their lists differ.

#include "views/flicker/flickerlists.h"

class FlickerDisplayOptionsDialog;
class ItemDelegateForFlickerTrendTable;
class TrendChart;

class FlickerTrends : public FlickerView
{
    Q_OBJECT
public:
    // The bare form, without a file.
    explicit FlickerTrends(QWidget *parent);
    // `source`: 0 a ".FLK" file, 1 a ".QLT" file, 2 a task.
    FlickerTrends(QWidget *parent, const FILE_INFO &file, int source);
    ~FlickerTrends() override;

    void showTableView() override;
    void setMouseArrowMode() override;
    void setHandPointMode() override;
    void setZoomMode() override;
    void setNarrowMode() override;
    void setLocalZoomMode() override;
    void setRegionalNarrowMode() override;
    bool addToPicReport() override;
    // Every record of the three lists; says how it went.
    void drawAllData() override;

    void buildCurvesWiring2();
    void buildCurvesWiring4();
    void buildCurvesWiring8();
    void buildCurvesWiring7();
    void buildCurvesWiring9();

    TrendChart *chart() const { return m_chart; }
    FlickerDisplayOptionsDialog *displayOptions() const { return optionsDialog; }

public slots:
    void slot_displayOptionChange();
    void selectedPointFlicker1M_slot(int point);
    void selectedPointFlicker10M_slot(int point);
    void selectedPointFlicker2H_slot(int point);

private:
    void setupForm();
    void showLists() override;
    void optionsChanged() override { slot_displayOptionChange(); }
    void buildCurves(int familyIndex);
    // A pick on the plot of `list`: its read-out, remembered for the next page.
    void pick(int list, int point);
    void readOut(int list, int point);

    TrendChart *m_chart = nullptr;
    ItemDelegateForFlickerTrendTable *tableDelegate = nullptr;
    FlickerDisplayOptionsDialog *optionsDialog = nullptr;
    QVector<double> times[3];
    QVector<double> values[3][3]; // [list][phase]
    int picked[3] = {-1, -1, -1};
};
