// What every measurement view does alike, one row per file kind naming the
// views the kind opens (the meter-error views, which no kind opens, are built
// directly): "Last page" right after opening, before any page turn, the
// options dialog's modality, fixed size, colour bands and OK button, and what
// the lists' two Excel exports write for a value that is no finite number.
#include "tests/views/dips/dipsfixture.h"
#include "tests/views/everyview/listfamilies.h"
#include "tests/views/flicker/flickerfixture.h"
#include "tests/views/harmonics/harmonicsfixture.h"
#include "tests/views/interharmonics/interharmonicsfixture.h"
#include "tests/views/power/powerfixture.h"
#include "tests/views/pq/pqfixture.h"
#include "tests/views/trigger/triggerfixture.h"
#include "tests/views/unbalance/unbalancefixture.h"
#include "tests/views/vah/vahfixture.h"
#include "tests/views/wave/wavefixture.h"
#include "views/special/dnberrtable.h"
#include "views/special/dnberrtable2.h"
#include "views/special/dnberrtrends.h"
#include "store/records.h"

#include "tests/support/paintrecorder.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>
#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>
#include <qwt_slider.h>
#include <qwt_text_label.h>

namespace {
// Two pages of the lists' 600 records, and of the waveform plot's 10.
constexpr int kTwoPages = 601;
// Both counts are one more than a full page: 601 = 600 + 1 and 11 = 10 + 1. Page 2 therefore
// exists and holds a single record, the smallest file on which a jump to the last page has
// somewhere to go.
constexpr int kTwoWaveformPages = 11;

// Opens the views under test in the store's main window.
using Opener = std::function<void(ViewStore &)>;

// Shows the view's options; the dialog shown, or null.
QDialog *showOptions(SubWindow *view)
{
    // The search below runs after this call returns, so it finds a dialog that is still open,
    // whether modal or not. An options slot that waited for the dialog to close would leave
    // nothing visible to find.
    view->showDisplayOptions();
    QDialog *shown = nullptr;
    // A view is a SubWindow for its page commands and a QWidget for its children. The cast moves
    // between the two sides of the same object, as findChildren needs the widget.
    for (QDialog *d : dynamic_cast<QWidget *>(view)->findChildren<QDialog *>()) {
        // Dialogs that were built but are hidden, or were closed earlier, are still children of
        // the view, so visibility decides. If several are visible, the last one in child order is
        // returned.
        if (d->isVisible())
            shown = d;
    }
    return shown;
}

// Shows the options of the last view of class `view`; the dialog shown, or
// null.
QDialog *optionsOf(ViewStore &s, const QString &view)
{
    // A view that was not opened and a view that shows no dialog both give null. The callers check
    // the result once and print the class name for either case.
    SubWindow *shownBy = lastViewOfClass(s, view);
    return shownBy ? showOptions(shownBy) : nullptr;
}

// Builds a function and opens nothing yet. The lambda copies kind, parts and set, so they outlive
// the data function that made the row. The records are built when the row is added; the file is
// put into a store only when the test calls the opener with its own ViewStore.
Opener openFile(int kind, const Parts &parts, const QByteArray &set = setFile(2))
{
    return [=](ViewStore &s) { s.window()->openingFile(addParts(s, kind, parts, set)); };
}

// In a file of kind 13 the flicker views read part 0 onward and the dips and swells lie in part 4.
// With a record in both, one opener gives the flicker views as well as the dips views.
Opener openFlicker()
{
    return openFile(13, {{0, flickerRecords(0, 1)}, {4, dipsRecords(1)}});
}

// One record is enough for the options dialogs, which are what the rows using this opener check.
Opener openTrigger()
{
    return openFile(17, {{0, triggerRecords(1)}});
}

// The meter-error views, which no file kind opens, built on a file of
// `records` records of zeros.
Opener openMeterError(int records)
{
    // Only the record count is captured. The store comes in at the call, so one opener can serve
    // several rows, each with a store of its own.
    return [records](ViewStore &s) {
        // A meter-error record takes 4340 bytes, so 601 records make 4340 * 601 = 2,608,340 zero
        // bytes. They go into part 0 of kind 25; the DC charger list reads part 1 of the same
        // kind.
        const FILE_INFO e = addParts(s, 25, {{0, QByteArray(4340 * records, '\0')}}, setFile(2));
        // The pointers are not kept. The tests find these views again by class name through
        // lastViewOfClass, just as they find the views that a file kind opens.
        new DnbErrTable(s.window(), e);
        new DnbErrTrends(s.window(), e);
        new DnbErrTable2(s.window(), e);
    };
}

// The parts of kind 15 are numbered differently from those of kind 13: the summary is part 0, the
// one-minute records are part 1 and the 10-minute flicker records are part 2. The part number must
// match the kind, or a view would read records of another layout.
Opener openPowerQuality()
{
    return openFile(15, {{0, summaryRecords(1)}, {1, oneMinuteRecords(1)}, {2, flickerRecords(1, 1)}});
}
} // namespace

// addColumn and QFETCH carry the opener through QTest's meta-type system, which needs this
// declaration before the first such use. It has to stand at global scope, so it sits between the
// two unnamed namespaces.
Q_DECLARE_METATYPE(Opener)

namespace {
// The data slots written inside the class body call these two functions, which are defined after
// the class. Reopening the unnamed namespace later in the same source defines these same
// functions.
void addEveryKindRows(int records, int waveforms);
void addTrendRows();
} // namespace

// QTest calls the slot ending in _data first and then runs the slot of the same name once for each
// row added. Every test makes its own ViewStore from the row's opener, so no view, file or prompt
// carries over from one row to the next. Application-wide settings, the translator and the font,
// are put back by scope guards.
class TestEveryView : public QObject
{
    Q_OBJECT
private slots:
    // 601 records and 11 waveforms give the lists and the waveform plot a second page alike. One
    // common count would either leave the plot's part needlessly large or the lists on a single
    // page.
    void lastPageRightAfterOpening_data() { addEveryKindRows(kTwoPages, kTwoWaveformPages); }
    void lastPageRightAfterOpening();
    void optionsDialogModality_data() { addEveryKindRows(1, 1); }
    void optionsDialogModality();
    void optionsDialogSizes_data();
    void optionsDialogSizes();
    void optionsBandStops_data();
    void optionsBandStops();
    void optionsButtonMinimumSize_data();
    void optionsButtonMinimumSize();
    void drawAllWithNoRecords_data();
    void drawAllWithNoRecords();
    // Calling another test's data slot as a plain function works because addColumn and newRow add
    // to the table of the test being prepared. Both language checks thus cover the same views, and
    // a row added there reaches both.
    void drawAllSaysSoInEnglish_data() { drawAllWithNoRecords_data(); }
    void drawAllSaysSoInEnglish();
    void nonFiniteValuesExportAsDashes_data();
    void nonFiniteValuesExportAsDashes();
    void nonFiniteValuesShowAsFormatted_data();
    void nonFiniteValuesShowAsFormatted();
    void leftAxesAsQwtMeasuresThem_data() { addEveryKindRows(3, 1); }
    void leftAxesAsQwtMeasuresThem();
    void listTextsWholeInTheirWidths_data();
    void listTextsWholeInTheirWidths();
    void pageDownToAnEmptyPageAndBack_data();
    void pageDownToAnEmptyPageAndBack();
    void recordListColumnsAtTheirHeaderWidths_data();
    void recordListColumnsAtTheirHeaderWidths();
    // These rows have two full pages, which the page down and page up of this test need.
    void readOutsStayOnAPageChange_data() { addTrendRows(); }
    void readOutsStayOnAPageChange();
    void readOutTablesAsTheirFormsMakeThem_data() { addTrendRows(); }
    void readOutTablesAsTheirFormsMakeThem();
    void untimedPageEndsKeepThePageDrawn_data();
    void untimedPageEndsKeepThePageDrawn();
    void fewRowsShareTheArea_data();
    void fewRowsShareTheArea();
};

