/*
 * Shows the sampled waveforms page by page and can write the samples of three phases to text
 * files. loadPage, pageUp and pageDown go through showWavePage, which picks a loader by wiring
 * code; the loader reads raw records, scales them and hands them to the chart. The loaders return
 * nothing, so pageRead and shownRecords carry the outcome back. The time origin and the options
 * dialog must be set up before the first page is loaded. The export reads the same records with
 * its own page counter and buffer.
 */
#include "views/wave/wavewave.h"

#include "framework/uiprompt.h"
#include "store/filekind.h"
#include "store/records.h"
#include "views/common/recordtime.h"
#include "views/wave/wavetables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QSaveFile>
#include <QTextStream>
#include <QToolButton>
#include <array>
#include <memory>

namespace {
TrendChartStyle waveformStyle()
{
    TrendChartStyle style;
    style.plotMaxHeight = 0;
    style.widgetMinHeight = 796;
    style.arrows = true;
    // A replot draws the 2,560 samples of a page; no picture is kept.
    style.cachedCurves = false;
    return style;
}

// The text files of the hidden export, by channel slot.
struct TextFileOf
{
    int slot;
    const char *name;
};
// Only phases A, B and C have a file; the fourth channel of either side is not exported. The
// position in this table is also the index into the arrays of files, streams and channels in
// exportWaveformText.
constexpr TextFileOf kTextFiles[6] = {
    {ChannelUa, "5月13日 1433波形Ua.txt"}, {ChannelUb, "5月13日 1433波形Ub.txt"},
    {ChannelUc, "5月13日 1433波形Uc.txt"}, {ChannelIa, "5月13日 1433波形Ia.txt"},
    {ChannelIb, "5月13日 1433波形Ib.txt"}, {ChannelIc, "5月13日 1433波形Ic.txt"}};
} // namespace

WaveWave::WaveWave(QWidget *parent, const FILE_INFO &file) : WaveWave(parent, false, file) {}

// The samples and the statistics records lie in two different parts: partNumber is the one the
// pages are read from, statisticsPart serves only to find the time origin.
WaveWave::WaveWave(QWidget *parent, bool fromTask, const FILE_INFO &file)
    : MeasurementView(parent, tr("正在打开波形图,请稍后......"), fromTask, waveformPart(fromTask)),
      statisticsPart(waveRecordsPart(fromTask))
{
    initView(parent, file);
}

WaveWave::WaveWave(QWidget *parent) : MeasurementView(parent, tr("正在打开波形图,请稍后......"))
{
    setupForm();
}

WaveWave::~WaveWave() = default;

void WaveWave::setupForm()
{
    if (objectName().isEmpty())
        setObjectName("WaveWave");
    resize(877, 622);
    m_chart = new TrendChart(this, waveChartRows(tr("电压波形 (V)"), tr("电流波形 (A)"), false), "WaveWave",
                             waveformStyle());
    toolButton = new QToolButton(this);
    toolButton->setObjectName("toolButton");
    toolButton->setText(tr("测试"));
    // The cast is unchecked, so the form's layout must exist by now and be a QGridLayout.
    static_cast<QGridLayout *>(layout())->addWidget(toolButton, 1, 0);
    setWindowTitle(tr("波形图"));
}

