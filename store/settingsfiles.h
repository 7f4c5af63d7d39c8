#pragma once
// Settings and task files: plain sequences of fixed-size blocks, no header.
// The block lists are built over blocks the caller owns; the readers fill
// them from a stored file, as far as it reaches.
//
// Readers open their own file handle and read straight into the caller's
// blocks: they are safe from any thread as long as the blocks are the caller's.

#include "store/fileinfo.h"
#include "store/setupblocks.h"

#include <QString>
#include <array>
#include <cstdint>

constexpr uint32_t kSetFileSize = 804;          // a ".SET" the PC writes (kind 2)
constexpr uint32_t kSetFileWithScaleSize = 848; // a ".SET" beside a measurement
constexpr uint32_t kTaskFileSize = 440;
// A ".SET" that reaches the end of its first measurement block holds the
// wiring code and both transformer ratios.
constexpr uint32_t kSetMeasurementBytes =
    uint32_t(sizeof(InstrumentSetupBlock1) + sizeof(InstrumentSetupBlock2) + sizeof(InstrumentSetupBlock3) +
             sizeof(MeasurementSetupBlock1));

// Every settings block of a total setup, plus the waveform scale factors that
// only the analyser's ".SET" files carry.
struct SetupBlocks
{
    InstrumentSetupBlock1 instrument1;
    InstrumentSetupBlock2 instrument2;
    InstrumentSetupBlock3 instrument3;
    MeasurementSetupBlock1 measurement1;
    MeasurementSetupBlock2 measurement2;
    LimitsSetupBlock1 limits1;
    LimitsSetupBlock2 limits2;
    LimitsSetupBlock3 limits3;
    LimitsSetupBlock4 limits4;
    LimitsSetupBlock5 limits5;
    RecordingSetupBlock1 recording1;
    RecordingSetupBlock2 recording2;
    WaveformScaleBlock waveformScale;
};

// A fixed array of blocks over caller-owned memory, and the BlockList that
// points into it. The list points into this object: keep it alive (and in
// place) as long as the list is used.
class BlockSequence
{
public:
    static constexpr int kMaxBlocks = 13;

    template <class T> BlockSequence &add(T &block) { return addBytes(&block, uint32_t(sizeof(T))); }
    BlockSequence &addBytes(void *data, uint32_t length);
    BlockSequence &append(const BlockSequence &other);

    int count() const { return m_count; }
    const Block &block(int i) const { return m_blocks[size_t(i)]; }

    // The list for storing or reading `entry` with these blocks.
    BlockList list(FILE_INFO *entry);

private:
    std::array<Block, kMaxBlocks> m_blocks{};
    int m_count = 0;
};

// ".INS" 232, ".MEA" 276, ".LIM" 204, ".REC" 92 bytes.
BlockSequence instrumentBlocks(SetupBlocks &b);
BlockSequence measurementBlocks(SetupBlocks &b);
BlockSequence limitsBlocks(SetupBlocks &b);
BlockSequence recordingBlocks(SetupBlocks &b);
// ".SET": the four above in that order (804 bytes), with the waveform scale
// block after them when withWaveformScale (848 bytes).
BlockSequence totalSetupBlocks(SetupBlocks &b, bool withWaveformScale);
// ".TSK": the task block (440 bytes).
BlockSequence taskBlocks(TaskBlock &task);
// The sequence of a settings kind (2 ".SET" of 804 bytes, 3 ".INS", 4 ".MEA",
// 5 ".LIM", 6 ".REC"); an empty sequence for any other kind.
BlockSequence settingsBlocksForKind(SetupBlocks &b, int kind);

// Each reader fills the list's blocks in order from the start of the file,
// as far as the file reaches, and zeroes the rest (a ".SET" the PC wrote,
// read with the waveform scale block, leaves that block zero). It returns 1
// (true) when the file exists and was read, whatever its size; a missing or
// unreadable file, or an invalid store path, zeroes every block and returns
// 0 (false). The entry in the list is not changed.

// The ".SET" beside the entry (all data parts of a stored file share it).
int readSetSibling(const QString &parent, const BlockList *list, uint32_t part = 0);
// The same; the bytes of the list the file filled, -1 when it was not read.
int64_t fillFromSetSibling(const QString &parent, const BlockList *list);
// The bytes of the ".SET" beside the entry; -1 when there is none (or the
// entry's path is no store path).
int64_t setSiblingBytes(const QString &parent, const FILE_INFO &entry);
// Fills `count` blocks in order from the regular file at `path` as the
// readers do: the bytes filled, -1 (every block zeroed) when the file could
// not be opened or read.
int64_t fillBlocksFromPath(const QString &path, const Block *blocks, int count);
// The entry's own file (".INS", ".MEA", ".LIM", ".REC" or ".SET").
int readSettingsFile(const QString &parent, const BlockList *list);
// The entry's ".TSK" file.
bool readTaskFile(const QString &parent, const BlockList *list);

// The wiring family the views lay out by: 4 for codes 0, 1, 4, 6; 2 for 2, 3,
// 5; every other code unchanged.
uint32_t wiringFamily(uint32_t wiringCode);