namespace {
// Files of every kind with `records` records in each part (the waveform
// plot's part `waveforms`); the flicker views of a power-quality file page by
// its 10-minute part.
void addEveryKindRows(int records, int waveforms)
{
    // The columns come before any row, and each row streams its values in column order: first the
    // opener, then the class names. QTest stops on a value whose type differs from its column's.
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QStringList>("views");

    // Kinds 8, 14 and 16 open these same three views on the same record layout, and the flicker
    // and power-quality files open them besides their own.
    const QStringList dips{"DipSwellsTable", "DipSwellsTrends", "DipSwellsTable2"};
    const QByteArray minutes = flickerRecords(0, records);
    // Each record gets its own time from its index, so the records run forward in time. The
    // frequency itself is the same in all of them, which paging does not mind.
    const QByteArray frequency =
        repeated(records, [](int i) { return frequencyRecord(50.0f, 0.01f, 0, fixtureTime(i)); });

    QTest::newRow("vah") << openFile(7, {{0, vahRecords(2, records)}})
                         << QStringList{"VAHTableView", "VAHTrendsView", "VAHTableView2"};
    QTest::newRow("dips and swells") << openFile(8, {{0, dipsRecords(records)}}) << dips;
    QTest::newRow("inrush") << openFile(14, {{0, dipsRecords(records)}}) << dips;
    QTest::newRow("transients") << openFile(16, {{0, dipsRecords(records)}}) << dips;
    QTest::newRow("harmonics") << openFile(9, {{0, harmonicRecords(2, records)}})
                               << QStringList{"HarmoTable", "HarmoTrends", "HarmoTable2"};
    QTest::newRow("interharmonics") << openFile(10, {{0, interharmonicRecords(2, records)}})
                                    << QStringList{"HarmITable", "HarmiTrends", "HarmITable2"};
    QTest::newRow("power") << openFile(11, {{0, powerRecords(records)}})
                           << QStringList{"PowerEnergyTable", "PowerEnergyTrends"};
    QTest::newRow("unbalance") << openFile(12, {{0, unbalanceRecords(records)}})
                               << QStringList{"UnbalanceTable", "UnbalanceTrends"};
    // The dips part gets `records` records too, since the dips views named here are expected to
    // have a second page just like the flicker views.
    QTest::newRow("flicker") << openFile(13, {{0, minutes}, {4, dipsRecords(records)}})
                             << QStringList{"FlickerTable", "FlickerTrends"} + dips;
    // Each part that a named view pages by must hold the full count. With 601 summary records but
    // a single 10-minute record, the flicker views would have one page and the last-page test
    // would fail on them.
    QTest::newRow("power quality") << openFile(15, {{0, summaryRecords(records)},
                                                    {1, oneMinuteRecords(records)},
                                                    {2, flickerRecords(1, records)},
                                                    {4, frequency},
                                                    {5, dipsRecords(records)}})
                                   << QStringList{"FreqTable",          "FreqTrends",   "PQSummaryTrends",
                                                  "PQSummaryTableView", "FlickerTable", "FlickerTrends"} +
                                          dips;
    QTest::newRow("trigger") << openFile(17, {{0, triggerRecords(records)}})
                             << QStringList{"TriggerTable", "TriggerTrends"};
    // The trend chart and the lists read part 0, the waveform plot reads part 2. The two counts
    // are separate because a page of the plot holds 10 waveforms while a list page holds 600
    // records.
    QTest::newRow("waveform") << openFile(18,
                                          {{0, waveRecords(2, records)}, {2, waveformRecords(2, waveforms)}},
                                          waveSetFile(2, kFixtureFactors))
                              << QStringList{"WaveTrends", "WaveTable", "WaveTable2", "WaveWave"};
    // The special lists read records of zeros: their paging counts bytes only.
    QTest::newRow("DC charger") << openFile(25, {{1, QByteArray(196 * records, '\0')}})
                                << QStringList{"DirectCurrentTable"};
    // A record of this kind takes 60 bytes, so 601 records are 36,060 zero bytes. The size in
    // bytes is what makes the second page here, so the factor must follow the record's size.
    QTest::newRow("CT ratio") << openFile(26, {{0, QByteArray(60 * records, '\0')}})
                              << QStringList{"CTBBTable"};
    QTest::newRow("meter error") << openMeterError(records)
                                 << QStringList{"DnbErrTable", "DnbErrTrends", "DnbErrTable2"};
}
} // namespace

void TestEveryView::lastPageRightAfterOpening()
{
    QFETCH(Opener, open);
    QFETCH(QStringList, views);
    ViewStore s;
    open(s);
    for (const QString &name : views) {
        // When several views of the class are open, this takes the latest. Null means that the
        // file kind did not open the view, and the message then names the class.
        SubWindow *view = lastViewOfClass(s, name);
        QVERIFY2(view, qPrintable(name));
        // lastPage() tells whether it moved. It is called with no page turn before it, so the view
        // must already know from opening that its 601 records reach onto page 2; a page count
        // worked out only on a page turn would return false here.
        QVERIFY2(view->lastPage(), qPrintable(name + " stays on page 1"));
    }
}

// The options of the unbalance, flicker and trigger views and of the
// power-quality trend chart leave the main window usable while open; every
// other view's options are modal.
void TestEveryView::optionsDialogModality()
{
    QFETCH(Opener, open);
    QFETCH(QStringList, views);
    // The lists go by class, not by file kind. FlickerTable is thus expected to be modeless in a
    // flicker file and in a power-quality file alike, while the dips views opened beside it keep
    // their modal options.
    static const QStringList modeless{"UnbalanceTable", "UnbalanceTrends", "FlickerTable",   "FlickerTrends",
                                      "TriggerTable",   "TriggerTrends",   "PQSummaryTrends"};
    // For these classes a null dialog is the expected result. The two checks below use the list in
    // both directions: a view outside it must show a dialog, and a view in it must not.
    static const QStringList withoutOptions{"FreqTable", "FreqTrends", "DirectCurrentTable"};
    ViewStore s;
    open(s);
    for (const QString &name : views) {
        SubWindow *view = lastViewOfClass(s, name);
        QVERIFY2(view, qPrintable(name));
        QDialog *shown = showOptions(view);
        if (!shown) {
            QVERIFY2(withoutOptions.contains(name), qPrintable(name + " shows no options"));
            continue;
        }
        QVERIFY2(!withoutOptions.contains(name), qPrintable(name));
        const bool isModeless = modeless.contains(name);
        // Modal and modeless must be opposites here, so one comparison covers both kinds of view:
        // it fails when the two flags are equal.
        QVERIFY2(shown->isModal() != isModeless, qPrintable(name));
        // The flag alone does not show that the dialog blocks the main window, so the application
        // is asked as well: the dialog itself must be the active modal widget, or there must be
        // none. The cast gives both sides of QCOMPARE the same type.
        QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget *>(isModeless ? nullptr : shown));
        // The dialog must be closed before the next view is tried. In the power-quality row
        // PQSummaryTableView opens a modal dialog and FlickerTable a modeless one; if the first
        // stayed open, it would still be the active modal widget where FlickerTable expects none.
        shown->close();
    }
}

void TestEveryView::optionsDialogSizes_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QStringList>("views");
    // The size the form gives the dialog. The test allows a larger one where the boxes need it, so
    // this is the smallest size expected, in width and height separately.
    QTest::addColumn<QSize>("size");
    QTest::newRow("dips and swells") << openFile(8, {{0, dipsRecords(1)}})
                                     << QStringList{"DipSwellsTable", "DipSwellsTrends"} << QSize(490, 118);
    QTest::newRow("unbalance") << openFile(12, {{0, unbalanceRecords(1)}})
                               << QStringList{"UnbalanceTable", "UnbalanceTrends"} << QSize(490, 248);
    QTest::newRow("vah") << openFile(7, {{0, vahRecords(2, 1)}})
                         << QStringList{"VAHTableView", "VAHTrendsView"} << QSize(490, 197);
    // The list and the trend chart of a power file have dialogs of different heights, 418 and 289,
    // so each needs a row of its own although the file is the same.
    QTest::newRow("power list") << openFile(11, {{0, powerRecords(1)}}) << QStringList{"PowerEnergyTable"}
                                << QSize(490, 418);
    QTest::newRow("power trends") << openFile(11, {{0, powerRecords(1)}}) << QStringList{"PowerEnergyTrends"}
                                  << QSize(490, 289);
    QTest::newRow("flicker") << openFlicker() << QStringList{"FlickerTable", "FlickerTrends"}
                             << QSize(490, 118);
    QTest::newRow("trigger") << openTrigger() << QStringList{"TriggerTable", "TriggerTrends"}
                             << QSize(632, 208);
    QTest::newRow("power-quality list")
        << openPowerQuality() << QStringList{"PQSummaryTableView"} << QSize(400, 319);
    QTest::newRow("power-quality trends")
        << openPowerQuality() << QStringList{"PQSummaryTrends"} << QSize(391, 258);
    QTest::newRow("CT ratio") << openFile(26, {{0, QByteArray(60, '\0')}}) << QStringList{"CTBBTable"}
                              << QSize(378, 168);
    QTest::newRow("meter error") << openMeterError(1)
                                 << QStringList{"DnbErrTable", "DnbErrTrends", "DnbErrTable2"}
                                 << QSize(493, 165);
    // Two rows share this opener because the list's dialog is 162 high and that of the two charts
    // 98. Each row still opens the file in a store of its own.
    const Opener waveform =
        openFile(18, {{0, waveRecords(2, 1)}, {2, waveformRecords(2, 1)}}, waveSetFile(2, kFixtureFactors));
    QTest::newRow("waveform list") << waveform << QStringList{"WaveTable"} << QSize(490, 162);
    QTest::newRow("waveform channels") << waveform << QStringList{"WaveTrends", "WaveWave"} << QSize(490, 98);
}

namespace {
// Streams the values in the order in which optionsBandStops_data adds its columns. The literals
// are turned into QString here, as the columns are declared with that type.
void addBandStopRow(const char *row, const Opener &open, const char *view, const char *box, const char *x2)
{
    QTest::newRow(row) << open << QString(view) << QString(box) << QString(x2);
}
} // namespace

void TestEveryView::optionsBandStops_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("box");
    // The end of the gradient is kept as text because the style sheet is compared as text. The
    // unbalance rows depend on it: \"1.0\" for box A and \"1\" for box B are equal as numbers but
    // not as written in the style sheet.
    QTest::addColumn<QString>("x2");
    addBandStopRow("flicker", openFlicker(), "FlickerTable", "checkBoxBFlicker10M", "0.37");
    addBandStopRow("trigger", openTrigger(), "TriggerTable", "checkBoxCItUn", "0.38");
    addBandStopRow("power-quality list", openPowerQuality(), "PQSummaryTableView", "checkBoxA", "1.36");
    addBandStopRow("power-quality trends", openPowerQuality(), "PQSummaryTrends", "checkBoxB", "1.36");
    addBandStopRow("CT ratio", openFile(26, {{0, QByteArray(60, '\0')}}), "CTBBTable", "checkBoxI1C", "0.5");
    // The three boxes belong to one dialog and differ in their stops, so each has its own row and
    // a failure names the box.
    const Opener unbalance = openFile(12, {{0, unbalanceRecords(1)}});
    addBandStopRow("unbalance A", unbalance, "UnbalanceTable", "checkBoxPhaseA", "1.0");
    addBandStopRow("unbalance B", unbalance, "UnbalanceTable", "checkBoxPhaseB", "1");
    addBandStopRow("unbalance N", unbalance, "UnbalanceTable", "checkBoxPhaseN", "0.73");
}

