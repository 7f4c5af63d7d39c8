/*
 * Checks how the settings stored beside a measurement are found and decoded, and a few helpers
 * that colour table cells, switch form inputs and label headers. The reading tests write a ".SET"
 * file into a temporary folder, pass an entry that names the measurement, and look at what the
 * object then holds: raw blocks, wiring codes, ratios and waveform scale. A file counts only if it
 * reaches the end of the ratios; after a shorter one the object is back at its defaults. The
 * helper tests need no files.
 */
#include "framework/measuredateandsetting.h"
#include "tests/framework/fixtureentry.h"
#include "tests/support/bytewriter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

namespace {

FILE_INFO entryAt(const QByteArray &storePath)
{
    return fixtureEntry(7, {}, {}, storePath);
}

// A ".SET" beside a measurement: 848 bytes, the measurement block at 232 and
// the waveform scale block at 804.
QByteArray setFile(int wiring, float pt, float ct, float scaleUa, int size = 848)
{
    // The buffer has its full length whatever size is asked for, since the writes need their
    // offsets; the cut comes last. The ratios lie at 372 and 376. The first and last bytes are
    // marks the tests look for: 847 is byte 43 of the scale block, as 847 - 804 = 43.
    ByteWriter w(848);
    w.u8(0, 0x11).i32(232 + 4, wiring).f32(232 + 140, pt).f32(232 + 144, ct).f32(804, scaleUa).u8(847, 0x5a);
    return w.bytes().left(size);
}

// The two paths differ only in the extension: the entry carries the first, and readSettings must
// find the second from it.
const char *const kPath = "MYDB/DATA/00000007/00000012.VAH";
const char *const kSetPath = "MYDB/DATA/00000007/00000012.SET";

} // namespace

class TestMeasureSettings : public QObject
{
    Q_OBJECT
private slots:
    void initialState();
    void readsSettings();
    void setOfEachSize_data();
    void setOfEachSize();
    void eachViewKeepsItsScale();
    void badRatiosGiveOne();
    void unityRatio_data();
    void unityRatio();
    void colouredCell();
    void inputsEnabled();
    void headerLabels();
};

void TestMeasureSettings::initialState()
{
    MeasureDateAndSetting m;
    QCOMPARE(m.voltageRatio, 1.0f);
    QCOMPARE(m.currentRatio, 1.0f);
    QCOMPARE(m.partNumber, 0);
    // -1 means that there is no wiring code, which keeps this state apart from a stored 0.
    QCOMPARE(m.wiringCode(), -1);
    QVERIFY(!m.hasSettings());
    // Comparing raw bytes covers the whole structure without naming its fields.
    const QByteArray zero(int(sizeof(SetupBlocks)), '\0');
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&m.setupBlocks()), sizeof(SetupBlocks)), zero);
    QCOMPARE(m.cellColour, QColor(235, 235, 235));
    QCOMPARE(m.cellColour2, QColor(182, 182, 182));
}

void TestMeasureSettings::readsSettings()
{
    QTemporaryDir dir;
    // The slash is added here because root and the stored path are joined as plain strings.
    const QString root = dir.path() + "/";
    QVERIFY(writeFixtureFile(root + kSetPath, setFile(3, 100.0f, 20.0f, 0.5f)));
    MeasureDateAndSetting m;
    const FILE_INFO e = entryAt(kPath);
    QVERIFY(m.readSettings(root, e, 0));
    QVERIFY(m.hasSettings());
    QCOMPARE(m.voltageRatio, 100.0f);
    QCOMPARE(m.currentRatio, 20.0f);
    QCOMPARE(m.wiringCode(), 3);
    // The family code is a number of its own, not the wiring code: 3 gives 2.
    QCOMPARE(m.wiringFamilyCode(), 2);
    QCOMPARE(reinterpret_cast<const uint8_t *>(&m.setupBlocks().instrument1)[0], uint8_t(0x11));
    float ua;
    // The scale block is held as raw bytes; memcpy takes the float out without alignment or
    // aliasing trouble.
    std::memcpy(&ua, m.waveformScale().raw, 4);
    QCOMPARE(ua, 0.5f);
    QCOMPARE(m.waveformScale().raw[43], uint8_t(0x5a));
    // The part number plays no role.
    QVERIFY(m.readSettings(root, e, 4));
    QCOMPARE(m.voltageRatio, 100.0f);
}

