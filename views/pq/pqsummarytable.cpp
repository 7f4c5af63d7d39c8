/*
 * Shows the power-quality summary of a recording as a table and a bar chart and writes the report
 * workbook. The constructor picks the part numbers, reads the record lists once and lists the
 * event files of the recorded days. loadPage() clears the display and reaches fillSummary()
 * through the wiring dispatch, which computes the statistics and fills the display again. The time
 * filter is read from the controls when it is needed, so summary and report each use its state at
 * that moment. A report runs from on_pushButton_clicked() through the dialog's check and
 * acceptance to createReport().
 */
#include "views/pq/pqsummarytable.h"

#include "framework/plot/harmoxscaledraw.h"
#include "framework/settings.h"
#include "framework/uiprompt.h"
#include "framework/xlsx/document.h"
#include "store/layout.h"
#include "store/storelists.h"
#include "store/textfield.h"
#include "ui_pqsummarytable.h"
#include "views/common/pagedread.h"
#include "views/common/recordtime.h"
#include "views/common/wiringfamily.h"
#include "views/pq/pqplotmultibarchart.h"
#include "views/pq/pqreport.h"
#include "views/pq/pqreportlayout.h"
#include "views/pq/pqsummarymodel.h"
#include "views/pq/simplereportdialog.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <qwt_plot.h>

namespace {

// Every record of one part, read straight into one vector sized from the
// part's real size (in reads of at most kReadAllByteLimit bytes).
template <class R>
void readWholePart(const QString &store, const FILE_INFO &entry, int part, QVector<R> &records,
                   uint64_t &fileBytes, uint64_t &pageBytes)
{
    // info.size steers the read while the bytes land in elements of R, so it must equal sizeof(R).
    const RecordKindInfo &info = recordKindInfo(R::kind);
    const int chunk = int(kReadAllByteLimit / info.size);
    for (int page = 0;; ++page) {
        // The callback grows the vector by the records about to be read and returns the start of
        // that new tail, so the data needs no buffer in between.
        const int n = readRecordSpan(store, entry, uint32_t(part), info.size, page, chunk, fileBytes,
                                     pageBytes, [&](int count) -> char * {
                                         try {
                                             // Reserved once, on the first page, from the size in
                                             // fileBytes; the cap keeps the element count within
                                             // int.
                                             if (page == 0)
                                                 records.reserve(int(qMin<uint64_t>(
                                                     fileBytes / info.size, uint64_t(INT_MAX / info.size))));
                                             records.resize(records.size() + count);
                                         } catch (const std::bad_alloc &) {
                                             // Turns a failed allocation into a null pointer, so
                                             // the exception does not travel through the reader.
                                             return nullptr;
                                         }
                                         return reinterpret_cast<char *>(records.end() - count);
                                     });
        // A short page is the last one. A part of exactly two full chunks takes a third read,
        // which finds nothing more.
        if (n < chunk)
            break;
    }
}

constexpr const char *kDateTimeFormat = "yyyy-MM-dd hh:mm:ss";
constexpr int kEventPage = 40; // entries one call of the day-list reader returns at most

// Keeps the text of a control of a fixed size whole where it needs more room
// than the control leaves it: the control's font is condensed (down to half
// its width) instead of the text being cut.
class CondensedText : public QObject
{
public:
    // `room`: the pixels the control leaves its text.
    CondensedText(QWidget *control, std::function<QString()> text, std::function<int()> room)
        : QObject(control), m_control(control), m_text(std::move(text)), m_room(std::move(room))
    {
        // The control is the parent and deletes this object, so the callers keep no pointer to it.
        // Text and room are asked for anew at each fit.
        control->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            fit();
        // The event is not consumed: the control still has to handle its own resize and show.
        return false;
    }

    // How far the ink of `text` reaches from where it starts.
    static double inkEnd(const QFont &font, const QString &text)
    {
        return QFontMetricsF(font).tightBoundingRect(text).right();
    }

