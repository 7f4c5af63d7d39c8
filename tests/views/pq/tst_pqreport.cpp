// The power-quality report written from a summary view inside a real main
// window, read back with openpyxl cell by cell: labels, merges and number
// formats of both languages, the figures of every sheet, the time filter,
// the exclusion bits, the limits that are printed and used, and the file:
// its name from a hostile location, an existing report, a failed save.
#include "framework/settings.h"
#include "tests/views/pq/pqfixture.h"
#include "views/pq/pqsummarytable.h"
#include "views/pq/simplereportdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyleOptionFrame>
#include <QTranslator>
#include <QtTest>
#include <cmath>

namespace {

constexpr uint32_t kExcluded = 1u << 30;

// Five summary records with the fields the report reads; record 4 carries
// the exclusion bit.
QByteArray reportSummary(float devA4 = 2.0f)
{
    const float devA[5] = {1.0f, 6.5f, -3.0f, -9.0f, devA4};
    const float unbalance[5] = {1.0f, 1.5f, 3.0f, 0.5f, 10.0f};
    const float harmonic2[5] = {1.0f, 1.5f, 2.0f, 2.5f, 100.0f};
    QByteArray all;
    for (int i = 0; i < 5; ++i) {
        ByteWriter w(800);
        w.u32(0, i == 4 ? kExcluded : 0);
        w.f32(72, devA[i]).f32(76, 1.0f).f32(80, -1.0f);
        w.f32(88, 230.0f).f32(192, 231.0f).f32(296, 232.0f);   // fundamental voltage
        w.f32(92, harmonic2[i]).f32(196, 0.5f).f32(300, 0.5f); // order 2, % of fundamental
        w.f32(396, 3.0f).f32(400, 4.5f).f32(404, 3.0f);        // THD
        w.f32(412, 10.0f).f32(516, 20.0f).f32(620, 30.0f);     // fundamental current
        w.f32(416, 1.0f).f32(520, 1.0f).f32(624, 1.0f);        // current of order 2
        w.f32(744, unbalance[i]).f32(764, 5.0f);
        writeRecordTime(w, 792, fixtureTime(i));
        all += w.bytes();
    }
    return all;
}

PqParts reportParts()
{
    PqParts p;
    p.summary = reportSummary();
    p.pst = flickerRecord(0.5f, 0.6f, 0.7f, 0, fixtureTime(0)) +
            flickerRecord(1.2f, 0.6f, 0.7f, 0, fixtureTime(1)) +
            flickerRecord(9, 9, 9, 1u << 6, fixtureTime(2));
    p.plt = flickerRecord(0.9f, 0.5f, 0.5f, 0, fixtureTime(0));
    p.frequency = frequencyRecord(50.1f, 0.1f, 0, fixtureTime(0)) +
                  frequencyRecord(49.75f, -0.25f, 0, fixtureTime(1)) +
                  frequencyRecord(50, 0, 4, fixtureTime(2));
    return p;
}

struct Report
{
    QList<ReadSheet> sheets;
    QString path;

    const ReadCell cell(int sheet, const QString &name) const
    {
        return sheets.value(sheet).cells.value(name);
    }
    QString text(int sheet, const QString &name) const { return cell(sheet, name).value.toString(); }
    double number(int sheet, const QString &name) const { return cell(sheet, name).value.toDouble(); }
    bool isNumber(int sheet, const QString &name) const { return cell(sheet, name).type == "n"; }
    QString format(int sheet, const QString &name) const { return cell(sheet, name).numberFormat; }
};

class ReportStore : public PqStore
{
public:
    explicit ReportStore(const PqSetup &setup = PqSetup(), const PqParts &parts = reportParts())
    {
        window()->openingFile(addFile(parts, setup));
        summary = ViewStore::view<PQSummaryTable>();
        summary->findChild<QPushButton *>("pushButton")->click();
        dialog()->setReportPath(folder());
        dialog()->setMeasureLocale("A1");
        dialog()->hide();
    }
    SimpleReportDialog *dialog() const { return summary->reportDialog(); }
    void setLevel(const QString &level) { dialog()->setVolLevel(level); }
    // Presses OK and reads the report back.
    Report write(const QString &name = "A1报告.xlsx")
    {
        prompts.asked.clear();
        dialog()->accept();
        Report r;
        r.path = folder() + name;
        QString error;
        r.sheets = readWorkbook(r.path, &error);
        if (!error.isEmpty())
            qWarning("%s", qPrintable(error));
        return r;
    }

    PQSummaryTable *summary = nullptr;
};

// Where a line edit draws its text: the style's contents rectangle less its
// text margins and the 2-pixel margin QLineEdit keeps on either side.
QRect lineEditTextRect(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return contents.marginsRemoved(edit->textMargins()).adjusted(2, 0, -2, 0);
}

// What the report stores for a float value.
double f(float v)
{
    return storedFloat(v);
}

} // namespace