void TestMeasureSettings::setOfEachSize_data()
{
    QTest::addColumn<int>("size"); // -1: no file
    QTest::addColumn<bool>("settings");
    QTest::newRow("missing") << -1 << false;
    QTest::newRow("empty") << 0 << false;
    QTest::newRow("the instrument blocks") << 232 << false;
    // The wiring code at 236 is within these 300 bytes, but without the ratios the file does not
    // count.
    QTest::newRow("the wiring code, no ratios") << 300 << false;
    // The second ratio fills bytes 376 to 379, so 379 bytes cut off its last one and 380 is the
    // smallest size that holds it.
    QTest::newRow("one short of the measurement block") << 379 << false;
    QTest::newRow("the measurement block") << 380 << true;
    QTest::newRow("600 bytes") << 600 << true;
    QTest::newRow("one short of the settings") << 803 << true;
    QTest::newRow("the settings") << 804 << true;
    QTest::newRow("part of the scale block") << 830 << true;
    QTest::newRow("with the scale block") << 848 << true;
    QTest::newRow("longer") << 900 << true;
}

// A ".SET" of any size fills the blocks as far as it reaches and zeroes the
// rest; it gives the wiring code and the ratios once it reaches them.
void TestMeasureSettings::setOfEachSize()
{
    QFETCH(int, size);
    QFETCH(bool, settings);
    QTemporaryDir dir;
    const QString root = dir.path() + "/";
    MeasureDateAndSetting m;
    // Settings of an earlier read must not survive one that gives none.
    QVERIFY(writeFixtureFile(root + "MYDB/DATA/00000007/00000001.SET", setFile(2, 50.0f, 5.0f, 1.0f)));
    QVERIFY(m.readSettings(root, entryAt("MYDB/DATA/00000007/00000001.VAH"), 0));
    // At least 848 bytes are built and cut afterwards, so the short rows have room for the fields
    // and the 900 row gets a longer file. The fields go over the pattern and so must be written
    // after it.
    ByteWriter file(qMax(size, 848));
    file.raw(0, patternBytes(file.size(), 3).constData(), file.size());
    file.i32(232 + 4, 3).f32(232 + 140, 100.0f).f32(232 + 144, 20.0f);
    if (size >= 0)
        QVERIFY(writeFixtureFile(root + kSetPath, file.bytes().left(size)));

    QCOMPARE(m.readSettings(root, entryAt(kPath), 0), settings);
    QCOMPARE(m.hasSettings(), settings);
    QCOMPARE(m.wiringCode(), settings ? 3 : -1);
    QCOMPARE(m.wiringFamilyCode(), settings ? 2 : -1);
    QCOMPARE(m.voltageRatio, settings ? 100.0f : 1.0f);
    QCOMPARE(m.currentRatio, settings ? 20.0f : 1.0f);
    const QByteArray blocks(reinterpret_cast<const char *>(&m.setupBlocks()), 848);
    // Below 380 bytes nothing is kept: the 300 row expects zeros throughout. With 830 bytes, 830
    // must match and the last 18 be zero; with 900, only the first 848 are compared.
    const int filled = settings ? qMin(size, 848) : 0;
    QCOMPARE(blocks.left(filled), file.bytes().left(filled));
    QCOMPARE(blocks.mid(filled), QByteArray(848 - filled, '\0'));
}

void TestMeasureSettings::eachViewKeepsItsScale()
{
    QTemporaryDir dir;
    const QString root = dir.path() + "/";
    QVERIFY(writeFixtureFile(root + "MYDB/DATA/00000018/00000001.SET", setFile(2, 1, 1, 2.0f)));
    QVERIFY(writeFixtureFile(root + "MYDB/DATA/00000018/00000002.SET", setFile(2, 1, 1, 3.0f)));
    // Both objects read before either scale is looked at. A scale held in common would give 3.0
    // for a as well.
    MeasureDateAndSetting a, b;
    QVERIFY(a.readSettings(root, entryAt("MYDB/DATA/00000018/00000001.RWV"), 0));
    QVERIFY(b.readSettings(root, entryAt("MYDB/DATA/00000018/00000002.RWV"), 0));
    float fa, fb;
    std::memcpy(&fa, a.waveformScale().raw, 4);
    std::memcpy(&fb, b.waveformScale().raw, 4);
    QCOMPARE(fa, 2.0f);
    QCOMPARE(fb, 3.0f);
}

