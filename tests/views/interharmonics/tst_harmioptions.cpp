// The interharmonic display options: the harmonic dialog's form without
// power, percent and THD, at its own places; the getters, the order range
// that keeps H1 <= H2, single-quantity and trend modes, closing rejects.
#include "tests/views/interharmonics/interharmonicsfixture.h"
#include "views/interharmonics/harmidisplayoptionsdialog.h"
#include "views/interharmonics/harmitable.h"
#include "views/interharmonics/harmitable2.h"
#include "views/interharmonics/harmitrends.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

class TestHarmIOptions : public QObject
{
    Q_OBJECT
private slots:
    void formAsBuilt();
    void orderRangeAndModes();
    void eachViewsDialog();
};

void TestHarmIOptions::formAsBuilt()
{
    HarmIDisplayOptionsDialog d(nullptr);
    QCOMPARE(d.objectName(), QString("HarmIDisplayOptionsDialog"));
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
        {"checkBoxU", "电压", {20, 9, 47, 16}, true},     {"checkBoxI", "电流", {107, 9, 47, 16}, true},
        {"checkBoxMax", "最大", {20, 49, 47, 16}, true},  {"checkBoxAvg", "平均", {107, 49, 47, 16}, true},
        {"checkBoxMin", "最小", {191, 49, 47, 16}, true}, {"checkBoxA", "A", {20, 90, 41, 16}, true},
        {"checkBoxB", "B", {107, 90, 41, 16}, true},      {"checkBoxC", "C", {191, 90, 41, 16}, true},
        {"checkBoxN", "N", {281, 90, 41, 16}, false},
    };
    int shift = 0, rowTop = -1; // the boxes row by row, left to right
    for (const auto &b : boxes) {
        auto *c = d.findChild<QCheckBox *>(b.name);
        QVERIFY2(c, b.name);
        QCOMPARE(c->text(), QString(b.text));
        if (b.at.y() != rowTop) {
            shift = 0;
            rowTop = b.at.y();
        }
        QVERIFY2(fitsFormPlace(c, b.at, shift), b.name);
        shift += c->width() - b.at.width();
        QCOMPARE(c->isChecked(), b.checked);
    }
    // No power, no percent, no THD.
    QVERIFY(!d.findChild<QCheckBox *>("checkBoxP") && !d.findChild<QCheckBox *>("checkBox"));
    QVERIFY(!d.isPChecked() && !d.isPercentChecked());
    for (const char *name : {"comboBoxH1", "comboBoxH2"}) {
        auto *c = d.findChild<QComboBox *>(name);
        QCOMPARE(c->count(), 51);
        QCOMPARE(c->itemText(50), QString("50"));
    }
    QCOMPARE(d.findChild<QComboBox *>("comboBoxH1")->parentWidget()->objectName(), QString("widget"));
    QCOMPARE(d.findChild<QComboBox *>("comboBoxH2")->parentWidget()->objectName(), QString("widget_2"));
    QCOMPARE(d.currentH1Index(), 0);
    QCOMPARE(d.currentH2Index(), 30);
    QVERIFY(d.isRadioButtonFChecked());
    // The order row at the form's places; the grids of the combos, whose "30"
    // 39 pixels cut, as wide as they need, and what stands right of them
    // moved along.
    const struct
    {
        const char *name;
        QRect at;
    } row[] = {{"widget", {9, 130, 77, 20}},
               {"widget_2", {96, 130, 62, 20}},
               {"groupBox", {183, 130, 78, 18}},
               {"pushButton", {280, 130, 75, 23}}};
    shift = 0;
    for (const auto &w : row) {
        const QWidget *widget = d.findChild<QWidget *>(w.name);
        QVERIFY2(fitsFormPlace(widget, w.at, shift), w.name);
        shift += widget->width() - w.at.width();
    }
    QCOMPARE(d.findChild<QWidget *>("pushButton")->width(), 75);
    // The group box keeps room for a title: at 18 pixels "%f" would be cut.
    const auto *f = d.findChild<QRadioButton *>("radioButtonF");
    QVERIFY(f->height() >= f->fontMetrics().height());
    QCOMPARE(d.minimumWidth(), std::max(360, d.findChild<QWidget *>("pushButton")->geometry().right() + 1));
    for (const char *name : {"comboBoxH1", "comboBoxH2"})
        QVERIFY(d.findChild<QComboBox *>(name)->width() >=
                d.findChild<QComboBox *>(name)->sizeHint().width());
}

void TestHarmIOptions::orderRangeAndModes()
{
    HarmIDisplayOptionsDialog d(nullptr);
    d.findChild<QComboBox *>("comboBoxH1")->setCurrentIndex(40);
    QCOMPARE(d.currentH2Index(), 40);
    d.findChild<QComboBox *>("comboBoxH2")->setCurrentIndex(10);
    QCOMPARE(d.currentH1Index(), 10);

    HarmIDisplayOptionsDialog list(nullptr);
    list.setSingleQuantityMode(true);
    QVERIFY(list.isUChecked() && !list.isIChecked());
    QVERIFY(list.findChild<QGroupBox *>("groupBox")->isHidden());
    list.findChild<QCheckBox *>("checkBoxI")->click();
    QVERIFY(!list.isUChecked() && list.isIChecked());
    list.findChild<QCheckBox *>("checkBoxI")->click();
    QVERIFY(!list.isUChecked() && list.isIChecked());

    HarmIDisplayOptionsDialog trend(nullptr);
    trend.setTrendMode(true);
    for (const char *name : {"label_2", "label_3", "comboBoxH2", "groupBox"})
        QVERIFY2(trend.findChild<QWidget *>(name)->isHidden(), name);
    QVERIFY(!trend.findChild<QWidget *>("comboBoxH1")->isHidden());
    // Choosing H1 above the hidden H2 moves it along.
    trend.findChild<QComboBox *>("comboBoxH1")->setCurrentIndex(45);
    QCOMPARE(trend.currentH2Index(), 45);
    // Both quantity boxes can be cleared outside single-quantity mode.
    trend.findChild<QCheckBox *>("checkBoxU")->click();
    trend.findChild<QCheckBox *>("checkBoxI")->click();
    QVERIFY(!trend.isUChecked() && !trend.isIChecked());

    QSignalSpy rejected(&d, &QDialog::rejected);
    d.show();
    QTest::mouseClick(d.findChild<QPushButton *>("pushButton"), Qt::LeftButton);
    d.show();
    QTest::keyClick(&d, Qt::Key_Escape);
    QCOMPARE(rejected.count(), 2);
}

void TestHarmIOptions::eachViewsDialog()
{
    InterharmonicStore s;
    s.window()->openingFile(s.addFile(2, 3));
    QVERIFY(s.view<HarmITable>()->displayOptions()->isSingleQuantityMode());
    QVERIFY(!s.view<HarmITable2>()->displayOptions()->isTrendMode());
    QVERIFY(s.view<HarmiTrends>()->displayOptions()->isTrendMode());
    QVERIFY(s.view<HarmiTrends>()->displayOptions()->isIChecked());
}

QTEST_MAIN(TestHarmIOptions)
#include "tst_harmioptions.moc"
