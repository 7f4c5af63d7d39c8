/*
 * Copies files and folder trees, unpacks zip archives, and offers small helpers for numbers and
 * waiting. Copied and unpacked content alike goes through CheckedFileWriter, so a target gets its
 * name only once its bytes are complete. A tree copy stops at its first failure and keeps what it
 * has copied so far. Unpacking passes over entries it refuses and goes on, but then returns false
 * at the end.
 */
#include "store/fileutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTime>
#include <QTimer>

#include "resources/storeskeleton.h"
#include "store/checkedwrite.h"

#include <unzip.h>

#include <cstring>
#include <vector>

static QString slashes(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// Streams source into a temporary file beside target, syncs it and renames
// it over target.
static bool copyViaTemporary(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // Each early return below leaves the writer uncommitted; its destructor then removes the
    // temporary file and the old target stays.
    CheckedFileWriter out(target);
    if (!out.open())
        return false;
    std::vector<char> chunk(1 << 20);
    for (;;) {
        const qint64 n = in.read(chunk.data(), qint64(chunk.size()));
        if (n < 0)
            return false;
        if (n == 0)
            break;
        if (!out.write(chunk.data(), n))
            return false;
    }
    return out.commit();
}

static bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo fa(a), fb(b);
    // Canonical paths see through links, but are empty for a missing file, so two missing files
    // would seem equal. Unless both exist, the cleaned absolute paths are compared instead.
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

bool copyFileReplace(QString source, QString target, bool overwrite)
{
    source = slashes(source);
    target = slashes(target);
    // A file copied onto itself is left alone and counts as copied, even when overwrite is false.
    if (sameFile(source, target))
        return QFileInfo(source).isFile();
    if (!QFileInfo(source).isFile())
        return false;
    const QFileInfo targetInfo(target);
    // A dangling link is refused too: writing through it would create its target.
    if ((targetInfo.exists() || targetInfo.isSymLink()) && (!overwrite || !targetInfo.isFile()))
        return false;
    return copyViaTemporary(source, target);
}

static bool makeTargetFolder(const QString &folder)
{
    // mkdir() makes one level only, so the parent must exist. copyTree() keeps to this by making
    // each folder before it descends.
    QDir dir(folder);
    return dir.exists() || dir.mkdir(dir.absolutePath());
}

// The shared walk of copyMatchingFiles and copyDirectory; an empty oldBaseName
// copies every entry under its own name.
static bool copyTree(const QString &sourceFolder, const QString &targetFolder, bool overwrite,
                     const QString &oldBaseName, const QString &newBaseName)
{
    if (!makeTargetFolder(targetFolder))
        return false;
    const QDir target(targetFolder);
    // Without QDir::Hidden in the filter, names that begin with a dot are not listed and so not
    // copied.
    const QFileInfoList entries = QDir(sourceFolder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // Folders are filtered too: a subfolder is entered only when its own base name matches,
        // and it keeps its name in the target.
        if (!oldBaseName.isEmpty() && entry.baseName() != oldBaseName)
            continue;
        if (entry.isDir()) {
            if (entry.isSymLink())
                continue; // never follow a link out of the tree
            if (!copyTree(entry.filePath(), target.filePath(entry.fileName()), overwrite, oldBaseName,
                          newBaseName))
                return false;
            continue;
        }
        // baseName() ends at the first dot and suffix() starts after the last: with old name "A"
        // and new name "B", "A.x.dat" becomes "B.dat".
        const QString name =
            oldBaseName.isEmpty() ? entry.fileName() : newBaseName + QLatin1Char('.') + entry.suffix();
        if (!copyFileReplace(entry.filePath(), target.filePath(name), overwrite))
            return false;
    }
    return true;
}

bool copyMatchingFiles(const QString &sourceFolder, const QString &targetFolder, bool overwrite,
                       const QString &oldBaseName, const QString &newBaseName)
{
    // To copyTree() an empty old name means "copy everything", so it must not get through from
    // here.
    if (oldBaseName.isEmpty())
        return false;
    return copyTree(sourceFolder, targetFolder, overwrite, oldBaseName, newBaseName);
}

bool copyDirectory(const QString &sourceFolder, const QString &targetFolder, bool overwrite)
{
    return copyTree(sourceFolder, targetFolder, overwrite, QString(), QString());
}

void clearDirectory(const QString &folder)
{
    QDir dir(folder);
    if (!dir.exists())
        return;
    // Only files are listed; subfolders and their contents stay.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries)
        dir.remove(entry.fileName());
}

// minizip reads the archive through QFile, so Qt resources work as well.
namespace {

// Opens for reading only; nullptr tells minizip that the open failed. The QFile belongs to the
// stream from here on, until zipClose() deletes it.
voidpf zipOpen(voidpf, const void *name, int mode)
{
    if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ)
        return nullptr;
    auto *f = new QFile(QString::fromUtf8(static_cast<const char *>(name)));
    if (!f->open(QIODevice::ReadOnly)) {
        delete f;
        return nullptr;
    }
    return f;
}

uLong zipRead(voidpf, voidpf stream, void *buf, uLong size)
{
    const qint64 n = static_cast<QFile *>(stream)->read(static_cast<char *>(buf), qint64(size));
    // The return type is unsigned and cannot carry -1, so a failed read gives 0 bytes and
    // zipError() reports the failure.
    return n < 0 ? 0 : uLong(n);
}

uLong zipWrite(voidpf, voidpf, const void *, uLong)
{
    return 0;
}

ZPOS64_T zipTell(voidpf, voidpf stream)
{
    return ZPOS64_T(static_cast<QFile *>(stream)->pos());
}

long zipSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    auto *f = static_cast<QFile *>(stream);
    // The offset counts from the origin: 0 from the end of a 500-byte archive gives position 500.
    // minizip expects 0 for success, not the new position.
    qint64 pos = qint64(offset);
    if (origin == ZLIB_FILEFUNC_SEEK_CUR)
        pos += f->pos();
    else if (origin == ZLIB_FILEFUNC_SEEK_END)
        pos += f->size();
    else if (origin != ZLIB_FILEFUNC_SEEK_SET)
        return -1;
    return f->seek(pos) ? 0 : -1;
}

