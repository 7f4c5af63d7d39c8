#include "setup/setupblockset.h"

#include "store/blockio.h"
#include "store/filekind.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstring>

QVector<Block> setupBlocksFor(SetupBlockSet &set, int kind)
{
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
        return setupBlocksFor(set, 0) + setupBlocksFor(set, 1) + setupBlocksFor(set, 2) +
               setupBlocksFor(set, 3);
    default:
        return {};
    }
}

int setupBytesFor(int kind)
{
    SetupBlockSet scratch;
    int n = 0;
    for (const Block &b : setupBlocksFor(scratch, kind))
        n += int(b.length);
    return n;
}

int saveKindOfFileKind(int fileKind)
{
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

SetupLoad loadSetupFile(const QString &path, int kind, SetupBlockSet &set)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return SetupLoad::Missing;
    const qint64 size = info.size();
    const int expected = setupBytesFor(kind);
    const bool withScale = kind == SaveTotal && size == qint64(sizeof(SetupBlockSet));
    if (expected == 0 || (size != expected && !withScale))
        return SetupLoad::WrongSize;
    SetupBlockSet copy = set;
    QVector<Block> blocks = setupBlocksFor(copy, kind);
    if (withScale)
        blocks.append(Block{uint32_t(sizeof copy.scale), reinterpret_cast<char *>(&copy.scale)});
    QByteArray bytes(int(size), '\0');
    if (readFileBlock(path, bytes.data(), 0, size) != size)
        return SetupLoad::ReadFailed;
    int at = 0;
    for (const Block &b : blocks) {
        std::memcpy(b.data, bytes.constData() + at, b.length);
        at += int(b.length);
    }
    if (kind == SaveTotal && !withScale)
        std::memset(&copy.scale, 0, sizeof copy.scale);
    set = copy;
    return SetupLoad::Ok;
}

QString setupLoadMessage(SetupLoad result, const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    switch (result) {
    case SetupLoad::Missing:
        return QCoreApplication::translate("SetupForm", "设置文件不存在: %1").arg(name);
    case SetupLoad::WrongSize:
        return QCoreApplication::translate("SetupForm", "设置文件大小不正确: %1").arg(name);
    case SetupLoad::ReadFailed:
        return QCoreApplication::translate("SetupForm", "读取设置文件失败: %1").arg(name);
    case SetupLoad::Ok:
        break;
    }
    return QString();
}