void WaveWave::initView(QWidget *parent, const FILE_INFO &file)
{
    setupForm();
    toolButton->hide(); // the text export is not offered
    // Hiding only keeps the user from the button: a click() from code still emits the signal and
    // starts the export.
    connect(toolButton, &QToolButton::clicked, this, &WaveWave::on_toolButton_clicked);
    emptyPagesTaken = true;
    openEntry(file, kRecordsPerPage, 0, 5);
    // The size of a record follows from the family's layout, so it is set here after opening;
    // without a family the page size from openEntry stays.
    if (const WiringFamilyLayout *family = familyLayoutOf(wiringCode()))
        setPageSize(kRecordsPerPage, uint64_t(waveformLayout(*family).recordBytes(kWaveformFormats[0])));

    optionsDialog = new WaveDisplayOptionsDialog(this);
    attachOptions(optionsDialog);

    // The time origin: the first statistics record of the capture.
    QVector<WaveRecord> first;
    // Separate variables, so that this read of the statistics part leaves the view's fileBytes and
    // pageBytes alone.
    uint64_t size = 0, bytes = 0;
    if (readWaveRecords(storePath(), file, first, 0, uint32_t(statisticsPart), size, bytes) > 0) {
        // With no statistics record or an invalid time, t0 is 0 and the time axis counts from the
        // epoch. This must precede loadPage, which places the samples from t0.
        const QDateTime origin = recordDateTime(first.first().time);
        t0 = origin.isValid() ? origin.toMSecsSinceEpoch() : 0;
    }
    loadPage();
    m_chart->onPick([this](int plot, int point) { m_chart->syncPickersFrom(plot, point); });
    connectToMainWindow(parent);
}

void WaveWave::loadPage()
{
    showWavePage(page);
}

bool WaveWave::firstPage()
{
    // The qualified call runs the base version; an unqualified one would enter this override again
    // without end.
    return turnPage([this] { return SubWindow::firstPage(); });
}

void WaveWave::pageUp()
{
    if (page > 0)
        showWavePage(page - 1);
}

void WaveWave::pageDown()
{
    // Only a full page can have a successor. With exactly 20 records page 1 is full, so page 2 is
    // tried and found empty: the old curves stay, shownRecords is 0, and a further step down does
    // nothing while pageUp returns to page 1.
    if (shownRecords == kRecordsPerPage)
        showWavePage(page + 1);
}

bool WaveWave::lastPage()
{
    return turnPage([this] { return SubWindow::lastPage(); });
}

bool WaveWave::showWavePage(int p)
{
    // The page is set before the loader runs because loadWaveform reads it from the member, and it
    // is not put back when the page turns out empty. Clearing the two results first makes a loader
    // that reads nothing, or none running at all, count as a miss.
    page = p;
    pageRead = false;
    shownRecords = 0;
    dispatchWiringFamily(
        wiringCode(), this,
        std::array<void (WaveWave::*)(), 5>{&WaveWave::loadWaveformWiring2, &WaveWave::loadWaveformWiring4,
                                            &WaveWave::loadWaveformWiring8, &WaveWave::loadWaveformWiring7,
                                            &WaveWave::loadWaveformWiring9});
    if (!pageRead)
        missedPage = true;
    m_chart->createTools();
    return pageRead;
}

void WaveWave::loadWaveformWiring2()
{
    loadWaveform(0);
}
void WaveWave::loadWaveformWiring4()
{
    loadWaveform(1);
}
void WaveWave::loadWaveformWiring8()
{
    loadWaveform(2);
}
void WaveWave::loadWaveformWiring7()
{
    loadWaveform(3);
}
void WaveWave::loadWaveformWiring9()
{
    loadWaveform(4);
}

// The index selects the entry of kWiringFamilies, so each wrapper above must pass the position of
// its own family there.
void WaveWave::loadWaveform(int familyIndex)
{
    const WaveformFormat &format = kWaveformFormats[0];
    const WaveformLayout layout = waveformLayout(kWiringFamilies[familyIndex]);
    const uint32_t recordBytes = uint32_t(layout.recordBytes(format));
    // The buffer holds a full page and starts uninitialized; only the n records really read are
    // scaled below.
    QByteArray buffer(int(recordBytes) * kRecordsPerPage, Qt::Uninitialized);
    const int n = readRecordSpan(storePath(), file, uint32_t(partNumber), recordBytes, page, kRecordsPerPage,
                                 fileBytes, pageBytes, [&](int) { return buffer.data(); });
    if (n <= 0)
        return; // the curves and axes of the page shown stay
    pageRead = true;
    shownRecords = n;

    // The old samples are dropped only after a successful read, so on an empty page sampleX and
    // samples still match the curves on screen. All channels are emptied, including those this
    // layout lacks.
    sampleTimes = QVector<double>();
    for (QVector<double> &v : channelSamples)
        v = QVector<double>();
    float factors[WaveChannelCount];
    waveformFactors(waveformScale().raw, factors);
    // A page spans 10 records of 256 samples at one millisecond each, so page 3 starts 7,680 ms
    // after t0. The cast comes first so that the product is computed in 64 bits.
    const qint64 firstX = t0 + qint64(kRecordsPerPage) * format.samplesPerChannel * page;
    scaleWaveformRecords(buffer.constData(), n, layout, format, factors, firstX, sampleTimes, channelSamples);

    const WaveChannelOptions o = waveChannelOptions(*optionsDialog);
    for (int c = 0; c < layout.channels; ++c) {
        // The position in the record is not the slot. A slot gives plot and curve by division:
        // slot 5 is curve 1 of plot 1.
        const int slot = layout.channelSlots[c];
        m_chart->setCurve(slot / 4, slot % 4, sampleTimes, channelSamples[slot], o.channel[slot]);
    }
    m_chart->divideTimeAxis(kWaveVoltagePlot, sampleTimes);
    m_chart->divideTimeAxis(kWaveCurrentPlot, sampleTimes);
}

