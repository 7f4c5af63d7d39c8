/*
 * Judges by file size alone whether a stored entry came with recorded events; no record is read or
 * checked.
 */
#include "store/eventparts.h"

#include "store/filekind.h"
#include "store/records.h"

#include <QFileInfo>

bool hasMeasureEvents(const QString &parent, const FILE_INFO &entry, bool fromTask)
{
    const FileKindInfo *kind = fileKindInfo(entry.kind);
    if (!kind || !kind->isStored() || kind->isSetup() || kind->kind == FileKind::Events)
        return false;
    if ((kind->kind == FileKind::Task) != fromTask)
        return false;
    const MeasureEventParts &p = measureEventParts(fromTask);
    for (const MeasureEventPart &part :
         {p.events, p.statistics, p.shortFlicker, p.longFlicker, p.frequency}) {
        const QString path = dataPartPath(parent, entry, part.part);
        // One whole record is enough: a 32-byte short flicker part counts, one of 31 bytes does
        // not.
        if (!path.isEmpty() && QFileInfo(path).isFile() && QFileInfo(path).size() >= qint64(part.recordSize))
            return true;
    }
    return false;
}
