// The waveform plot inside a real main window: the sample loaders of every
// record size with the scale factors of the view's own ".SET", the time axis
// from the capture's first record, paging by ten records, the pickers of the
// two plots in step, the options, the data parts of a task, the hidden text
// export, and the known sample formats no wiring code selects.
#include "framework/picreportelement.h"
#include "framework/plot/canvaspicker.h"
#include "framework/settings.h"
#include "tests/views/wave/wavefixture.h"
#include "views/common/trendchart.h"
#include "views/common/wavedisplayoptionsdialog.h"
#include "views/wave/wavetables.h"
#include "views/wave/wavewave.h"

#include <QCheckBox>
#include <QDir>
#include <QTextStream>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>

namespace {
// Channel slots of a code's waveform records, in stored order.
QVector<int> slotsOf(int code)
{
    // A slot is the phase plus 4 for a current, so code 9 with phases A, B and N gives 0, 1, 3, 4,
    // 5, 7. The position in this list is the channel's place in a stored record, which is not the
    // slot once a phase is left out.
    QVector<int> s;
    for (int current = 0; current < 2; ++current)
        for (int phase : fixturePhasesOf(code))
            s << phase + 4 * current;
    return s;
}

// The view counts its time axis in milliseconds since the epoch, so the expectations are taken
// from the same fixture time and hold in whatever time zone the test runs.
double origin()
{
    return double(fixtureTime(0).toMSecsSinceEpoch());
}

// Slots 0 to 3 are on the voltage plot and 4 to 7 on the current plot: slot 6 is plot 1, phase 2.
const QwtPlotCurve *curveOf(const WaveWave *w, int slot)
{
    return w->chart()->curve(slot / 4, slot % 4);
}

// Checks the page's x values and the samples of every slot: record k of
// the part (from `firstRecord`) scaled by `factors`.
void checkPage(const WaveWave *w, int code, int page, int records, const float *factors)
{
    // Samples lie 1 ms apart, so a record covers 256 ms and a full page 2560 ms. Page 1 with ten
    // records runs from origin + 2560 to origin + 5119.
    const QVector<double> &x = w->sampleX();
    QCOMPARE(x.size(), 256 * records);
    QCOMPARE(x.first(), origin() + 2560.0 * page);
    QCOMPARE(x.last(), origin() + 2560.0 * page + 256 * records - 1);
    const QVector<int> channels = slotsOf(code);
    for (int slot = 0; slot < 8; ++slot) {
        // Turns the slot into the stored position that waveformSample() expects. For code 9, slot
        // 3 (Un) is channel 2 and slot 2 (Uc) gives -1.
        const int c = channels.indexOf(slot);
        const QVector<double> &y = w->samples(slot);
        if (c < 0) {
            // A phase the wiring lacks must be empty both in the view's samples and in the curve
            // itself.
            QVERIFY(y.isEmpty());
            QCOMPARE(int(curveOf(w, slot)->dataSize()), 0);
            continue;
        }
        QCOMPARE(y.size(), x.size());
        QCOMPARE(int(curveOf(w, slot)->dataSize()), x.size());
        // The first and last record, each at both ends and at one inner sample, are enough to
        // reveal a shift by a record, a channel or a sample.
        for (int k : {0, records - 1})
            for (int s : {0, 17, 255}) {
                // The fixture numbers records through the whole part, not per page. On page 1, k =
                // 0 is record 10, so sample 17 of channel 0 is 370 + 187 - 15000 = -14443, or
                // -7221.5 after Ua's factor 0.5.
                const int record = 10 * page + k;
                QCOMPARE(y[256 * k + s], double(waveformSample(record, c, s)) * double(factors[slot]));
            }
    }
}
} // namespace

// QtTest runs the private slots as tests and calls a slot ending in _data first to fill the rows
// of its namesake. Tests that open a capture build their own WaveStore, so no view, file or queued
// prompt answer carries over to the next test.
class TestWaveWave : public QObject
{
    Q_OBJECT
private slots:
    void formAsBuilt();
    void loadersOfEveryRecordSize_data();
    void loadersOfEveryRecordSize();
    void pagesOfTenRecords();
    void firstSampleAtTheFirstRecordsTime();
    void eachViewKeepsItsScaleFactors();
    void pickersStayInStep();
    void optionsHideCurvesOnReload();
    void dataPartsOfFileAndTask();
    void unusableSettings_data();
    void unusableSettings();
    void noStatisticsRecords();
    void hiddenTextExport();
    void hiddenTextExportAsksBeforeReplacing_data();
    void hiddenTextExportAsksBeforeReplacing();
    void hiddenTextExportFailures();
    void otherSampleFormats();
    void pictureReportPiece();
    void englishTexts();
};