// A phase box's colour band ends where its form puts the gradient's end.
void TestEveryView::optionsBandStops()
{
    QFETCH(Opener, open);
    QFETCH(QString, view);
    QFETCH(QString, box);
    QFETCH(QString, x2);
    ViewStore s;
    open(s);
    QDialog *shown = optionsOf(s, view);
    QVERIFY2(shown, qPrintable(view));
    // The box is looked up by the object name it has in the form, so renaming it there breaks this
    // test and not the dialog.
    const QCheckBox *banded = shown->findChild<QCheckBox *>(box);
    QVERIFY(banded);
    // The text searched for goes on past the number to \", y2:0,\", which makes the whole number
    // count. With x2 = \"1\" it looks for \"x2:1, y2:0,\", which neither \"x2:1.0, y2:0,\" nor
    // \"x2:1.36, y2:0,\" contains. On failure the actual style sheet is printed.
    QVERIFY2(banded->styleSheet().contains(
                 QString("qlineargradient(spread:pad, x1:0, y1:0, x2:%1, y2:0,").arg(x2)),
             qPrintable(banded->styleSheet()));
    shown->close();
}

void TestEveryView::optionsButtonMinimumSize_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("view");
    // A zero means that no minimum is set in that direction, which is Qt's default for a widget.
    // The flicker button is held only in width (80), the vah button only in height (20), and the
    // trigger and unbalance buttons in neither.
    QTest::addColumn<QSize>("minimum");
    QTest::newRow("flicker") << openFlicker() << QString("FlickerTable") << QSize(80, 0);
    QTest::newRow("trigger") << openTrigger() << QString("TriggerTable") << QSize(0, 0);
    QTest::newRow("unbalance") << openFile(12, {{0, unbalanceRecords(1)}}) << QString("UnbalanceTable")
                               << QSize(0, 0);
    QTest::newRow("vah") << openFile(7, {{0, vahRecords(2, 1)}}) << QString("VAHTableView") << QSize(0, 20);
}

// The OK button of the options has its form's minimum size.
void TestEveryView::optionsButtonMinimumSize()
{
    QFETCH(Opener, open);
    QFETCH(QString, view);
    QFETCH(QSize, minimum);
    ViewStore s;
    open(s);
    QDialog *shown = optionsOf(s, view);
    QVERIFY2(shown, qPrintable(view));
    const QPushButton *ok = shown->findChild<QPushButton *>("pushButton");
    QVERIFY(ok);
    // This compares the minimum set on the button itself, not the size it is shown at, which also
    // depends on the layout and the font.
    QCOMPARE(ok->minimumSize(), minimum);
    shown->close();
}

// The options dialogs of a fixed size keep it, larger only by what their
// boxes need in the font they are shown in.
void TestEveryView::optionsDialogSizes()
{
    QFETCH(Opener, open);
    QFETCH(QStringList, views);
    QFETCH(QSize, size);
    ViewStore s;
    open(s);
    for (const QString &name : views) {
        SubWindow *view = lastViewOfClass(s, name);
        QVERIFY2(view, qPrintable(name));
        QDialog *shown = showOptions(view);
        QVERIFY2(shown, qPrintable(name));
        // Read after the dialog is shown, so the layout answers for the font the boxes really
        // have. The expected size would otherwise hold for one font alone.
        const QSize needed = shown->layout()->minimumSize();
        // expandedTo takes the larger value for width and height separately. If the form says 490
        // x 118 and the layout needs 470 x 130, the dialog must be 490 x 130.
        QCOMPARE(shown->size(), size.expandedTo(needed));
        // Minimum and maximum both equal to the present size are what makes the dialog fixed: the
        // user can drag it neither smaller nor larger.
        QCOMPARE(shown->minimumSize(), shown->size());
        QCOMPARE(shown->maximumSize(), shown->size());
        shown->close();
    }
}

void TestEveryView::drawAllWithNoRecords_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QStringList>("views");
    // An empty byte array gives a part of zero records. The views must open on it and still accept
    // a draw-all.
    const QByteArray none;
    QTest::newRow("vah") << openFile(7, {{0, none}}) << QStringList{"VAHTrendsView"};
    QTest::newRow("dips and swells") << openFile(8, {{0, none}}) << QStringList{"DipSwellsTrends"};
    QTest::newRow("harmonics") << openFile(9, {{0, none}}) << QStringList{"HarmoTrends"};
    QTest::newRow("interharmonics") << openFile(10, {{0, none}}) << QStringList{"HarmiTrends"};
    QTest::newRow("power") << openFile(11, {{0, none}}) << QStringList{"PowerEnergyTrends"};
    QTest::newRow("unbalance") << openFile(12, {{0, none}}) << QStringList{"UnbalanceTrends"};
    // A flicker file opens the dips chart too, so its part 4 is given empty as well and both
    // charts are tried in the same store.
    QTest::newRow("flicker") << openFile(13, {{0, none}, {1, none}, {2, none}, {4, none}})
                             << QStringList{"FlickerTrends", "DipSwellsTrends"};
    // Part 5, the dips and swells of this kind, is not among the parts, and DipSwellsTrends is
    // accordingly not among the views.
    QTest::newRow("power quality") << openFile(15, {{0, none}, {1, none}, {2, none}, {3, none}, {4, none}})
                                   << QStringList{"PQSummaryTrends", "FreqTrends", "FlickerTrends"};
    QTest::newRow("trigger") << openFile(17, {{0, none}}) << QStringList{"TriggerTrends"};
    QTest::newRow("waveform") << openFile(18, {{0, none}}, waveSetFile(2, kFixtureFactors))
                              << QStringList{"WaveTrends"};
}

// A file without records: every trend chart's draw-all says that it drew
// all data, as it leaves no record out.
void TestEveryView::drawAllWithNoRecords()
{
    QFETCH(Opener, open);
    QFETCH(QStringList, views);
    ViewStore s;
    open(s);
    for (const QString &name : views) {
        SubWindow *view = lastViewOfClass(s, name);
        QVERIFY2(view, qPrintable(name));
        // The command must be offered even when there is nothing to draw; a chart that refused it
        // for an empty file would fail here before any message is compared.
        QVERIFY2(view->isDrawAllDataPossible(), qPrintable(name));
        view->drawAllData();
        // The views of a row share one store, so its prompts add up and the last one belongs to
        // the view just asked. No translator is installed, so the text is the one written in the
        // source.
        QCOMPARE(s.prompts.texts().last(), QString("已经将所有数据绘制到趋势图中")); // none left out
    }
}

// In English every trend chart's draw-all says what the views' base says,
// in a box without parent.
void TestEveryView::drawAllSaysSoInEnglish()
{
    QFETCH(Opener, open);
    QFETCH(QStringList, views);
    // Declared before the store on purpose. Locals are destroyed in reverse order, so the views go
    // first, then the guard removes the translator, and the translator itself goes last.
    QTranslator english;
    QVERIFY(english.load(QStringLiteral("://english.qm")));
    // Installed before the file is opened, so texts that the views translate while they are built
    // are in English as well.
    QCoreApplication::installTranslator(&english);
    // A failing QVERIFY2 or QCOMPARE returns from the function at once. The guard removes the
    // translator on that path too; left installed, it would change the texts that later tests
    // compare.
    const auto removed = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
    ViewStore s;
    open(s);
    for (const QString &name : views) {
        SubWindow *view = lastViewOfClass(s, name);
        QVERIFY2(view, qPrintable(name));
        view->drawAllData();
        // This compares the box's title together with its text, \"Note\" and the sentence, whereas
        // the check in the source language looks at the text alone.
        QCOMPARE(s.prompts.messages().last(), QString("Note: All data has been drawn into the trend graph"));
        QVERIFY2(!s.prompts.asked.last().parent, qPrintable(name));
    }
}