class TestPqReport : public QObject
{
    Q_OBJECT
private slots:
    void layoutInChinese();
    void layoutInEnglish();
    void noPrintSetup_data();
    void noPrintSetup();
    void levelOfEveryNewDialog_data();
    void levelOfEveryNewDialog();
    void dialogOfItsFixedSize_data();
    void dialogOfItsFixedSize();
    void harmonicSheets();
    void qualitySheet();
    void passRateSheet();
    void limitsOfLevels();
    void deviationLimits_data();
    void deviationLimits();
    void threeWireDeviation();
    void timeFilter();
    void nothingInFilter();
    void ratios_data();
    void ratios();
    void notANumber();
    void hostileLocation();
    void existingReport();
    void failedSave();
};

void TestPqReport::layoutInChinese()
{
    ReportStore s;
    const Report r = s.write();
    QVERIFY(s.prompts.saw("报告生成成功"));
    QCOMPARE(r.sheets.size(), 4);
    QCOMPARE(r.sheets[0].name, QString("电压报表"));
    QCOMPARE(r.sheets[3].name, QString("通过率报表"));
    QCOMPARE(r.text(0, "A1"), QString("电能质量统计报表(电压)"));
    QCOMPARE(r.text(1, "A1"), QString("电能质量统计报表(电流)"));
    QCOMPARE(r.text(2, "A1"), QString("电能质量统计报表(电能质量)"));
    QCOMPARE(r.text(3, "A1"), QString("电能质量统计报表(通过率)"));
    QCOMPARE(r.text(0, "A4"), QString("监测位置："));
    QCOMPARE(r.text(0, "H7"), QString("最小短路容量："));
    QCOMPARE(r.text(0, "F12"), QString("95%值"));
    QCOMPARE(r.text(0, "A13"), QString("基波电压（KV）"));
    QCOMPARE(r.text(1, "A13"), QString("基波电流（A）"));
    QCOMPARE(r.text(0, "A38"), QString("电压总畸变率(％)"));
    QCOMPARE(r.number(0, "B14"), 2.0);
    QCOMPARE(r.number(0, "B37"), 25.0);
    QCOMPARE(r.text(2, "A4"), QString("检测位置："));
    QCOMPARE(r.text(2, "K11"), QString("国际值"));
    QCOMPARE(r.text(2, "K12"), QString("±0.2"));
    QCOMPARE(r.number(2, "K13"), 2.0);
    QCOMPARE(r.number(2, "K14"), 1.0);
    QCOMPARE(r.text(2, "A24"), QString("上偏差（相-相）（％）"));
    QCOMPARE(r.text(3, "A4"), QString("监测位置："));
    QCOMPARE(r.text(3, "L6"), QString("CT："));
    QCOMPARE(r.text(3, "A47"), QString("电流负序分量"));
    for (const char *m : {"A1:R3", "C4:G4", "J4:R4", "C5:R5", "J6:M6", "P6:R6", "A11:B12", "C11:G11",
                          "R11:R12", "A13:B13", "A38:B38", "N40:R40"})
        QVERIFY2(r.sheets[0].merges.contains(m), m);
    QVERIFY(r.sheets[1].merges.contains("N39:R39"));
    for (const char *m :
         {"A1:O3", "C12:D12", "K12:L12", "M12:O12", "E13:F13", "A14:A16", "O20:O21", "K27:O27"})
        QVERIFY2(r.sheets[2].merges.contains(m), m);
    for (const char *m :
         {"A1:P3", "I6:K6", "N6:P6", "I11:J12", "E40:F40", "J40:L40", "O40:P40", "G47:I47", "L49:P49"})
        QVERIFY2(r.sheets[3].merges.contains(m), m);
    // Number formats of the filled cells.
    QCOMPARE(r.format(0, "J6"), QString("0.00_ "));
    QCOMPARE(r.format(0, "C13"), QString("0.0000_ "));
    QCOMPARE(r.format(0, "P13"), QString("0.0000_ "));
    QCOMPARE(r.format(0, "D20"), QString("0.00_ "));
    QCOMPARE(r.format(1, "C13"), QString("0.00_ "));
    QCOMPARE(r.format(0, "R38"), QString("0.00_ "));
    QCOMPARE(r.format(2, "C12"), QString("0.00_ "));
    QCOMPARE(r.format(2, "E13"), QString("0.0000_ "));
    QCOMPARE(r.format(2, "C13"), QString("0.00_ "));
    QCOMPARE(r.format(2, "C14"), QString("0.00_);[Red]\\(0.00\\)"));
    QCOMPARE(r.format(2, "D22"), QString("0.00_);[Red]\\(0.00\\)"));
    QCOMPARE(r.format(2, "K17"), QString("0.00_ "));
    QCOMPARE(r.format(3, "C13"), QString("0_);[Red]\\(0\\)"));
    QCOMPARE(r.format(3, "D14"), QString("0.00_);[Red]\\(0.00\\)"));
    QCOMPARE(r.format(3, "E47"), QString("0.00_);[Red]\\(0.00\\)"));
    QCOMPARE(r.format(3, "M45"), QString("0_);[Red]\\(0\\)"));
    QVERIFY(r.sheets[0].columnWidths.contains("C"));
    QVERIFY(r.sheets[0].rowHeights.value(13) > 0);
    // The report is left read-only.
    QVERIFY(!(QFile::permissions(r.path) & QFile::WriteOwner));
}