void TestWaveWave::formAsBuilt()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(2, 3, 10));
    auto *w = s.view<WaveWave>();
    QCOMPARE(w->objectName(), QString("WaveWave"));
    QCOMPARE(w->windowTitle(), QString("fixture | 波形 | 波形图 2018-09-13 10:20:30"));
    QVERIFY(!w->isExcelExportable() && !w->isDrawAllDataPossible());
    QVERIFY(w->findChild<QwtPlot *>("qwtPlotU") && w->findChild<QwtPlot *>("qwtPlotI"));
    QCOMPARE(w->findChildren<QwtPlot *>().size(), 2);
    QCOMPARE(w->chart()->plot(0)->axisTitle(QwtPlot::yLeft).text(), QString("电压波形 (V)"));
    QCOMPARE(w->chart()->plot(1)->axisTitle(QwtPlot::yLeft).text(), QString("电流波形 (A)"));
    QToolButton *button = w->findChild<QToolButton *>("toolButton");
    // isVisibleTo() tells whether the button would appear if the view were shown, so the check
    // does not depend on the window being on screen. The export tests call the button's slot
    // directly for the same reason: a user cannot click it.
    QVERIFY(button && !button->isVisibleTo(w));
    QCOMPARE(button->text(), QString("测试"));
    QCOMPARE(w->chart()->readOutCount(0), 0);
    QVERIFY(w->chart()->tools(0).zoomer && w->chart()->tools(1).picker);
}

// The number that opens a row's name is not always the code passed: row 2 runs code 5 and row 4
// runs code 6. The bytes are channels × 256 samples × 2 bytes, for example 6 × 512 = 3072.
void TestWaveWave::loadersOfEveryRecordSize_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("recordBytes");
    QTest::newRow("2: eight channels") << 5 << 4096;
    QTest::newRow("4: six channels") << 6 << 3072;
    QTest::newRow("9: A, B and N") << 9 << 3072;
    QTest::newRow("7: A and N") << 7 << 2048;
    QTest::newRow("8: A") << 8 << 1024;
}

void TestWaveWave::loadersOfEveryRecordSize()
{
    QFETCH(int, code);
    QFETCH(int, recordBytes);
    // Checks the fixture's own record size first, so a wrong fixture is not mistaken for a wrong
    // loader.
    QCOMPARE(waveformBytes(code), recordBytes);
    WaveStore s;
    // 25 waveform records are more than one page holds, so page 0 must stop at ten.
    s.window()->openingFile(s.addCapture(code, 2, 25));
    auto *w = s.view<WaveWave>();
    QCOMPARE(w->recordCount(), 10);
    checkPage(w, code, 0, 10, kFixtureFactors);
    // The boxes of a new dialog: everything but N.
    const QVector<int> channels = slotsOf(code);
    // Slots 3 and 7 are the N curves. They start hidden, yet checkPage() has just found their
    // samples loaded, so visibility and data are separate.
    for (int slot = 0; slot < 8; ++slot)
        if (channels.contains(slot))
            QCOMPARE(curveOf(w, slot)->isVisible(), slot % 4 != 3);
    // Both time axes span the page in nine steps.
    for (int plot = 0; plot < 2; ++plot) {
        // Nine steps need ten major ticks, both ends included. The axis ends at the last sample,
        // origin + 2559, not at the start of the next page.
        const QList<double> ticks =
            w->chart()->plot(plot)->axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick);
        QCOMPARE(ticks.size(), 10);
        QCOMPARE(ticks.first(), origin());
        QCOMPARE(ticks.last(), origin() + 2559);
        // A step is 2559 / 9 = 284.33 ms. Near 1.5e12 a double resolves only about 0.00024 ms, so
        // the difference of two ticks needs this tolerance.
        QVERIFY(qAbs(ticks[1] - ticks[0] - 2559.0 / 9) < 1e-3);
    }
}

