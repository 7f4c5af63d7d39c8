/*
 * Builds fuzz inputs in memory and writes each one to a file of its own. seeds() maps
 * "target/name" to bytes, and writeSeeds() turns each key into a path under the given folder.
 * Apart from the zip seeds, an input starts with a short header, followed by a template entry
 * where the target reads one and by chunks of store content. The header has to follow the order in
 * which that target in fuzz/targets.cpp takes its bytes, because nothing in the input names a
 * field.
 */
#include "fuzz/seeds.h"

#include "fuzz/fuzzinput.h"
#include "store/fileinfo.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <cstring>

namespace {

// Indexes into FuzzStore::files().
enum File {
    // chunk() stores these values as one byte, from 0 for TypeSys to 21 for TaskPart0, so
    // inserting or moving a name redirects the chunks of later ones to other files.
    TypeSys,
    CfgSys,
    DataSys,
    Master0,
    Master1,
    Type3,
    Type3b,
    Type7,
    Type26,
    Date0913,
    Date0914,
    TypeDate3,
    TypeDate7,
    InsContent,
    SetContent,
    VahContent,
    VahSet,
    VahPart0,
    VahPart1,
    TaskContent,
    TaskSet,
    TaskPart0,
};

QByteArray u16(int v)
{
    // Low byte first: 352 is 0x0160 and gives 60 01. The left side has to be a QByteArray, since
    // adding two chars would give an integer.
    return QByteArray(1, char(v & 0xFF)) + char((v >> 8) & 0xFF);
}

QByteArray u32(uint32_t v)
{
    return u16(int(v & 0xFFFF)) + u16(int(v >> 16));
}

// Overwrites four bytes in place, low byte first; the array must already reach offset + 4.
void put32(QByteArray &bytes, int offset, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char((v >> (8 * i)) & 0xFF);
}

// One byte of file index, a 16-bit length, then the content, which must stay under 65536 bytes for
// the length to be true.
QByteArray chunk(int file, const QByteArray &bytes)
{
    return QByteArray(1, char(file)) + u16(bytes.size()) + bytes;
}

// Repeats after 256 bytes; a different seed per file makes content read from the wrong file show.
QByteArray pattern(int size, int seed)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char(i * 7 + seed);
    return b;
}

QByteArray entry(int kind, const char *path, int masterSlot, int typeSlot, int dateSlot, int typeDateSlot)
{
    FILE_INFO e;
    // Clears padding and string tails too, so the same entry gives the same bytes on every run.
    std::memset(&e, 0, sizeof e);
    e.kind = kind;
    std::strcpy(e.name, "seed");
    std::strcpy(e.modified, "2018-09-13 10:00:00");
    std::strcpy(e.storedAt, "2018-09-13 10:00:00");
    std::strcpy(e.storePath, path);
    e.origin = 3;
    e.masterSlot = masterSlot;
    e.typeSlot = typeSlot;
    e.dateSlot = dateSlot;
    e.typeDateSlot = typeDateSlot;
    return QByteArray(reinterpret_cast<const char *>(&e), sizeof e);
}

// Counters that match the lists below: master list 0 holds two entries, the
// TYPE lists of kinds 3 and 7 one each.
QByteArray counters(uint32_t type3File = 0)
{
    QByteArray type(200, '\0');
    // A kind owns eight bytes, its count in the second four: kind 3 uses offsets 24 and 28, kind 7
    // has its count at 60.
    put32(type, 3 * 8, type3File);
    put32(type, 3 * 8 + 4, 1);
    put32(type, 7 * 8 + 4, 1);
    QByteArray cfg(148, '\0');
    put32(cfg, 4, 2);
    return chunk(TypeSys, type) + chunk(CfgSys, cfg) + chunk(DataSys, QByteArray(148, '\0'));
}

QByteArray lists()
{
    // Slots are positions in the lists returned below: the INS entry comes second in the master
    // and day lists (slot 1) but first in the lists of its own kind (slot 0).
    const QByteArray vah = entry(7, "MYDB/DATA/00000007/00000000.VAH", 0, 0, 0, 0);
    const QByteArray ins = entry(3, "MYDB/SETTING/00000003/00000000.INS", 1, 0, 1, 0);
    return chunk(Master0, vah + ins) + chunk(Type7, vah) + chunk(Type3, ins) + chunk(Date0913, vah + ins) +
           chunk(TypeDate7, vah) + chunk(TypeDate3, ins);
}