void TestPqReport::layoutInEnglish()
{
    ReportStore s;
    QTranslator english;
    QVERIFY(english.load(QStringLiteral("://english.qm")));
    QCoreApplication::installTranslator(&english);
    uiLanguage = "english";
    s.dialog()->setMeasureUint("Lab");
    const Report r = s.write("A1repotr.xlsx");
    uiLanguage = "chinese";
    QCoreApplication::removeTranslator(&english);
    QVERIFY(s.prompts.saw("The report was generated successfully"));
    QCOMPARE(r.sheets.size(), 4);
    QCOMPARE(r.sheets[0].name, QString("Voltate"));
    QCOMPARE(r.sheets[2].name, QString("Power Quality"));
    QCOMPARE(r.text(0, "A1"), QString("Power Quality Report(Voltage)"));
    QCOMPARE(r.text(0, "A4"), QString("Measurement Location:"));
    QCOMPARE(r.text(0, "F12"), QString("0.95"));
    QCOMPARE(r.text(0, "A13"), QString("Volt-fund(KV)"));
    QCOMPARE(r.text(1, "A13"), QString("Current-fund(A)"));
    QCOMPARE(r.text(2, "A12"), QString("Frequency(Hz)"));
    QCOMPARE(r.text(3, "A40"), QString("Voltage Harmonic THD(%)"));
    QCOMPARE(r.text(2, "K27"), QString("Measurement Company:Lab"));
    QCOMPARE(r.text(3, "L49"), QString("Measurement Company:Lab"));
    QCOMPARE(r.text(0, "G14"), QString("Fail"));
    QCOMPARE(r.text(0, "L14"), QString("OK"));

    // Both languages share every merge and number format.
    ReportStore zh;
    const Report c = zh.write();
    for (int sheet = 0; sheet < 4; ++sheet) {
        QCOMPARE(r.sheets[sheet].merges, c.sheets[sheet].merges);
        for (auto it = c.sheets[sheet].cells.begin(); it != c.sheets[sheet].cells.end(); ++it)
            QCOMPARE(r.format(sheet, it.key()), it.value().numberFormat);
    }
}

void TestPqReport::noPrintSetup_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("chinese") << false;
    QTest::newRow("english") << true;
}

// The report sets no print setup: no orientation, paper, scaling or
// repeated rows on any sheet, in either language.
void TestPqReport::noPrintSetup()
{
    QFETCH(bool, english);
    QTranslator catalogue;
    if (english) {
        QVERIFY(catalogue.load(QStringLiteral("://english.qm")));
        QCoreApplication::installTranslator(&catalogue);
        uiLanguage = QStringLiteral("english");
    }
    const auto restore = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&catalogue);
        uiLanguage = QStringLiteral("chinese");
    });
    ReportStore s;
    const Report r = s.write(english ? "A1repotr.xlsx" : "A1报告.xlsx");
    QCOMPARE(r.sheets.size(), 4);
    for (const ReadSheet &sheet : r.sheets) {
        QCOMPARE(sheet.orientation, QString());
        QCOMPARE(sheet.paperSize, 0);
        QVERIFY(!sheet.fitToPage);
        QCOMPARE(sheet.printTitleRows, QString());
    }
}

void TestPqReport::levelOfEveryNewDialog_data()
{
    QTest::addColumn<float>("nominal");
    QTest::addColumn<float>("pt");
    QTest::newRow("220 V phase") << 220.0f << 1.0f;
    QTest::newRow("380 V line") << 380.0f << 1.0f;
    QTest::newRow("57.7 V behind 1100:1") << 57.7f << 1100.0f;
    QTest::newRow("100 V behind 2200:1") << 100.0f << 2200.0f;
    QTest::newRow("no voltage") << 0.0f << 1.0f;
}