    void fit()
    {
        QFont font = m_control->font();
        // Measured at full width each time, so that a text condensed earlier widens again once
        // there is room.
        font.setStretch(QFont::Unstretched);
        const QString text = m_text();
        const int room = m_room();
        // With 80 pixels of room and ink reaching to 100, the search starts at a stretch of 80 and
        // goes down by one until the ink ends within 80; 50 is the lowest value tried.
        const double need = inkEnd(font, text);
        // A text that loses one pixel column at most to the edge still reads whole.
        if (room > 0 && need > room + 1) {
            // Condensed glyphs keep their hinted advances: narrower steps until it fits.
            for (int stretch = int(100.0 * room / need); stretch >= 100 / 2; --stretch) {
                font.setStretch(stretch);
                if (inkEnd(font, text) <= room)
                    break;
            }
        }
        // A new font can bring on another layout pass and with it another fit(); setting it just
        // on a change lets that come to rest.
        if (font.stretch() != m_control->font().stretch())
            m_control->setFont(font);
    }

private:
    QWidget *m_control;
    std::function<QString()> m_text;
    std::function<int()> m_room;
};

// The room the style leaves a check box's label: from its indicator to its
// right edge.
int labelRoom(const QCheckBox *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    // The style works out the rectangle, so the size of the indicator and its spacing follow the
    // look in use.
    return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
}

// The room a push button leaves its label: its width less the margins and
// frame the style puts around a label.
int labelRoom(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    // With an empty content size the style returns what it adds around a label: 20 pixels of that
    // in a button 90 wide leave 70 for the text.
    return button->width() -
           button->style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(0, 0), button).width();
}

void keepTextsWhole(QCheckBox *box, QPushButton *button, const QList<QDateTimeEdit *> &edits)
{
    new CondensedText(
        box, [box] { return box->text(); },
        [box] { return labelRoom(box); });
    new CondensedText(
        button, [button] { return button->text(); },
        [button] { return labelRoom(button); });
    for (QDateTimeEdit *edit : edits) {
        // The date edit shows its text in an inner line edit, so that is the control to watch and
        // to condense.
        QLineEdit *line = edit->findChild<QLineEdit *>();
        // A line edit keeps 2 pixels off each side of its text, and one for the cursor.
        auto *fitted = new CondensedText(
            line, [line] { return line->text(); }, [line] { return line->contentsRect().width() - 2 * 2 - 1; });
        // The text can change without a resize or show event, as when another date is set.
        QObject::connect(line, &QLineEdit::textChanged, fitted, &CondensedText::fit);
    }
}

// The report dialog's text of a transformer ratio: as it is, 0.5 stays 0.5.
QString ratioText(float ratio)
{
    // Seven significant digits hide the rounding of the float: 0.1f gives 0.1 and not
    // 0.10000000149, and 110 gets no trailing zeros.
    return QString::number(double(ratio), 'g', 7);
}

} // namespace

