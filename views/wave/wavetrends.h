#pragma once
// The trend chart of a waveform capture: the average voltage and current of
// every channel of the wiring family against the record time, in a voltage
// and a current plot, with the Max and Min of the picked record in one
// read-out table per channel. The channel options choose the curves.

#include "views/common/recordviews.h"
#include "views/common/wavedisplayoptionsdialog.h"
#include "views/wave/waverecord.h"

class ItemDelegateForTrendTable;

class WaveTrends : public RecordTrendView<WaveRecord>
{
    Q_OBJECT
public:
    static constexpr int kRecordsPerPage = 600;

    WaveTrends(QWidget *parent, const FILE_INFO &file);
    WaveTrends(QWidget *parent, bool fromTask, const FILE_INFO &file);
    // The form alone, without a file.
    explicit WaveTrends(QWidget *parent);
    ~WaveTrends() override;

    void showTableView() override;
    void showPhaseVoltage() override;
    bool addToPicReport() override;

    void buildCurvesWiring2();
    void buildCurvesWiring4();
    void buildCurvesWiring8();
    void buildCurvesWiring7();
    void buildCurvesWiring9();

    WaveDisplayOptionsDialog *displayOptions() const { return optionsDialog; }
    // The records the curves hold: the page's, or every record after drawing all data.
    int drawnRecords() const { return pickCount(); }

public slots:
    void slot_displayOptionChange();
    void selectedPointU_slot(int point);
    void selectedPointI_slot(int point);

private:
    void setupForm();
    void initView(QWidget *parent, const FILE_INFO &file);
    void optionsChanged() override { slot_displayOptionChange(); }
    void buildCurves() override;
    void buildCurves(int familyIndex);
    // The Avg voltage and current of each channel of `records`, and their times.
    static void appendSamples(const WiringFamilyLayout &family, const QVector<WaveRecord> &records,
                              TrendSamples &into);
    // Drawing a page or every record page by page: only the drawn values are kept.
    PageSampler pageSampler() override;
    void showSamples() override;
    // The curves, plots and tables of the family from the samples, as the options say.
    void showSamples(const WiringFamilyLayout &family);
    void writeReadOut(int plot, int point) override;

    ItemDelegateForTrendTable *tableDelegate = nullptr;
    WaveDisplayOptionsDialog *optionsDialog = nullptr;
};
