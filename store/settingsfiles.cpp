/*
 * Turns caller-owned setup structs into ordered lists of address and length, and fills such a list
 * from a stored file, front to back. A BlockSequence gathers the blocks, and its list() pairs them
 * with the entry that names the file. The fill functions zero the blocks before they open the file
 * and then copy as many bytes as it holds, so a short or missing file leaves zeros rather than old
 * values. The order of the blocks is the file layout: no header or tag tells one block from the
 * next.
 */
#include "store/settingsfiles.h"

#include "store/filekind.h"
#include "store/storefile.h"
#include "store/storepath.h"

#include <QFileInfo>

#include <cstring>

// Stores only address and length, so the memory must outlive the sequence. A total setup with the
// waveform scale takes all 13 slots (3 + 2 + 5 + 2 + 1); one more block in it needs a larger
// kMaxBlocks.
BlockSequence &BlockSequence::addBytes(void *data, uint32_t length)
{
    Q_ASSERT(m_count < kMaxBlocks);
    if (m_count < kMaxBlocks)
        m_blocks[size_t(m_count++)] = Block{length, static_cast<char *>(data)};
    return *this;
}

BlockSequence &BlockSequence::append(const BlockSequence &other)
{
    for (int i = 0; i < other.m_count; ++i)
        addBytes(other.m_blocks[size_t(i)].data, other.m_blocks[size_t(i)].length);
    return *this;
}

// The count is copied here, so a list made earlier does not see blocks added afterwards.
BlockList BlockSequence::list(FILE_INFO *entry)
{
    BlockList l;
    l.entry = entry;
    l.blocks = m_blocks.data();
    l.count = m_count;
    return l;
}

BlockSequence instrumentBlocks(SetupBlocks &b)
{
    BlockSequence s;
    s.add(b.instrument1).add(b.instrument2).add(b.instrument3);
    return s;
}

BlockSequence measurementBlocks(SetupBlocks &b)
{
    BlockSequence s;
    s.add(b.measurement1).add(b.measurement2);
    return s;
}

BlockSequence limitsBlocks(SetupBlocks &b)
{
    BlockSequence s;
    s.add(b.limits1).add(b.limits2).add(b.limits3).add(b.limits4).add(b.limits5);
    return s;
}

BlockSequence recordingBlocks(SetupBlocks &b)
{
    BlockSequence s;
    s.add(b.recording1).add(b.recording2);
    return s;
}

BlockSequence totalSetupBlocks(SetupBlocks &b, bool withWaveformScale)
{
    BlockSequence s;
    s.append(instrumentBlocks(b))
        .append(measurementBlocks(b))
        .append(limitsBlocks(b))
        .append(recordingBlocks(b));
    // Comes last so that the first 804 bytes are laid out alike with and without it.
    if (withWaveformScale)
        s.add(b.waveformScale);
    return s;
}

BlockSequence taskBlocks(TaskBlock &task)
{
    BlockSequence s;
    s.add(task);
    return s;
}

BlockSequence settingsBlocksForKind(SetupBlocks &b, int kind)
{
    // A number that maps to no kind leaves the optional empty; that equals none of the kinds below
    // and ends at the empty sequence.
    const std::optional<FileKind> k = toFileKind(kind);
    if (k == FileKind::Setups)
        return totalSetupBlocks(b, false);
    if (k == FileKind::InstrumentSetup)
        return instrumentBlocks(b);
    if (k == FileKind::MeasurementSetup)
        return measurementBlocks(b);
    if (k == FileKind::LimitsSetup)
        return limitsBlocks(b);
    if (k == FileKind::RecordingSetup)
        return recordingBlocks(b);
    return BlockSequence();
}

namespace {

void zeroBlocks(const Block *blocks, int count)
{
    for (int i = 0; i < count; ++i)
        if (blocks[i].data)
            std::memset(blocks[i].data, 0, blocks[i].length);
}

// Fills the blocks from the open file, as far as it reaches; the rest is
// zeroed. The bytes filled, -1 (every block zeroed) when a read failed.
int64_t fillFromFile(StoreFile &file, const Block *blocks, int count)
{
    // A negative size counts as an empty file; cast without the clamp it would become a huge
    // length.
    const uint64_t size = uint64_t(qMax<int64_t>(0, file.size()));
    uint64_t offset = 0;
    // Ends when blocks or file run out. A 300-byte total setup fills the three instrument blocks
    // (232 bytes) and the first 68 of the 148 bytes of measurement1, and 300 is returned.
    for (int i = 0; i < count && offset < size; ++i) {
        const Block &b = blocks[i];
        const uint64_t length = qMin<uint64_t>(b.length, size - offset);
        // A block without memory is skipped but still uses up its length of the file, which keeps
        // the later blocks at their offsets.
        if (b.data && !file.readAt(int64_t(offset), b.data, int64_t(length))) {
            // Clears the blocks already filled too, so a failed read never leaves a mix of file
            // data and zeros.
            zeroBlocks(blocks, count);
            return -1;
        }
        offset += length;
    }
    return int64_t(offset);
}

// Fills the list's blocks from the entry's file with extension `ext` (empty:
// the entry's own). The bytes filled, -1 when the file was not read.
int64_t fillBlocks(const QString &parent, const BlockList *list, const QString &ext)
{
    if (!list || !list->blocks || list->count <= 0)
        return -1;
    // Must come before the fill: fillFromFile clears blocks only after a failed read, not those
    // the file does not reach.
    zeroBlocks(list->blocks, list->count);
    StoreFile file;
    if (!list->entry || !file.openEntry(parent, *list->entry, ext))
        return -1;
    return fillFromFile(file, list->blocks, list->count);
}

} // namespace

int64_t fillBlocksFromPath(const QString &path, const Block *blocks, int count)
{
    if (!blocks || count <= 0)
        return -1;
    zeroBlocks(blocks, count);
    StoreFile file;
    if (!file.openPath(path))
        return -1;
    return fillFromFile(file, blocks, count);
}

int readSetSibling(const QString &parent, const BlockList *list, uint32_t)
{
    // Zero bytes filled still counts as read; only -1 gives 0.
    return fillFromSetSibling(parent, list) >= 0 ? 1 : 0;
}

int64_t fillFromSetSibling(const QString &parent, const BlockList *list)
{
    return fillBlocks(parent, list, QStringLiteral("SET"));
}

int64_t setSiblingBytes(const QString &parent, const FILE_INFO &entry)
{
    const QFileInfo info(storeFilePath(parent, entry, QStringLiteral("SET")));
    return info.isFile() && info.isReadable() ? info.size() : -1;
}

int readSettingsFile(const QString &parent, const BlockList *list)
{
    return fillBlocks(parent, list, QString()) >= 0 ? 1 : 0;
}

bool readTaskFile(const QString &parent, const BlockList *list)
{
    return fillBlocks(parent, list, QStringLiteral("TSK")) >= 0;
}

uint32_t wiringFamily(uint32_t wiringCode)
{
    static constexpr uint32_t family[] = {4, 4, 2, 2, 4, 2, 4};
    // The bound keeps codes from 7 up out of the table: 3 gives 2, while 9 stays 9.
    return wiringCode < sizeof family / sizeof family[0] ? family[wiringCode] : wiringCode;
}
