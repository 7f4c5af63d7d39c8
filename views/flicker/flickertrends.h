#pragma once
// The trend chart of flicker measurements: a plot per list (1-minute,
// 10-minute, 2-hour) with a curve per phase, each with a read-out of the
// record picked on it; the plots pick apart, as their lists differ.

#include "views/common/pagedraw.h"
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
    // Every record of the three lists, read page by page on a worker and
    // kept as the drawn values alone; says how it went.
    void drawAllData() override;
    // Milliseconds before the draw-all progress shows (800 by default).
    void setDrawProgressDelay(int ms) { progressDelay = std::max(ms, 0); }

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
    // A new page ends a draw of all data, which then draws nothing.
    bool pageMayChange() override;
    void buildCurves(int familyIndex);
    // Puts `samples` on the plots: the curves of the family's phases, one
    // time range for the three plots.
    void showSamples(int familyIndex);
    // The records plot `list` can pick: the page's, or every drawn one.
    int pickCount(int list) const { return allDrawn ? drawnCount[list] : m_lists.size(list); }
    // The three phases of record `point` of what plot `list` shows (read
    // back from the file after draw-all); false when it cannot be read.
    bool pickedValues(int list, int point, float values[3]);
    // A pick on the plot of `list`: its read-out (a page load writes none).
    void pick(int list, int point);
    void readOut(int list, int point);

    TrendChart *m_chart = nullptr;
    ItemDelegateForFlickerTrendTable *tableDelegate = nullptr;
    FlickerDisplayOptionsDialog *optionsDialog = nullptr;
    TrendSamples samples[3]; // what each plot's curves show; curve = phase
    PagedDraw draw;
    int progressDelay = 800;
    bool allDrawn = false; // the curves show every drawn record, not the page
    int drawnCount[3] = {};
};
