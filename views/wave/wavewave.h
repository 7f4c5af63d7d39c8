#pragma once
// The waveform plot of a waveform capture: the sampled voltages and currents
// of ten waveform records at a time, in a voltage and a current plot whose
// pickers move together. Every sample takes one millisecond of the time
// axis from the time stamp of the capture's first statistics record.

#include "views/common/measurementview.h"
#include "views/common/trendchart.h"
#include "views/common/wavedisplayoptionsdialog.h"

#include <QVector>

class QToolButton;

class WaveWave : public MeasurementView
{
    Q_OBJECT
public:
    static constexpr int kRecordsPerPage = 10;

    WaveWave(QWidget *parent, const FILE_INFO &file);
    WaveWave(QWidget *parent, bool fromTask, const FILE_INFO &file);
    // The form alone, without a file.
    explicit WaveWave(QWidget *parent);
    ~WaveWave() override;

    void loadPage() override;
    bool firstPage() override;
    void pageUp() override;
    void pageDown() override;
    bool lastPage() override;
    void showPhaseVoltage() override;
    void showTableView() override;
    void setMouseArrowMode() override;
    void setHandPointMode() override;
    void setZoomMode() override;
    void setNarrowMode() override;
    void setLocalZoomMode() override;
    void setRegionalNarrowMode() override;
    bool addToPicReport() override;

    // The loaders of the record layouts; each reads the view's page.
    void loadWaveformWiring2();
    void loadWaveformWiring4();
    void loadWaveformWiring7();
    void loadWaveformWiring8();
    void loadWaveformWiring9();

    // The six text files of the scaled samples of phases A, B and C, one line
    // per waveform record, into `folder`; reports the outcome. False when
    // nothing was written.
    bool exportWaveformText(const QString &folder);

    TrendChart *chart() const { return m_chart; }
    WaveDisplayOptionsDialog *displayOptions() const { return optionsDialog; }
    QToolButton *exportButton() const { return toolButton; }
    int currentPage() const { return page; }
    int recordCount() const { return shownRecords; }
    int recordsPart() const { return statisticsPart; }
    // The time of the first sample of page 0, ms since the epoch.
    qint64 timeOrigin() const { return t0; }
    const QVector<double> &sampleX() const { return sampleTimes; }
    const QVector<double> &samples(int channel) const { return channelSamples[channel]; }

public slots:
    void slot_displayOptionChange();
    void selectedPoint_slot(int point);
    void on_toolButton_clicked();

private:
    void setupForm();
    void initView(QWidget *parent, const FILE_INFO &file);
    void optionsChanged() override { slot_displayOptionChange(); }
    // Page p becomes the view's page; false, the curves as they were, when
    // it holds no records.
    bool showWavePage(int p);
    void loadWaveform(int familyIndex);

    TrendChart *m_chart = nullptr;
    WaveDisplayOptionsDialog *optionsDialog = nullptr;
    QToolButton *toolButton = nullptr;
    QVector<double> sampleTimes;
    QVector<double> channelSamples[WaveChannelCount];
    int shownRecords = 0; // waveform records of the page last read, 0 to 10
    bool pageRead = false;
    int statisticsPart = 0;
    qint64 t0 = 0;
};
