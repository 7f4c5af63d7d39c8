// The harmonic display options: the form as the three views first show it,
// the getters, the order range that keeps H1 <= H2, single-quantity and
// trend modes, and that every way of closing rejects the dialog.
#include "tests/views/harmonics/harmonicsfixture.h"
#include "views/harmonics/harmodisplayoptionsdialog.h"
#include "views/harmonics/harmotable.h"
#include "views/harmonics/harmotable2.h"
#include "views/harmonics/harmotrends.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QtTest>

namespace {
// Finds a check box by its object name in the form; the result is null when there is none, which
// formAsBuilt checks before it uses a box.
QCheckBox *box(QDialog *d, const char *name)
{
    return d->findChild<QCheckBox *>(name);
}
QComboBox *combo(QDialog *d, const char *name)
{
    return d->findChild<QComboBox *>(name);
}
// Where the percent box draws its text after its indicator, on the dialog.
QRect percentTextRect(QDialog *d)
{
    const QCheckBox *percent = box(d, "checkBox");
    QStyleOptionButton option;
    // initFrom takes over rectangle, state and font but not the text, so that is set separately.
    option.initFrom(percent);
    option.text = percent->text();
    const QRect contents = percent->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, percent);
    return QRect(percent->mapTo(d, contents.topLeft()),
                 QSize(percent->fontMetrics().horizontalAdvance(percent->text()), contents.height()));
}
} // namespace

class TestHarmoOptions : public QObject
{
    Q_OBJECT
private slots:
    void formAsBuilt();
    void percentTextClearOfTheButton_data();
    void percentTextClearOfTheButton();
    void orderRangeKeepsH1BelowH2();
    void singleQuantityMode();
    void trendMode();
    void everyCloseRejects();
    void eachViewsDialog();
};

