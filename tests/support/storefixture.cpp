/*
 * Builds a store on disk for tests, with its folders, counters, list files and contents.
 * addEntry() draws slots and numbers from the counters held in memory, packs the entry into one
 * record and writes that to the master, type, date and type-date lists. record() and parse() are
 * the two directions of the same layout and have to change together. The remaining functions
 * derive paths from an entry or read lists back, all relative to the parent folder.
 */
#include "tests/support/storefixture.h"

#include "tests/support/bytewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Indexed by kind, so the order matters; entry 0 only fills the place of a kind that does not
// exist.
const char *const kExtensions[30] = {"",    "TSK", "SET", "INS", "MEA", "LIM", "REC", "VAH", "DSW", "HAR",
                                     "IHM", "PEM", "UBL", "FLK", "IRS", "QLT", "TRA", "TRG", "RWV", "ELC",
                                     "INV", "MOT", "SCR", "CFG", "EVN", "ERR", "CTB", "CTF", "PTF", "ERO"};

// Cuts or pads with NULs to exactly width bytes, which lets record() copy the full width without
// reading past the end. A text as long as the field gets no closing NUL, and textAt() copes with
// that.
QByteArray fixed(const QByteArray &bytes, int width)
{
    QByteArray out = bytes.left(width);
    out.append(QByteArray(width - out.size(), '\0'));
    return out;
}

QByteArray textAt(const QByteArray &b, int offset, int width)
{
    QByteArray t = b.mid(offset, width);
    const int nul = t.indexOf('\0');
    return nul < 0 ? t : t.left(nul);
}

// Takes year, month and day from "2024-03-05 ..." as "20240305", so the date has to start with
// that fixed form.
QByteArray dayKey(const QByteArray &dateTime)
{
    return dateTime.mid(0, 4) + dateTime.mid(5, 2) + dateTime.mid(8, 2);
}

} // namespace

FixtureStore::FixtureStore(const QString &parentFolder)
    : m_parent(parentFolder.endsWith('/') ? parentFolder : parentFolder + '/')
{
}

QString FixtureStore::eight(uint32_t n)
{
    // The remainder keeps the name at eight digits: 100000005 becomes "00000005".
    return QStringLiteral("%1").arg(n % 100000000u, 8, 10, QLatin1Char('0'));
}

QString FixtureStore::extension(int kind)
{
    return kind >= 1 && kind <= 29 ? QString::fromLatin1(kExtensions[kind]) : QString();
}

QString FixtureStore::kindFolder(int kind)
{
    // Tasks share one folder without a number; kinds 2 to 6 are settings, and any other kind goes
    // under DATA.
    if (kind == 1)
        return QStringLiteral("MYDB/TASK/");
    return (kind >= 2 && kind <= 6 ? QStringLiteral("MYDB/SETTING/") : QStringLiteral("MYDB/DATA/")) +
           eight(kind) + '/';
}

// Position of a kind's counter in cfg and data: kinds 1 to 22 use 2 to 23, kind 24 uses 25, and 25
// to 29 use 32 to 36. These stay clear of entries 0, 1 and 24 of cfg, where addEntry() keeps the
// master list's file and slot and the date slot.
int FixtureStore::counterEntry(int kind)
{
    if (kind >= 1 && kind <= 22)
        return kind + 1;
    if (kind == 24)
        return 25;
    if (kind >= 25 && kind <= 29)
        return kind + 7;
    return 0;
}

QString FixtureStore::masterList(uint32_t number)
{
    return "MYDB/SYS/" + eight(number) + ".CFG";
}
QString FixtureStore::typeList(int kind, uint32_t number)
{
    return "MYDB/SYS/TYPE/" + eight(kind) + '/' + eight(number) + ".CFG";
}
QString FixtureStore::dateList(const QByteArray &dateTime)
{
    return "MYDB/SYS/DATE/" + QString::fromLatin1(dayKey(dateTime)) + ".CFG";
}
QString FixtureStore::typeDateList(int kind, const QByteArray &dateTime)
{
    return "MYDB/SYS/TYPEDATE/" + eight(kind) + '/' + QString::fromLatin1(dayKey(dateTime)) + ".CFG";
}