void TestEveryView::nonFiniteValuesExportAsDashes_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QStringList>("views");
    // Puts the non-finite values into ready-made records. The kind must be that of the records, as
    // it tells the helper their layout. Three records are given and the values go into records 1
    // and 2, which leaves record 0 as an ordinary one.
    const auto bad = [](const QByteArray &records, RecordKind kind) {
        return withNonFiniteValues(records, kind);
    };
    QTest::newRow("vah") << openFile(7, {{0, bad(vahRecords(2, 3), RecordKind::Vah)}})
                         << QStringList{"VAHTableView"};
    QTest::newRow("dips and swells") << openFile(8, {{0, bad(dipsRecords(3), RecordKind::DipSwell)}})
                                     << QStringList{"DipSwellsTable"};
    QTest::newRow("harmonics") << openFile(9, {{0, bad(harmonicRecords(2, 3), RecordKind::Harmonic)}})
                               << QStringList{"HarmoTable"};
    QTest::newRow("interharmonics") << openFile(10, {{0, bad(interharmonicRecords(2, 3),
                                                             RecordKind::Interharmonic)}})
                                    << QStringList{"HarmITable"};
    QTest::newRow("power") << openFile(11, {{0, bad(powerRecords(3), RecordKind::PowerEnergy)}})
                           << QStringList{"PowerEnergyTable"};
    QTest::newRow("unbalance") << openFile(12, {{0, bad(unbalanceRecords(3), RecordKind::Unbalance)}})
                               << QStringList{"UnbalanceTable"};
    // The three flicker parts have different record kinds, so each is treated with its own. One
    // kind for all three could put the values at the wrong place in a record.
    QTest::newRow("flicker") << openFile(13, {{0, bad(flickerRecords(0, 3), RecordKind::Flicker1M)},
                                              {1, bad(flickerRecords(1, 3), RecordKind::FlickerPst)},
                                              {2, bad(flickerRecords(2, 3), RecordKind::FlickerPlt)}})
                             << QStringList{"FlickerTable"};
    QTest::newRow("power quality") << openFile(15, {{0, bad(summaryRecords(3), RecordKind::PQSummary)},
                                                    {1, bad(oneMinuteRecords(3), RecordKind::Flicker1M)},
                                                    {4, bad({}, RecordKind::Frequency)}})
                                   << QStringList{"FreqTable", "PQSummaryTableView", "FlickerTable"};
    QTest::newRow("trigger") << openFile(17, {{0, bad(triggerRecords(3), RecordKind::Trigger)}})
                             << QStringList{"TriggerTable"};
    QTest::newRow("waveform") << openFile(18, {{0, bad(waveRecords(2, 3), RecordKind::Wave)}},
                                          waveSetFile(2, kFixtureFactors))
                              << QStringList{"WaveTable"};
    // For this kind, as for the CT ratio and the frequency, an empty array is passed and the
    // helper supplies the records itself. The test needs rows for records 1 and 2 and fails if
    // there are none.
    QTest::newRow("DC charger") << openFile(25, {{1, bad({}, RecordKind::DCCharger)}})
                                << QStringList{"DirectCurrentTable"};
    QTest::newRow("CT ratio") << openFile(26, {{0, bad({}, RecordKind::CTRatio)}})
                              << QStringList{"CTBBTable"};
    // A task's file enters through another function of the main window than a plain file, so
    // openFile cannot serve here. The lambda is wrapped in Opener explicitly because a row's value
    // must have exactly the type of its column.
    QTest::newRow("task vah") << Opener([](ViewStore &s) {
        s.window()->openingTaskMeasureFile(
            7, s.addTask(withNonFiniteValues(vahRecords(2, 3), RecordKind::Vah), setFile(2), 0));
    }) << QStringList{"VAHTableView"};
}

// The page export writes "--" where the list stands for a value that is no
// finite number (a cell "nan", "inf" or "-inf"), and only there, as the export of all pages
// does: the rows of records 1 and 2 (by time and the next cell, the phase
// of most lists) have "--" in the same columns in both.
void TestEveryView::nonFiniteValuesExportAsDashes()
{
    QFETCH(Opener, open);
    QFETCH(QStringList, views);
    ViewStore s;
    open(s);
    QStringList times;
    // These are the time cells of the two changed records as readXlsx gives them: \"s:\" marks a
    // text cell, and the time has the lists' own format. The rows to compare are found by these
    // strings.
    for (int r : {1, 2})
        times << "s:" + fixtureTime(r).toString("yy-MM-dd hh:mm:ss.zzz");
    // The rows of records 1 and 2 by their first two cells (number formats
    // aside), each row as the columns of its "--"; in order.
    using Dashes = QMap<QString, QVector<QVector<int>>>;
    // Reads one exported workbook and reduces it to where the dashes stand. Both exports go
    // through it, so they are compared by column positions and not by cell formats, which may
    // differ between them.
    const auto dashes = [&](const QString &name) {
        Dashes rows;
        for (const QString &row : readXlsx(s.tempPath(name))) {
            const QStringList cells = row.split('|');
            // Leaves out headers, blank rows and record 0, whose time is not in the list. The size
            // check protects the use of cells[1] below.
            if (cells.size() < 2 || !times.contains(cells[0]))
                continue;
            QVector<int> columns;
            for (int c = 0; c < cells.size(); ++c)
                if (cells[c] == "s:--")
                    columns << c;
            // The key is the time and the second cell without its number format: section('@', 0,
            // 0) keeps what stands before the first '@', or the whole cell if there is none. Rows
            // of one time but different phases thus stay apart.
            QVector<QVector<int>> &same = rows[cells[0] + '|' + cells[1].section('@', 0, 0)];
            same << columns;
            // Several rows may have the same key, for instance in a list whose second cell is a
            // value. Sorting their column lists makes the comparison independent of row order,
            // while the number of rows still counts.
            std::sort(same.begin(), same.end());
        }
        return rows;
    };
    for (const QString &name : views) {
        SubWindow *view = lastViewOfClass(s, name);
        QVERIFY2(view, qPrintable(name));
        // The next file dialog is answered with this path, so it has to be set again before each
        // export. Two names keep the second export from overwriting the first.
        s.prompts.nextPath = s.tempPath(name + "-page.xlsx");
        QVERIFY2(!view->exportPageToExcel(nullptr, nullptr).isEmpty(), qPrintable(name));
        s.prompts.nextPath = s.tempPath(name + "-all.xlsx");
        QVERIFY2(!view->exportAllToExcel(nullptr).isEmpty(), qPrintable(name));
        // Both files are read only after both exports have reported success by a non-empty result.
        const Dashes page = dashes(name + "-page.xlsx"), all = dashes(name + "-all.xlsx");
        // If no row matched the times, the loop below would run zero times and the test would pass
        // without comparing anything.
        QVERIFY2(!page.isEmpty(), qPrintable(name));
        for (auto row = page.begin(); row != page.end(); ++row) {
            const QString at = name + ", rows " + row.key();
            QVERIFY2(all.contains(row.key()), qPrintable(at));
            // Records 1 and 2 hold a non-finite value, so each of their rows must have a dash
            // somewhere. Equal but empty column lists in both exports would otherwise pass.
            for (const QVector<int> &columns : row.value())
                QVERIFY2(!columns.isEmpty(), qPrintable(at));
            // Dashes in the same columns are the whole claim. A dash too many in one export fails
            // just as one too few does.
            QCOMPARE(row.value(), all[row.key()]);
        }
    }
}

// Every plot's left axis is as wide as Qwt makes it for its own labels: no
// view sets a minimum extent on it.
void TestEveryView::leftAxesAsQwtMeasuresThem()
{
    QFETCH(Opener, open);
    QFETCH(QStringList, views);
    ViewStore s;
    open(s);
    // The window is shown and its events handled first, so the axes are examined as they are after
    // layout and not merely as built.
    s.window()->show();
    QApplication::processEvents();
    int plots = 0;
    for (const QString &name : views) {
        SubWindow *view = lastViewOfClass(s, name);
        QVERIFY2(view, qPrintable(name));
        for (QwtPlot *plot : dynamic_cast<QWidget *>(view)->findChildren<QwtPlot *>()) {
            ++plots;
            // Zero is Qwt's own default for the minimum extent. With it, the width of the axis
            // follows from its labels, ticks and spacing alone.
            QVERIFY2(plot->axisWidget(QwtPlot::yLeft)->scaleDraw()->minimumExtent() == 0,
                     qPrintable(name + " " + plot->objectName()));
        }
    }
    // Guards against a pass with no plot examined. The CT ratio row names one list and may have
    // none, so it is let through; a row with a trend chart or the waveform plot must have counted
    // at least one.
    const bool charts = std::any_of(views.begin(), views.end(),
                                    [](const QString &n) { return n.contains("Trends") || n == "WaveWave"; });
    QVERIFY(!charts || plots > 0);
}

void TestEveryView::listTextsWholeInTheirWidths_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("view");
    // QTest turns a plain literal streamed into a row into a QString, so it fits the column
    // without a conversion here.
    QTest::newRow("dips and swells") << openFile(8, {{0, dipsRecords(3)}}) << "DipSwellsTable";
    QTest::newRow("inrush") << openFile(14, {{0, dipsRecords(3)}}) << "DipSwellsTable";
    // The same list class as in the rows before, but opened from part 4 of a flicker file. Its
    // widths must hold whichever file kind opens it.
    QTest::newRow("flicker's dips and swells")
        << openFile(13, {{0, flickerRecords(0, 3)}, {4, dipsRecords(3)}}) << "DipSwellsTable";
    QTest::newRow("power-quality summary") << openFile(15, {{0, summaryRecords(3)}}) << "PQSummaryTableView";
    QTest::newRow("vah") << openFile(7, {{0, vahRecords(2, 3)}}) << "VAHTableView";
    QTest::newRow("harmonics") << openFile(9, {{0, harmonicRecords(2, 3)}}) << "HarmoTable";
    QTest::newRow("interharmonics") << openFile(10, {{0, interharmonicRecords(2, 3)}}) << "HarmITable";
}