// Compares a fresh dialog with the form's geometry, texts and checks, then its getters with those
// checks. Texts may need more room than the form gives them, so positions are compared with a
// running shift in place of fixed coordinates.
void TestHarmoOptions::formAsBuilt()
{
    HarmoDisplayOptionsDialog d(nullptr);
    QCOMPARE(d.objectName(), QString("HarmoDisplayOptionsDialog"));
    QCOMPARE(d.windowTitle(), QString("显示选择"));
    QVERIFY(d.isModal());
    // 360 x 160, wider only where a text needs room.
    QCOMPARE(d.minimumSize(), d.maximumSize());
    QCOMPARE(d.minimumHeight(), 160);
    const struct
    {
        const char *name;
        const char *text;
        QRect at;
        bool checked;
    } boxes[] = {
        {"checkBoxU", "电压", {29, 10, 81, 16}, true},    {"checkBoxI", "电流", {140, 10, 91, 16}, true},
        {"checkBoxP", "功率", {250, 10, 91, 16}, true},   {"checkBoxMax", "最大", {29, 50, 81, 16}, true},
        {"checkBoxAvg", "平均", {140, 50, 81, 16}, true}, {"checkBoxMin", "最小", {250, 50, 81, 16}, true},
        {"checkBoxA", "A", {30, 90, 41, 16}, true},       {"checkBoxB", "B", {110, 90, 41, 16}, true},
        {"checkBoxC", "C", {190, 90, 41, 16}, true},      {"checkBoxN", "N", {270, 90, 41, 16}, false},
    };
    int shift = 0, rowTop = -1; // the boxes row by row, left to right
    for (const auto &b : boxes) {
        QCheckBox *c = box(&d, b.name);
        QVERIFY2(c, b.name);
        QCOMPARE(c->text(), QString(b.text));
        // A new y starts a new row, where nothing has been pushed right yet; the initial -1
        // matches no row, so the first box starts one too.
        if (b.at.y() != rowTop) {
            shift = 0;
            rowTop = b.at.y();
        }
        QVERIFY2(fitsFormPlace(c, b.at, shift), b.name);
        // Adds what this box is wider than the form's, for the boxes right of it. If "电压" took 91
        // pixels in place of 81, "电流" would be expected with a shift of 10.
        shift += c->width() - b.at.width();
        QCOMPARE(c->isChecked(), b.checked);
    }
    QVERIFY(box(&d, "checkBoxA")->styleSheet().contains("rgba(255, 255, 0, 255)"));
    QVERIFY(box(&d, "checkBoxN")->styleSheet().isEmpty());
    for (const char *name : {"comboBoxH1", "comboBoxH2"}) {
        QComboBox *c = combo(&d, name);
        // Orders 0 to 50 and the THD, so the index of an item is the order number used everywhere
        // else, with 51 for the THD.
        QCOMPARE(c->count(), 52);
        QCOMPARE(c->itemText(0), QString("0"));
        QCOMPARE(c->itemText(50), QString("50"));
        QCOMPARE(c->itemText(51), QString("THD"));
        // Fixed at 39, or as wide as "THD" needs in this font.
        QCOMPARE(c->minimumWidth(), c->maximumWidth());
        QVERIFY(c->minimumWidth() >= std::max(39, c->sizeHint().width()));
    }
    // The second combo lies in a container of its own, so the row below places "widget_2" and not
    // the combo.
    QCOMPARE(combo(&d, "comboBoxH2")->parentWidget()->objectName(), QString("widget_2"));
    QCOMPARE(combo(&d, "comboBoxH1")->parentWidget(), &d);
    QCOMPARE(d.findChild<QLabel *>("label_3")->text(), QString("~"));
    QCOMPARE(d.findChild<QCheckBox *>("checkBox")->text(), QString("百分比"));
    QCOMPARE(d.findChild<QPushButton *>("pushButton")->text(), QString("确定"));
    QVERIFY(d.findChild<QRadioButton *>("radioButtonF")->isChecked());
    // The order row at the form's places; the combos, whose "30" and "THD"
    // 39 pixels cut, as wide as they need, and what stands right of them
    // moved along ("~" no longer under the first combo), the OK button right
    // of the percent text. "确定" fits its 51.
    const struct
    {
        const char *name;
        QRect at;
    } row[] = {{"label", {0, 130, 20, 20}},      {"comboBoxH1", {23, 130, 39, 20}},
               {"label_3", {62, 130, 21, 20}},   {"label_2", {80, 130, 20, 20}},
               {"widget_2", {110, 130, 41, 20}}, {"groupBox", {150, 130, 91, 20}},
               {"checkBox", {250, 130, 61, 16}}, {"pushButton", {310, 130, 51, 23}}};
    shift = 0;
    for (const auto &w : row) {
        const QWidget *widget = d.findChild<QWidget *>(w.name);
        // The button has to clear the percent text as well as the widened widgets. QRect::right()
        // is the last pixel inside, so the first free one is right() + 1: a text ending at 320
        // asks for a shift of at least 321 - 310 = 11.
        if (widget->objectName() == "pushButton")
            shift = std::max(shift, percentTextRect(&d).right() + 1 - w.at.x());
        QVERIFY2(fitsFormPlace(widget, w.at, shift), w.name);
        shift += widget->width() - w.at.width();
    }
    QCOMPARE(combo(&d, "comboBoxH1")->width(), combo(&d, "comboBoxH1")->sizeHint().width());
    QCOMPARE(d.findChild<QWidget *>("pushButton")->width(), 51);
    // The dialog grows just far enough to hold the moved button and never falls below the form's
    // 360.
    QCOMPARE(d.minimumWidth(), std::max(360, d.findChild<QWidget *>("pushButton")->geometry().right() + 1));

    QCOMPARE(d.currentH1Index(), 0);
    QCOMPARE(d.currentH2Index(), 30);
    QVERIFY(d.isUChecked() && d.isIChecked() && d.isPChecked());
    QVERIFY(d.isMaxChecked() && d.isAvgChecked() && d.isMinChecked());
    QVERIFY(d.isAChecked() && d.isBChecked() && d.isCChecked() && !d.isNChecked());
    QVERIFY(d.isPercentChecked() && d.isRadioButtonFChecked());
    QVERIFY(!d.isSingleQuantityMode() && !d.isTrendMode());
    // The getters follow the boxes.
    box(&d, "checkBoxN")->setChecked(true);
    box(&d, "checkBoxAvg")->setChecked(false);
    // The two radio buttons exclude each other, so checking this one clears radioButtonF.
    d.findChild<QRadioButton *>("radioButtonR")->setChecked(true);
    QVERIFY(d.isNChecked() && !d.isAvgChecked() && !d.isRadioButtonFChecked());
    // options() gathers the same state in one structure: phase[3] is N, stat[1] the average, and
    // fundamentalBase follows radioButtonF.
    const SpectrumOptions o = d.options();
    QVERIFY(o.phase[3] && !o.stat[1] && !o.fundamentalBase && o.h2 == 30);
}

