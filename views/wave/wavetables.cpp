/*
 * Turns the layout tables of the waveform views into list columns, cell values, legend texts,
 * chart rows and scaled samples. waveListColumns() gives the columns for a choice of options;
 * waveListValue() takes one of them with a record and a phase and finds its number, for statistics
 * through waveFieldValue(). For the waveform plot, waveformLayout() works out which channels a
 * record stores, and scaleWaveformRecords() walks the raw bytes by it. Results depend on the
 * arguments and constant tables, with no state kept between calls.
 */
#include "views/wave/wavetables.h"

#include "store/filekind.h"
#include "views/common/listtablemodel.h"
#include "views/common/unitlabels.h"

#include <QCoreApplication>
#include <cstring>

int waveRecordsPart(bool fromTask)
{
    return fromTask ? taskDataPart(int(FileKind::Wave), RecordKind::Wave) : 0;
}

int waveformPart(bool fromTask)
{
    return fromTask ? int(kTaskWaveformPart) : 2;
}

WaveChannelOptions waveChannelOptions(const WaveDisplayOptionsDialog &dialog)
{
    WaveChannelOptions o;
    for (int c = 0; c < WaveChannelCount; ++c)
        o.channel[c] = dialog.isChecked(WaveChannel(c));
    return o;
}

// headers and tips run in parallel and are three longer than values, so values[i] belongs to
// headers[3 + i]. Voltage with Max and Min plus the voltage angles gives 3 + 2 + 3 = 8 headers and
// the values {0,0}, {0,2}, {4,0}, {4,1}, {4,2}.
StatColumns waveListColumns(const WaveListOptions &o, bool hasFamily, bool unityVoltageRatio)
{
    StatColumns c;
    c.headers = QStringList{QCoreApplication::translate("WaveTable", "事件发生时间"),
                            QCoreApplication::translate("WaveTable", "通道"), QStringLiteral("index")};
    c.tips = QStringList{c.headers[0], c.headers[1], QString()};
    for (int g = 0; g < 10; ++g) {
        const WaveListGroup &group = kWaveListGroups[g];
        if (!o.group[g] || (!group.stats && !hasFamily))
            continue;
        for (int k = 0; k < 3; ++k) {
            // The statistic boxes do not apply to an angle group, where k counts angle columns; it
            // adds all three.
            if (group.stats && !o.stat[k])
                continue;
            c.headers << ratioUnitLabel(QString::fromUtf8(group.headers[k]), unityVoltageRatio);
            c.tips << (group.stats ? ratioUnitLabel(QCoreApplication::translate("WaveTable", group.tips[k]),
                                                    unityVoltageRatio)
                                   : QString());
            c.values.append({g, k});
        }
    }
    return c;
}

// A channel pair moves with the family, a power field with the phase alone: for phase C in pair
// slot 1, ByPair adds 8 times 1 and BySlot 4 times 2; in pair slot 2, ByPair adds 16 and BySlot
// still 8.
float waveFieldValue(const WaveRecordReader &reader, const WaveRecord &record, int stat, int field,
                     int perPhase, int phase)
{
    switch (perPhase) {
    case ByPair:
        return reader.at(record, stat, field + 8 * reader.family().slot[phase]);
    case BySlot:
        return reader.at(record, stat, field + 4 * phase);
    default:
        return reader.at(record, stat, field);
    }
}

double waveListValue(const WaveRecordReader &reader, const WaveRecord &record, const StatColumn &column,
                     int phase)
{
    const WaveListGroup &g = kWaveListGroups[column.key];
    if (g.stats)
        return double(waveFieldValue(reader, record, column.stat, g.field, g.perPhase, phase));
    // For an angle group column.stat is the angle column, not a statistic. `phase` plays no part,
    // so all rows of a record repeat the same angles.
    const int field = g.angleFields[column.stat];
    return field < 0 ? 0.0 : double(reader.at(record, WaveAvg, field));
}