// The time column is 150 pixels wide and, at the interface's own font
// (Qt's "Sans Serif" 9 pt where no desktop gives another), its times are
// drawn whole inside it, narrowed where needed; so is every header text in
// its section.
void TestEveryView::listTextsWholeInTheirWidths()
{
    QFETCH(Opener, open);
    QFETCH(QString, view);
    const QFont font = QApplication::font();
    // Set before the file is opened, so the views are built and their headers measured in this
    // font. The guard below puts the old font back after the store is gone, also when a check
    // fails.
    QApplication::setFont(QFont("Sans Serif", 9));
    const auto restore = qScopeGuard([&] { QApplication::setFont(font); });
    ViewStore s;
    open(s);
    auto *list = dynamic_cast<QWidget *>(lastViewOfClass(s, view));
    QVERIFY(list);
    QTableView *table = list->findChild<QTableView *>("tableView");
    QVERIFY(table && table->model()->rowCount() > 0);
    QCOMPARE(table->columnWidth(0), 150);
    const QModelIndex first = table->model()->index(0, 0);
    const QString time = first.data().toString();
    // Makes sure the cell holds the whole time down to the milliseconds. A time cut short in the
    // model would fit the column easily and make the drawing check worthless.
    QCOMPARE(time, fixtureTime(0).toString("yy-MM-dd hh:mm:ss.zzz"));
    // At this font the text is wider than the column leaves it (else the
    // check below shows nothing).
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    // The margin is what an item view's delegate leaves free on each side of a text. With a focus
    // margin of 2 it is 3, so the text has 150 - 2 * 3 = 144 pixels and must be wider than that
    // for narrowing to be put to the test.
    QVERIFY(table->fontMetrics().horizontalAdvance(time) > 150 - 2 * margin);
    s.window()->resize(1200, 800);
    s.window()->show();
    // The view's parent is its frame inside the main window. Maximizing it gives the list the room
    // to show enough columns for the section count at the end.
    list->parentWidget()->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(s.window()));
    QApplication::processEvents();
    QVERIFY(list->isVisible());
    // Returns an empty string when the time is drawn whole inside its cell, otherwise a
    // description of what is wrong, which becomes the failure message.
    const QString whole = cellNarrowedWhole(table, first);
    QVERIFY2(whole.isEmpty(), qPrintable(whole));

    QHeaderView *header = table->horizontalHeader();
    // Painting into a recorder instead of an image keeps the texts as strings with their places.
    // What was drawn can then be compared exactly, with no pixels to judge.
    PaintRecorder headers(header->width(), header->height());
    header->viewport()->render(&headers);
    int sections = 0;
    for (int c = 0; c < table->model()->columnCount(); ++c) {
        const QRect section(header->sectionViewportPosition(c), 0, header->sectionSize(c), header->height());
        // QRect::right() is the last pixel inside, x + width - 1. A section at 150 that is 100
        // wide ends at 249, which fits a viewport of 250 but not one of 249. The sections are
        // taken from the left, so the first that does not fit ends the search.
        if (section.right() >= header->viewport()->width())
            break; // cut by the viewport's edge, not by its width
        // The text drawn must be the whole text of the model. A header shortened with an ellipsis,
        // or with a part left undrawn, gives another string.
        QCOMPARE(textsDrawnIn(headers, section), table->model()->headerData(c, Qt::Horizontal).toString());
        ++sections;
    }
    // The loop may end early, so this demands that at least three sections were compared. A
    // viewport too narrow to show them would otherwise pass unnoticed.
    QVERIFY2(sections > 2, qPrintable(QString::number(sections)));
}

void TestEveryView::recordListColumnsAtTheirHeaderWidths_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QStringList>("tables");
    // The flicker list has one table for each of its three parts. Each part gets records, because
    // the test refuses a table without rows.
    QTest::newRow("flicker") << openFile(13, {{0, flickerRecords(0, 3)},
                                              {1, flickerRecords(1, 3)},
                                              {2, flickerRecords(2, 3)}})
                             << "FlickerTable" << QStringList{"tableView1M", "tableView10M", "tableView2H"};
    QTest::newRow("trigger") << openFile(17, {{0, triggerRecords(3)}}) << "TriggerTable"
                             << QStringList{"tableView"};
}

// The channel column is as wide as its texts, every value column keeps the
// header's default width and is widened only where its header or a text
// would be cut: the columns are not sized to their contents.
void TestEveryView::recordListColumnsAtTheirHeaderWidths()
{
    QFETCH(Opener, open);
    QFETCH(QString, view);
    QFETCH(QStringList, tables);
    ViewStore s;
    open(s);
    auto *list = dynamic_cast<QWidget *>(lastViewOfClass(s, view));
    QVERIFY(list);
    for (const QString &name : tables) {
        QTableView *table = list->findChild<QTableView *>(name);
        QVERIFY2(table && table->model()->rowCount() > 0, qPrintable(name));
        const QHeaderView *header = table->horizontalHeader();
        // What QTableView::resizeColumnToContents gives the column.
        const auto needs = [&](int c) {
            // Starts with the header's own need and raises it to the widest cell, plus one pixel
            // for the grid line where a grid is shown. It goes through all rows of the model,
            // which is affordable with three records.
            int width = header->sectionSizeHint(c);
            for (int r = 0; r < table->model()->rowCount(); ++r)
                width = std::max(width, table->sizeHintForIndex(table->model()->index(r, c)).width() +
                                            (table->showGrid() ? 1 : 0));
            return width;
        };
        // Column 1 must fit its contents exactly, even when that is narrower than the default
        // section. Column 0 is not compared in this test.
        QCOMPARE(table->columnWidth(1), needs(1));
        QVERIFY(table->model()->columnCount() > 2);
        // With a default section of 100, a column that needs 80 stays at 100 and one that needs
        // 130 becomes 130. Sizing to contents would give 80 in the first case and fail.
        for (int c = 2; c < table->model()->columnCount(); ++c)
            QCOMPARE(table->columnWidth(c), std::max(header->defaultSectionSize(), needs(c)));
    }
}

void TestEveryView::nonFiniteValuesShowAsFormatted_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QStringList>("views");
    const auto bad = [](const QByteArray &records, RecordKind kind) {
        return withNonFiniteValues(records, kind);
    };
    // Besides the list, these rows name the record browser and the trend chart, since the three
    // show a value through cells and read-outs of their own.
    QTest::newRow("vah") << openFile(7, {{0, bad(vahRecords(2, 3), RecordKind::Vah)}})
                         << QStringList{"VAHTableView", "VAHTableView2", "VAHTrendsView"};
    QTest::newRow("dips and swells") << openFile(8, {{0, bad(dipsRecords(3), RecordKind::DipSwell)}})
                                     << QStringList{"DipSwellsTable", "DipSwellsTable2", "DipSwellsTrends"};
    QTest::newRow("harmonics") << openFile(9, {{0, bad(harmonicRecords(2, 3), RecordKind::Harmonic)}})
                               << QStringList{"HarmoTable", "HarmoTable2", "HarmoTrends"};
    QTest::newRow("interharmonics") << openFile(10, {{0, bad(interharmonicRecords(2, 3),
                                                             RecordKind::Interharmonic)}})
                                    << QStringList{"HarmITable", "HarmITable2", "HarmiTrends"};
    QTest::newRow("power") << openFile(11, {{0, bad(powerRecords(3), RecordKind::PowerEnergy)}})
                           << QStringList{"PowerEnergyTable", "PowerEnergyTrends"};
    QTest::newRow("unbalance") << openFile(12, {{0, bad(unbalanceRecords(3), RecordKind::Unbalance)}})
                               << QStringList{"UnbalanceTable", "UnbalanceTrends"};
    QTest::newRow("flicker") << openFile(13, {{0, bad(flickerRecords(0, 3), RecordKind::Flicker1M)},
                                              {1, bad(flickerRecords(1, 3), RecordKind::FlickerPst)},
                                              {2, bad(flickerRecords(2, 3), RecordKind::FlickerPlt)}})
                             << QStringList{"FlickerTable", "FlickerTrends"};
    QTest::newRow("power quality") << openFile(15, {{0, bad(summaryRecords(3), RecordKind::PQSummary)},
                                                    {1, bad(oneMinuteRecords(3), RecordKind::Flicker1M)},
                                                    {4, bad({}, RecordKind::Frequency)}})
                                   << QStringList{"FreqTable", "FreqTrends", "PQSummaryTableView",
                                                  "PQSummaryTrends"};
    QTest::newRow("trigger") << openFile(17, {{0, bad(triggerRecords(3), RecordKind::Trigger)}})
                             << QStringList{"TriggerTable", "TriggerTrends"};
    QTest::newRow("waveform") << openFile(18, {{0, bad(waveRecords(2, 3), RecordKind::Wave)}},
                                          waveSetFile(2, kFixtureFactors))
                              << QStringList{"WaveTable", "WaveTable2", "WaveTrends"};
    QTest::newRow("DC charger") << openFile(25, {{1, bad({}, RecordKind::DCCharger)}})
                                << QStringList{"DirectCurrentTable"};
    QTest::newRow("CT ratio") << openFile(26, {{0, bad({}, RecordKind::CTRatio)}})
                              << QStringList{"CTBBTable"};
    // Built directly, as no file kind opens these views. The record maker gets an empty array and
    // supplies the meter-error records itself.
    QTest::newRow("meter error") << Opener([](ViewStore &s) {
        const FILE_INFO e =
            addParts(s, 25, {{0, withNonFiniteValues({}, RecordKind::MeterError)}}, setFile(2));
        new DnbErrTable(s.window(), e);
        new DnbErrTable2(s.window(), e);
    }) << QStringList{"DnbErrTable", "DnbErrTable2"}; // its trend chart has no read-outs
}

// Records 1 and 2 hold NaN and +infinity: the lists, the record browsers
// (their angle cells too) and the trend read-outs show those values as the
// fixed-point formatter writes them, "nan" and "inf" ("ΦUb=nan°").
void TestEveryView::nonFiniteValuesShowAsFormatted()
{
    QFETCH(Opener, open);
    QFETCH(QStringList, views);
    ViewStore s;
    open(s);
    for (const QString &name : views) {
        auto *view = dynamic_cast<QWidget *>(lastViewOfClass(s, name));
        QVERIFY2(view, qPrintable(name));
        for (int r : {1, 2}) {
            // The read-outs of a chart and the cells of a browser show one record at a time, so
            // the record is picked before the texts are collected.
            pickRecordOf(view, r);
            const QStringList texts = shownCellTexts(view);
            const QString value = r == 1 ? "nan" : "inf";
            // The whole text must be the value, with an optional name and '=' before it and an
            // optional degree sign after it. \"nan\" and \"ΦUb=inf°\" match at their records;
            // \"-inf\" and \"Ub=-inf\" do not, since the minus sign is covered by neither optional
            // part.
            const QRegularExpression shown("^(.*=)?" + value + "°?$");
            // One matching text is enough, because a view also shows names, times and finite
            // values. On failure the texts found are listed to show what stood there instead.
            QVERIFY2(!texts.filter(shown).isEmpty(),
                     qPrintable(name + QString(" at record %1: ").arg(r) + texts.join(' ')));
        }
    }
}

