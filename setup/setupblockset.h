#pragma once
// The thirteen blocks of a total setup, owned by one form or shared by the
// four pages of one total setup, so that saving one file never writes the
// blocks of another form.

#include "store/fileinfo.h"
#include "store/setupblocks.h"

#include <QString>
#include <QVector>
#include <memory>

enum SaveKind {
    SaveInstrument = 0,
    SaveMeasurement = 1,
    SaveLimits = 2,
    SaveRecording = 3,
    SaveTotal = 4,
    SaveTask = 5
};

#pragma pack(push, 1)
struct SetupBlockSet
{
    InstrumentSetupBlock1 ins1;
    InstrumentSetupBlock2 ins2;
    InstrumentSetupBlock3 ins3;
    MeasurementSetupBlock1 mea1;
    MeasurementSetupBlock2 mea2;
    LimitsSetupBlock1 lim1;
    LimitsSetupBlock2 lim2;
    LimitsSetupBlock3 lim3;
    LimitsSetupBlock4 lim4;
    LimitsSetupBlock5 lim5;
    RecordingSetupBlock1 rec1;
    RecordingSetupBlock2 rec2;
    WaveformScaleBlock scale;
};
#pragma pack(pop)
static_assert(sizeof(SetupBlockSet) == 848, "a measurement's .SET holds 848 bytes");

constexpr int kTotalSetupBytes = 804;

using SharedSetupBlocks = std::shared_ptr<SetupBlockSet>;
inline SharedSetupBlocks newSetupBlocks()
{
    return std::make_shared<SetupBlockSet>();
}

// The blocks that a save of `kind` writes, in file order (kinds 0 to 4).
QVector<Block> setupBlocksFor(SetupBlockSet &set, int kind);
int setupBytesFor(int kind);

enum class SetupLoad { Ok, Missing, ReadFailed };

// Fills `blocks` in order from the start of the file at `path`, as far as the
// file reaches; what it does not reach is zeroed and what lies past the
// blocks is not read. `fileBytes`, when given, gets the file's size. Missing
// or ReadFailed: the blocks may be zeroed (read into a copy).
SetupLoad loadBlocks(const QString &path, const QVector<Block> &blocks, qint64 *fileBytes = nullptr);
// Reads a stored settings file of `kind` (0..4) into the set, as loadBlocks
// does; a total setup fills all thirteen blocks, the waveform scale block
// zero from a file of 804 bytes. `sizeNote`, when given, gets the note on a
// file of another size than its kind's (a total setup: 804 or 848), empty
// for one of its size. On Missing or ReadFailed the set is left unchanged.
SetupLoad loadSetupFile(const QString &path, int kind, SetupBlockSet &set, QString *sizeNote = nullptr);
// The same for a file kind of the store (2..6); -1 for other kinds.
int saveKindOfFileKind(int fileKind);
// A message for a file that could not be read, naming it.
QString setupLoadMessage(SetupLoad result, const QString &path);