void WaveWave::slot_displayOptionChange()
{
    // Loading again is what applies the options, as loadWaveform passes each curve its option when
    // it sets the samples.
    loadPage();
}

void WaveWave::selectedPoint_slot(int point)
{
    // The plot is known only from the signal's sender. Called directly, outside a signal, sender()
    // is null; a negative index is ignored.
    const int plot = m_chart->indexOfPicker(sender());
    if (plot >= 0)
        m_chart->syncPickersFrom(plot, point);
}

void WaveWave::showPhaseVoltage()
{
    requestSibling(2);
}

void WaveWave::showTableView()
{
    requestSibling(0);
}

void WaveWave::setMouseArrowMode()
{
    m_chart->setMouseMode(MouseMode::Arrow);
}
void WaveWave::setHandPointMode()
{
    m_chart->setMouseMode(MouseMode::Hand);
}
void WaveWave::setZoomMode()
{
    m_chart->setMouseMode(MouseMode::ZoomIn);
}
void WaveWave::setNarrowMode()
{
    m_chart->setMouseMode(MouseMode::ZoomOut);
}
void WaveWave::setLocalZoomMode()
{
    m_chart->setMouseMode(MouseMode::LocalZoom);
}
void WaveWave::setRegionalNarrowMode()
{
    m_chart->setMouseMode(MouseMode::RegionalNarrow);
}

bool WaveWave::addToPicReport()
{
    return storePicture(m_chart->container(), windowTitle());
}

void WaveWave::on_toolButton_clicked()
{
    // The folder dialog and the messages run their own event loop, so the button is disabled to
    // keep a second click from starting another export meanwhile. An empty folder means the user
    // cancelled.
    toolButton->setEnabled(false);
    const QString folder = UiPrompt::getExistingDirectory(this, tr("导出波形数据"), QString());
    if (!folder.isEmpty())
        exportWaveformText(folder);
    toolButton->setEnabled(true);
}