int zipClose(voidpf, voidpf stream)
{
    delete static_cast<QFile *>(stream);
    return 0;
}

int zipError(voidpf, voidpf stream)
{
    return static_cast<QFile *>(stream)->error() == QFileDevice::NoError ? 0 : 1;
}

// Entry names are relative, "/"-separated and stay below the target.
bool safeEntryName(const QString &name)
{
    // QDir::filePath() returns an absolute name unchanged, so a leading slash would bypass the
    // target folder.
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1Char(':')) || name.contains(QChar(0)))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    // Only a whole part equal to ".." is refused: "a/../b" fails, "a..b/c" passes.
    for (const QString &p : parts)
        if (p == QLatin1String(".."))
            return false;
    return true;
}

// The canonical folder of `path` (which need not exist yet) lies inside root.
bool staysInside(const QString &canonicalRoot, const QString &path)
{
    // A missing folder has no canonical path, so the search climbs to the nearest one that exists.
    // This notices a link inside the target that leads out of it, which the name alone does not
    // show.
    QFileInfo dir(QFileInfo(path).absolutePath());
    while (!dir.exists())
        dir = QFileInfo(dir.absolutePath());
    const QString c = dir.canonicalFilePath();
    // The added slash keeps a sibling out: for root "/data/a", the folder "/data/ab" does not
    // match.
    return c == canonicalRoot || c.startsWith(canonicalRoot + QLatin1Char('/'));
}

bool extractCurrent(unzFile zip, const QString &path)
{
    if (unzOpenCurrentFile(zip) != UNZ_OK)
        return false;
    CheckedFileWriter out(path);
    bool ok = out.open();
    std::vector<char> chunk(64 * 1024);
    while (ok) {
        const int n = unzReadCurrentFile(zip, chunk.data(), unsigned(chunk.size()));
        if (n < 0)
            ok = false;
        else if (n == 0)
            break;
        else
            ok = out.write(chunk.data(), n);
    }
    // A CRC mismatch shows up when the entry is closed.
    ok = unzCloseCurrentFile(zip) == UNZ_OK && ok;
    // The commit comes after the CRC check, so a damaged entry never appears under its final name.
    return ok && out.commit();
}

} // namespace