// A new dialog shows "10 KV" with "100", whatever the recording and whatever
// an earlier dialog was left at; the report takes the level shown.
void TestPqReport::levelOfEveryNewDialog()
{
    QFETCH(float, nominal);
    QFETCH(float, pt);
    PqSetup setup;
    setup.nominalVoltage = nominal;
    setup.pt = pt;
    ReportStore first(setup);
    QCOMPARE(first.dialog()->volLevelIndex(), 2);
    QCOMPARE(first.dialog()->volLevel(), QString("10 KV"));
    QCOMPARE(first.dialog()->jzdlrl(), QString("100"));
    first.setLevel("220 KV");
    QCOMPARE(first.dialog()->jzdlrl(), QString("2000"));
    ReportStore second(setup);
    QCOMPARE(second.dialog()->volLevelIndex(), 2);
    QCOMPARE(second.dialog()->jzdlrl(), QString("100"));
    const Report r = second.write();
    QCOMPARE(r.text(0, "C6"), QString("10 KV"));
}

void TestPqReport::dialogOfItsFixedSize_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("chinese") << false;
    QTest::newRow("english") << true;
}

// The dialog is 559 x 372 whatever its texts, and at the interface's own
// font (Qt's, "Sans Serif" 9 pt, where no desktop gives another) every
// label, button and field text stands whole in it: the monitoring time, two
// date-times, and the widest reference capacity within their fields' text
// rectangles. Its buttons speak the interface's
// language (Qt's Chinese catalogue, loaded at a Chinese start, stays
// installed after a switch to English).
void TestPqReport::dialogOfItsFixedSize()
{
    QFETCH(bool, english);
    QTranslator qtChinese, catalogue;
    QVERIFY(qtChinese.load(QStringLiteral(":/qt_zh_CN")));
    QCoreApplication::installTranslator(&qtChinese);
    if (english) {
        QVERIFY(catalogue.load(QStringLiteral("://english.qm")));
        QCoreApplication::installTranslator(&catalogue);
    }
    const QFont font = QApplication::font();
    QApplication::setFont(QFont("Sans Serif", 9));
    const auto restore = qScopeGuard([&] {
        QApplication::setFont(font);
        QCoreApplication::removeTranslator(&catalogue);
        QCoreApplication::removeTranslator(&qtChinese);
    });
    ReportStore s;
    SimpleReportDialog *d = s.dialog();
    d->setVolLevel("220 KV"); // the widest reference capacity, "2000"
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    QCOMPARE(d->size(), QSize(559, 372));
    QCOMPARE(d->minimumSize(), QSize(559, 372));
    QCOMPARE(d->maximumSize(), QSize(559, 372));
    const auto inside = [d](const QWidget *w) {
        return QRect(QPoint(0, 0), d->size()).contains(QRect(w->mapTo(d, QPoint(0, 0)), w->size()));
    };
    for (QLabel *label : d->findChildren<QLabel *>()) {
        QVERIFY2(label->width() >= label->sizeHint().width() &&
                     label->height() >= label->fontMetrics().height() && inside(label),
                 qPrintable(label->text()));
    }
    QVERIFY(d->measureTime().contains(":"));
    for (QLineEdit *edit : d->findChildren<QLineEdit *>()) {
        // The text fits the rectangle the field draws its text in.
        const int need = edit->fontMetrics().horizontalAdvance(edit->text());
        QVERIFY2(need <= lineEditTextRect(edit).width() && inside(edit),
                 qPrintable(edit->objectName() + ": " + edit->text()));
    }
    auto *box = d->findChild<QDialogButtonBox *>("buttonBox");
    QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), english ? QString("OK") : QString("确定"));
    QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), english ? QString("Cancel") : QString("取消"));
    for (QPushButton *b : d->findChildren<QPushButton *>())
        QVERIFY2(b->width() >= b->sizeHint().width() && inside(b), qPrintable(b->text()));
    QCOMPARE(d->findChild<QLabel *>("label_2")->text(), english ? QString("Measurment Time:") : QString("监测时间:"));
}

