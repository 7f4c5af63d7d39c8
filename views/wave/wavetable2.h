#pragma once
// The single-record browser of a waveform capture: the record picked with
// the slider among those of the page, as three tables of its maximum,
// average and minimum values, with the angles of its averages and their
// phasor diagram.

#include "views/common/recordviews.h"
#include "views/wave/waverecord.h"

class ItemDelegateForPhaseTable;
class ItemDelegateForPhaseTable2;
class PhasorDiagram;
class QTableWidget;
class VAHDisplayOptionsDialog2;
namespace Ui {
class WaveTable2;
}

class WaveTable2 : public RecordBrowserView<WaveRecord>
{
    Q_OBJECT
public:
    static constexpr int kRecordsPerPage = 600;

    WaveTable2(QWidget *parent, const FILE_INFO &file);
    WaveTable2(QWidget *parent, bool fromTask, const FILE_INFO &file);
    // The form alone, without a file.
    explicit WaveTable2(QWidget *parent);
    ~WaveTable2() override;

    void showTableView() override;
    void showTrends() override;
    bool addToPicReport() override;

    void showRecord(int index) override;
    void showRecordWiring2(const WaveRecord &record);
    void showRecordWiring4(const WaveRecord &record);
    void showRecordWiring8(const WaveRecord &record);
    void showRecordWiring7(const WaveRecord &record);
    void showRecordWiring9(const WaveRecord &record);

    Ui::WaveTable2 *form() const { return ui; }
    VAHDisplayOptionsDialog2 *displayOptions() const { return optionsDialog; }
    PhasorDiagram *phasorDiagram() const { return phasor; }

public slots:
    void slot_displayOptionChange();
    void slot_valueChanged(double value);

private:
    void initView(QWidget *parent, const FILE_INFO &file);
    void optionsChanged() override { slot_displayOptionChange(); }
    void showRecordOf(int familyIndex, const WaveRecord &record);
    QTableWidget *statTable(int stat) const;

    Ui::WaveTable2 *ui;
    PhasorDiagram *phasor = nullptr;
    ItemDelegateForPhaseTable2 *valueDelegate = nullptr;
    ItemDelegateForPhaseTable *angleDelegate = nullptr;
    VAHDisplayOptionsDialog2 *optionsDialog = nullptr;
};
