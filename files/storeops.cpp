#include "storeops.h"

#include "layout.h"
#include "storelists.h"

#include <QFile>
#include <QStringList>
#include <QVector>

namespace storeops {

bool loadCounters(const QString &folder)
{
    return loadStoreSysFiles(folder) != 0;
}

QString drawFileNumber(int kind)
{
    char name[40] = {};
    storeFileName(name, kind, 1);
    return QString::fromLatin1(name).section(QLatin1Char('.'), 0, 0);
}

QString kindFolderOf(int kind)
{
    char folder[40] = {};
    kindFolder(folder, kind);
    return QString::fromLatin1(folder);
}

bool registerEntry(const QString &folder, FILE_INFO &entry)
{
    entry.masterSlot = nextMasterListSlot();
    entry.masterFile = cfgCounterTable[0];
    int typeSlot = 0;
    uint32_t typeFolder = 0;
    nextTypeListSlot(entry.kind, typeSlot, typeFolder);
    entry.typeSlot = typeSlot;
    entry.typeFolder = typeFolder;
    int second = 0;
    bool ok = dateListSlot(folder, entry.storedAt, entry.dateSlot, second) != 0;
    entry.reserved396 = 0;
    ok = ok && typeDateListSlot(folder, entry.kind, entry.storedAt, entry.typeDateSlot, second) != 0;
    entry.reserved404 = 0;
    if (!ok)
        return false;

    // The lists as they were, to cut them back if any append fails.
    struct Former
    {
        QString path;
        qint64 size;
    };
    QVector<Former> former;
    for (StoreList which : kStoreLists) {
        const QString path = entryListPath(folder, entry, which);
        if (!path.isEmpty())
            former.append({path, QFile::exists(path) ? QFile(path).size() : -1});
    }

    // The counter files as they were, to put back after a partial save.
    const QString sys = folder + QStringLiteral("MYDB/SYS/");
    const QStringList counterFiles = {sys + QStringLiteral("TYPE.SYS"), sys + QStringLiteral("CFG.SYS"),
                                      sys + QStringLiteral("DATA.SYS")};
    QVector<QByteArray> counters;
    for (const QString &path : counterFiles) {
        QFile f(path);
        counters.append(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }

    BlockList list;
    list.entry = &entry;
    ok = writeStoreEntry(folder, &list, 1, true) && addTypeListRecord(folder, &list) &&
         addDateListRecord(folder, &list) && addTypeDateListRecord(folder, &list) &&
         saveStoreSysFiles(folder);
    if (ok)
        return true;
    for (int i = 0; i < counterFiles.size(); ++i) {
        QFile f(counterFiles.at(i));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(counters.at(i));
    }
    for (const Former &f : former) {
        if (f.size < 0)
            QFile::remove(f.path);
        else
            QFile(f.path).resize(f.size);
    }
    return false;
}

} // namespace storeops