void TestPqReport::harmonicSheets()
{
    PqSetup setup;
    setup.pt = 10;
    setup.ct = 2;
    ReportStore s(setup);
    s.dialog()->setPT("10");
    s.dialog()->setCT("2");
    const Report r = s.write();
    // Header block.
    QCOMPARE(r.text(0, "C4"), QString("A1"));
    QCOMPARE(r.text(0, "J4"), s.dialog()->measureTime());
    QCOMPARE(r.text(0, "C6"), QString("10 KV"));
    QCOMPARE(r.number(0, "J6"), 10.0);
    QCOMPARE(r.number(1, "P6"), 2.0);
    QCOMPARE(r.text(1, "C7"), QString("100MVA"));
    QCOMPARE(r.text(1, "J8"), QString("50MVA"));
    // Fundamental: 230 V x PT 10 / recorded ratio 10 (no division by 1000
    // for a ratio other than 1); record 4 is excluded.
    QCOMPARE(r.number(0, "C13"), f(float(230.0 * 10 / 10)));
    QCOMPARE(r.number(0, "M13"), f(232.0f));
    QVERIFY(!r.cell(0, "G13").value.isValid());
    QVERIFY(!r.cell(0, "R13").value.isValid());
    QCOMPARE(r.number(1, "C13"), 10.0); // 10 A x CT 2 / recorded ratio 2
    // Order 2, phase A: 1, 1.5, 2, 2.5 against 1.6 (10 KV, even order).
    QCOMPARE(r.number(0, "R14"), f(1.6f));
    QCOMPARE(r.number(0, "C14"), 2.5);
    QCOMPARE(r.number(0, "D14"), 1.75);
    QCOMPARE(r.number(0, "E14"), 1.0);
    QCOMPARE(r.number(0, "F14"), 2.5);
    QCOMPARE(r.text(0, "G14"), QString("不合格"));
    QCOMPARE(r.text(0, "L14"), QString("合格"));
    QCOMPARE(r.number(0, "R15"), f(3.2f));       // odd order
    QCOMPARE(r.text(0, "G15"), QString("合格")); // all zero
    // THD: B 4.5 against 4.0.
    QCOMPARE(r.number(0, "R38"), f(4.0f));
    QCOMPARE(r.text(0, "G38"), QString("合格"));
    QCOMPARE(r.text(0, "L38"), QString("不合格"));
    // Current of order 2: 1 A x CT 2 / 2 against 26 x 0.938 x 0.374^0.5.
    QCOMPARE(r.number(1, "R14"), f(float(std::floor(26 * 0.938 * std::sqrt(0.374) * 1000 + 0.5) / 1000)));
    QCOMPARE(r.number(1, "C14"), 1.0);
    QCOMPARE(r.text(1, "G14"), QString("合格"));
    QVERIFY(!r.cell(1, "C38").value.isValid());
}

void TestPqReport::qualitySheet()
{
    ReportStore s;
    const Report r = s.write();
    // Frequency: 50.1 and 49.75 (the record with bit 2 is left out).
    QCOMPARE(r.number(2, "C12"), f(50.1f));
    QCOMPARE(r.number(2, "E12"), f(float((double(50.1f) + 49.75) / 2)));
    QCOMPARE(r.number(2, "G12"), 49.75);
    QCOMPARE(r.number(2, "I12"), f(50.1f));
    QCOMPARE(r.text(2, "M12"), QString("不合格")); // |-0.25| > 0.2
    // Unbalance of the four records without the exclusion bit.
    QCOMPARE(r.number(2, "C13"), 3.0);
    QCOMPARE(r.number(2, "E13"), 1.5);
    QCOMPARE(r.number(2, "G13"), 0.5);
    QCOMPARE(r.number(2, "I13"), 3.0);
    QCOMPARE(r.text(2, "M13"), QString("不合格"));
    // Short-term flicker: A 0.5 and 1.2 against 1.
    QCOMPARE(r.number(2, "C14"), f(1.2f));
    QCOMPARE(r.number(2, "I14"), f(1.2f));
    QCOMPARE(r.text(2, "M14"), QString("不合格"));
    QCOMPARE(r.text(2, "M15"), QString("合格"));
    QCOMPARE(r.number(2, "K14"), 1.0);
    // Long-term flicker against 1 below 220 KV.
    QCOMPARE(r.number(2, "K17"), 1.0);
    QCOMPARE(r.number(2, "C17"), f(0.9f));
    QCOMPARE(r.text(2, "M17"), QString("合格"));
    // Deviation (wiring family 2): rows 22 and 23; rows 24 and 25 empty.
    QCOMPARE(r.number(2, "O22"), 7.0);
    QCOMPARE(r.number(2, "O23"), -7.0);
    QCOMPARE(r.number(2, "C22"), 6.5); // 1, 6.5 and the excluded record's 2
    QCOMPARE(r.number(2, "E22"), 1.0);
    QCOMPARE(r.text(2, "F22"), QString("合格"));
    QCOMPARE(r.number(2, "C23"), -3.0);
    QCOMPARE(r.number(2, "E23"), -9.0);
    QCOMPARE(r.text(2, "F23"), QString("不合格")); // -9 < -7
    QCOMPARE(r.number(2, "G22"), 1.0);             // phase B: 1 in every record
    QCOMPARE(r.text(2, "N23"), QString("合格"));   // phase C: -1
    QCOMPARE(r.text(2, "C24"), QString());
    QCOMPARE(r.text(2, "N25"), QString());
}

