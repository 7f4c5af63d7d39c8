/*
 * Describes each kind of setup as an ordered list of memory blocks and fills those blocks from a
 * file. setupBlocksFor() is the single source of that layout: loading and the size check both use
 * it, so its order must match the order in the files.
 */
#include "setup/setupblockset.h"

#include "framework/measuredateandsetting.h"
#include "store/filekind.h"
#include "store/settingsfiles.h"

#include <QCoreApplication>
#include <QFileInfo>

QVector<Block> setupBlocksFor(SetupBlockSet &set, int kind)
{
    // A Block only points into set, so the list must not outlive it.
    auto b = [](auto &block) { return Block{uint32_t(sizeof block), reinterpret_cast<char *>(&block)}; };
    switch (kind) {
    case SaveInstrument:
        return {b(set.ins1), b(set.ins2), b(set.ins3)};
    case SaveMeasurement:
        return {b(set.mea1), b(set.mea2)};
    case SaveLimits:
        return {b(set.lim1), b(set.lim2), b(set.lim3), b(set.lim4), b(set.lim5)};
    case SaveRecording:
        return {b(set.rec1), b(set.rec2)};
    case SaveTotal:
        // Joins the lists of kinds 0 to 3 in that order. SaveTotal must not be one of these
        // values, or the recursion would not end.
        return setupBlocksFor(set, 0) + setupBlocksFor(set, 1) + setupBlocksFor(set, 2) +
               setupBlocksFor(set, 3);
    default:
        return {};
    }
}

int setupBytesFor(int kind)
{
    // Serves only to get the block lengths; its contents are not read.
    SetupBlockSet scratch;
    int n = 0;
    for (const Block &b : setupBlocksFor(scratch, kind))
        n += int(b.length);
    return n;
}

int saveKindOfFileKind(int fileKind)
{
    // An unknown number gives an empty optional, which equals no kind, so the result is -1.
    const std::optional<FileKind> k = toFileKind(fileKind);
    if (k == FileKind::Setups)
        return SaveTotal;
    if (k == FileKind::InstrumentSetup)
        return SaveInstrument;
    if (k == FileKind::MeasurementSetup)
        return SaveMeasurement;
    if (k == FileKind::LimitsSetup)
        return SaveLimits;
    if (k == FileKind::RecordingSetup)
        return SaveRecording;
    return -1;
}

SetupLoad loadBlocks(const QString &path, const QVector<Block> &blocks, qint64 *fileBytes)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return SetupLoad::Missing;
    // Only a negative result counts as a failure. fileBytes is written on success alone.
    if (fillBlocksFromPath(path, blocks.constData(), blocks.size()) < 0)
        return SetupLoad::ReadFailed;
    if (fileBytes)
        *fileBytes = info.size();
    return SetupLoad::Ok;
}

namespace {

QString sizeNoteOf(int kind, qint64 fileBytes)
{
    // setupBytesFor() leaves out the scale block that loadSetupFile() appends for totals, so they
    // take another route.
    if (kind == SaveTotal)
        return setSiblingSizeNote(fileBytes);
    const int whole = setupBytesFor(kind);
    if (fileBytes == whole)
        return QString();
    return QCoreApplication::translate("SetupForm", "设置文件长度为 %1 字节(应为 %2 字节)")
        .arg(fileBytes)
        .arg(whole);
}

} // namespace

SetupLoad loadSetupFile(const QString &path, int kind, SetupBlockSet &set, QString *sizeNote)
{
    // Reads into a copy, so a failed load leaves the caller's set untouched. Blocks of other kinds
    // keep their values, as the copy starts from set.
    SetupBlockSet copy = set;
    QVector<Block> blocks = setupBlocksFor(copy, kind);
    if (blocks.isEmpty())
        return SetupLoad::ReadFailed;
    if (kind == SaveTotal)
        blocks.append(Block{uint32_t(sizeof copy.scale), reinterpret_cast<char *>(&copy.scale)});
    qint64 bytes = 0;
    const SetupLoad result = loadBlocks(path, blocks, &bytes);
    if (result != SetupLoad::Ok)
        return result;
    set = copy;
    if (sizeNote)
        *sizeNote = sizeNoteOf(kind, bytes);
    return result;
}

QString setupLoadMessage(SetupLoad result, const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    switch (result) {
    // Shows the file name without its folder; Ok falls through to an empty string.
    case SetupLoad::Missing:
        return QCoreApplication::translate("SetupForm", "设置文件不存在: %1").arg(name);
    case SetupLoad::ReadFailed:
        return QCoreApplication::translate("SetupForm", "读取设置文件失败: %1").arg(name);
    case SetupLoad::Ok:
        break;
    }
    return QString();
}
