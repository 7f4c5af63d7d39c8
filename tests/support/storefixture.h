#pragma once
// Lays out file stores for tests, byte by byte at explicit offsets and with
// its own copy of the analyser's numbering rules, independent of the store
// layer's structs and functions.
//
//   FixtureStore store(tmp.path());
//   store.createSkeleton();                       // the empty store
//   FixtureEntry e = store.addEntry(7, "2018-09-13 10:20:30");
//   store.writeDataPart(e, 0, recordBytes);       // MYDB/DATA/00000007/00000000.000
//
// addEntry draws the file number and the four slots from the fixture's own
// counters the way the analyser does, appends the 468-byte record to the
// master, TYPE, DATE and TYPEDATE lists and rewrites the counter files.

#include <QByteArray>
#include <QString>
#include <cstdint>

struct FixtureEntry
{
    int kind = 7;
    QByteArray name = "fixture"; // raw bytes (GBK), written as is into 12 bytes
    QByteArray remark;           // raw bytes into 225
    QByteArray modified = "2018-09-13 10:20:30";
    QByteArray storedAt;  // empty: same as modified
    QByteArray storePath; // empty: drawn (MYDB/<folder>/NNNNNNNN.EXT)
    uint32_t size = 0;
    uint8_t origin = 1;
    bool deleted = false;

    // Filled by addEntry (or parse).
    uint32_t number = 0;
    int32_t masterSlot = 0;
    uint32_t masterFile = 0;
    int32_t typeSlot = 0;
    uint32_t typeFolder = 0;
    int32_t dateSlot = 0;
    int32_t typeDateSlot = 0;
};

class FixtureStore
{
public:
    // Offsets of the record fields, written out here on purpose.
    enum Offset {
        OffName = 0,
        OffKind = 12,
        OffModified = 16,
        OffRemark = 36,
        OffOrigin = 261,
        OffDeleted = 264,
        OffStoredAt = 292,
        OffStorePath = 312,
        OffSize = 372,
        OffMasterSlot = 376,
        OffMasterFile = 380,
        OffTypeSlot = 384,
        OffTypeFolder = 388,
        OffDateSlot = 392,
        OffTypeDateSlot = 400,
        RecordSize = 468
    };

    explicit FixtureStore(const QString &parentFolder);

    QString parent() const { return m_parent; } // ends in "/"
    QString path(const QString &relative) const { return m_parent + relative; }

    // The empty store: the folder tree of kinds 1..24, CFG.SYS and DATA.SYS of
    // `counterBytes` zero bytes, TYPE.SYS of 200 and BASE.SYS ".".
    void createSkeleton(int counterBytes = 104);

    FixtureEntry addEntry(FixtureEntry wanted);
    FixtureEntry addEntry(int kind, const QByteArray &storedAt, bool deleted = false);

    // Files of a stored entry: its own file (NNNNNNNN.EXT), a sibling under
    // another extension ("SET") and data part n (NNNNNNNN.nnn).
    void writeContent(const FixtureEntry &e, const QByteArray &bytes) const;
    void writeSibling(const FixtureEntry &e, const QString &extension, const QByteArray &bytes) const;
    void writeDataPart(const FixtureEntry &e, int part, const QByteArray &bytes) const;
    QString filePath(const FixtureEntry &e, const QString &extension = QString()) const;

    // CFG.SYS and DATA.SYS in full (148 bytes), TYPE.SYS (200 bytes).
    void writeCounters() const;

    // The analyser's counters as the fixture holds them (kinds 25..29 in
    // typeCounter too, although TYPE.SYS has no room for them).
    uint32_t cfg[37] = {};
    uint32_t data[37] = {};
    uint32_t typeCounter[30][2] = {};
    bool writeCountersOnAdd = true;

    static QByteArray record(const FixtureEntry &e);
    static FixtureEntry parse(const QByteArray &record);
    QByteArray readRecord(const QString &listRelative, int slot) const;
    int recordCount(const QString &listRelative) const;
    QByteArray readFile(const QString &relative) const;

    // Relative paths of the lists and counter files.
    static QString masterList(uint32_t number);
    static QString typeList(int kind, uint32_t number);
    static QString dateList(const QByteArray &dateTime);
    static QString typeDateList(int kind, const QByteArray &dateTime);
    static QString eight(uint32_t n);
    static QString extension(int kind);  // "VAH"
    static QString kindFolder(int kind); // "MYDB/DATA/00000007/"
    static int counterEntry(int kind);

private:
    QString m_parent;
};