// 25 records and 100 bytes more: pages 0 and 1 are full, page 2 has five.
void TestWaveWave::pagesOfTenRecords()
{
    WaveStore s;
    const FILE_INFO f = s.addCapture(0, 2, 25);
    // Writes part 2 again before the view opens it. The 100 extra bytes are less than one record,
    // so they must not count: with them page 2 would hold six records instead of five.
    s.writePart(f, 2, waveformRecords(0, 25) + QByteArray(100, '\x7f'));
    s.window()->openingFile(f);
    auto *w = s.view<WaveWave>();
    // Paging up on the first page has to leave the view where it is.
    w->pageUp();
    QCOMPARE(w->currentPage(), 0);
    w->pageDown();
    QCOMPARE(w->currentPage(), 1);
    checkPage(w, 0, 1, 10, kFixtureFactors);
    w->pageDown();
    QCOMPARE(w->currentPage(), 2);
    QCOMPARE(w->recordCount(), 5);
    checkPage(w, 0, 2, 5, kFixtureFactors);
    w->pageDown(); // a short page is the last
    QCOMPARE(w->currentPage(), 2);
    w->firstPage();
    QCOMPARE(w->currentPage(), 0);
    // lastPage() must find the short page 2 from page 0 and report success.
    QVERIFY(w->lastPage());
    QCOMPARE(w->currentPage(), 2);

    // An exact multiple of ten: the page after the last holds nothing; it is
    // taken with no records, the curves of the page before stay, and a page
    // up draws that page again.
    WaveStore exact;
    exact.window()->openingFile(exact.addCapture(8, 1, 20));
    auto *e = exact.view<WaveWave>();
    e->pageDown();
    e->pageDown();
    QCOMPARE(e->currentPage(), 2);
    QCOMPARE(e->recordCount(), 0);
    // The current page is 2, but the page passed here is 1, because the chart still holds records
    // 10 to 19.
    checkPage(e, 8, 1, 10, kFixtureFactors);
    e->pageDown(); // nothing after an empty page
    QCOMPARE(e->currentPage(), 2);
    e->pageUp();
    QCOMPARE(e->currentPage(), 1);
    QCOMPARE(e->recordCount(), 10);
    checkPage(e, 8, 1, 10, kFixtureFactors);
}

// The stamp 21-03-04 05:06:07 with 89 ms puts page 0 at that local instant
// and page 3 7,680 ms later, whatever the later records' stamps say.
void TestWaveWave::firstSampleAtTheFirstRecordsTime()
{
    // Copies two ordinary statistics records and replaces the stamp of the first, at offset 308.
    // The second keeps its fixture time, so an axis taken from it would fail.
    ByteWriter w(2 * 316);
    w.raw(0, waveRecords(2, 2).constData(), 2 * 316);
    // Date and time are packed BCD, so 0x21 reads as 21, while the milliseconds are a plain
    // little-endian number: 0x59 0x00 is 89.
    const uint8_t stamp[8] = {0x21, 0x03, 0x04, 0x05, 0x06, 0x07, 0x59, 0x00};
    w.raw(308, stamp, 8);
    WaveStore s;
    s.window()->openingFile(s.addCapture(2, w.bytes(), 40));
    auto *view = s.view<WaveWave>();
    const qint64 t0 = QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7, 89), Qt::LocalTime).toMSecsSinceEpoch();
    QCOMPARE(view->timeOrigin(), t0);
    QCOMPARE(view->sampleX().first(), double(t0));
    // Three pages are 30 records of 256 ms, which makes 7680 ms. The 40 waveform records keep page
    // 3 full.
    for (int i = 0; i < 3; ++i)
        view->pageDown();
    QCOMPARE(view->sampleX().first(), double(t0 + 7680));
}

// Another capture's ".SET", read by its views, leaves this view's factors.
void TestWaveWave::eachViewKeepsItsScaleFactors()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(2, 1, 20));
    auto *first = s.view<WaveWave>();
    // Differs from kFixtureFactors in every slot, so a factor taken from the wrong capture changes
    // every value compared below.
    const float other[8] = {3, 3, 3, 3, 3, 3, 3, 3};
    FILE_INFO second = s.addEntry(18, waveRecords(2, 1), waveSetFile(2, other));
    s.writePart(second, 2, waveformRecords(2, 10));
    s.window()->openingFile(second);
    // Sample 5 of Ua is 55 - 15000 = -14945, which this view must scale by 3 to -44835.
    QCOMPARE(s.view<WaveWave>()->samples(ChannelUa)[5], double(waveformSample(0, 0, 5)) * 3.0);
    // Paging makes the first view scale fresh records after the second ".SET" was read. Factors
    // shared between views would show up here as values multiplied by 3.
    first->pageDown();
    checkPage(first, 2, 1, 10, kFixtureFactors);
}

