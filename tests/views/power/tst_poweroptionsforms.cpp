// The two generated options dialogs as the user sees them: every box fits
// its text inside the dialog, in Chinese and in English, and the boxes sit
// in the grid rows the forms give them.

#include "app/shellresources.h"
#include "views/power/powerdisplayoptionsdialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

class TestPowerOptionsForms : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this once before the first test function, so the resources are set up before
    // boxesFit() opens the catalogue from them.
    void initTestCase() { initShellResources(); }
    void boxesFit_data();
    void boxesFit();
    void gridPlaces();
};

void TestPowerOptionsForms::boxesFit_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("trends");
    QTest::newRow("list, Chinese") << false << false;
    QTest::newRow("list, English") << true << false;
    QTest::newRow("trends, Chinese") << false << true;
    QTest::newRow("trends, English") << true << true;
}

void TestPowerOptionsForms::boxesFit()
{
    QFETCH(bool, english);
    QFETCH(bool, trends);
    QTranslator catalogue;
    if (english) {
        QVERIFY(catalogue.load(QStringLiteral("://english.qm")));
        QCoreApplication::installTranslator(&catalogue);
    }
    // The guard also runs when a failing check returns early, so a later row never inherits the
    // translator. It is declared after the catalogue and before the dialog: the dialog goes first,
    // then the translator is removed, and last the catalogue is destroyed.
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&catalogue); });
    // Built only after the translator is installed, because texts looked up during construction
    // come from the language of that moment.
    std::unique_ptr<PowerOptionsDialog> d;
    if (trends)
        d.reset(new PowerEnergyTrendsDisplayOptionsDialog);
    else
        d.reset(new PowerEnergyDisplayOptionsDialog);
    d->show();
    // The layout gives the boxes their final geometry when the dialog is shown; sizes read earlier
    // would be defaults.
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    const QList<QCheckBox *> boxes = d->findChildren<QCheckBox *>();
    // Without the exact count, a dialog with no boxes would pass the loop below unchecked.
    QCOMPARE(boxes.size(), trends ? 42 : 66);
    for (QCheckBox *box : boxes) {
        const QString name = box->objectName();
        QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(name));
        QVERIFY2(box->sizeHint().height() <= box->height(), qPrintable(name));
        // geometry() is relative to the box's parent, so comparing it with the dialog's rect()
        // holds for boxes placed directly in the dialog.
        QVERIFY2(d->rect().contains(box->geometry()), qPrintable(name));
    }
    // Shows that the language really changed; otherwise the English rows could pass with Chinese
    // texts.
    QCOMPARE(d->box("Max")->text(), english ? QString("Max") : QString("最大值"));
}

void TestPowerOptionsForms::gridPlaces()
{
    PowerEnergyTrendsDisplayOptionsDialog trends;
    PowerEnergyDisplayOptionsDialog list;
    // Names the widget covering a cell, and gives an empty string for a vacant cell or one without
    // a widget. An item spanning several cells is found from each of them.
    const auto at = [](QDialog &d, int row, int column) {
        QLayoutItem *item = d.findChild<QGridLayout *>("gridLayout")->itemAtPosition(row, column);
        return item && item->widget() ? item->widget()->objectName() : QString();
    };
    QCOMPARE(at(trends, 0, 0), QString("checkBoxUaRms"));
    QCOMPARE(at(trends, 0, 3), QString());
    QCOMPARE(at(trends, 4, 3), QString("checkBoxQtot"));
    QCOMPARE(at(trends, 10, 0), QString("checkBoxSunb"));
    QCOMPARE(at(trends, 10, 1), QString());
    QCOMPARE(at(trends, 11, 2), QString("line"));
    QCOMPARE(at(trends, 12, 2), QString("checkBoxMin"));
    QCOMPARE(at(trends, 12, 3), QString("pushButton"));
    QCOMPARE(at(list, 3, 0), QString("checkBoxSa"));
    QCOMPARE(at(list, 12, 3), QString("checkBoxVAhTotValue"));
    QCOMPARE(at(list, 16, 1), QString("checkBoxWhBOutValue"));
    QCOMPARE(at(list, 17, 0), QString("line"));
    QCOMPARE(at(list, 18, 3), QString("pushButton"));
    QCOMPARE(list.findChild<QPushButton *>("pushButton")->maximumWidth(), 80);
    QCOMPARE(list.findChild<QPushButton *>("pushButton")->minimumHeight(), 22);
    // The button only closes the dialog, which rejects it.
    QSignalSpy rejected(&trends, &QDialog::rejected);
    // Shown first, because a dialog that was never visible would pass the isVisible() check below
    // without any click.
    trends.show();
    QTest::mouseClick(trends.findChild<QPushButton *>("pushButton"), Qt::LeftButton);
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!trends.isVisible());
}

QTEST_MAIN(TestPowerOptionsForms)
#include "tst_poweroptionsforms.moc"
