#pragma once
// A store written for the file-list tests: folder tree, counter files and the
// four index lists laid out byte by byte, independent of the program's structs.

#include <QByteArray>
#include <QMap>
#include <QString>

namespace fixture {

// Byte offsets of the entry record.
enum : int {
    EntrySize = 468,
    OffName = 0,
    OffKind = 12,
    OffModified = 16,
    OffRemark = 36,
    OffOrigin = 261,
    OffTaskSource = 262,
    OffTaskDone = 263,
    OffDeleted = 264,
    OffStoredAt = 292,
    OffStorePath = 312,
    OffSize = 372,
    OffMasterSlot = 376,
    OffMasterFile = 380,
    OffTypeSlot = 384,
    OffTypeFolder = 388,
    OffDateSlot = 392,
    OffTypeDateSlot = 400
};

struct Entry
{
    QByteArray name; // raw bytes, up to 12 (no NUL added when 12)
    int kind = 7;
    QByteArray modified = "2024-05-01 10:00:00";
    QByteArray remark;
    int origin = 0;
    int taskSource = 0;
    int taskDone = 0;
    bool deleted = false;
    QByteArray storedAt = "2024-05-02 08:00:00";
    QByteArray storePath; // empty: MYDB/<kind folder>/<number>.<ext>
    quint32 size = 0;
    QMap<QString, QByteArray> files; // suffix ("VAH", "SET", "000") -> content
};

class Store
{
public:
    // Lays out an empty store under parent (which ends in "/").
    explicit Store(const QString &parent);
    // Registers an entry in the four lists and writes its files; returns the record.
    QByteArray add(Entry e);
    // Rewrites the counter files from what was added.
    void writeCounters() const;

    QString parent() const { return m_parent; }
    static QString kindFolder(int kind);
    static QString extension(int kind);
    QString pathOf(const QByteArray &storePath) const { return m_parent + QString::fromLatin1(storePath); }

private:
    QString m_parent;
    quint32 m_masterCount = 0;
    quint32 m_nextNumber[40] = {};
    quint32 m_typeCount[40] = {};
    QMap<QByteArray, int> m_dateCount;     // day -> entries
    QMap<QByteArray, int> m_typeDateCount; // kind/day -> entries
    int m_lastDateSlot = 0;
    int m_lastTypeDateSlot[40] = {};
};

// Every file under a folder with its bytes but a store's lock file, for
// before/after comparisons.
QMap<QString, QByteArray> snapshot(const QString &folder);
QByteArray readFile(const QString &path);
void writeFile(const QString &path, const QByteArray &bytes);

} // namespace fixture