void TestMeasureSettings::badRatiosGiveOne()
{
    QTemporaryDir dir;
    const QString root = dir.path() + "/";
    QVERIFY(
        writeFixtureFile(root + kSetPath, setFile(2, std::numeric_limits<float>::quiet_NaN(), 0.0f, 1.0f)));
    MeasureDateAndSetting m;
    // A ratio of NaN or 0 is replaced by 1, and the read still succeeds.
    QVERIFY(m.readSettings(root, entryAt(kPath), 0));
    QCOMPARE(m.voltageRatio, 1.0f);
    QCOMPARE(m.currentRatio, 1.0f);
}

void TestMeasureSettings::unityRatio_data()
{
    QTest::addColumn<float>("ratio");
    QTest::addColumn<bool>("unity");
    QTest::newRow("1") << 1.0f << true;
    // The comparison has a tolerance: it must take in 1.000001 and shut out 1.001.
    QTest::newRow("1+tiny") << 1.000001f << true;
    QTest::newRow("100") << 100.0f << false;
    QTest::newRow("0") << 0.0f << false;
    QTest::newRow("1.01") << 1.01f << false;
    QTest::newRow("1.001") << 1.001f << false;
}

void TestMeasureSettings::unityRatio()
{
    QFETCH(float, ratio);
    QFETCH(bool, unity);
    MeasureDateAndSetting m;
    m.voltageRatio = ratio;
    QCOMPARE(m.isUnityVoltageRatio(), unity);
}

void TestMeasureSettings::colouredCell()
{
    QTableWidget table(2, 2);
    MeasureDateAndSetting m;
    // Cell (1, 1) has an item and (1, 0) has none, so the loop covers both an existing cell and
    // one whose item must be created.
    table.setItem(1, 1, new QTableWidgetItem("old"));
    for (int col : {0, 1}) {
        m.setColouredCell(&table, 1, col, "new");
        QTableWidgetItem *item = table.item(1, col);
        QVERIFY(item);
        QCOMPARE(item->text(), QString("new"));
        QCOMPARE(item->background().color(), QColor(235, 235, 235));
        QCOMPARE(item->background().style(), Qt::SolidPattern);
        QCOMPARE(item->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    }
}

void TestMeasureSettings::inputsEnabled()
{
    QWidget form;
    auto *group = new QGroupBox(&form);
    auto *combo = new QComboBox(group);
    combo->setEditable(true);
    auto *line = new QLineEdit(&form);
    auto *date = new QDateEdit(&form);
    auto *check = new QCheckBox(group);
    auto *button = new QPushButton(&form);
    auto *spin = new QSpinBox(&form);
    // Only the form's direct children are passed. The combo box and check box sit one level down,
    // so the call must go into the group box, yet leave the group itself enabled.
    setInputsEnabled(form.children(), false);
    QVERIFY(!combo->isEnabled());
    QVERIFY(!line->isEnabled());
    QVERIFY(!date->isEnabled());
    QVERIFY(!check->isEnabled());
    QVERIFY(group->isEnabled());
    QVERIFY(button->isEnabled());
    QVERIFY(spin->isEnabled());
    // The line edit inside the editable combo box is not visited.
    QVERIFY(combo->lineEdit()->testAttribute(Qt::WA_Disabled));
    // Qt marks a child of a disabled widget with WA_Disabled, but sets WA_ForceDisabled only when
    // that child is disabled itself. The pair of checks shows that the line edit merely follows
    // its combo box.
    QVERIFY(!combo->lineEdit()->testAttribute(Qt::WA_ForceDisabled));
    setInputsEnabled(form.children(), true);
    QVERIFY(combo->isEnabled() && line->isEnabled() && check->isEnabled());
}

void TestMeasureSettings::headerLabels()
{
    QStandardItemModel model(0, 6);
    model.setHorizontalHeaderLabels({"a", "b", "c", "d", "e", "f"});
    // Five labels for six columns change nothing at all, rather than filling the first five. With
    // seven, the first six are used and the last is ignored.
    setHeaderLabels(&model, {"1", "2", "3", "4", "5"});
    for (int i = 0; i < 6; ++i)
        QVERIFY(model.horizontalHeaderItem(i)->toolTip().isEmpty());
    setHeaderLabels(&model, {"1", "2", "3", "4", "5", "6", "7"});
    for (int i = 0; i < 6; ++i)
        QCOMPARE(model.horizontalHeaderItem(i)->toolTip(), QString::number(i + 1));
    // A null model must be tolerated; getting past this call is the whole check.
    setHeaderLabels(nullptr, {"x"});
}

QTEST_MAIN(TestMeasureSettings)
#include "tst_measuresettings.moc"
