#include "tests/views/vah/vahfixture.h"

#include "app/viewdispatch.h"
#include "framework/settings.h"
#include "tests/support/bytewriter.h"

#include <QProcess>
#include <QtTest>
#include <cstring>

QVector<int> fixturePhases(int code)
{
    switch (code) {
    case 2:
    case 3:
    case 5:
        return {0, 1, 2, 3};
    case 0:
    case 1:
    case 4:
    case 6:
        return {0, 1, 2};
    case 9:
        return {0, 1, 3};
    case 7:
        return {0, 3};
    case 8:
        return {0};
    default:
        return {};
    }
}

int fixtureStride(int code)
{
    const int n = fixturePhases(code).size();
    return n == 4 ? 112 : 4 + 24 * n;
}

double fixtureValue(int record, int stat, int phase, int field)
{
    const double base = field < 0 ? 50 : 1000 * (phase + 1) + 100 * (field + 1);
    return base + 10 * stat + (record % 160) * 0.0625;
}

QDateTime fixtureTime(int record)
{
    return QDateTime(QDate(2018, 9, 13), QTime(10, 20, 30)).addSecs(record).addMSecs(record % 1000);
}

namespace {
uint8_t bcd(int v)
{
    return uint8_t((v / 10) * 16 + v % 10);
}
} // namespace

QByteArray vahRecords(int code, int count, int first)
{
    const QVector<int> phases = fixturePhases(code);
    const int stride = phases.isEmpty() ? 112 : fixtureStride(code);
    QByteArray all;
    all.reserve(count * 352);
    for (int i = first; i < first + count; ++i) {
        ByteWriter w(352);
        for (int stat = 0; stat < 3; ++stat) {
            w.f32(stat * stride, float(fixtureValue(i, stat, 0, -1)));
            for (int slot = 0; slot < phases.size(); ++slot)
                for (int field = 0; field < 6; ++field)
                    w.f32(stat * stride + 4 + 24 * slot + 4 * field,
                          float(fixtureValue(i, stat, phases[slot], field)));
        }
        const QDateTime t = fixtureTime(i);
        w.u8(344, bcd(t.date().year() - 2000)).u8(345, bcd(t.date().month())).u8(346, bcd(t.date().day()));
        w.u8(347, bcd(t.time().hour())).u8(348, bcd(t.time().minute())).u8(349, bcd(t.time().second()));
        w.u16(350, uint16_t(t.time().msec()));
        all += w.bytes();
    }
    return all;
}

QByteArray setFile(int code, float ratio, int size)
{
    ByteWriter w(848);
    w.i32(232 + 4, code).f32(232 + 140, ratio).f32(232 + 144, 1.0f);
    return w.bytes().left(size);
}

void addUnusableSettingsRows()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("setBytes");
    QTest::newRow("no .SET") << 2 << 0;
    QTest::newRow("short .SET") << 2 << 300;
    QTest::newRow("code 10") << 10 << 848;
}

QStringList PromptLog::texts() const
{
    QStringList t;
    for (const UiPromptRequest &r : asked)
        t << r.text;
    return t;
}

FILE_INFO toFileInfo(const FixtureEntry &e)
{
    const QByteArray bytes = FixtureStore::record(e);
    FILE_INFO info;
    std::memcpy(&info, bytes.constData(), sizeof info);
    return info;
}

VahStore::VahStore() : store(dir.path())
{
    store.createSkeleton();
    handler = std::make_unique<ScopedUiPromptHandler>([this](const UiPromptRequest &r) {
        prompts.asked.append(r);
        UiPromptAnswer a;
        if (r.kind == UiPromptRequest::SaveFile)
            a.path = prompts.savePath;
        return a;
    });
    static bool registered = false;
    if (!registered) {
        registerViews();
        registered = true;
    }
    mainWindow = std::make_unique<MainWindow>();
    storeParentPath = folder();
}

VahStore::~VahStore()
{
    mainWindow.reset();
    storeParentPath.clear();
}

FILE_INFO VahStore::addFile(int code, int count, float ratio, int setBytes)
{
    FixtureEntry e = store.addEntry(7, "2018-09-13 10:20:30");
    store.writeDataPart(e, 0, vahRecords(code, count));
    if (setBytes > 0)
        store.writeSibling(e, "SET", setFile(code, ratio, setBytes));
    return toFileInfo(e);
}

FILE_INFO VahStore::addFile(int code, const QByteArray &records)
{
    FixtureEntry e = store.addEntry(7, "2018-09-13 10:20:30");
    store.writeDataPart(e, 0, records);
    store.writeSibling(e, "SET", setFile(code));
    return toFileInfo(e);
}

FILE_INFO VahStore::addTask(int code, int count, bool part0)
{
    FixtureEntry e = store.addEntry(1, "2018-09-13 10:20:30");
    store.writeContent(e, QByteArray(440, '\0'));
    store.writeDataPart(e, part0 ? 0 : 1, vahRecords(code, count));
    store.writeSibling(e, "SET", setFile(code));
    return toFileInfo(e);
}

namespace {
const char *const kReader = R"(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
if sys.argv[2] == 'count':
    print(len(wb.worksheets)); sys.exit(0)
ws = wb.worksheets[int(sys.argv[2])]
for row in ws.iter_rows():
    cells = []
    for c in row:
        if c.value is None: cells.append('')
        elif isinstance(c.value, str): cells.append('s:' + c.value)
        else: cells.append('n:' + repr(float(c.value)) + '@' + c.number_format)
    print('|'.join(cells))
)";

QString runReader(const QString &path, const QString &arg)
{
    QProcess p;
    p.start(TARN_PYTHON, {"-c", kReader, path, arg});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

QStringList readXlsx(const QString &path, int sheet)
{
    const QString out = runReader(path, QString::number(sheet));
    QStringList rows = out.split('\n');
    if (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

int xlsxSheetCount(const QString &path)
{
    return runReader(path, "count").trimmed().toInt();
}
