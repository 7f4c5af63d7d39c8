/*
 * Builds a complete store on disk from plain byte offsets, and reads folders back so that a test
 * can compare them. The constructor makes the folder tree and the first counter files. Each add()
 * then takes slot numbers from the running counts, builds one record for the four lists, raises
 * the counts, writes the content files and rewrites the counters. Slots are zero-based because the
 * counts rise after the record is built.
 */
#include "tests/files/filestore.h"

#include "tests/support/bytewriter.h"
#include "tests/support/storecheck.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace fixture {

namespace {
// Indexed by kind. Each usable extension has three letters, which add() relies on when it cuts the
// stem of a path.
const char *const kExt[30] = {"",    "TSK", "SET", "INS", "MEA", "LIM", "REC", "VAH", "DSW", "HAR",
                              "IHM", "PEM", "UBL", "FLK", "IRS", "QLT", "TRA", "TRG", "RWV", "ELC",
                              "INV", "MOT", "SCR", "CFG", "EVN", "ERR", "CTB", "CTF", "PTF", "ERO"};

QString digits(quint32 n)
{
    return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'));
}

// Cuts the separators out by position: "2024-05-02 08:00:00" gives "20240502". The text is not
// checked, so the date must lead in this form.
QByteArray dayOf(const QByteArray &dateTime)
{
    return dateTime.mid(0, 4) + dateTime.mid(5, 2) + dateTime.mid(8, 2);
}
} // namespace

// The path is relative to the parent and ends in "/": kind 3 gives MYDB/SETTING/00000003/, kind 22
// gives MYDB/DATA/00000022/. Kinds outside 1 to 6 all fall through to DATA.
QString Store::kindFolder(int kind)
{
    if (kind == 1)
        return QStringLiteral("MYDB/TASK/");
    if (kind >= 2 && kind <= 6)
        return QStringLiteral("MYDB/SETTING/%1/").arg(digits(quint32(kind)));
    return QStringLiteral("MYDB/DATA/%1/").arg(digits(quint32(kind)));
}

QString Store::extension(int kind)
{
    return kind >= 1 && kind <= 29 ? QString::fromLatin1(kExt[kind]) : QStringLiteral("XXX");
}

Store::Store(const QString &parent) : m_parent(parent)
{
    QDir d;
    for (int k = 7; k <= 24; ++k)
        d.mkpath(parent + QStringLiteral("MYDB/DATA/") + digits(quint32(k)));
    for (int k = 2; k <= 6; ++k)
        d.mkpath(parent + QStringLiteral("MYDB/SETTING/") + digits(quint32(k)));
    for (int k = 1; k <= 24; ++k) {
        d.mkpath(parent + QStringLiteral("MYDB/SYS/TYPE/") + digits(quint32(k)));
        d.mkpath(parent + QStringLiteral("MYDB/SYS/TYPEDATE/") + digits(quint32(k)));
    }
    d.mkpath(parent + QStringLiteral("MYDB/SYS/DATE"));
    d.mkpath(parent + QStringLiteral("MYDB/TASK"));
    writeCounters();
}