void TestEveryView::pageDownToAnEmptyPageAndBack_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QStringList>("views");
    constexpr int n = 1200; // two full pages
    // The frequency is equal in all records, so the two pages differ by their times. The
    // comparison notices this through the x value of each curve's first point.
    const QByteArray frequency =
        repeated(n, [](int i) { return frequencyRecord(50.0f, 0.01f, 0, fixtureTime(i)); });
    const QStringList dips{"DipSwellsTrends", "DipSwellsTable2"};
    QTest::newRow("vah") << openFile(7, {{0, vahRecords(2, n)}})
                         << QStringList{"VAHTrendsView", "VAHTableView2"};
    QTest::newRow("dips and swells") << openFile(8, {{0, dipsRecords(n)}}) << dips;
    QTest::newRow("harmonics") << openFile(9, {{0, harmonicRecords(2, n)}})
                               << QStringList{"HarmoTrends", "HarmoTable2"};
    QTest::newRow("interharmonics") << openFile(10, {{0, interharmonicRecords(2, n)}})
                                    << QStringList{"HarmiTrends", "HarmITable2"};
    QTest::newRow("power") << openFile(11, {{0, powerRecords(n)}}) << QStringList{"PowerEnergyTrends"};
    QTest::newRow("unbalance") << openFile(12, {{0, unbalanceRecords(n)}}) << QStringList{"UnbalanceTrends"};
    QTest::newRow("flicker") << openFile(13, {{0, flickerRecords(0, n)}}) << QStringList{"FlickerTrends"};
    QTest::newRow("power quality") << openFile(15, {{0, summaryRecords(n)}, {4, frequency}})
                                   << QStringList{"PQSummaryTrends", "FreqTrends"};
    QTest::newRow("trigger") << openFile(17, {{0, triggerRecords(n)}}) << QStringList{"TriggerTrends"};
    // 20 waveforms are exactly two pages of 10, just as 1200 records are two pages of 600. The
    // plot thus also has an empty page right after a full one.
    QTest::newRow("waveform") << openFile(18, {{0, waveRecords(2, n)}, {2, waveformRecords(2, 20)}},
                                          waveSetFile(2, kFixtureFactors))
                              << QStringList{"WaveTrends", "WaveTable2", "WaveWave"};
    // The records are shaped and not zero bytes as in openMeterError. With zeros page 2 would look
    // like page 1, and the check that the two differ would fail.
    QTest::newRow("meter error") << Opener([](ViewStore &s) {
        const FILE_INFO e =
            addParts(s, 25, {{0, shapeRecords({}, RecordKind::MeterError, n, {})}}, setFile(2));
        new DnbErrTrends(s.window(), e);
        new DnbErrTable2(s.window(), e);
    }) << QStringList{"DnbErrTrends", "DnbErrTable2"};
}

namespace {
// The view `name` of `s` on a full page 1 of two: the page commands of
// pageDownToAnEmptyPageAndBack.
void pageToAnEmptyPageAndBack(ViewStore &s, const QString &name)
{
    SubWindow *pages = lastViewOfClass(s, name);
    // QVERIFY2 returns from this helper only, so the calling test has to ask afterwards whether it
    // failed.
    QVERIFY2(pages, qPrintable(name));
    auto *view = dynamic_cast<QWidget *>(pages);
    // The curves, labels and cells the view shows.
    const auto shown = [view] {
        QStringList t = shownCellTexts(view);
        for (const QwtPlot *plot : view->findChildren<QwtPlot *>())
            for (const QwtPlotItem *item : plot->itemList(QwtPlotItem::Rtti_PlotCurve)) {
                // itemList was asked for curves alone, which is what makes the static cast valid.
                const auto *curve = static_cast<const QwtPlotCurve *>(item);
                // A curve without points has no sample 0, so the size is checked before each
                // access and zeros are written instead. The x value has three decimals and the y
                // value nine significant digits, enough to tell two float values apart.
                const size_t size = curve->dataSize();
                t << QString("%1 points, first %2, %3")
                         .arg(size)
                         .arg(size ? curve->sample(0).x() : 0.0, 0, 'f', 3)
                         .arg(size ? curve->sample(0).y() : 0.0, 0, 'g', 9);
            }
        // QwtTextLabel is not derived from QLabel, so the search for QLabel further down would not
        // find the titles and labels that Qwt draws.
        for (const QwtTextLabel *label : view->findChildren<QwtTextLabel *>())
            t << label->text().text();
        for (const QLabel *label : view->findChildren<QLabel *>())
            t << label->text();
        return t.join(" | ");
    };
    const QString first = shown();
    pages->pageDown();
    const QString second = shown();
    // The steps that follow prove \"nothing changed\" by comparing with these two strings. That
    // means something only if the two full pages look different to begin with.
    QVERIFY2(second != first, qPrintable(name + " shows page 2 as page 1"));
    pages->pageDown(); // the empty page
    QVERIFY2(shown() == second, qPrintable(name + " on the empty page"));
    // A browser's slider has no record to pick there.
    if (const auto *slider = view->findChild<QwtSlider *>())
        QVERIFY2(slider->minimum() == 0 && slider->maximum() == 0 && slider->value() == 0, qPrintable(name));
    // On page 2 this pick would select the first record and change the read-outs. On the empty
    // page there is no record behind it, so the texts must stay as they were.
    pickRecordOf(view, 0);
    QVERIFY2(shown() == second, qPrintable(name + ", a pick on the empty page"));
    pages->pageDown(); // nothing after an empty page
    QVERIFY2(shown() == second, qPrintable(name + ", a page down from the empty page"));
    // The view has shown page 2 all along but stands on the empty page after it. This first page
    // up therefore leads to page 2 and changes nothing visible; the next one leads to page 1.
    pages->pageUp();
    QVERIFY2(shown() == second, qPrintable(name + ", a page up from the empty page"));
    pages->pageUp();
    QVERIFY2(shown() == first, qPrintable(name + " back on page 1"));
    pages->pageUp();
    QVERIFY2(shown() == first, qPrintable(name + ", a page up on page 1"));
}
} // namespace

// A trend chart, a record browser and the waveform plot on a full last page:
// a page down moves onto the empty page after it, which changes nothing
// shown (a pick there does nothing); a page down from it does nothing, a
// page up reads the full page again, and a page up on page 1 does nothing.
// No message.
void TestEveryView::pageDownToAnEmptyPageAndBack()
{
    QFETCH(Opener, open);
    QFETCH(QStringList, views);
    ViewStore s;
    open(s);
    for (const QString &name : views) {
        pageToAnEmptyPageAndBack(s, name);
        // A failed check inside the helper ends only the helper. Without this test the loop would
        // go on to the next view and add failures that follow from the first.
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(s.prompts.messages(), QStringList());
}

namespace {
// The trend charts with read-outs, on two full pages of records.
void addTrendRows()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("view");
    constexpr int n = 1200;
    // The frequency rises by 0.001 per record, so record 3 reads 50.003 where record 0 reads
    // 50.000. A picked record can then be told apart by its value as well as by its time.
    const QByteArray frequency =
        repeated(n, [](int i) { return frequencyRecord(50.0f + 0.001f * i, 0.01f, 0, fixtureTime(i)); });
    QTest::newRow("vah") << openFile(7, {{0, vahRecords(2, n)}}) << "VAHTrendsView";
    QTest::newRow("dips and swells") << openFile(8, {{0, dipsRecords(n)}}) << "DipSwellsTrends";
    QTest::newRow("harmonics") << openFile(9, {{0, harmonicRecords(2, n)}}) << "HarmoTrends";
    QTest::newRow("interharmonics") << openFile(10, {{0, interharmonicRecords(2, n)}}) << "HarmiTrends";
    QTest::newRow("power") << openFile(11, {{0, powerRecords(n)}}) << "PowerEnergyTrends";
    QTest::newRow("unbalance") << openFile(12, {{0, unbalanceRecords(n)}}) << "UnbalanceTrends";
    QTest::newRow("flicker") << openFile(13, {{0, flickerRecords(0, n)}}) << "FlickerTrends";
    QTest::newRow("power quality summary")
        << openFile(15, {{0, summaryRecords(n)}}) << "PQSummaryTrends";
    QTest::newRow("frequency") << openFile(15, {{4, frequency}}) << "FreqTrends";
    QTest::newRow("trigger") << openFile(17, {{0, triggerRecords(n)}}) << "TriggerTrends";
    QTest::newRow("waveform") << openFile(18, {{0, waveRecords(2, n)}, {2, waveformRecords(2, 20)}},
                                          waveSetFile(2, kFixtureFactors))
                              << "WaveTrends";
}
} // namespace

namespace {
// The last view of class `name` that `open` opens in `s`.
QWidget *openedView(ViewStore &s, const Opener &open, const QString &name)
{
    // Gives null when the view was not opened, which the callers check before they use it. The
    // store belongs to the caller and must outlive the returned view.
    open(s);
    return dynamic_cast<QWidget *>(lastViewOfClass(s, name));
}
} // namespace