// mkpath() makes missing parents and accepts folders that exist, but the counter files are written
// anew as zeros. The counters in memory are not touched.
void FixtureStore::createSkeleton(int counterBytes)
{
    QDir root(m_parent);
    for (int k = 7; k <= 24; ++k)
        root.mkpath("MYDB/DATA/" + eight(k));
    for (int k = 2; k <= 6; ++k)
        root.mkpath("MYDB/SETTING/" + eight(k));
    root.mkpath("MYDB/SYS/DATE");
    for (int k = 1; k <= 24; ++k) {
        root.mkpath("MYDB/SYS/TYPE/" + eight(k));
        root.mkpath("MYDB/SYS/TYPEDATE/" + eight(k));
    }
    root.mkpath("MYDB/TASK");
    writeFixtureFile(path("MYDB/SYS/CFG.SYS"), QByteArray(counterBytes, '\0'));
    writeFixtureFile(path("MYDB/SYS/DATA.SYS"), QByteArray(counterBytes, '\0'));
    writeFixtureFile(path("MYDB/SYS/TYPE.SYS"), QByteArray(200, '\0'));
    writeFixtureFile(path("MYDB/SYS/BASE.SYS"), QByteArray("."));
}

void FixtureStore::writeCounters() const
{
    // The sizes follow from the loops: 37 counters of 4 bytes make 148, and 25 pairs of 4-byte
    // numbers make 200.
    ByteWriter c(148), d(148), t(200);
    for (int i = 0; i < 37; ++i) {
        c.u32(4 * i, cfg[i]);
        d.u32(4 * i, data[i]);
    }
    for (int k = 0; k < 25; ++k) {
        t.u32(8 * k, typeCounter[k][0]);
        t.u32(8 * k + 4, typeCounter[k][1]);
    }
    c.writeTo(path("MYDB/SYS/CFG.SYS"));
    d.writeTo(path("MYDB/SYS/DATA.SYS"));
    t.writeTo(path("MYDB/SYS/TYPE.SYS"));
}

QByteArray FixtureStore::record(const FixtureEntry &e)
{
    ByteWriter w(RecordSize);
    w.raw(OffName, fixed(e.name, 12).constData(), 12);
    w.i32(OffKind, e.kind);
    w.raw(OffModified, fixed(e.modified, 20).constData(), 20);
    w.raw(OffRemark, fixed(e.remark, 225).constData(), 225);
    w.u8(OffOrigin, e.origin);
    w.u8(OffDeleted, e.deleted ? 1 : 0);
    // An entry without a storing time is recorded as stored when it was modified.
    w.raw(OffStoredAt, fixed(e.storedAt.isEmpty() ? e.modified : e.storedAt, 20).constData(), 20);
    w.raw(OffStorePath, fixed(e.storePath, 60).constData(), 60);
    w.u32(OffSize, e.size);
    w.i32(OffMasterSlot, e.masterSlot);
    w.u32(OffMasterFile, e.masterFile);
    w.i32(OffTypeSlot, e.typeSlot);
    w.u32(OffTypeFolder, e.typeFolder);
    w.i32(OffDateSlot, e.dateSlot);
    w.i32(OffTypeDateSlot, e.typeDateSlot);
    return w.bytes();
}

FixtureEntry FixtureStore::parse(const QByteArray &r)
{
    FixtureEntry e;
    // Too short a record, such as the empty one readRecord() gives for a slot past the end, yields
    // a default entry.
    if (r.size() < RecordSize)
        return e;
    e.name = textAt(r, OffName, 12);
    e.kind = int(u32At(r, OffKind));
    e.modified = textAt(r, OffModified, 20);
    e.remark = textAt(r, OffRemark, 225);
    e.origin = uint8_t(r.at(OffOrigin));
    e.deleted = r.at(OffDeleted) == 1;
    e.storedAt = textAt(r, OffStoredAt, 20);
    e.storePath = textAt(r, OffStorePath, 60);
    e.size = u32At(r, OffSize);
    e.masterSlot = int32_t(u32At(r, OffMasterSlot));
    e.masterFile = u32At(r, OffMasterFile);
    e.typeSlot = int32_t(u32At(r, OffTypeSlot));
    e.typeFolder = u32At(r, OffTypeFolder);
    e.dateSlot = int32_t(u32At(r, OffDateSlot));
    e.typeDateSlot = int32_t(u32At(r, OffTypeDateSlot));
    // The number has no field of its own and comes from the file name: "MYDB/TASK/00000012.TSK"
    // gives 12, a name that is not a number 0.
    const QString base = QFileInfo(QString::fromLatin1(e.storePath)).baseName();
    e.number = base.toUInt();
    return e;
}

