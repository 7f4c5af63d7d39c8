#pragma once
// The angle legend and phasor diagram of one waveform record, shared by the
// data list and the record browser.

class MeasureDateAndSetting;
class PhasorDiagram;
class QTableWidget;
struct WaveRecord;

// A phasor diagram in the look of the waveform views (dark grey dial).
PhasorDiagram *makeWavePhasorDiagram();

// Writes the legend cells of `record` (rows 1 to 3: voltage and current
// angle of phases a, b, c) and gives the diagram its seven angles, for the
// view's wiring code. With `dashAbsent` a phase the family lacks reads
// "------". A code of no family writes no cell and gives seven zero angles.
void showWaveAngles(MeasureDateAndSetting &view, QTableWidget *legend, PhasorDiagram *diagram,
                    const WaveRecord &record, bool dashAbsent);