void TestHarmoOptions::percentTextClearOfTheButton_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("text");
    QTest::newRow("chinese") << false << "百分比";
    QTest::newRow("english") << true << "percentage";
}

// The percent box's text, drawn after its indicator, ends left of the OK
// button beside it.
void TestHarmoOptions::percentTextClearOfTheButton()
{
    QFETCH(bool, english);
    QFETCH(QString, text);
    QTranslator catalogue;
    // The catalogue has to be installed before the dialog is built, because the dialog is expected
    // to show the translated text from the start.
    if (english)
        QVERIFY(catalogue.load(QStringLiteral("://english.qm")) &&
                QCoreApplication::installTranslator(&catalogue));
    // A failed check returns from the function at once; the guard takes the translator out on that
    // way too, so the next row starts without it. In the Chinese row nothing was installed and the
    // removal does nothing.
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&catalogue); });
    HarmoDisplayOptionsDialog d(nullptr);
    const QCheckBox *percent = box(&d, "checkBox");
    QCOMPARE(percent->text(), text);
    const QRect textRect = percentTextRect(&d);
    const QRect button = d.findChild<QPushButton *>("pushButton")->geometry();
    QVERIFY2(!textRect.intersects(button),
             qPrintable(QStringLiteral("text right %1, button left %2").arg(textRect.right()).arg(button.left())));
    // The text must also end inside its own box, or the box would cut it off.
    QVERIFY(textRect.right() < percent->geometry().right() + 1);
}

// The steps build on each other in one dialog. The range goes from 0..30 to 40..40, 10..10,
// 51..51, 0..0 and at last 0..7, so each check depends on the state the step before left behind.
void TestHarmoOptions::orderRangeKeepsH1BelowH2()
{
    HarmoDisplayOptionsDialog d(nullptr);
    combo(&d, "comboBoxH1")->setCurrentIndex(40); // above H2 30: H2 follows
    QCOMPARE(d.currentH2Index(), 40);
    combo(&d, "comboBoxH2")->setCurrentIndex(10); // below H1: H1 follows
    QCOMPARE(d.currentH1Index(), 10);
    combo(&d, "comboBoxH1")->setCurrentIndex(51); // "THD" drags H2 to "THD"
    QCOMPARE(d.currentH2Index(), 51);
    combo(&d, "comboBoxH2")->setCurrentIndex(0); // "0" drags H1 to "0"
    QCOMPARE(d.currentH1Index(), 0);
    combo(&d, "comboBoxH2")->setCurrentIndex(7); // a wider range leaves H1
    QCOMPARE(d.currentH1Index(), 0);
}