PQSummaryTable::PQSummaryTable(QWidget *parent, const FILE_INFO &file, int source)
    : MeasurementView(parent, tr("正在打开电能质量概览,请稍后......")), ui(new Ui::PQSummaryTable)
{
    ui->setupUi(this);
    keepTextsWhole(ui->checkBoxTimeFilter, ui->pushButton_2, {ui->dateTimeEditStart, ui->dateTimeEditEnd});
    m_source = source;
    // The part numbers must be set before readRecordSets(), which reads by them.
    if (source == 0) {
        summaryPart = 0, flicker1MPart = 1, pstPart = 2, pltPart = 3, frequencyPart = 4;
    } else if (source == 2) {
        summaryPart = 8, flicker1MPart = 12, pstPart = 13, pltPart = 14, frequencyPart = 15;
    }
    // Model and delegate are created without a parent and the table view does not take ownership
    // of them, so the destructor deletes both.
    m_delegate = new ItemDelegate4PQSummary;
    m_model = new StandardItemModel4PQSummary;
    m_model->setColumnCount(5);
    m_model->setHorizontalHeaderLabels({QString(), QString(), "Time OK", "Time Fail", "Total Events"});
    ui->tableView->setModel(m_model);
    ui->tableView->setItemDelegate(m_delegate);
    const int widths[] = {180, 30, 180, 180, 180};
    for (int c = 0; c < 5; ++c)
        ui->tableView->setColumnWidth(c, widths[c]);
    m_reportDialog = new SimpleReportDialog(this);
    m_reportDialog->setAcceptCheck([this] { return mayWriteReport(); });

    const RecordKindInfo &flicker = recordKindInfo(RecordKind::Flicker1M);
    openEntry(file, flicker.perPage, flicker.size, 6);
    readRecordSets();
    connectToMainWindow(parent);
    if (m_summary.isEmpty())
        return;
    // The recording's span: from its first to its last record with a valid
    // time; without one there is no span and no day of events.
    const auto timed = [](const PQSummaryRecord &r) { return r.time.isValid(); };
    // The span goes by the order of the list, not by the smallest and largest time. Once a valid
    // record is found from the front, the search from the back finds one too, so its result needs
    // no check against the end.
    const auto first = std::find_if(m_summary.cbegin(), m_summary.cend(), timed);
    if (first != m_summary.cend()) {
        const QDateTime start = recordDateTime(first->time);
        const QDateTime end =
            recordDateTime(std::find_if(m_summary.crbegin(), m_summary.crend(), timed)->time);
        ui->dateTimeEditStart->setDateTime(start);
        ui->dateTimeEditEnd->setDateTime(end);
        m_reportDialog->setMeasureTime(start.toString(kDateTimeFormat) + tr(" 至 ") +
                                       end.toString(kDateTimeFormat));
        // Has to come before loadPage(), because fillSummary() reads the events through these
        // entries.
        gatherEventEntries(start, end);
    }
    loadPage();
    // Connected after the early return above: in a view without summary records, accepting the
    // dialog starts no report.
    connect(m_reportDialog, &QDialog::accepted, this, &PQSummaryTable::createReport);
}

bool PQSummaryTable::mayWriteReport()
{
    // createReport() itself does not ask, so an existing file is protected by this check alone.
    // Both take the path from reportFilePath(), which keeps the file asked about and the file
    // written the same.
    const QString path = reportFilePath();
    return !QFileInfo::exists(path) ||
           UiPrompt::question(this, tr("提示"), tr("报告文件已存在,是否替换?") + QLatin1Char('\n') + path) ==
               QMessageBox::Yes;
}

PQSummaryTable::~PQSummaryTable()
{
    // This frees the struct of pointers; the widgets it points to are children of the view and go
    // with it.
    delete ui;
    delete m_model;
    delete m_delegate;
}

QwtPlot *PQSummaryTable::plot() const
{
    return ui->qwtPlot;
}

QTableView *PQSummaryTable::table() const
{
    return ui->tableView;
}

void PQSummaryTable::readRecordSets()
{
    const QString store = storePath();
    uint64_t size = 0, bytes = 0;
    // This call alone fills the view's fileBytes and pageBytes; the other parts report their sizes
    // to locals that are dropped.
    readWholePart(store, file, flicker1MPart, m_flicker1M, fileBytes, pageBytes);
    readWholePart(store, file, pstPart, m_pst, size, bytes);
    readWholePart(store, file, pltPart, m_plt, size, bytes);
    readWholePart(store, file, frequencyPart, m_frequency, size, bytes);
    readWholePart(store, file, summaryPart, m_summary, size, bytes);
}

void PQSummaryTable::gatherEventEntries(const QDateTime &start, const QDateTime &end)
{
    m_eventEntries.clear();
    // The clock time is dropped, so the walk covers the first and the last day in full. An invalid
    // time gives an empty text, and the method then ends with an empty list.
    const QByteArray firstDay = start.toString("yyyyMMdd").toLatin1();
    const QByteArray lastDay = end.toString("yyyyMMdd").toLatin1();
    if (firstDay.isEmpty() || lastDay.isEmpty())
        return;
    loadStoreSysFilesFor(storePath());
    FILE_INFO buffer[kEventPage];
    // One uninterrupted walk: the day-list reader keeps its place between calls.
    for (int call = 0;; ++call) {
        const int n = readTypeDateRangePage(storePath(), buffer, uint32_t(FileKind::Events),
                                            firstDay.constData(), lastDay.constData(), call);
        if (n <= 0)
            break;
        // The second condition keeps the copy inside the buffer whatever count is returned.
        for (int i = 0; i < n && i < kEventPage; ++i)
            m_eventEntries.append(buffer[i]);
    }
}