bool unzipToFolder(const QString &archivePath, const QString &targetFolder)
{
    initStoreSkeletonResource();
    zlib_filefunc64_def io;
    io.zopen64_file = zipOpen;
    io.zread_file = zipRead;
    io.zwrite_file = zipWrite;
    io.ztell64_file = zipTell;
    io.zseek64_file = zipSeek;
    io.zclose_file = zipClose;
    io.zerror_file = zipError;
    io.opaque = nullptr;
    const QByteArray name = archivePath.toUtf8();
    unzFile zip = unzOpen2_64(name.constData(), &io);
    if (!zip)
        return false;

    // The folder must be made before its canonical path is taken, which would be empty otherwise.
    bool ok = QDir().mkpath(targetFolder);
    const QString root = QFileInfo(targetFolder).canonicalFilePath();
    const QDir target(root);
    // When the folder could not be made, the loop is skipped but the archive is still closed.
    for (int r = ok ? unzGoToFirstFile(zip) : UNZ_END_OF_LIST_OF_FILE; r == UNZ_OK;
         r = unzGoToNextFile(zip)) {
        char raw[1024];
        unz_file_info64 info;
        // A name of 1024 bytes or more does not fit into raw and is refused rather than used cut
        // short.
        if (unzGetCurrentFileInfo64(zip, &info, raw, sizeof raw, nullptr, 0, nullptr, 0) != UNZ_OK ||
            info.size_filename >= sizeof raw) {
            ok = false;
            continue;
        }
        const QString entry = QString::fromUtf8(raw, int(info.size_filename));
        if (!safeEntryName(entry)) {
            ok = false;
            continue;
        }
        const QString path = target.filePath(entry);
        if (!staysInside(root, path)) {
            ok = false;
            continue;
        }
        if (entry.endsWith(QLatin1Char('/'))) {
            QDir().mkpath(path);
            continue;
        }
        // Never replace what a store already holds; and never write through a
        // dangling link, which would create its target outside the folder.
        const QFileInfo existing(path);
        // A file already there is kept and is no failure, so unpacking again only adds what is
        // missing.
        if (existing.exists() || existing.isSymLink()) {
            if (!existing.isFile())
                ok = false; // a folder, a device or a dangling link where a file belongs
            continue;
        }
        // An archive that lists a file before its folder still unpacks.
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!extractCurrent(zip, path)) {
            ok = false;
            break;
        }
    }
    unzClose(zip);
    return ok;
}

// Exchanges the 32-bit halves and keeps the byte order within each. On a little-endian machine
// 1.0, stored as 00 00 00 00 00 00 F0 3F, becomes 00 00 F0 3F 00 00 00 00.
void swapWords64(double value, double *destination)
{
    uint32_t w[2];
    std::memcpy(w, &value, sizeof w);
    const uint32_t swapped[2] = {w[1], w[0]};
    std::memcpy(destination, swapped, sizeof swapped);
}

void updateMinMax(float value, float &maximum, float &minimum)
{
    // The two tests are independent, so a first value can set both limits. NaN fails both and
    // changes neither.
    if (value > maximum)
        maximum = value;
    if (value < minimum)
        minimum = value;
}

static float jitterStep()
{
    // The seed is the second of the day, so calls within one second get the same step, from 0 to
    // 0.03. A draw of 6 gives 0.02: jitterUp(100) is then about 102 and jitterDown(100) about 98.
    QRandomGenerator gen(quint32(QTime(0, 0).secsTo(QTime::currentTime())));
    return float(gen.bounded(10)) / 300.0f;
}

float jitterUp(float value)
{
    return value * (1.0f + jitterStep());
}

float jitterDown(float value)
{
    return value * (1.0f - jitterStep());
}

void waitWithEvents(int ms)
{
    QElapsedTimer timer;
    timer.start();
    // processEvents() returns when nothing is pending, so this loop keeps the processor busy until
    // the time is up. Handlers run during the wait and may change the caller's objects; with ms of
    // 0 or less none run.
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void waitInEventLoop(int ms)
{
    QEventLoop loop;
    // The timer fires only once exec() runs the loop, which sleeps between events. A negative time
    // counts as 0.
    QTimer::singleShot(qMax(0, ms), &loop, &QEventLoop::quit);
    loop.exec();
}
