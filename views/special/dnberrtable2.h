#pragma once
// The single-record browser of an energy-meter error measurement: the
// errors, frequency and power factor, the RMS values, the powers, the phase
// angles as text and as a phasor diagram, and the record's 256-sample
// voltage and current waveforms; a slider picks the record of the page.

#include "framework/plot/plottools.h"
#include "views/common/recordviews.h"
#include "views/special/specialrecords.h"

class CanvasPicker;
class DnbErrDisplayOptionsDialog;
class ItemDelegateForVAHTable2;
class PhasorDiagram;
class QwtPlotCurve;
namespace Ui {
class DnbErrTable2;
}

class DnbErrTable2 : public RecordBrowserView<MeterErrorRecord>
{
    Q_OBJECT
public:
    explicit DnbErrTable2(QWidget *parent);
    DnbErrTable2(QWidget *parent, const FILE_INFO &file);
    // Data part 12 is a task's measurement.
    DnbErrTable2(QWidget *parent, int part, const FILE_INFO &file);
    ~DnbErrTable2() override;

    void showTrends() override { requestSibling(1); }
    void showTableView() override { requestSibling(0); }
    bool addToPicReport() override;

    void showRecord(int index) override;
    void showRecordWiring2(MeterErrorRecord record);
    void showRecordWiring4(MeterErrorRecord record);
    void showRecordWiring8(MeterErrorRecord record);
    void showRecordWiring7(MeterErrorRecord record);
    void showRecordWiring9(MeterErrorRecord record);
    void plotWaveformWiring2(MeterErrorRecord record);
    void plotWaveformWiring4(MeterErrorRecord record);
    void plotWaveformWiring8(MeterErrorRecord record);
    void plotWaveformWiring7(MeterErrorRecord record);
    void plotWaveformWiring9(MeterErrorRecord record);

    Ui::DnbErrTable2 *form() const { return ui; }
    PhasorDiagram *phasorDiagram() const { return diagram; }
    // Voltage curves Ua, Ub, Uc, Un (0..3), current curves Ia, Ib, Ic, In (4..7).
    QwtPlotCurve *curve(int i) const { return curves[i]; }
    DnbErrDisplayOptionsDialog *displayOptions() const { return optionsDialog; }

public slots:
    void slot_displayOptionChange();
    void slot_valueChanged(double value);

private:
    void initView(QWidget *parent, const FILE_INFO &file);
    void initPlots();
    void optionsChanged() override { slot_displayOptionChange(); }
    void showRecordOf(int familyIndex, const MeterErrorRecord &record);
    void plotWaveformOf(int familyIndex, const MeterErrorRecord &record);

    Ui::DnbErrTable2 *ui;
    PhasorDiagram *diagram = nullptr;
    ItemDelegateForVAHTable2 *delegate = nullptr;
    DnbErrDisplayOptionsDialog *optionsDialog = nullptr;
    QwtPlotCurve *curves[8] = {};
    CanvasPicker *pickers[2] = {};
    PlotTools tools[2] = {};
};