// The mode makes the three quantity boxes act like radio buttons. Entering it from the default,
// where all three are checked, leaves U alone and clears the percent box.
void TestHarmoOptions::singleQuantityMode()
{
    HarmoDisplayOptionsDialog d(nullptr);
    d.setSingleQuantityMode(true);
    QVERIFY(d.isUChecked() && !d.isIChecked() && !d.isPChecked() && !d.isPercentChecked());
    // The dialog is never shown here, so isVisible() would be false for every child; isHidden()
    // tells which ones were hidden on purpose.
    QVERIFY(d.findChild<QGroupBox *>("groupBox")->isHidden());
    // A click moves the one check; a click on the checked box keeps it.
    QTest::mouseClick(box(&d, "checkBoxP"), Qt::LeftButton);
    QVERIFY(!d.isUChecked() && !d.isIChecked() && d.isPChecked());
    // An ordinary check box would go off at the second click and leave no quantity to show.
    QTest::mouseClick(box(&d, "checkBoxP"), Qt::LeftButton);
    QVERIFY(!d.isUChecked() && !d.isIChecked() && d.isPChecked());
    QTest::mouseClick(box(&d, "checkBoxI"), Qt::LeftButton);
    QVERIFY(!d.isUChecked() && d.isIChecked() && !d.isPChecked());
    // Off again: only the flag; the boxes then are independent.
    d.setSingleQuantityMode(false);
    QVERIFY(d.findChild<QGroupBox *>("groupBox")->isHidden());
    QTest::mouseClick(box(&d, "checkBoxU"), Qt::LeftButton);
    QVERIFY(d.isUChecked() && d.isIChecked());
}

// A trend follows one order, so only the first combo and its label stay. Unlike single-quantity
// mode, this mode leaves all quantities checked, and switching it off brings the second combo
// back.
void TestHarmoOptions::trendMode()
{
    HarmoDisplayOptionsDialog d(nullptr);
    d.setTrendMode(true);
    for (const char *name : {"label_2", "label_3", "comboBoxH2", "groupBox", "checkBox"})
        QVERIFY2(d.findChild<QWidget *>(name)->isHidden(), name);
    QVERIFY(!d.findChild<QWidget *>("comboBoxH1")->isHidden());
    QVERIFY(!d.findChild<QWidget *>("label")->isHidden());
    // The quantity boxes stay independent.
    QTest::mouseClick(box(&d, "checkBoxU"), Qt::LeftButton);
    QVERIFY(!d.isUChecked() && d.isIChecked() && d.isPChecked());
    d.setTrendMode(false);
    QVERIFY(!d.findChild<QWidget *>("comboBoxH2")->isHidden());
}

// The list loads its page again when the dialog is rejected, so a way of closing that did not emit
// rejected() would leave a changed choice without effect. OK, Escape and closing the window are
// tried in turn.
void TestHarmoOptions::everyCloseRejects()
{
    HarmoDisplayOptionsDialog d(nullptr);
    QSignalSpy rejected(&d, &QDialog::rejected);
    d.show();
    QTest::mouseClick(d.findChild<QPushButton *>("pushButton"), Qt::LeftButton);
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!d.isVisible());
    // Shown again before each attempt, since each one hides the dialog and closing rejects only a
    // visible one.
    d.show();
    QTest::keyClick(&d, Qt::Key_Escape);
    QCOMPARE(rejected.count(), 2);
    d.show();
    d.close();
    QCOMPARE(rejected.count(), 3);
}

// Opening one file builds the three views, and each sets up its own dialog: the list in
// single-quantity mode, the bars with the default form, the trends in trend mode.
void TestHarmoOptions::eachViewsDialog()
{
    HarmonicStore s;
    s.window()->openingFile(s.addFile(2, 3));
    HarmoDisplayOptionsDialog *list = s.view<HarmoTable>()->displayOptions();
    HarmoDisplayOptionsDialog *bars = s.view<HarmoTable2>()->displayOptions();
    HarmoDisplayOptionsDialog *trend = s.view<HarmoTrends>()->displayOptions();
    QVERIFY(list->isSingleQuantityMode() && !list->isPercentChecked() && !list->isIChecked());
    QVERIFY(!bars->isSingleQuantityMode() && !bars->isTrendMode() && bars->isPercentChecked());
    QVERIFY(trend->isTrendMode() && trend->isUChecked() && trend->isPChecked());
    // As the view's child the dialog is deleted together with it.
    QCOMPARE(list->parent(), s.view<HarmoTable>());
}

QTEST_MAIN(TestHarmoOptions)
#include "tst_harmooptions.moc"