// Selects on each plot in turn and looks at the other, so a link in one direction alone fails.
// Both indexes lie within the page's 2560 samples.
void TestWaveWave::pickersStayInStep()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(2, 1, 10));
    TrendChart *chart = s.view<WaveWave>()->chart();
    chart->picker(1)->setSelectedPoint(100);
    QVERIFY(chart->picker(0)->isSelectedPoint(100));
    chart->picker(0)->setSelectedPoint(2000);
    QVERIFY(chart->picker(1)->isSelectedPoint(2000));
}

void TestWaveWave::optionsHideCurvesOnReload()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(2, 1, 10));
    auto *w = s.view<WaveWave>();
    WaveDisplayOptionsDialog *d = w->displayOptions();
    QVERIFY(d->isModal());
    // The boxes are set on the dialog directly, one in each direction: Ua starts checked and In
    // unchecked.
    channelBox(d, ChannelUa)->setChecked(false);
    channelBox(d, ChannelIn)->setChecked(true);
    QVERIFY(curveOf(w, ChannelUa)->isVisible()); // until the page is read again
    // Closing the dialog is what makes the view read its page again. It is shown first because a
    // QDialog rejects itself on close only while it is visible.
    d->show();
    d->close();
    QVERIFY(!curveOf(w, ChannelUa)->isVisible() && curveOf(w, ChannelIn)->isVisible());
    QCOMPARE(int(curveOf(w, ChannelUa)->dataSize()), 2560); // hidden, but with its samples
    channelBox(d, ChannelUa)->setChecked(true);
    d->show();
    d->close();
    QVERIFY(curveOf(w, ChannelUa)->isVisible());
}

// A task keeps its waveforms in part 22 and its statistics in part 11, where a stand-alone capture
// uses 2 and 0. Different waveform counts, 4 and 3, tell which capture a view has read.
void TestWaveWave::dataPartsOfFileAndTask()
{
    WaveStore s;
    s.window()->openingTaskMeasureFile(18, s.addTaskCapture(7, 2, 4));
    auto *task = s.view<WaveWave>();
    QVERIFY(task->isFromTask());
    QCOMPARE(task->partNumber, 22);
    QCOMPARE(task->recordsPart(), 11);
    QCOMPARE(task->recordCount(), 4);
    QCOMPARE(task->timeOrigin(), qint64(origin()));
    // A stand-alone capture by either constructor: parts 2 and 0.
    const FILE_INFO f = s.addCapture(7, 2, 3);
    // Built without openingFile(), so both constructors must load the first page by themselves.
    WaveWave own(s.window(), f), flagged(s.window(), false, f);
    for (WaveWave *w : {&own, &flagged}) {
        QCOMPARE(w->partNumber, 2);
        QCOMPARE(w->recordsPart(), 0);
        QCOMPARE(w->recordCount(), 3);
    }
}

void TestWaveWave::unusableSettings_data()
{
    addUnusableSettingsRows();
}

// The rows give a wiring code and a length to which the ".SET" is cut. The capture does have 20
// waveform records, so an empty view comes from the settings and not from missing samples.
void TestWaveWave::unusableSettings()
{
    QFETCH(int, code);
    QFETCH(int, setBytes);
    WaveStore s;
    s.window()->openingFile(s.addCapture(code, 2, 20, setBytes));
    auto *w = s.view<WaveWave>();
    QCOMPARE(w->recordCount(), 0);
    for (int slot = 0; slot < 8; ++slot)
        QCOMPARE(int(curveOf(w, slot)->dataSize()), 0);
    // With no records on page 0 there is no next page to go to.
    w->pageDown();
    QCOMPARE(w->currentPage(), 0);
    PicReportElement piece;
    // The report piece has to work without curves, and its last text names the wiring by whatever
    // code the view holds.
    QVERIFY(storeReportPiece(w, piece));
    QCOMPARE(piece.texts.last(), "接线方式: " + wiringModeName(w->wiringCode()));
}