FixtureEntry FixtureStore::addEntry(int kind, const QByteArray &storedAt, bool deleted)
{
    FixtureEntry e;
    e.kind = kind;
    e.modified = storedAt;
    e.deleted = deleted;
    return addEntry(e);
}

FixtureEntry FixtureStore::addEntry(FixtureEntry e)
{
    // Filled in before the date lists are chosen, since the storing time decides the day.
    if (e.storedAt.isEmpty())
        e.storedAt = e.modified;

    // A master file holds slots 0 to 998. After slot 998 the counter stands at 999, so the next
    // entry moves to the next file and starts at slot 0.
    if (cfg[1] > 998) {
        ++cfg[0];
        cfg[1] = 0;
    }
    e.masterSlot = int32_t(cfg[1]++);
    e.masterFile = cfg[0];

    const int counter = counterEntry(e.kind);
    // The entry gets the value before the increment. For kind 4 and number 12 the path becomes
    // "MYDB/SETTING/00000004/00000012.MEA", unless the caller set one.
    e.number = cfg[counter]++;
    if (e.storePath.isEmpty())
        e.storePath = (kindFolder(e.kind) + eight(e.number) + '.' + extension(e.kind)).toLatin1();

    // The type lists roll over like the master list, with a pair of file number and next slot for
    // each kind.
    uint32_t *pair = typeCounter[e.kind < 30 ? e.kind : 0];
    if (pair[1] > 998) {
        ++pair[0];
        pair[1] = 0;
    }
    e.typeSlot = int32_t(pair[1]++);
    e.typeFolder = pair[0];

    const QString date = dateList(e.storedAt), typeDate = typeDateList(e.kind, e.storedAt);
    // Unlike cfg[1], these counters hold the last slot given, not the next one. A day without a
    // list file starts at slot 0, so the test for the file has to come before the writes below
    // create it.
    e.dateSlot = QFileInfo::exists(path(date)) ? int32_t(cfg[24] + 1) : 0;
    cfg[24] = uint32_t(e.dateSlot);
    e.typeDateSlot = QFileInfo::exists(path(typeDate)) ? int32_t(data[counter] + 1) : 0;
    data[counter] = uint32_t(e.typeDateSlot);

    // Built only now that every slot and number is set, so all four lists get the same bytes, as
    // storeFaults() demands.
    const QByteArray bytes = record(e);
    writeFixtureFile(path(masterList(e.masterFile)), bytes, true);
    writeFixtureFile(path(typeList(e.kind, e.typeFolder)), bytes, true);
    writeFixtureFile(path(date), bytes, true);
    writeFixtureFile(path(typeDate), bytes, true);
    // With the flag off, the counters advance only in memory until writeCounters() is called.
    if (writeCountersOnAdd)
        writeCounters();
    return e;
}

QString FixtureStore::filePath(const FixtureEntry &e, const QString &ext) const
{
    QString rel = QString::fromLatin1(e.storePath);
    // Keeps the dot and replaces what follows it: "00000012.MEA" with "SET" becomes
    // "00000012.SET".
    if (!ext.isEmpty())
        rel = rel.left(rel.lastIndexOf('.') + 1) + ext;
    return path(rel);
}

void FixtureStore::writeContent(const FixtureEntry &e, const QByteArray &bytes) const
{
    writeFixtureFile(filePath(e), bytes);
}

void FixtureStore::writeSibling(const FixtureEntry &e, const QString &ext, const QByteArray &bytes) const
{
    writeFixtureFile(filePath(e, ext), bytes);
}

void FixtureStore::writeDataPart(const FixtureEntry &e, int part, const QByteArray &bytes) const
{
    // Data parts are siblings with a three-digit extension, so part 7 ends in ".007".
    writeSibling(e, QStringLiteral("%1").arg(part, 3, 10, QLatin1Char('0')), bytes);
}

QByteArray FixtureStore::readFile(const QString &relative) const
{
    QFile f(path(relative));
    // A file that cannot be opened reads as empty, the same as an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray FixtureStore::readRecord(const QString &listRelative, int slot) const
{
    return readFile(listRelative).mid(slot * RecordSize, RecordSize);
}

int FixtureStore::recordCount(const QString &listRelative) const
{
    // The division drops a cut record at the end, and a missing file has size 0 and so counts as
    // no records.
    return int(QFileInfo(path(listRelative)).size() / RecordSize);
}