QString waveAngleText(const WaveAngleCell &cell, const WaveRecordReader &reader, const WaveRecord &record,
                      bool dashAbsent)
{
    // The reference cell has phase -1 and must skip the lookup; it shows 0.0 for any family.
    if (dashAbsent && cell.phase >= 0 && !reader.hasPhase(cell.phase))
        return QStringLiteral("------");
    const double v = cell.field < 0 ? 0.0 : double(reader.at(record, WaveAvg, cell.field));
    return angleText(QString::fromUtf8(cell.prefix), v);
}

QVector<TrendPlotRow> waveChartRows(const QString &voltageTitle, const QString &currentTitle, bool readOuts)
{
    static const char *const kPlots[2] = {"qwtPlotU", "qwtPlotI"};
    const QString titles[2] = {voltageTitle, currentTitle};
    QVector<TrendPlotRow> rows;
    for (int plot = 0; plot < 2; ++plot) {
        TrendPlotRow row{kPlots[plot],         QString(),
                         titles[plot],         titles[plot],
                         kWaveCurveColours[0], ratioUnitLabel(titles[plot], false)};
        if (readOuts)
            row.readOutLabels = QStringList{"Max", "Min"};
        for (int c = 0; c < 4; ++c) {
            row.curveColours.append(kWaveCurveColours[c]);
            // Plot 1 with channel 2 gives slot 6, the read-out table of current C. The slot's
            // title is handed on untranslated.
            const WaveChannelSlot &slot = kWaveChannelSlots[waveSlotOf(plot, c)];
            if (readOuts)
                row.readOuts.append(TrendReadOut{slot.table, slot.title});
        }
        rows.append(row);
    }
    return rows;
}

// For a family with phases A and C the slots are 0, 2, 4, 6. With 256 samples of 2 bytes such a
// record takes 4 * 256 * 2 = 2048 bytes.
WaveformLayout waveformLayout(const WiringFamilyLayout &family)
{
    WaveformLayout l;
    for (bool current : {false, true})
        for (int k = 0; k < family.phaseCount; ++k)
            l.channelSlots[l.channels++] = family.phases[k] + (current ? 4 : 0);
    return l;
}

void waveformFactors(const uint8_t raw[44], float out[WaveChannelCount])
{
    // Copies the first 32 of the 44 bytes, eight floats in the byte order of the machine; the
    // other 12 are not used.
    std::memcpy(out, raw, sizeof(float) * WaveChannelCount);
}

// `bytes` must hold `records` whole records, which is not checked. Vectors of slots outside the
// layout get nothing, so they may end up shorter than `x`.
void scaleWaveformRecords(const char *bytes, int records, const WaveformLayout &layout,
                          const WaveformFormat &format, const float factors[WaveChannelCount], qint64 firstX,
                          QVector<double> &x, QVector<double> samples[WaveChannelCount])
{
    const int n = format.samplesPerChannel;
    const qint64 recordBytes = layout.recordBytes(format);
    x.reserve(x.size() + records * n);
    for (int c = 0; c < layout.channels; ++c)
        samples[layout.channelSlots[c]].reserve(samples[layout.channelSlots[c]].size() + records * n);
    // Counts on across records: 10 records of 256 samples cover firstX to firstX + 2559.
    qint64 at = firstX;
    for (int k = 0; k < records; ++k) {
        const char *record = bytes + k * recordBytes;
        for (int s = 0; s < n; ++s)
            x.append(double(at++));
        for (int c = 0; c < layout.channels; ++c) {
            // A record holds one whole channel after another. With 256 samples of 2 bytes, channel
            // 2 starts at byte 1024.
            const char *block = record + qint64(c) * n * format.sampleBytes;
            // Looked up by slot, not by stored position, since the factors cover all eight slots
            // and a record may hold fewer.
            const double factor = double(factors[layout.channelSlots[c]]);
            QVector<double> &out = samples[layout.channelSlots[c]];
            for (int s = 0; s < n; ++s) {
                double raw;
                if (format.sampleBytes == 2) {
                    int16_t v;
                    // Copied bytewise because a char buffer need not be aligned for an integer
                    // read.
                    std::memcpy(&v, block + 2 * s, 2);
                    raw = v;
                } else {
                    int32_t v;
                    std::memcpy(&v, block + 4 * s, 4);
                    raw = v;
                }
                out.append(raw * factor);
            }
        }
    }
}
