/*
 * Lays out the folder tree of a demo store and adds catalogue entries to its list files.
 * createTree has to succeed first, because append creates a missing list file but not a missing
 * folder. registerEntry then works out an entry's slot in four lists (master, by type, by date, by
 * type and date) and appends one identical record to each. The counters behind those slots change
 * in memory only, so saveCounters must run again after the last registration to bring the .SYS
 * files up to date.
 */
#include "tools/demostorewriter.h"

#include "tools/demobytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace demo {

namespace {

QString dayKey(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

QString eightDigits(uint32_t n)
{
    // The modulo keeps the name at eight digits: 7 gives "00000007", and 100000000 wraps to
    // "00000000".
    return QStringLiteral("%1").arg(n % 100000000u, 8, 10, QLatin1Char('0'));
}

QString kindExtension(int kind)
{
    static const QStringList ext = {QString(), "TSK", "SET", "INS", "MEA", "LIM", "REC", "VAH", "DSW", "HAR",
                                    "IHM",     "PEM", "UBL", "FLK", "IRS", "QLT", "TRA", "TRG", "RWV", "ELC",
                                    "INV",     "MOT", "SCR", "CFG", "EVN", "ERR", "CTB", "CTF", "PTF", "ERO"};
    // Kinds count from 1, so index 0 is only a filler; a kind outside 1 to 29 yields an empty
    // string.
    return kind >= 1 && kind < ext.size() ? ext.at(kind) : QString();
}

QString kindFolder(int kind)
{
    if (kind == 1)
        return QStringLiteral("MYDB/TASK/");
    if (kind >= 2 && kind <= 6)
        return QStringLiteral("MYDB/SETTING/") + eightDigits(uint32_t(kind)) + '/';
    return QStringLiteral("MYDB/DATA/") + eightDigits(uint32_t(kind)) + '/';
}

StoreWriter::StoreWriter(const QString &parent) : m_parent(parent)
{
    if (!m_parent.endsWith('/'))
        m_parent += '/';
}

bool StoreWriter::createTree()
{
    QStringList folders = {"MYDB/TASK", "MYDB/SYS/DATE"};
    for (int kind = 2; kind <= 6; ++kind)
        folders << "MYDB/SETTING/" + eightDigits(uint32_t(kind));
    for (int kind = 7; kind <= 29; ++kind)
        folders << "MYDB/DATA/" + eightDigits(uint32_t(kind));
    for (int kind = 1; kind <= 29; ++kind) {
        folders << "MYDB/SYS/TYPE/" + eightDigits(uint32_t(kind));
        folders << "MYDB/SYS/TYPEDATE/" + eightDigits(uint32_t(kind));
    }
    for (const QString &f : folders)
        if (!QDir().mkpath(path(f)))
            return false;
    // mkpath also creates parents, so MYDB/SYS exists by now through its subfolders.
    return writeWholeFile(path("MYDB/SYS/BASE.SYS"), ".") && saveCounters();
}

// Maps a kind to its index in m_cfg and m_data: 22 gives 23, 24 gives 25, 25 gives 32. Indexes 0,
// 1 and 24 of m_cfg are never returned for a numbered kind, since registerEntry keeps the master
// file, master slot and date slot there.
int StoreWriter::counterIndex(int kind)
{
    if (kind >= 1 && kind <= 22)
        return kind + 1;
    if (kind == 24)
        return 25;
    if (kind >= 25 && kind <= 29)
        return kind + 7;
    return 0; // kind 23: the master list number, never advanced
}

uint32_t StoreWriter::drawNumber(int kind)
{
    const int i = counterIndex(kind);
    // Hands out the current number and then advances it, so successive calls for one kind differ,
    // except for kind 23.
    return i == 0 ? m_cfg[0] : m_cfg[i]++;
}

bool StoreWriter::append(const QString &relative, const QByteArray &entry)
{
    QFile f(path(relative));
    return f.open(QIODevice::Append) && f.write(entry) == entry.size();
}

bool StoreWriter::registerEntry(const CatalogueEntry &e)
{
    // Master slot: slots 0 to 998 per master list file.
    uint32_t masterSlot = m_cfg[1];
    // m_cfg[1] holds the next free slot: after slot 998 it is 999, so the next entry opens a new
    // master file at slot 0.
    if (masterSlot > 998) {
        ++m_cfg[0];
        masterSlot = 0;
    }
    m_cfg[1] = masterSlot + 1;
    const uint32_t masterFile = m_cfg[0];

    uint32_t typeSlot;
    uint32_t typeFile = 0;
    // Kinds up to 24 keep a pair of list file number and next free slot; 25 to 29 have only a
    // running count and stay in list file 0.
    if (e.kind <= 24) {
        uint32_t *t = m_type[e.kind];
        if (t[1] > 998) {
            ++t[0];
            t[1] = 0;
        }
        typeSlot = t[1]++;
        typeFile = t[0];
    } else {
        typeSlot = m_extraTypeCount[e.kind - 25]++;
    }

    const QString day = dayKey(e.storedAt);
    const QString kindDigits = eightDigits(uint32_t(e.kind));
    const QString dateList = "MYDB/SYS/DATE/" + day + ".CFG";
    const QString typeDateList = "MYDB/SYS/TYPEDATE/" + kindDigits + '/' + day + ".CFG";
    const int ci = counterIndex(e.kind);
    // Must run before the appends below, which create the file. A day's first entry gets slot 0,
    // later ones the last used slot plus one. The counter is shared by all days, so slots match
    // list positions only while a day's entries are registered together.
    const uint32_t dateSlot = QFileInfo::exists(path(dateList)) ? m_cfg[24] + 1 : 0;
    m_cfg[24] = dateSlot;
    const uint32_t typeDateSlot = QFileInfo::exists(path(typeDateList)) ? m_data[ci] + 1 : 0;
    m_data[ci] = typeDateSlot;

    const QString when = e.storedAt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    Record r(kFileInfoSize);
    r.gbk(0, e.name, 12)
        .i32(12, e.kind)
        .text(16, when.toLatin1(), 20)
        .gbk(36, e.remark, 225)
        .u8(261, e.origin)
        .u8(262, e.taskSource)
        .u8(263, e.taskDone)
        .text(292, when.toLatin1(), 20)
        .text(312, e.storePath, 60)
        .u32(372, e.size)
        .u32(376, masterSlot)
        .u32(380, masterFile)
        .u32(384, typeSlot)
        .u32(388, typeFile)
        .u32(392, dateSlot)
        .u32(400, typeDateSlot);

    const QString master = "MYDB/SYS/" + eightDigits(masterFile) + ".CFG";
    const QString typeList = "MYDB/SYS/TYPE/" + kindDigits + '/' + eightDigits(typeFile) + ".CFG";
    const bool ok = append(master, r.data()) && append(typeList, r.data()) && append(dateList, r.data()) &&
                    append(typeDateList, r.data());
    ++m_registered;
    return ok;
}

bool StoreWriter::saveCounters()
{
    // Sizes follow from four-byte values: 37 * 4 = 148, and 25 pairs * 8 = 200.
    Record cfg(148), data(148), type(200);
    for (int i = 0; i < 37; ++i) {
        cfg.u32(4 * i, m_cfg[i]);
        data.u32(4 * i, m_data[i]);
    }
    for (int k = 0; k < 25; ++k)
        type.u32(8 * k, m_type[k][0]).u32(8 * k + 4, m_type[k][1]);
    return writeWholeFile(path("MYDB/SYS/CFG.SYS"), cfg.data()) &&
           writeWholeFile(path("MYDB/SYS/DATA.SYS"), data.data()) &&
           writeWholeFile(path("MYDB/SYS/TYPE.SYS"), type.data());
}

} // namespace demo