bool WaveWave::exportWaveformText(const QString &folder)
{
    // These texts are looked up in the SubWindow context; tr() would search that of WaveWave.
    const QString note = QCoreApplication::translate("SubWindow", "提示");
    const WiringFamilyLayout *family = familyLayoutOf(wiringCode());
    if (!family) {
        UiPrompt::information(this, note, QCoreApplication::translate("SubWindow", "没有可导出的数据"));
        return false;
    }
    const WaveformFormat &format = kWaveformFormats[0];
    const WaveformLayout layout = waveformLayout(*family);
    const uint32_t recordBytes = uint32_t(layout.recordBytes(format));

    // The six names are fixed: files of theirs already in the folder are
    // replaced only when the user says so.
    QStringList existing;
    for (const auto &t : kTextFiles) {
        const QFileInfo target(QDir(folder).filePath(QString::fromUtf8(t.name)));
        // exists() follows links and is false for one whose target is gone, so links are tested
        // separately.
        if (target.exists() || target.isSymLink())
            existing << target.filePath();
    }
    if (!existing.isEmpty() && !UiPrompt::confirmReplace(this, tr("导出波形数据"), existing))
        return false;

    // Each file is written whole or not at all.
    std::unique_ptr<QSaveFile> files[6];
    // Declared after the files so that the streams are destroyed first: a QTextStream flushes into
    // its device on destruction.
    std::unique_ptr<QTextStream> out[6];
    for (int f = 0; f < 6; ++f) {
        files[f] = std::make_unique<QSaveFile>(QDir(folder).filePath(QString::fromUtf8(kTextFiles[f].name)));
        // On a failure here the files already opened are destroyed without a commit, which
        // discards their text and leaves the targets as they were.
        if (!files[f]->open(QIODevice::WriteOnly | QIODevice::Text)) {
            UiPrompt::critical(this, note, saveFailedText());
            return false;
        }
        out[f] = std::make_unique<QTextStream>(files[f].get());
    }
    // The channel of each file in the record, -1 where the family has none.
    int channelOfFile[6];
    for (int f = 0; f < 6; ++f) {
        // A file whose channel stays at -1 gets no lines but is still committed, so it ends up
        // empty.
        channelOfFile[f] = -1;
        for (int c = 0; c < layout.channels; ++c)
            if (layout.channelSlots[c] == kTextFiles[f].slot)
                channelOfFile[f] = c;
    }
    float factors[WaveChannelCount];
    waveformFactors(waveformScale().raw, factors);

    // The export's own page counter: the view's page stays as it is.
    constexpr int kPerPage = 600;
    QByteArray buffer(int(recordBytes) * kPerPage, Qt::Uninitialized);
    // Copies, so that reading here does not change the view's own values.
    uint64_t size = fileBytes, bytes = pageBytes;
    qint64 written = 0;
    // An empty or short page ends the loop. With 1,250 records, pages 0 and 1 are full and page 2
    // brings the last 50; with 1,200, page 2 comes back empty.
    for (int p = 0;; ++p) {
        const int n = readRecordSpan(storePath(), file, uint32_t(partNumber), recordBytes, p, kPerPage, size,
                                     bytes, [&](int) { return buffer.data(); });
        if (n <= 0)
            break;
        for (int k = 0; k < n; ++k) {
            const char *record = buffer.constData() + qint64(k) * recordBytes;
            for (int f = 0; f < 6; ++f) {
                const int c = channelOfFile[f];
                if (c < 0)
                    continue;
                // The channels lie one after another in a record: with 256 samples of 2 bytes,
                // channel 2 starts at byte 1,024.
                const char *block = record + qint64(c) * format.samplesPerChannel * format.sampleBytes;
                for (int s = 0; s < format.samplesPerChannel; ++s) {
                    int16_t v;
                    // Copying the bytes avoids any demand on alignment. The fixed 2 here and in
                    // the offset requires a format whose sampleBytes is 2. Each value is followed
                    // by a comma, the last of a line too.
                    std::memcpy(&v, block + 2 * s, 2);
                    *out[f] << float(v * factors[kTextFiles[f].slot]) << ',';
                }
                *out[f] << '\n';
            }
        }
        written += n;
        if (n < kPerPage)
            break;
    }
    // No record was read, so the empty files are discarded and existing ones keep their content.
    if (written == 0) {
        for (auto &f : files)
            f->cancelWriting();
        UiPrompt::information(this, note, QCoreApplication::translate("SubWindow", "没有可导出的数据"));
        return false;
    }
    bool saved = true;
    for (int f = 0; f < 6; ++f) {
        // The streams buffer their text, so it must reach the files before commit closes them; a
        // failed write shows in the status only after the flush.
        out[f]->flush();
        saved = saved && out[f]->status() == QTextStream::Ok;
    }
    // The first failure stops further commits, and the remaining files are discarded. Files
    // committed before it stay in the folder.
    for (auto &f : files)
        saved = saved && f->commit();
    if (!saved) {
        UiPrompt::critical(this, note, saveFailedText());
        return false;
    }
    UiPrompt::information(this, note, QCoreApplication::translate("SubWindow", "保存成功"));
    return true;
}