void TestPqReport::passRateSheet()
{
    ReportStore s;
    const Report r = s.write();
    // Counts: four summary records kept, one long-term flicker, two frequency.
    for (const char *c :
         {"C13", "E13", "G13", "K13", "M13", "O13", "C37", "O37", "C40", "G41", "M42", "C46", "M47"})
        QCOMPARE(r.number(3, c), 4.0);
    QCOMPARE(r.number(3, "C43"), 1.0);
    QCOMPARE(r.number(3, "M44"), 2.0);
    QCOMPARE(r.number(3, "C45"), 2.0);
    // Harmonic pass rates: order 2 of voltage A (2 of 4 at or below 1.6).
    QCOMPARE(r.number(3, "D14"), 50.0);
    QCOMPARE(r.number(3, "F14"), 100.0);
    QCOMPARE(r.number(3, "L14"), 100.0);
    QVERIFY(!r.cell(3, "D13").value.isValid());
    // THD: phase B fails in every record.
    QCOMPARE(r.number(3, "E40"), 100.0);
    QCOMPARE(r.number(3, "J40"), 0.0);
    // Deviation: upper 1, 6.5, 2 all within 7; lower -3 within -7, -9 not.
    QCOMPARE(r.number(3, "E41"), 100.0);
    QCOMPARE(r.number(3, "E42"), 50.0);
    QCOMPARE(r.number(3, "J42"), 100.0); // no negative deviation of phase B
    QCOMPARE(r.number(3, "E43"), 100.0);
    // Frequency deviation 0.1 and -0.25: within +0.2 both, above -0.2 one.
    QCOMPARE(r.number(3, "E44"), 100.0);
    QCOMPARE(r.number(3, "E45"), 50.0);
    // Unbalance: 3 of 4 within 2 %. The current's component (5 % in every
    // record) has no limit: 100 whatever its values.
    QCOMPARE(r.number(3, "E46"), 75.0);
    QCOMPARE(r.number(3, "O46"), 75.0);
    for (const char *c : {"E47", "J47", "O47"})
        QCOMPARE(r.number(3, c), 100.0);
}

void TestPqReport::limitsOfLevels()
{
    ReportStore s;
    s.setLevel("0.38 KV");
    Report r = s.write();
    QCOMPARE(r.number(0, "R14"), 2.0);
    QCOMPARE(r.number(0, "R15"), 4.0);
    QCOMPARE(r.number(0, "R38"), 5.0);
    QCOMPARE(s.summary->voltageLimits().size(), 25);
    // 78 A at 10 MVA scaled to 93.8 MVA and 18.7 of 50 MVA.
    QCOMPARE(r.number(1, "R14"), f(s.summary->currentLimits()[0].toFloat()));
    QCOMPARE(s.summary->currentLimits()[0],
             QString::number(std::floor(9.38 * 78 * std::sqrt(0.374) * 1000 + 0.5) / 1000, 'g', 6));
    QVERIFY(!r.cell(1, "R38").value.isValid());

    s.setLevel("220 KV");
    s.dialog()->setZxdlrl("2000");
    s.dialog()->setYhxyrl("1");
    s.dialog()->setGdsbrl("1");
    s.prompts.answerButton(QMessageBox::Yes); // replace the report
    r = s.write();
    QCOMPARE(r.number(1, "R14"), 12.0);
    QCOMPARE(r.number(1, "R37"), f(1.9f));
    QCOMPARE(r.number(2, "K17"), f(0.8f));
    QCOMPARE(r.text(2, "M17"), QString("不合格")); // 0.9 > 0.8
    QCOMPARE(r.text(0, "C7"), QString("2000MVA"));

    // No supply capacity: the current limits are undefined, not 0.
    s.dialog()->setGdsbrl("0");
    s.prompts.answerButton(QMessageBox::Yes);
    r = s.write();
    QCOMPARE(r.text(1, "R14"), QString("--"));
    QCOMPARE(r.text(1, "G14"), QString());
    QCOMPARE(r.text(3, "L14"), QString("--"));
}

void TestPqReport::deviationLimits_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QVector<double>>("printed");
    QTest::addColumn<float>("upperP95");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::newRow("code 8, 220 KV, 8") << 8 << "220 KV" << QVector<double>{7, -10, 7, -10} << 8.f << "不合格"
                                       << "合格";
    QTest::newRow("code 8, 220 KV, 6.5") << 8 << "220 KV" << QVector<double>{7, -10, 7, -10} << 6.5f << "合格"
                                         << "合格";
    QTest::newRow("code 2, 220 KV, 8") << 2 << "220 KV" << QVector<double>{10, -10, 10, -10} << 8.f << "合格"
                                       << "合格";
    QTest::newRow("code 2, 10 KV, 8") << 2 << "10 KV" << QVector<double>{7, -7, 7, -7} << 8.f << "不合格"
                                      << "不合格";
    QTest::newRow("code 9, 35 KV, 9.5") << 9 << "35 KV" << QVector<double>{10, -10, 10, -10} << 9.5f << "合格"
                                        << "合格";
}