// A page load writes no read-out: after a pick, a page down and a page up
// leave the read-outs showing the picked record of the page it was made on.
void TestEveryView::readOutsStayOnAPageChange()
{
    QFETCH(Opener, open);
    QFETCH(QString, view);
    ViewStore s;
    QWidget *trends = openedView(s, open, view);
    QVERIFY(trends);
    const QStringList first = shownCellTexts(trends);
    pickRecordOf(trends, 3);
    const QStringList picked = shownCellTexts(trends);
    // If the pick changed nothing, the comparisons below would hold even for a chart that resets
    // its read-outs on every page load.
    QVERIFY(picked != first);
    auto *pages = dynamic_cast<SubWindow *>(trends);
    pages->pageDown();
    QCOMPARE(shownCellTexts(trends), picked);
    pages->pageUp();
    QCOMPARE(shownCellTexts(trends), picked);
    // Drawing all data replaces the curves of the page, too, and must likewise leave the read-outs
    // alone.
    pages->drawAllData();
    QCOMPARE(shownCellTexts(trends), picked);
}

// The read-out tables edit as a table widget does by default (their
// delegates decide which events open an editor); a table with a name row
// has 99-pixel columns and 29-pixel rows.
void TestEveryView::readOutTablesAsTheirFormsMakeThem()
{
    QFETCH(Opener, open);
    QFETCH(QString, view);
    ViewStore s;
    QWidget *trends = openedView(s, open, view);
    QVERIFY(trends);
    // A plain table widget supplies Qt's default edit triggers, so the test does not spell them
    // out.
    const QTableWidget plain;
    const QList<QTableWidget *> tables = trends->findChildren<QTableWidget *>();
    QVERIFY(!tables.isEmpty());
    for (const QTableWidget *t : tables) {
        QVERIFY2(t->editTriggers() == plain.editTriggers(), qPrintable(t->objectName()));
        // A name row is a first cell that spans two columns. A table whose first cell holds an
        // item without such a span is a labelled one and is left out; a table with no item in that
        // cell is checked as well.
        if (t->item(0, 0) && t->columnSpan(0, 0) != 2)
            continue; // a labelled table sizes its columns to its labels
        QCOMPARE(t->horizontalHeader()->defaultSectionSize(), 99);
        QCOMPARE(t->verticalHeader()->defaultSectionSize(), 29);
    }
}

// The main function and the moc code need only the class declaration, so the test functions
// defined below belong to the same program. QTEST_MAIN also creates the application object that
// the widgets need.
QTEST_MAIN(TestEveryView)
#include "tst_everyview.moc"

namespace {
// `records` of `kind` with records [from, to) under a stamp of no date.
QByteArray withUntimed(QByteArray records, RecordKind kind, int from, int to)
{
    // The size of a record and the place of its time stamp come from the record kind, so this
    // works for every layout used below. The records are taken by value, so the caller's bytes
    // stay as they are.
    const RecordKindInfo &k = recordKindInfo(kind);
    // The range is half open: {397, 400} changes records 397, 398 and 399. The stamp of record r
    // starts at r * size + offset and is replaced by one that must also have 8 bytes, or all later
    // records would shift. An empty range changes nothing.
    for (int r = from; r < to; ++r)
        records.replace(r * int(k.size) + int(k.timeStampOffset), 8, untimedStamp(r));
    return records;
}

// A trend chart's file: its kind, the part its records are in and the
// records of each part given `untimed` (records [from, to) untimed).
struct TrendFile
{
    const char *row;
    const char *view;
    int kind;
    // Besides naming the layout, this gives the number of records on a page, from which the start
    // of page 1 is worked out.
    RecordKind records;
    // Makes the file's parts from n records and applies `untimed` itself, as only the entry knows
    // which part the chart pages by. Other parts, such as the waveforms, stay untouched.
    std::function<Parts(const std::function<QByteArray(QByteArray, RecordKind)> &untimed, int n)> parts;
    QByteArray set = setFile(2);
    // Must agree with the times the record maker writes, since the expected axis ends are computed
    // from it. The flicker entry replaces the default because its records are a minute apart:
    // record 5 is 300 seconds after record 0.
    std::function<QDateTime(int)> time = fixtureTime; // of record i
};
} // namespace

void TestEveryView::untimedPageEndsKeepThePageDrawn_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("records"); // of page 1
    // Of page 1: an untimed record, the times of the first and the last
    // timed (none: no times).
    QTest::addColumn<int>("untimed");
    QTest::addColumn<QVector<double>>("times");
    using Untimed = std::function<QByteArray(QByteArray, RecordKind)>;
    // Entries that stop after `parts` take the default settings file and times from the struct.
    // The flicker entry has to repeat setFile(2) to reach the member after it.
    const QVector<TrendFile> files{
        {"vah", "VAHTrendsView", 7, RecordKind::Vah,
         [](const Untimed &u, int n) { return Parts{{0, u(vahRecords(2, n), RecordKind::Vah)}}; }},
        {"dips and swells", "DipSwellsTrends", 8, RecordKind::DipSwell,
         [](const Untimed &u, int n) { return Parts{{0, u(dipsRecords(n), RecordKind::DipSwell)}}; }},
        {"harmonics", "HarmoTrends", 9, RecordKind::Harmonic,
         [](const Untimed &u, int n) { return Parts{{0, u(harmonicRecords(2, n), RecordKind::Harmonic)}}; }},
        {"power", "PowerEnergyTrends", 11, RecordKind::PowerEnergy,
         [](const Untimed &u, int n) { return Parts{{0, u(powerRecords(n), RecordKind::PowerEnergy)}}; }},
        {"unbalance", "UnbalanceTrends", 12, RecordKind::Unbalance,
         [](const Untimed &u, int n) { return Parts{{0, u(unbalanceRecords(n), RecordKind::Unbalance)}}; }},
        {"flicker", "FlickerTrends", 13, RecordKind::Flicker1M,
         [](const Untimed &u, int n) { return Parts{{0, u(flickerRecords(0, n), RecordKind::Flicker1M)}}; },
         setFile(2), [](int i) { return fixtureTime(0).addSecs(60 * i); }},
        {"frequency", "FreqTrends", 15, RecordKind::Frequency,
         [](const Untimed &u, int n) {
             return Parts{{4, u(repeated(n, [](int i) {
                                    return frequencyRecord(50.0f + 0.001f * i, 0.01f, 0, fixtureTime(i));
                                }),
                                RecordKind::Frequency)}};
         }},
        {"trigger", "TriggerTrends", 17, RecordKind::Trigger,
         [](const Untimed &u, int n) { return Parts{{0, u(triggerRecords(n), RecordKind::Trigger)}}; }},
        {"waveform", "WaveTrends", 18, RecordKind::Wave,
         [](const Untimed &u, int n) {
             return Parts{{0, u(waveRecords(2, n), RecordKind::Wave)}, {2, waveformRecords(2, 20)}};
         },
         waveSetFile(2, kFixtureFactors)},
    };
    // Page 0 is full and page 1 holds 400 records, fewer than a full page, so that page 1 is the
    // last page and ends with the records changed here.
    constexpr int onPage1 = 400;
    // Untimed records and the first and last timed (-1: none), counted from
    // page 1's first record.
    struct Case
    {
        const char *name;
        QVector<QPair<int, int>> untimed;
        // These must fit the ranges above: with {397, 400} untimed the last timed record is 396,
        // and with {0, 3} the first is 3. Nothing computes one from the other, so a new case has
        // to state both.
        int firstTimed, lastTimed;
    };
    const Case cases[] = {{"last three untimed", {{397, 400}}, 0, 396},
                          {"first three untimed", {{0, 3}}, 3, 399},
                          {"both ends untimed", {{0, 2}, {398, 400}}, 2, 397},
                          {"none timed", {{0, 400}}, -1, -1}};
    for (const TrendFile &f : files) {
        // Page 0 takes exactly this many records, so it is also the index of page 1's first record
        // in the file. With 600 per page the file has 1000 records and \"last three untimed\"
        // changes records 997 to 999.
        const int page = recordKindInfo(f.records).perPage;
        for (const Case &c : cases) {
            // Moves the ranges of the case from page 1 to the whole file, so page 0 keeps its
            // valid times. The case with two ranges passes the records through twice, each pass
            // adding to the one before.
            const Untimed untimed = [page, c](QByteArray records, RecordKind kind) {
                for (const auto &range : c.untimed)
                    records = withUntimed(records, kind, page + range.first, page + range.second);
                return records;
            };
            QVector<double> times;
            // For \"none timed\" both indexes are -1 and the list stays empty, which the test
            // reads as an axis without times. Otherwise it holds two values, in milliseconds since
            // the epoch.
            for (int r : {c.firstTimed, c.lastTimed})
                if (r >= 0)
                    times << double(f.time(page + r).toMSecsSinceEpoch());
            // addRow builds the row's name from the chart and the case. The start of the first
            // range serves as the sample untimed record: 397 in the first case and 0 in the other
            // three.
            QTest::addRow("%s, %s", f.row, c.name)
                << openFile(f.kind, f.parts(untimed, page + onPage1), f.set) << QString(f.view) << onPage1
                << c.untimed.first().first << times;
        }
    }
}