// Without a statistics record the axis starts at the epoch.
void TestWaveWave::noStatisticsRecords()
{
    WaveStore s;
    // Ten waveform records without statistics must still load; only the time origin falls back to
    // 0.
    s.window()->openingFile(s.addCapture(8, 0, 10));
    auto *w = s.view<WaveWave>();
    QCOMPARE(w->timeOrigin(), qint64(0));
    QCOMPARE(w->sampleX().first(), 0.0);
    QCOMPARE(w->recordCount(), 10);
}

void TestWaveWave::hiddenTextExport()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(9, 2, 25));
    auto *w = s.view<WaveWave>();
    w->pageDown();
    const QString folder = s.tempPath("text");
    QVERIFY(QDir().mkpath(folder));
    // The answer is queued before the click, because the slot asks for the folder while it runs.
    s.prompts.answerFolder(folder);
    w->on_toolButton_clicked();
    QCOMPARE(s.prompts.texts().last(), QString("保存成功"));
    QVERIFY(w->exportButton()->isEnabled());
    QCOMPARE(w->currentPage(), 1); // the view stays on its page
    // Family 9 holds Ua, Ub, Un, Ia, Ib, In: Uc and Ic stay empty.
    const char *const names[6] = {"Ua", "Ub", "Uc", "Ia", "Ib", "Ic"};
    // Two indexes are needed for one name: the stored position finds the sample and the slot finds
    // the factor. Ia is channel 3 but slot 4, because this wiring stores no Uc. The N channels get
    // no file.
    const int channel[6] = {0, 1, -1, 3, 4, -1};
    const int slot[6] = {0, 1, 2, 4, 5, 6};
    for (int f = 0; f < 6; ++f) {
        QFile file(folder + "/5月13日 1433波形" + names[f] + ".txt");
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), names[f]);
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        // A phase without a channel still gets its file, which must hold no lines.
        if (channel[f] < 0) {
            QVERIFY(lines.isEmpty());
            continue;
        }
        QCOMPARE(lines.size(), 25);
        for (int k : {0, 24}) {
            const QStringList values = lines[k].split(',');
            QCOMPARE(values.size(), 257); // each value followed by ","
            QCOMPARE(values.last(), QString());
            // The expected value is formed in float and passed through six significant digits, as
            // a text value is, before comparing. Comparing with the unrounded product would fail
            // on values with more digits.
            for (int sample : {0, 100, 255})
                QCOMPARE(values[sample].toFloat(),
                         QString::number(
                             double(float(waveformSample(k, channel[f], sample) * kFixtureFactors[slot[f]])),
                             'g', 6)
                             .toFloat());
        }
    }
}

// The six fixed names replace files of the folder only when the user says so.
void TestWaveWave::hiddenTextExportAsksBeforeReplacing_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

// One of the six target files exists beforehand with foreign content. After No it must be
// untouched and the other five must not appear, so the question has to come before the first
// write.
void TestWaveWave::hiddenTextExportAsksBeforeReplacing()
{
    QFETCH(bool, replace);
    WaveStore s;
    s.window()->openingFile(s.addCapture(9, 2, 5));
    auto *w = s.view<WaveWave>();
    const QString folder = s.tempPath("text");
    QVERIFY(QDir().mkpath(folder));
    const QString own = folder + "/5月13日 1433波形Ib.txt";
    {
        QFile f(own);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("the user's own\n");
    }
    s.prompts.answerButton(replace ? QMessageBox::Yes : QMessageBox::No);
    QCOMPARE(w->exportWaveformText(folder), replace);
    // Yes leads to a second prompt after the question; No ends the export with the question as the
    // sole prompt.
    QCOMPARE(s.prompts.asked.size(), replace ? 2 : 1);
    QCOMPARE(s.prompts.asked.first().kind, UiPromptRequest::Question);
    QVERIFY(s.prompts.asked.first().text.contains("5月13日 1433波形Ib.txt"));
    QFile f(own);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QCOMPARE(bytes == "the user's own\n", !replace);
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), replace ? 6 : 1);
}