// One limit, printed and used.
void TestPqReport::deviationLimits()
{
    QFETCH(int, code);
    QFETCH(QString, level);
    QFETCH(float, upperP95);
    PqSetup setup;
    setup.wiringCode = code;
    PqParts parts = reportParts();
    parts.summary = reportSummary(upperP95);
    ReportStore s(setup, parts);
    s.setLevel(level);
    const Report r = s.write();
    QFETCH(QVector<double>, printed);
    const int first = code == 8 || code == 9 || code == 2 ? 22 : 24;
    QCOMPARE(
        (QVector<double>{r.number(2, "O22"), r.number(2, "O23"), r.number(2, "O24"), r.number(2, "O25")}),
        printed);
    QCOMPARE(r.number(2, QString("C%1").arg(first)), double(std::max(upperP95, 6.5f)));
    QTEST(r.text(2, QString("F%1").arg(first)), "upper");
    QTEST(r.text(2, QString("F%1").arg(first + 1)), "lower"); // -9 against the lower limit
}

void TestPqReport::threeWireDeviation()
{
    PqSetup setup;
    setup.wiringCode = 4;
    ReportStore s(setup);
    const Report r = s.write();
    for (const char *c : {"C22", "F22", "N22", "C23", "N23"})
        QCOMPARE(r.text(2, c), QString());
    QCOMPARE(r.number(2, "C24"), 6.5);
    QCOMPARE(r.text(2, "F25"), QString("不合格"));
}

void TestPqReport::timeFilter()
{
    ReportStore s;
    s.summary->findChild<QCheckBox *>("checkBoxTimeFilter")->setChecked(true);
    s.summary->findChild<QDateTimeEdit *>("dateTimeEditStart")->setDateTime(fixtureTime(1));
    s.summary->findChild<QDateTimeEdit *>("dateTimeEditEnd")->setDateTime(fixtureTime(2));
    const Report r = s.write();
    // Records 1 and 2: order 2 of A is 1.5 and 2.
    QCOMPARE(r.number(3, "C13"), 2.0);
    QCOMPARE(r.number(0, "C14"), 2.0);
    QCOMPARE(r.number(0, "E14"), 1.5);
    QCOMPARE(r.number(3, "D14"), 50.0);
    QCOMPARE(r.number(2, "C13"), 3.0);
    QCOMPARE(r.number(2, "G13"), 1.5);
    // Frequency record 1 only, flicker record 1 only, no long-term record.
    QCOMPARE(r.number(3, "C44"), 1.0);
    QCOMPARE(r.number(2, "C12"), 49.75);
    QCOMPARE(r.number(2, "C14"), f(1.2f));
    QCOMPARE(r.number(2, "E14"), f(1.2f));
    QCOMPARE(r.number(3, "C43"), 0.0);
    QCOMPARE(r.number(2, "C17"), 0.0);
    QCOMPARE(s.summary->lastReportCounts().frequency, 1);
}

void TestPqReport::nothingInFilter()
{
    ReportStore s;
    s.summary->findChild<QCheckBox *>("checkBoxTimeFilter")->setChecked(true);
    s.summary->findChild<QDateTimeEdit *>("dateTimeEditStart")->setDateTime(fixtureTime(100));
    s.summary->findChild<QDateTimeEdit *>("dateTimeEditEnd")->setDateTime(fixtureTime(200));
    const Report r = s.write();
    QCOMPARE(s.summary->lastReportCounts().samples, 0);
    for (const char *c : {"C13", "F13", "C14", "P37", "C38"})
        QCOMPARE(r.number(0, c), 0.0);
    for (const char *c : {"G14", "Q37", "L38"})
        QCOMPARE(r.text(0, c), QString("合格"));
    QCOMPARE(r.number(0, "R14"), f(1.6f));
    QCOMPARE(r.number(3, "D14"), 100.0);
    QCOMPARE(r.number(3, "E45"), 100.0);
    QCOMPARE(r.number(3, "C13"), 0.0);
    QCOMPARE(r.text(2, "M12"), QString("合格"));
}

