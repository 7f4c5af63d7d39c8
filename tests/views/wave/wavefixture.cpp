/*
 * Builds synthetic waveform captures whose numbers follow from simple formulas, so a test can
 * compute what a view should show. waveRecords(), waveformRecords() and waveSetFile() turn those
 * formulas into bytes, and WaveStore puts the bytes into the parts of an entry or task. Entries
 * have to be complete before a view opens them. The remaining helpers drive widgets and fetch
 * report pieces.
 */
#include "tests/views/wave/wavefixture.h"

#include "framework/picreportelement.h"
#include "framework/subwindow.h"
#include "store/fileinfo.h"

#include <QCheckBox>
#include <QDialog>
#include <QTableView>
#include <QtTest>

namespace {
// Passes the entry's raw bytes through the store's parser, which yields the type writeDataPart()
// takes.
FixtureEntry toFixtureEntry(const FILE_INFO &e)
{
    return FixtureStore::parse(QByteArray(reinterpret_cast<const char *>(&e), int(sizeof e)));
}
} // namespace

// No two slots share a factor, so swapped channels show up as wrong values.
const float kFixtureFactors[8] = {0.5f, 0.25f, 0.125f, 2.0f, 0.01f, 0.02f, 0.04f, 0.001f};

int waveBlockBytes(int code)
{
    // 17 floats for keys 0 to 16, then two floats per pair: three phases give 92.
    return 68 + 8 * fixturePhasesOf(code).size();
}

double waveValue(int record, int stat, int key)
{
    // Keys are 100 apart and blocks 10 apart; the record adds at most 159 × 0.0625 = 9.9375, so
    // blocks cannot overlap. Record 3, block 1, key 8 gives 811.1875. Values repeat after 160
    // records.
    return 100.0 * key + 10.0 * stat + 1.0 + (record % 160) * 0.0625;
}

QByteArray waveRecords(int code, int count, int first)
{
    const int pairs = fixturePhasesOf(code).size();
    const int block = pairs == 0 ? 100 : waveBlockBytes(code);
    QByteArray all;
    all.reserve(count * 316);
    for (int i = first; i < first + count; ++i) {
        ByteWriter w(316);
        for (int stat = 0; stat < 3; ++stat) {
            for (int key = 0; key <= KeyCos; ++key)
                w.f32(stat * block + 4 * key, float(waveValue(i, stat, key)));
            for (int k = 0; k < pairs; ++k) {
                // Offset 68 + 8k equals four times pairKey(): the U of pair 1 is key 19 at offset
                // 76.
                w.f32(stat * block + 68 + 8 * k, float(waveValue(i, stat, pairKey(k, false))));
                w.f32(stat * block + 72 + 8 * k, float(waveValue(i, stat, pairKey(k, true))));
            }
        }
        writeRecordTime(w, 308, fixtureTime(i));
        all += w.bytes();
    }
    return all;
}

int waveformBytes(int code)
{
    return 2 * fixturePhasesOf(code).size() * 512;
}

int16_t waveformSample(int record, int channel, int sample)
{
    // The remainder keeps values within -15000 to 14999, inside int16. Record 2, channel 1, sample
    // 3 gives 1107 - 15000 = -13893.
    return int16_t(((record * 37 + channel * 1000 + sample * 11) % 30000) - 15000);
}

QByteArray waveformRecords(int code, int count)
{
    const int channels = 2 * fixturePhasesOf(code).size();
    QByteArray all;
    for (int k = 0; k < count; ++k) {
        ByteWriter w(channels * 512);
        for (int c = 0; c < channels; ++c)
            for (int s = 0; s < 256; ++s)
                w.u16(512 * c + 2 * s, uint16_t(waveformSample(k, c, s)));
        all += w.bytes();
    }
    return all;
}

QByteArray waveSetFile(int code, const float factors[8])
{
    ByteWriter w(848);
    w.raw(0, setFile(code).constData(), 848);
    for (int i = 0; i < 8; ++i)
        w.f32(804 + 4 * i, factors[i]);
    return w.bytes();
}

FILE_INFO WaveStore::addCapture(int code, int records, int waveforms, int setBytes)
{
    // A length below 848 cuts the settings short, and 0 leaves them empty.
    const QByteArray set = setBytes > 0 ? waveSetFile(code, kFixtureFactors).left(setBytes) : QByteArray();
    FILE_INFO e = addEntry(18, waveRecords(code, records), set, 0);
    if (waveforms > 0)
        writePart(e, 2, waveformRecords(code, waveforms));
    return e;
}

FILE_INFO WaveStore::addCapture(int code, const QByteArray &records, int waveforms)
{
    FILE_INFO e = addEntry(18, records, waveSetFile(code, kFixtureFactors), 0);
    if (waveforms > 0)
        writePart(e, 2, waveformRecords(code, waveforms));
    return e;
}

FILE_INFO WaveStore::addTaskCapture(int code, int records, int waveforms)
{
    FILE_INFO e = addTask(waveRecords(code, records), waveSetFile(code, kFixtureFactors), 11);
    writePart(e, 22, waveformRecords(code, waveforms));
    return e;
}

QCheckBox *channelBox(QDialog *options, int channel)
{
    static const char *const kBoxes[8] = {"checkBoxUa", "checkBoxUb", "checkBoxUc", "checkBoxUn",
                                          "checkBoxIa", "checkBoxIb", "checkBoxIc", "checkBoxIn"};
    return options->findChild<QCheckBox *>(kBoxes[channel]);
}

void WaveStore::writePart(const FILE_INFO &e, int part, const QByteArray &bytes)
{
    store().writeDataPart(toFixtureEntry(e), part, bytes);
}

bool storeReportPiece(SubWindow *view, PicReportElement &piece)
{
    // The count before adding is also the index of the new piece.
    const int n = SubWindow::reportElementCount();
    view->addToPicReport();
    return SubWindow::reportElementCount() == n + 1 && takeReportPiece(n, &piece);
}

bool doubleClickOpensEditor(QTableView *table, const QModelIndex &index)
{
    // visualRect() is in viewport coordinates, so the events go to the viewport.
    const QPoint at = table->visualRect(index).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    return openCellEditor(table) != nullptr;
}