// Covers three ways to end without files: a cancelled folder choice, a folder that does not exist,
// and a capture without waveform records.
void TestWaveWave::hiddenTextExportFailures()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(2, 2, 3));
    auto *w = s.view<WaveWave>();
    s.prompts.answerFolder(QString()); // cancelled: nothing asked further
    w->on_toolButton_clicked();
    QCOMPARE(s.prompts.asked.size(), 1);
    // The folder is not created on the user's behalf; the export returns false and reports the
    // failure.
    QVERIFY(!w->exportWaveformText(s.tempPath("no such folder")));
    QCOMPARE(s.prompts.texts().last(), QString("保存失败"));

    WaveStore empty;
    // With a count of 0, addCapture() writes no part 2 at all.
    empty.window()->openingFile(empty.addCapture(2, 2, 0));
    QVERIFY(QDir().mkpath(empty.tempPath("out")));
    QVERIFY(!empty.view<WaveWave>()->exportWaveformText(empty.tempPath("out")));
    QCOMPARE(empty.prompts.texts().last(), QString("没有可导出的数据"));
    QVERIFY(QDir(empty.tempPath("out")).isEmpty());
}

// 32-bit samples of 256 and of 80 per channel: their records and the x step
// of a page follow the format.
void TestWaveWave::otherSampleFormats()
{
    // Four channels give 4 × 256 × 2 = 2048, 4 × 256 × 4 = 4096 and 4 × 80 × 4 = 1280 bytes per
    // record.
    const WaveformLayout layout = waveformLayout(kWiringFamilies[3]); // family 7: Ua, Un, Ia, In
    QCOMPARE(layout.channels, 4);
    QCOMPARE(layout.recordBytes(kWaveformFormats[0]), 2048);
    QCOMPARE(layout.recordBytes(kWaveformFormats[1]), 4096);
    QCOMPARE(layout.recordBytes(kWaveformFormats[2]), 1280);
    const WaveformFormat &f = kWaveformFormats[2];
    ByteWriter w(2 * 1280);
    // A channel takes 80 × 4 = 320 bytes. The values start at 100000, beyond 16 bits, so a reader
    // using the narrow sample width cannot pass.
    for (int k = 0; k < 2; ++k)
        for (int c = 0; c < 4; ++c)
            for (int s = 0; s < 80; ++s)
                w.i32(k * 1280 + c * 320 + 4 * s, (k + 1) * 100000 * (c + 1) + s);
    QVector<double> x, samples[8];
    // The start 800 × 3 is page 3 of ten-record pages with 80 samples each, so the two records
    // cover x from 2400 to 2559.
    scaleWaveformRecords(w.bytes().constData(), 2, layout, f, kFixtureFactors, 800 * 3, x, samples);
    QCOMPARE(x.size(), 160);
    QCOMPARE(x.first(), 2400.0);
    QCOMPARE(x.last(), 2400.0 + 159);
    // Un is the second stored channel, so record 1 holds 400005 at sample 5, and Un's factor 2.0
    // makes it 800010.
    QCOMPARE(samples[ChannelUn][80 + 5], double(2 * 100000 * 2 + 5) * double(kFixtureFactors[ChannelUn]));
    QCOMPARE(samples[ChannelIn][79], double(100000 * 4 + 79) * double(kFixtureFactors[ChannelIn]));
    QVERIFY(samples[ChannelUb].isEmpty());
}

// The piece must carry exactly two texts, title then wiring, and a picture the size of the
// container around both plots.
void TestWaveWave::pictureReportPiece()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(4, 2, 10));
    auto *w = s.view<WaveWave>();
    PicReportElement piece;
    QVERIFY(storeReportPiece(w, piece));
    QCOMPARE(piece.texts, QStringList({w->windowTitle(), "接线方式: " + wiringModeName(4)}));
    QCOMPARE(piece.pixmap.size(), w->chart()->container()->size());
}

void TestWaveWave::englishTexts()
{
    WaveStore s;
    QTranslator english;
    QVERIFY(english.load(QStringLiteral("://english.qm")));
    // Installed before the view is built, because the texts are expected in English straight after
    // construction. It is removed at the end so that the translator does not outlive its
    // registration.
    QCoreApplication::installTranslator(&english);
    WaveWave bare(s.window());
    QCOMPARE(bare.windowTitle(), QString("Wave"));
    QCOMPARE(bare.exportButton()->text(), QString("Test"));
    QCOMPARE(bare.chart()->plot(1)->axisTitle(QwtPlot::yLeft).text(), QString("Current waveform"));
    QCoreApplication::removeTranslator(&english);
}

// Creates the application object that widgets need and runs the slots. The moc output is included
// after it because a Q_OBJECT class defined in a .cpp file needs its meta-object code in the same
// unit.
QTEST_MAIN(TestWaveWave)
#include "tst_wavewave.moc"