void TestPqReport::ratios_data()
{
    QTest::addColumn<float>("recorded");
    QTest::addColumn<QString>("pt");
    QTest::addColumn<double>("fundamental");
    QTest::newRow("ratio 1, PT 10") << 1.0f << "10" << f(float(230.0 * 10 / 1000));
    QTest::newRow("ratio 10, PT 10") << 10.0f << "10" << 230.0;
    QTest::newRow("PT empty") << 1.0f << "" << 0.0;
    QTest::newRow("ratio 0 is 1") << 0.0f << "1" << f(float(230.0 / 1000));
    QTest::newRow("ratio NaN is 1") << std::nanf("") << "1" << f(float(230.0 / 1000));
}

void TestPqReport::ratios()
{
    QFETCH(float, recorded);
    PqSetup setup;
    setup.pt = recorded;
    ReportStore s(setup);
    QFETCH(QString, pt);
    s.dialog()->setPT(pt);
    const Report r = s.write();
    QTEST(r.number(0, "C13"), "fundamental");
    QCOMPARE(r.number(0, "J6"), pt.toDouble());
}

// A value that is no number counts as it is: the figures it makes no
// number of read "--", a 95 % value that is none gives no conclusion, and it
// fails the pass rate.
void TestPqReport::notANumber()
{
    PqParts parts = reportParts();
    // Order 3 of phase A holds NaN in every record; order 2 of phase B in one.
    for (int i = 0; i < 5; ++i) {
        float nan = std::nanf("");
        std::memcpy(parts.summary.data() + 800 * i + 96, &nan, 4);
        if (i == 0)
            std::memcpy(parts.summary.data() + 800 * i + 196, &nan, 4);
    }
    ReportStore s(PqSetup(), parts);
    const Report r = s.write();
    for (const char *c : {"C15", "D15", "E15", "F15"})
        QCOMPARE(r.text(0, c), QString("--"));
    QCOMPARE(r.text(0, "G15"), QString());
    QCOMPARE(r.number(3, "D15"), 0.0);
    // Phase B of order 2: NaN, 0.5, 0.5, 0.5 (record 4 is left out).
    QCOMPARE(r.text(0, "H14"), QString("--"));
    QCOMPARE(r.text(0, "I14"), QString("--"));
    QCOMPARE(r.number(0, "J14"), 0.5);
    QCOMPARE(r.text(0, "K14"), QString("--"));
    QCOMPARE(r.text(0, "L14"), QString());
    QCOMPARE(r.number(3, "F14"), 75.0);
}

void TestPqReport::hostileLocation()
{
    ReportStore s;
    QDir(s.folder()).mkdir("sub");
    s.dialog()->setReportPath(s.folder() + "sub");
    s.dialog()->setMeasureLocale("../../x/\x01y");
    s.dialog()->accept();
    QVERIFY(s.prompts.saw("报告生成成功"));
    QVERIFY(QFile::exists(s.folder() + "sub/x\x01y报告.xlsx"));
    QCOMPARE(QDir(s.folder() + "sub").entryList(QDir::Files), QStringList{"x\x01y报告.xlsx"});
    QVERIFY(!QFile::exists(s.folder() + "../x"));
}

void TestPqReport::existingReport()
{
    ReportStore s;
    Report r = s.write();
    QCOMPARE(r.text(0, "C5"), QString());
    // No: the report stays as it was, nothing is said to have been written,
    // and the dialog stays open with what was typed into it.
    s.dialog()->show();
    s.dialog()->setMeasureLine("L2");
    s.dialog()->setMeasureUint("Lab");
    s.prompts.answerButton(QMessageBox::No);
    r = s.write();
    QCOMPARE(s.prompts.count(UiPromptRequest::Question), 1);
    QVERIFY(!s.prompts.saw("报告生成成功"));
    QCOMPARE(r.text(0, "C5"), QString());
    QVERIFY(s.dialog()->isVisible());
    QCOMPARE(s.dialog()->measureLine(), QString("L2"));
    QCOMPARE(s.dialog()->measureUint(), QString("Lab"));
    QCOMPARE(s.dialog()->measureLocale(), QString("A1"));
    // Yes: replaced, although the earlier one was left read-only; the
    // dialog closes.
    s.prompts.answerButton(QMessageBox::Yes);
    r = s.write();
    QVERIFY(s.prompts.saw("报告生成成功"));
    QCOMPARE(r.text(0, "C5"), QString("L2"));
    QVERIFY(!s.dialog()->isVisible());
    QVERIFY(!(QFile::permissions(r.path) & QFile::WriteOwner));
}

void TestPqReport::failedSave()
{
    ReportStore s;
    s.dialog()->setReportPath(s.folder() + "missing/folder");
    s.dialog()->accept();
    // Said in its own words, without the file or a cause.
    QCOMPARE(s.prompts.messages(), QStringList{"提示: 报告生成失败"});
    QVERIFY(!QFile::exists(s.folder() + "missing/folder/A1报告.xlsx"));
}

QTEST_MAIN(TestPqReport)
#include "tst_pqreport.moc"