QByteArray contents()
{
    // VahPart0 holds three whole 352-byte records, while VahPart1 with 100 bytes is shorter than
    // one.
    return chunk(InsContent, pattern(232, 1)) + chunk(VahContent, pattern(100, 2)) +
           chunk(VahSet, pattern(848, 3)) + chunk(VahPart0, pattern(352 * 3, 4)) +
           chunk(VahPart1, pattern(100, 5)) + chunk(SetContent, pattern(804, 6)) +
           chunk(TaskContent, pattern(440, 7)) + chunk(TaskSet, pattern(848, 8)) +
           chunk(TaskPart0, pattern(352 * 2, 9));
}

QByteArray store()
{
    return counters() + lists() + contents();
}

// A template pick and no change to it (see entryFrom).
QByteArray templateEntry(int pick)
{
    // The overlay has full length because entryFrom() would otherwise take the first store bytes
    // as part of the entry.
    return QByteArray(1, char(pick)) + QByteArray(kFileInfoSize, '\0');
}

QMap<QString, QByteArray> seeds()
{
    QMap<QString, QByteArray> s;
    // kind, from day, to day (days after 2018-09-01)
    s["list_pages/store"] = QByteArray("\x07\x0c\x0d", 3) + store();
    s["list_pages/kind3"] = QByteArray("\x03\x00\x3f", 3) + store();
    // Both days are 12, so the range is 2018-09-13 alone; the first counter of kind 3 is far
    // beyond the one entry its list holds.
    s["list_pages/damaged_type_counter"] = QByteArray("\x03\x0c\x0c", 3) + counters(99999999) + lists();
    s["list_pages/link_out"] =
        QByteArray("\x07\x0c\x0d", 3) + counters() + chunk(0x80 | Master0, {}) + chunk(0x80 | Type7, {});
    // kind, page, part, per page, four block lengths, index, entry
    const QByteArray vahRead =
        QByteArray("\x00\x00\x00\x0a", 4) + u16(352) + u16(0) + u16(0) + u16(0) + u16(1);
    s["records/vah_page"] = vahRead + templateEntry(0) + store();
    // Page byte 0xff is read as -1, and 300 + 52 splits the same 352-byte record over two blocks.
    s["records/vah_all"] = QByteArray("\x00\xff\x00\x0a", 4) + u16(300) + u16(52) + u16(0) + u16(0) + u16(2) +
                           templateEntry(0) + store();
    s["records/harmonic_task"] = QByteArray("\x02\x00\x00\x05", 4) + u16(15052) + u16(0) + u16(0) + u16(0) +
                                 u16(0) + templateEntry(3) + store();
    s["records/meter_error_part1"] = QByteArray("\x0d\x00\x01\x01", 4) + u16(4340) + u16(0) + u16(0) +
                                     u16(0) + u16(0) + templateEntry(0) + store();
    // kind, part, entry
    s["settings/instrument"] = QByteArray("\x03\x00", 2) + templateEntry(1) + store();
    s["settings/total_setup"] = QByteArray("\x02\x00", 2) + templateEntry(2) + store();
    s["settings/task"] = QByteArray("\x01\x00", 2) + templateEntry(3) + store();
    s["settings/short"] = QByteArray("\x03\x01", 2) + templateEntry(1) + chunk(InsContent, pattern(100, 1));
    // extension, relative path, offset + 1000, length, entry
    const QByteArray rel = "MYDB/DATA/00000007/00000000.VAH";
    // The target subtracts 1000 from the offset, so this one reads from 0.
    s["store_path/valid"] =
        QByteArray("\x03SET", 4) + char(rel.size()) + rel + u32(1000) + u16(64) + templateEntry(0) + store();
    // The three ".." undo 00000007, DATA and MYDB, which leaves the path in "outside" beside the
    // store.
    const QByteArray up = "MYDB/DATA/00000007/../../../outside/bait.CFG";
    // The literal is split because a hex escape takes every hex digit after it, so "\x03000" would
    // be a single escape.
    s["store_path/climbs_out"] = QByteArray("\x03"
                                            "000",
                                            4) +
                                 char(up.size()) + up + u32(0) + u16(64) + templateEntry(0) + store();
    s["store_path/link_out"] = QByteArray("\x03"
                                          "000",
                                          4) +
                               char(rel.size()) + rel + u32(1000) + u16(64) + templateEntry(0) +
                               chunk(0x80 | VahPart0, {}) + chunk(0x80 | VahContent, {});
    // flags (1: signed, 2: as the list of files left to remove, 4: the journal
    // a link out, 8: staged copies), length, journal lines, store
    auto journal = [](int flags, const QByteArray &lines) {
        return QByteArray(1, char(flags)) + u16(lines.size()) + lines + store();
    };
    s["journal/through_links"] = journal(1, "D MYDB/LINK/canary.txt\nD MYDB/DATA/00000099/00000000.VAH\n");
    s["journal/staged_renames"] =
        journal(1 | 8, "R MYDB/SYS/.00000000.CFG.0badc0de.tmp\tMYDB/SYS/00000000.CFG\n"
                       "R MYDB/DATA/00000007/.00000000.VAH.0badc0de.tmp\t"
                       "MYDB/DATA/00000007/00000000.VAH\nD MYDB/TASK/00000000.SET\n");
    // Without flag 1 the text is used as it stands: it has its first line but no checksum line.
    s["journal/cut_through_link"] =
        journal(8, "tarn-journal 1\n"
                   "R MYDB/DATA/00000099/.00000000.VAH.0badc0de.tmp\tMYDB/DATA/00000099/00000000.VAH\n"
                   "R MYDB/SYS/.00000000.CFG.0badc0de.tmp\tMYDB/SYS/00000000.CFG\n");
    // Every file of the live VAH entry's number.
    QByteArray vahFiles, vahFilesCut;
    for (const char *ext : {"VAH", "SET", "000", "001"}) {
        vahFiles += QByteArray("D MYDB/DATA/00000007/00000000.") + ext + "\n";
        // The NUL is part of the line: read as a C string the path ends at the extension, read by
        // length it goes on to the canary.
        vahFilesCut +=
            QByteArray("D MYDB/DATA/00000007/00000000.") + ext + '\0' + "/../../../outside/canary.txt\n";
    }
    s["journal/linked_journal"] = journal(1 | 4, vahFiles);
    s["journal/nul"] = journal(1, vahFilesCut);
    s["journal/removes_listed"] = journal(1, vahFiles);
    s["journal/removes_counter"] = journal(1, "D MYDB/SYS/CFG.SYS\n");
    s["journal/left_to_remove"] = journal(1 | 2, "D MYDB/TASK/00000000.SET\nD MYDB/TASK/00000000.000\n");
    QFile zip(QStringLiteral(":/tarn/MYDB.zip"));
    // If the resource does not open, the two unzip seeds are left out and writeSeeds() can still
    // succeed.
    if (zip.open(QIODevice::ReadOnly)) {
        const QByteArray whole = zip.readAll();
        s["unzip/skeleton"] = whole;
        // A zip keeps its central directory at the end, so the first half lacks it.
        s["unzip/cut"] = whole.left(whole.size() / 2);
    }
    // ops, then per op: what, pick, kind, length
    QByteArray everyOp("\x04", 1);
    // The size is passed because these literals contain NUL bytes, at which a plain conversion
    // would stop.
    for (const char *op : {"\x00\x09\x02", "\x02\x00\x07", "\x01\x01\x03", "\x03\x00\x07"})
        everyOp += QByteArray(op, 3) + u16(804);
    s["writers/every_op"] = everyOp + templateEntry(0) + store();
    s["writers/damaged_counters"] = everyOp + templateEntry(0) + counters(99999999) + lists() + contents() +
                                    chunk(CfgSys, {}) + chunk(Master1, QByteArray(468, 'x'));
    s["writers/empty_store"] = QByteArray("\x02\x00\x09\x03", 4) + u16(232) + QByteArray("\x05\x09\x03", 3) +
                               u16(0) + templateEntry(1);
    return s;
}

} // namespace

bool writeSeeds(const QString &folder)
{
    const QMap<QString, QByteArray> all = seeds();
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        const QString path = folder + QLatin1Char('/') + it.key();
        // The key's last part is the file name, so only what comes before it is created as
        // folders.
        QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
        QFile f(path);
        // A short write counts as failure too; seeds written before it stay on disk.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(it.value()) != it.value().size())
            return false;
    }
    return true;
}
