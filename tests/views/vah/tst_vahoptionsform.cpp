// The generated display options dialog as the user sees it: every box shows
// whether it is ticked, the phase colour bands stay, and no text is cut, in
// Chinese and in English.

#include "app/shellresources.h"
#include "views/vah/vahdisplayoptionsdialog.h"

#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QtTest>

namespace {
QRect indicatorRect(QCheckBox *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
}

// The pixels of the box's indicator as drawn now.
QImage indicatorPixels(QCheckBox *box)
{
    return box->grab().toImage().copy(indicatorRect(box)).convertToFormat(QImage::Format_RGB32);
}
} // namespace

class TestVahOptionsForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initShellResources(); }
    void boxesShowTheirStateAndFit_data();
    void boxesShowTheirStateAndFit();
};

void TestVahOptionsForm::boxesShowTheirStateAndFit_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

void TestVahOptionsForm::boxesShowTheirStateAndFit()
{
    QFETCH(bool, english);
    QTranslator catalogue;
    if (english) {
        QVERIFY(catalogue.load(QStringLiteral("://english.qm")));
        QCoreApplication::installTranslator(&catalogue);
    }
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&catalogue); });
    VAHDisplayOptionsDialog d;
    QCOMPARE(d.findChild<QCheckBox *>("checkBoxUaRms")->text(),
             english ? QString("A Voltage RMS") : QString("A 电压有效值"));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));

    const QList<QCheckBox *> boxes = d.findChildren<QCheckBox *>();
    QCOMPARE(boxes.size(), 28);
    for (QCheckBox *box : boxes) {
        const QString name = box->objectName();
        // Nothing is cut: the box got at least what its text and indicator need.
        QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(name));
        QVERIFY2(box->sizeHint().height() <= box->height(), qPrintable(name));
        QVERIFY2(d.rect().contains(box->geometry()), qPrintable(name));

        // Ticked and unticked look different.
        const QRect indicator = indicatorRect(box);
        QVERIFY2(indicator.isValid() && box->rect().contains(indicator), qPrintable(name));
        box->setChecked(true);
        const QImage ticked = indicatorPixels(box);
        box->setChecked(false);
        const QImage unticked = indicatorPixels(box);
        QVERIFY2(ticked != unticked, qPrintable(name));
    }

    // The colour band stays beside the indicator of a phase box.
    QCheckBox *phaseA = d.findChild<QCheckBox *>("checkBoxUaRms");
    const QImage grabbed = phaseA->grab().toImage();
    const QRect indicator = indicatorRect(phaseA);
    const int y = indicator.center().y();
    QCOMPARE(QColor(grabbed.pixel(indicator.right() + 2, y)), QColor(255, 255, 0));
    QVERIFY(QColor(grabbed.pixel(phaseA->width() - 2, y)) != QColor(255, 255, 0));
}

QTEST_MAIN(TestVahOptionsForm)
#include "tst_vahoptionsform.moc"