// Reads the blocks from the store on every call, so each refill of the summary reads them again.
// An entry whose block cannot be read adds no events.
QVector<pq::EventEntry> PQSummaryTable::readEvents() const
{
    QVector<pq::EventEntry> events;
    auto block = std::make_unique<pq::EventBlock>();
    for (const FILE_INFO &entry : m_eventEntries) {
        if (eventSubFileIndex(entry) != 1)
            continue;
        // Each entry's block is read afresh: nothing of the one before stays.
        std::memset(block.get(), 0, sizeof(pq::EventBlock));
        // The block list is given a pointer to a changeable entry, while the stored entries are
        // const in this method.
        FILE_INFO copy = entry;
        Block b{pq::kEventBlockBytes, reinterpret_cast<char *>(block.get())};
        BlockList list;
        list.entry = &copy;
        list.blocks = &b;
        list.count = 1;
        uint64_t size = 0, bytes = 0;
        if (readRecordAt(storePath(), &list, 0, 1, size, bytes) == 1)
            pq::appendEvents(*block, events);
    }
    return events;
}

pq::TimeFilter PQSummaryTable::timeFilter() const
{
    // With the box off, the dates standing in the two edits are ignored.
    if (!ui->checkBoxTimeFilter->isChecked())
        return pq::TimeFilter();
    return pq::TimeFilter(ui->dateTimeEditStart->dateTime(), ui->dateTimeEditEnd->dateTime());
}

bool PQSummaryTable::isOutsideTimeFilter(uint32_t low, uint32_t high) const
{
    RecordTimeStamp t;
    // Copying bytes avoids viewing the two words through a pointer of another type.
    std::memcpy(&t, &low, 4);
    std::memcpy(reinterpret_cast<char *>(&t) + 4, &high, 4);
    return timeFilter().outside(t);
}

void PQSummaryTable::loadPage()
{
    chartSamples.clear();
    // The true lets the plot delete what it detaches, the chart included, so m_chart would dangle
    // if it were not reset here. It stays null until fillSummary() attaches a new chart.
    ui->qwtPlot->detachItems(QwtPlotItem::Rtti_PlotItem, true);
    m_chart = nullptr;
    ui->qwtPlot->replot();
    // removeRows() keeps the header labels, which clear() would drop. fillSummary() appends its
    // rows and so relies on an empty table.
    if (m_model->rowCount() > 0)
        m_model->removeRows(0, m_model->rowCount());
    // The five targets all lead to fillSummary(), so the wiring makes no difference to the
    // summary.
    dispatchWiringFamily(wiringCode(), this,
                         {&PQSummaryTable::fillSummaryWiring2, &PQSummaryTable::fillSummaryWiring4,
                          &PQSummaryTable::fillSummaryWiring8, &PQSummaryTable::fillSummaryWiring7,
                          &PQSummaryTable::fillSummaryWiring9});
}

