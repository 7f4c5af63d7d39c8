#pragma once
// The trend chart of voltage, current and frequency records: 25 plots of the
// Max, Avg and Min of every quantity against the record time, each with a
// read-out of the picked record; the wiring family and the display options
// choose which plots and curves are shown.

#include "framework/measuredateandsetting.h"
#include "framework/subwindow.h"
#include "views/vah/vahrecord.h"

#include <QVector>
#include <QWidget>
#include <algorithm>

class ItemDelegateForTrendTable;
class QProgressDialog;
class TrendChart;
class VAHDisplayOptionsDialog;

class VAHTrendsView : public QWidget, public SubWindow, public MeasureDateAndSetting
{
    Q_OBJECT
public:
    static constexpr int kRecordsPerPage = 600;
    static constexpr int kPlots = 25;

    explicit VAHTrendsView(QWidget *parent);
    VAHTrendsView(QWidget *parent, const FILE_INFO &file);
    VAHTrendsView(QWidget *parent, bool fromTask, const FILE_INFO &file);
    ~VAHTrendsView() override;

    void closeView() override;
    void loadPage() override;
    void save() override;
    void showDisplayOptions() override;
    void showTableView() override;
    void setMouseArrowMode() override;
    void setHandPointMode() override;
    void setZoomMode() override;
    void setNarrowMode() override;
    void setLocalZoomMode() override;
    void setRegionalNarrowMode() override;
    void pageUp() override;
    void pageDown() override;
    bool addToPicReport() override;
    // As the base, but says how many records were drawn when the file holds
    // more than one read of all records returns.
    void drawAllData() override;
    // At most this many records in one draw of all data; 0 (the default)
    // leaves the reader's own limit of 600,000. Tests lower it.
    void setReadAllLimit(int records) { readAllLimit = std::max(records, 0); }

    void buildCurvesWiring2();
    void buildCurvesWiring4();
    void buildCurvesWiring8();
    void buildCurvesWiring7();
    void buildCurvesWiring9();
    void syncPickers(int point);

    TrendChart *chart() const { return m_chart; }
    VAHDisplayOptionsDialog *displayOptions() const { return optionsDialog; }
    int currentPage() const { return page; }
    const QVector<VahRecord> &pageRecords() const { return records; }

signals:
    void emit_closeingSubwindow_signals(int);
    void emit_viewFile_signals(FILE_INFO, int, bool);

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
    void initPlots();
    void initPlotTools();
    void clearSeries();
    bool showPage(int p);
    void buildCurves(int familyIndex);
    void readOut(int plot, int point);
    void writeReadOut(int plot, int point);

    TrendChart *m_chart = nullptr;
    ItemDelegateForTrendTable *delegate = nullptr;
    QVector<VahRecord> records;
    VAHDisplayOptionsDialog *optionsDialog = nullptr;
    QVector<double> sampleTimes;
    QVector<QVector<double>> sampleValues;   // 3 x plot + statistic
    QProgressDialog *drawProgress = nullptr; // while drawing all data
    bool drawCancelled = false;
    int readAllLimit = 0;
};
