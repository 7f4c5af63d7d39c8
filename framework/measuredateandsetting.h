#pragma once
// What a measurement view knows of the recording it shows: its own copy of
// the settings in force while the analyser recorded (the ".SET" beside the
// file, waveform scale factors included), the transformer ratios, the data
// part it reads and the colour of highlighted cells.
//
// Until readSettings() has read a ".SET" that reaches the wiring code and
// the ratios, the blocks are zero, both ratios are 1.0 and there is no wiring
// code: views then show no data. A ".SET" of another size fills the blocks as
// far as it reaches; the rest stays zero.

#include "store/fileinfo.h"
#include "store/settingsfiles.h"

#include <QColor>
#include <QObjectList>
#include <QString>
#include <QStringList>

class QStandardItemModel;
class QTableWidget;

class MeasureDateAndSetting
{
public:
    MeasureDateAndSetting();
    virtual ~MeasureDateAndSetting() = default;

    // Reads the ".SET" sibling of `entry` under `root` into this view's blocks.
    // Returns whether it held the settings (it reached the end of the first
    // measurement block); if not, blocks stay zero and the ratios 1.0. `part`
    // plays no role (all parts share one ".SET").
    virtual bool readSettings(const QString &root, FILE_INFO entry, int part);

    bool hasSettings() const { return settingsRead; }
    // The recording's wiring code, -1 without settings.
    int wiringCode() const { return settingsRead ? setup.measurement1.wiringCode : -1; }
    // Its wiring family (wiringFamily()), -1 without settings.
    int wiringFamilyCode() const { return settingsRead ? int(wiringFamily(uint32_t(wiringCode()))) : -1; }
    const SetupBlocks &setupBlocks() const { return setup; }
    // This view's copy of the waveform scale factors (zero when the ".SET" had none).
    const WaveformScaleBlock &waveformScale() const { return setup.waveformScale; }

    // True when the voltage ratio is 1 by single-precision fuzzy comparison.
    bool isUnityVoltageRatio() const;

    // (The record sliders are prepared by setSliderRange of the plot library.)

    // Puts a new centred item with `text` on the grey cell background into
    // the cell; an item the cell held is discarded.
    void setColouredCell(QTableWidget *table, int row, int column, const QString &text);

    QColor cellColour{235, 235, 235};
    QColor cellColour2{182, 182, 182};
    SetupBlocks setup{};
    float voltageRatio = 1.0f;
    float currentRatio = 1.0f;
    int partNumber = 0;

protected:
    bool settingsRead = false;
};

// The note on a ".SET" of `bytes` bytes, which fills the blocks as far as it
// reaches: empty for one of 848 bytes or of the PC's 804.
QString setSiblingSizeNote(int64_t bytes);

// Enables or disables every combo box, line edit, time edit, date edit and
// check box among `children`, descending into other widgets but not into
// the matched ones.
void setInputsEnabled(const QObjectList &children, bool enabled);
// Sets each horizontal header item's tool tip to the text at its position;
// nothing when the list is shorter than the model's columns.
void setHeaderLabels(QStandardItemModel *model, const QStringList &texts);
