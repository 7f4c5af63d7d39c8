// The engine that keeps the sizes of plain plot texts: every size it gives is
// the plain engine's for that font, flags, text and width, asked in any
// order, and it serves the plain texts made after it is installed.

#include "framework/plot/measuredtextengine.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QFont>
#include <QImage>
#include <QTest>
#include <qwt_text.h>

Q_DECLARE_METATYPE(QFont)

class TestMeasuredTextEngine : public QObject
{
    Q_OBJECT
private slots:
    void sizesOfThePlainEngine_data();
    void sizesOfThePlainEngine();
    void servesPlainTexts();
};

void TestMeasuredTextEngine::sizesOfThePlainEngine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QFont>("first"); // measured first, then `second`
    QTest::addColumn<QFont>("second");
    QTest::addColumn<double>("width"); // of heightForWidth, then its half
    // Fonts as QwtText measures them: at the screen's resolution.
    const QFont plain(QApplication::font(), QApplication::desktop());
    QFont big = plain;
    big.setPointSize(big.pointSize() * 2);
    QFont bold = plain;
    bold.setBold(true);
    // The same font at another resolution: equal to `plain`, yet larger.
    QImage printed(1, 1, QImage::Format_RGB32);
    printed.setDotsPerMeterX(7874);
    printed.setDotsPerMeterY(7874);
    const QFont fine(plain, &printed);
    QTest::newRow("time label, two sizes") << "14:05:09" << 0 << plain << big << 500.0;
    QTest::newRow("number, bold") << "1000" << int(Qt::AlignCenter) << bold << plain << 500.0;
    QTest::newRow("title wrapped at two widths")
        << "Ua phase voltage (V) of the whole page" << int(Qt::AlignCenter | Qt::TextWordWrap) << plain
        << plain << 120.0;
    QTest::newRow("two lines") << "Max\nMin" << int(Qt::AlignLeft) << big << plain << 80.0;
    QTest::newRow("empty") << QString() << 0 << plain << big << 50.0;
    QTest::newRow("another resolution") << "14:05:09" << 0 << plain << fine << 30.0;
}

void TestMeasuredTextEngine::sizesOfThePlainEngine()
{
    QFETCH(QString, text);
    QFETCH(int, flags);
    QFETCH(QFont, first);
    QFETCH(QFont, second);
    QFETCH(double, width);
    const QwtPlainTextEngine plain;
    const MeasuredTextEngine measured;
    for (int round = 0; round < 2; ++round) { // the second round from what was kept
        for (const QFont &font : {first, second}) {
            QCOMPARE(measured.textSize(font, flags, text), plain.textSize(font, flags, text));
            for (double w : {width, width / 2})
                QCOMPARE(measured.heightForWidth(font, flags, text, w),
                         plain.heightForWidth(font, flags, text, w));
            double l0, r0, t0, b0, l1, r1, t1, b1;
            // A new plain engine: it keeps ascents by a font key without the resolution.
            QwtPlainTextEngine().textMargins(font, text, l0, r0, t0, b0);
            measured.textMargins(font, text, l1, r1, t1, b1);
            QCOMPARE(QVector<double>({l1, r1, t1, b1}), QVector<double>({l0, r0, t0, b0}));
        }
    }
}

void TestMeasuredTextEngine::servesPlainTexts()
{
    MeasuredTextEngine::install();
    MeasuredTextEngine::install(); // once: the engine of texts made before stays
    const QwtTextEngine *engine = QwtText::textEngine("14:05:09", QwtText::AutoText);
    QVERIFY(dynamic_cast<const MeasuredTextEngine *>(engine));
    QCOMPARE(QwtText::textEngine("1000", QwtText::AutoText), engine);
    // Rich texts keep their engine.
    QVERIFY(!dynamic_cast<const MeasuredTextEngine *>(QwtText::textEngine("<b>A</b>", QwtText::AutoText)));
    QVERIFY(!dynamic_cast<const MeasuredTextEngine *>(QwtText::textEngine("A", QwtText::RichText)));
    // A label measures as the plain engine measures it.
    QwtText label("14:05:09");
    label.setLayoutAttribute(QwtText::MinimumLayout);
    QwtText plainLabel("14:05:09", QwtText::PlainText);
    plainLabel.setLayoutAttribute(QwtText::MinimumLayout);
    QCOMPARE(label.textSize(QApplication::font()), plainLabel.textSize(QApplication::font()));
}

QTEST_MAIN(TestMeasuredTextEngine)
#include "tst_measuredtextengine.moc"