// Page 1 whose first or last records have no valid time: its curves are
// drawn, and its plots' time axes run from its first to its last timed
// record; a page of untimed records alone shows no time, nor the times of
// the page before.
void TestEveryView::untimedPageEndsKeepThePageDrawn()
{
    QFETCH(Opener, open);
    QFETCH(QString, view);
    QFETCH(int, records);
    QFETCH(int, untimed);
    QFETCH(QVector<double>, times);
    ViewStore s;
    QWidget *trends = openedView(s, open, view);
    QVERIFY(trends);
    dynamic_cast<SubWindow *>(trends)->pageDown();
    int drawn = 0;
    for (const QwtPlot *plot : trends->findChildren<QwtPlot *>()) {
        // Rows that the chart hides are skipped. isVisibleTo asks whether the plot would be
        // visible if the chart were, so the test need not show the window.
        if (!plot->isVisibleTo(trends))
            continue;
        // value(0) gives null for a plot without curves instead of failing, and the next check
        // handles that. One curve is enough, as the curves of a plot share its time axis.
        const auto *curve =
            static_cast<const QwtPlotCurve *>(plot->itemList(QwtPlotItem::Rtti_PlotCurve).value(0));
        if (!curve || curve->dataSize() == 0)
            continue;
        ++drawn;
        const QString at = view + " " + plot->objectName();
        // The untimed records still count as points. Leaving them out of the curve would give
        // fewer than 400 here and shift the index used in the next check.
        QVERIFY2(int(curve->dataSize()) == records, qPrintable(at));
        // A record without a valid time has NaN as its x value. A zero or a made-up time would
        // instead put a point at a wrong place and stretch the axis.
        QVERIFY2(std::isnan(curve->sample(size_t(untimed)).x()), qPrintable(at));
        const QwtScaleDiv div = plot->axisScaleDiv(QwtPlot::xBottom);
        const QList<double> ticks = div.ticks(QwtScaleDiv::MajorTick);
        // A page without valid times must have no major ticks. Ticks kept from page 0 would label
        // the curves with times that belong to other records.
        if (times.isEmpty()) {
            QVERIFY2(ticks.isEmpty(), qPrintable(at));
            continue;
        }
        QVERIFY2(ticks.size() == 10, qPrintable(at));
        // The axis ends exactly at the first and the last timed record, not at rounded values. In
        // the case \"both ends untimed\" these are records 2 and 397 of the page.
        QCOMPARE(div.lowerBound(), times.first());
        QCOMPARE(div.upperBound(), times.last());
    }
    // Plots that are hidden or empty are skipped above, so at least one must really have been
    // examined.
    QVERIFY2(drawn > 0, qPrintable(view));
}

void TestEveryView::fewRowsShareTheArea_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("view");
    // The number of plots and of tables the chart has in all, shown or not. A chart that gains or
    // loses a row needs new numbers here.
    QTest::addColumn<int>("plots");
    QTest::addColumn<int>("tables");
    constexpr int n = 3;
    const QByteArray frequency =
        repeated(n, [](int i) { return frequencyRecord(50.0f, 0.01f, 0, fixtureTime(i)); });
    // One file serves two rows. The trend chart has 2 plots and 8 tables, so several tables stand
    // beside one plot; the waveform plot has 2 plots and no table.
    const Opener wave =
        openFile(18, {{0, waveRecords(2, n)}, {2, waveformRecords(2, 1)}}, waveSetFile(2, kFixtureFactors));
    QTest::newRow("vah") << openFile(7, {{0, vahRecords(2, n)}}) << "VAHTrendsView" << 25 << 25;
    QTest::newRow("dips and swells") << openFile(8, {{0, dipsRecords(n)}}) << "DipSwellsTrends" << 8 << 8;
    QTest::newRow("harmonics") << openFile(9, {{0, harmonicRecords(2, n)}}) << "HarmoTrends" << 9 << 9;
    QTest::newRow("interharmonics") << openFile(10, {{0, interharmonicRecords(2, n)}}) << "HarmiTrends" << 6
                                    << 6;
    QTest::newRow("power") << openFile(11, {{0, powerRecords(n)}}) << "PowerEnergyTrends" << 39 << 39;
    QTest::newRow("unbalance") << openFile(12, {{0, unbalanceRecords(n)}}) << "UnbalanceTrends" << 42 << 42;
    QTest::newRow("flicker") << openFile(13, {{0, flickerRecords(0, n)}}) << "FlickerTrends" << 3 << 3;
    QTest::newRow("power quality summary")
        << openFile(15, {{0, summaryRecords(n)}}) << "PQSummaryTrends" << 11 << 11;
    QTest::newRow("frequency") << openFile(15, {{4, frequency}}) << "FreqTrends" << 2 << 2;
    QTest::newRow("trigger") << openFile(17, {{0, triggerRecords(n)}}) << "TriggerTrends" << 19 << 19;
    QTest::newRow("waveform trends") << wave << "WaveTrends" << 2 << 8;
    QTest::newRow("waveform") << wave << "WaveWave" << 2 << 0;
    // This chart is also put into the main window as a maximized sub-window, because the test
    // maximizes the view's parent. The lambda may use n without capturing it, as n is a
    // compile-time constant.
    QTest::newRow("meter error") << Opener([](ViewStore &s) {
        const FILE_INFO e = addParts(s, 25, {{0, QByteArray(4340 * n, '\0')}}, setFile(2));
        auto *trends = new DnbErrTrends(s.window(), e);
        s.window()->addSubWindowMaximized(trends, "DnbErrTrends", trends);
    }) << "DnbErrTrends" << 7 << 0;
}

// The rows' grid holds the chart's plots (column 0) and read-out tables
// (column 1 beside their plot) and no other item: the first two rows shown
// share the area between them, none stays at the top above a spacer.
void TestEveryView::fewRowsShareTheArea()
{
    QFETCH(Opener, open);
    QFETCH(QString, view);
    QFETCH(int, plots);
    QFETCH(int, tables);
    ViewStore s;
    QWidget *trends = openedView(s, open, view);
    QVERIFY(trends);
    auto *rows = trends->findChild<QWidget *>("widget");
    QVERIFY(rows);
    auto *grid = qobject_cast<QGridLayout *>(rows->layout());
    QVERIFY(grid && grid->objectName() == "gridLayout_3");
    // Direct children only, so that a plot or table nested inside another widget of the row area
    // is not counted as a row of its own.
    const QList<QwtPlot *> chartPlots = rows->findChildren<QwtPlot *>(QString(), Qt::FindDirectChildrenOnly);
    const QList<QTableWidget *> chartTables =
        rows->findChildren<QTableWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(chartPlots.size(), plots);
    QCOMPARE(chartTables.size(), tables);
    // Since the plots and tables are counted above, an equal total leaves no place for a spacer or
    // any other item in the grid.
    QCOMPARE(grid->count(), plots + tables);
    // Each plot with the grid rows it spans, top to bottom.
    QMap<int, QPair<QWidget *, int>> plotAt;
    for (int i = 0; i < grid->count(); ++i) {
        QWidget *cell = grid->itemAt(i)->widget();
        // A spacer or a nested layout has no widget and gives null here. The casts and positions
        // below rely on this check.
        QVERIFY2(cell, qPrintable(QString("item %1 is no widget").arg(i)));
        const bool isPlot = chartPlots.contains(qobject_cast<QwtPlot *>(cell));
        QVERIFY2(isPlot || chartTables.contains(qobject_cast<QTableWidget *>(cell)),
                 qPrintable(cell->objectName()));
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(column, isPlot ? 0 : 1);
        QCOMPARE(columnSpan, 1);
        // A plot may span several grid rows, one for each table beside it, so its span is kept. A
        // table takes exactly one row.
        if (isPlot)
            plotAt.insert(row, {cell, rowSpan});
        else
            QCOMPARE(rowSpan, 1);
    }
    // The map is keyed by the grid row a plot starts in. Two plots starting in the same row would
    // overwrite each other and leave fewer entries than plots.
    QCOMPARE(plotAt.size(), plots);
    // The plot of grid row `row` and the tables beside it.
    const auto rowOf = [&](int row) {
        // Finds the last plot that starts at or above the row. With plots starting in rows 0 and
        // 4, row 3 belongs to 0 and row 5 to 4. A row above the first plot gives -1.
        auto plot = plotAt.upperBound(row);
        return plot == plotAt.begin() ? -1 : std::prev(plot).key();
    };
    // The start row of the second plot from the top. This needs at least two plots, which every
    // data row has.
    const int second = std::next(plotAt.begin()).key();
    QVector<QWidget *> secondRow;
    for (int i = 0; i < grid->count(); ++i) {
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        const int shownRow = rowOf(row);
        // A table must lie within the rows its plot spans. A plot that starts in row 4 and spans 4
        // covers rows 4 to 7, so a table in row 8 without a plot of its own fails.
        if (column == 1)
            QVERIFY2(shownRow >= 0 && row < shownRow + plotAt[shownRow].second,
                     qPrintable(grid->itemAt(i)->widget()->objectName()));
        if (shownRow == second)
            secondRow << grid->itemAt(i)->widget();
        // Hides the plots and tables below the second row. Hidden widgets take no space in a grid
        // layout, so the two rows left are what should fill the area.
        grid->itemAt(i)->widget()->setVisible(shownRow <= second);
    }
    s.window()->resize(1200, 900);
    s.window()->show();
    trends->parentWidget()->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(s.window()));
    QApplication::processEvents();
    // The comparison below means something only if the area is much higher than two rows need. In
    // a low area the second row would start near the middle even with a spacer beneath it.
    QVERIFY2(rows->height() > 600, qPrintable(QString::number(rows->height())));
    // With equal shares the second row starts just below the middle. For a height of 700 and a
    // spacing of 6 the limit is 350 - 6 = 344, and two equal rows of 347 put it at 353. A spacer
    // taking up room at the bottom would move it well above the limit.
    for (const QWidget *cell : secondRow)
        QVERIFY2(cell->y() >= rows->height() / 2 - grid->verticalSpacing(),
                 qPrintable(QString("%1 at %2 of %3").arg(cell->objectName()).arg(cell->y()).arg(rows->height())));
}