void PQSummaryTable::fillSummary()
{
    // Plot and table stay empty then, as loadPage() has cleared both.
    if (m_summary.isEmpty())
        return;
    pq::SummaryInput input;
    input.summary = &m_summary;
    input.pst = &m_pst;
    input.frequency = &m_frequency;
    input.events = readEvents();
    m_stats = pq::computeSummaryStats(input, pq::summaryLimits(setupBlocks()), timeFilter());

    // Built on the first fill and passed on again at later ones; its labels are renewed below.
    if (!chartScaleDraw)
        chartScaleDraw = new HarmoXScaleDraw;
    m_chart =
        PQPlotMultiBarChart::attachSummaryChart(ui->qwtPlot, QwtText(tr("最大值.电压")), chartScaleDraw);
    // chartSamples is emptied in loadPage() instead: a second call of this method without
    // loadPage() would append another 14 samples.
    chartLabels.clear();
    chartTitles.clear();
    chartColors.clear();

    auto number = [](double v) { return new QStandardItem(QString::number(v, 'f', 3)); };
    auto count = [](int n) { return new QStandardItem(QString::number(n)); };
    for (int c = 0; c < pq::kCategories; ++c) {
        const pq::CategoryResult &r = m_stats.category[c];
        const QString text = tr(pq::kCategoryTable[c].text);
        chartLabels << text;
        chartTitles << QwtText(text, QwtText::AutoText);
        chartColors << QColor(r.failed ? Qt::red : Qt::green);
        if (c < pq::kRateCategories) {
            // Pass rates are drawn, the 100 % limit first. A rate95 of 97.5 with 5 flagged records
            // becomes the table row 97.500, 2.500 and 5.
            chartSamples.append({double(r.rate100), double(r.rate95)});
            m_model->appendRow({new QStandardItem(text), new QStandardItem("95"), number(r.rate95),
                                number(100.0 - double(r.rate95)), count(r.over95)});
            m_model->appendRow({new QStandardItem(text), new QStandardItem("100"), number(r.rate100),
                                number(100.0 - double(r.rate100)), count(r.over100)});
        } else {
            // Here the second bar shows the fail share, not a pass rate, and the first has no
            // height. A failPercent of 50 gives a bar of 50 and the row 50.000 and 50.000.
            chartSamples.append({0.0, double(r.failPercent)});
            m_model->appendRow({new QStandardItem(text), new QStandardItem(QString()),
                                number(100 - r.failPercent), number(r.failPercent), count(r.events)});
        }
    }
    chartScaleDraw->setLabels(chartLabels);
    // Allows as many major ticks as there are labels, so that the names of all 14 bar groups can
    // be shown.
    ui->qwtPlot->setAxisMaxMajor(QwtPlot::xBottom, chartLabels.size());
    // Titles, colours and samples belong together by position; the loop above adds one of each per
    // category.
    m_chart->setBarTitles(chartTitles);
    m_chart->setSampleColors(chartColors);
    m_chart->setSamples(chartSamples);
    ui->qwtPlot->replot();
}

void PQSummaryTable::on_checkBoxTimeFilter_stateChanged(int)
{
    // This just switches the controls. The summary on display stays until pushButton_2 calls
    // loadPage(), whereas a report takes the new state of the box at once.
    const bool on = ui->checkBoxTimeFilter->isChecked();
    ui->dateTimeEditStart->setEnabled(on);
    ui->dateTimeEditEnd->setEnabled(on);
    ui->pushButton_2->setEnabled(on);
}

void PQSummaryTable::on_pushButton_clicked()
{
    if (ui->checkBoxTimeFilter->isChecked())
        m_reportDialog->setMeasureTime(ui->dateTimeEditStart->dateTime().toString(kDateTimeFormat) +
                                       tr(" 至 ") +
                                       ui->dateTimeEditEnd->dateTime().toString(kDateTimeFormat));
    const MeasurementSetupBlock1 &m1 = setupBlocks().measurement1;
    const MeasurementSetupBlock2 &m2 = setupBlocks().measurement2;
    m_reportDialog->setMeasureLocale(decodeGbkField(m1.monitoringPosition, sizeof m1.monitoringPosition));
    m_reportDialog->setMeasureLine(decodeGbkField(m1.monitoredLine, sizeof m1.monitoredLine));
    // The ratios the views use (a ratio of zero or no number is 1).
    m_reportVoltageRatio = voltageRatio;
    // createReport() hands these stored numbers to the report data; the texts set in the dialog go
    // into the report header.
    m_reportCurrentRatio = currentRatio;
    m_reportDialog->setPT(ratioText(m_reportVoltageRatio));
    m_reportDialog->setCT(ratioText(m_reportCurrentRatio));
    m_reportDialog->setWorking(decodeGbkField(m2.operatingCondition, sizeof m2.operatingCondition));
    m_reportDialog->setMeasureUint(decodeGbkField(m2.testUnit, sizeof m2.testUnit));
    // show() returns at once; the report starts later, from the dialog's accepted signal.
    m_reportDialog->show();
}

