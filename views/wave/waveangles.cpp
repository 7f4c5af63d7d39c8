/*
 * Fills the angle legend and the phasor diagram from one record, using the family of the view's
 * wiring code for both.
 */
#include "views/wave/waveangles.h"

#include "framework/measuredateandsetting.h"
#include "framework/plot/phasordiagram.h"
#include "views/wave/wavetables.h"

PhasorDiagram *makeWavePhasorDiagram()
{
    auto *diagram = new PhasorDiagram;
    diagram->setPalette(PhasorDiagram::dialPalette(QColor(Qt::darkGray).darker(150)));
    return diagram;
}

void showWaveAngles(MeasureDateAndSetting &view, QTableWidget *legend, PhasorDiagram *diagram,
                    const WaveRecord &record, bool dashAbsent)
{
    const int code = view.wiringCode();
    // Stays all zero when the code belongs to no family.
    float angles[7] = {};
    if (const WiringFamilyLayout *family = familyLayoutOf(code)) {
        const WaveRecordReader reader(*family);
        for (const WaveAngleCell &cell : kWaveAngleCells)
            view.setColouredCell(legend, cell.row, cell.column,
                                 waveAngleText(cell, reader, record, dashAbsent));
        // The diagram gets the angles of the Avg block, in stored order from PhiIa to Phi7.
        reader.angles(record, angles);
    }
    // A record without a valid time still has its legend written, but its angles are not passed to
    // the diagram.
    if (record.time.isValid())
        diagram->setPhasors(code, angles[0], angles[1], angles[2], angles[3], angles[4], angles[5],
                            angles[6]);
    else
        diagram->setUntimedPhasors(code);
}