QByteArray Store::add(Entry e)
{
    const int kind = e.kind;
    // The counter arrays have 40 elements; a kind outside 1 to 39 shares element 0, which
    // writeCounters() leaves out.
    const int counter = kind >= 1 && kind < 40 ? kind : 0;
    // The number is used up even when the caller supplies a storePath.
    const quint32 number = m_nextNumber[counter]++;
    if (e.storePath.isEmpty())
        e.storePath = (kindFolder(kind) + digits(number) + QLatin1Char('.') + extension(kind)).toLatin1();
    const QByteArray day = dayOf(e.storedAt);
    const QByteArray typeDayKey = QByteArray::number(kind) + '/' + day;
    // value() gives 0 for a day not seen yet, so the first entry of a day gets slot 0 and the
    // second slot 1.
    const int dateSlot = m_dateCount.value(day);
    const int typeDateSlot = m_typeDateCount.value(typeDayKey);

    ByteWriter w(EntrySize);
    // Texts are cut to their fields: the name may fill all 12 bytes, while the dates, remark and
    // path stop one byte short of their room.
    w.str(OffName, e.name.left(12)).i32(OffKind, kind).str(OffModified, e.modified.left(19));
    w.str(OffRemark, e.remark.left(224))
        .u8(OffOrigin, quint8(e.origin))
        .u8(OffTaskSource, quint8(e.taskSource));
    w.u8(OffTaskDone, quint8(e.taskDone))
        .u8(OffDeleted, e.deleted ? 1 : 0)
        .str(OffStoredAt, e.storedAt.left(19));
    w.str(OffStorePath, e.storePath.left(59)).u32(OffSize, e.size);
    w.i32(OffMasterSlot, int(m_masterCount))
        .u32(OffMasterFile, 0)
        .i32(OffTypeSlot, int(m_typeCount[counter]));
    w.u32(OffTypeFolder, 0).i32(OffDateSlot, dateSlot).i32(OffTypeDateSlot, typeDateSlot);
    const QByteArray record = w.bytes();

    const QString sys = m_parent + QStringLiteral("MYDB/SYS/");
    writeFixtureFile(sys + QStringLiteral("00000000.CFG"), record, true);
    writeFixtureFile(sys + QStringLiteral("TYPE/%1/00000000.CFG").arg(digits(quint32(kind))), record, true);
    writeFixtureFile(sys + QStringLiteral("DATE/%1.CFG").arg(QString::fromLatin1(day)), record, true);
    writeFixtureFile(
        sys + QStringLiteral("TYPEDATE/%1/%2.CFG").arg(digits(quint32(kind)), QString::fromLatin1(day)),
        record, true);
    ++m_masterCount;
    ++m_typeCount[counter];
    m_lastDateSlot = dateSlot;
    m_dateCount[day] = dateSlot + 1;
    m_typeDateCount[typeDayKey] = typeDateSlot + 1;
    m_lastTypeDateSlot[counter] = typeDateSlot;

    const QString base = m_parent + QString::fromLatin1(e.storePath);
    // Dropping three letters keeps the dot, so 00000000.VAH and the suffix SET give 00000000.SET.
    // A storePath of the caller's own must end in three letters too.
    const QString stem = base.left(base.size() - 3);
    for (auto it = e.files.cbegin(); it != e.files.cend(); ++it)
        writeFixtureFile(stem + it.key(), it.value());
    writeCounters();
    return record;
}

void Store::writeCounters() const
{
    ByteWriter cfg(148), data(148), type(200);
    cfg.u32(0, 0).u32(4, m_masterCount).u32(24 * 4, quint32(m_lastDateSlot));
    for (int k = 1; k <= 29; ++k) {
        // Kinds 1 to 22 go to words 2 to 23, kind 24 to word 25 and kinds 25 to 29 to words 32 to
        // 36, the last of the 148 bytes. Word 24 stays free for the date slot; the 0 for kind 23
        // is never used.
        const int entry = k <= 22 ? k + 1 : k == 23 ? 0 : k == 24 ? 25 : k + 7;
        if (k != 23)
            cfg.u32(entry * 4, m_nextNumber[k]);
        if (k != 23)
            data.u32(entry * 4, quint32(m_lastTypeDateSlot[k]));
        if (k <= 24)
            type.u32(k * 8, 0).u32(k * 8 + 4, m_typeCount[k]);
    }
    const QString sys = m_parent + QStringLiteral("MYDB/SYS/");
    cfg.writeTo(sys + QStringLiteral("CFG.SYS"));
    data.writeTo(sys + QStringLiteral("DATA.SYS"));
    type.writeTo(sys + QStringLiteral("TYPE.SYS"));
}

QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> all;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!isLockFileOfAStore(path))
            all.insert(QDir(folder).relativeFilePath(path), readFile(path));
    }
    return all;
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    writeFixtureFile(path, bytes);
}

} // namespace fixture