void PQSummaryTable::applyVoltageLevel()
{
    // Must run before fillReport(), which takes the two limit lists. The level found supplies the
    // base capacity, the row of the current-limit table and the three voltage limit texts.
    const pq::VoltageLevel *level = pq::voltageLevelOf(m_reportDialog->volLevel());
    if (!level) {
        setVoltageHarmonicLimits(QString(), QStringLiteral("1"), QStringLiteral("1"));
        return;
    }
    computeCurrentHarmonicLimits(level->baseCapacity, pq::HarmonicCurrentLimitTable[level->currentRow]);
    setVoltageHarmonicLimits(QLatin1String(level->thd), QLatin1String(level->odd),
                             QLatin1String(level->even));
}

void PQSummaryTable::computeCurrentHarmonicLimits(double baseCapacity, const double row[pq::kHarmonicOrders])
{
    // The capacities are read from the dialog at this moment, so a later change there has no
    // effect until this runs again.
    currentHarmonicLimits = pq::currentHarmonicLimitTexts(baseCapacity, row, m_reportDialog->zxdlrl(),
                                                          m_reportDialog->yhxyrl(), m_reportDialog->gdsbrl());
}

QString PQSummaryTable::reportFilePath() const
{
    // The measuring place entered in the dialog goes into the name, so editing it changes which
    // file is checked and written.
    return m_reportDialog->reportPath() + pq::reportFileStem(m_reportDialog->measureLocale()) +
           tr("报告.xlsx");
}

bool PQSummaryTable::createReport()
{
    const QString title = tr("提示");
    const QString path = reportFilePath();
    pq::ReportLayout layout;
    // From here on ok carries the outcome: once it is false the remaining steps are skipped, and
    // the one message at the end reports the failure.
    bool ok = layout.load(uiLanguage != QLatin1String("chinese"), nullptr);
    if (ok) {
        applyVoltageLevel();
        pq::ReportData data;
        data.summary = &m_summary;
        data.pst = &m_pst;
        data.plt = &m_plt;
        data.frequency = &m_frequency;
        // Taken from the controls now, so the report can cover another span than the summary on
        // display.
        data.filter = timeFilter();
        data.voltageRatio = m_reportVoltageRatio;
        data.currentRatio = m_reportCurrentRatio;
        data.unityVoltageRatio = isUnityVoltageRatio();
        data.wiringCode = wiringCode();
        const SimpleReportDialog &d = *m_reportDialog;
        // Filled by position: the values must stand in the order of the fields of ReportHeader,
        // and two swapped texts would still compile.
        const pq::ReportHeader header{d.measureLocale(), d.measureTime(), d.measureLine(), d.volLevel(),
                                      d.volLevelIndex(), d.pt(),          d.ct(),          d.jzdlrl(),
                                      d.zxdlrl(),        d.yhxyrl(),      d.gdsbrl(),      d.working(),
                                      d.measureUint()};
        xlsx::Document doc;
        // The workbook is built in doc first. If that fails, a report already at the path keeps
        // its content and its permissions.
        ok = pq::fillReport(doc, layout, data, header, {voltageHarmonicLimits, currentHarmonicLimits},
                            &reportCounts);
        // The report of an earlier run is left read-only: let the new one take its place.
        if (ok && QFileInfo::exists(path))
            QFile::setPermissions(path,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        ok = ok && doc.saveAs(path);
    }
    if (!ok) {
        UiPrompt::critical(this, title, tr("报告生成失败"));
        return false;
    }
    // Done after saving, because writing needs the permission that is taken away here.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser);
    UiPrompt::information(this, title, tr("报告生成成功"));
    return true;
}

bool PQSummaryTable::addToPicReport()
{
    // Takes the plot as it stands, so the picture shows the time filter of the last loadPage().
    return storePicture(ui->qwtPlot, windowTitle());
}
