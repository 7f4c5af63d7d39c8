/*
 * Runs the renames and removals of a commit as counted steps, next to helpers for paths and folder
 * syncs. renameStep() and unlinkStep() ask stepAllowed() before the system call and report to
 * stepDone() only after it succeeded. The shared counter therefore holds finished steps, and the
 * test hook measures its chosen step against it.
 */
#include "store/filesteps.h"

#include "store/checkedwrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace filestep {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

void syncFolder(const QString &folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void syncFolderOf(const QString &path)
{
    syncFolder(QFileInfo(path).absolutePath());
}

void syncFoldersOf(const QStringList &paths)
{
    QSet<QString> done;
    for (const QString &p : paths) {
        const QString folder = QFileInfo(p).absolutePath();
        if (!done.contains(folder)) {
            done.insert(folder);
            syncFolder(folder);
        }
    }
}

QString cleanPath(const QString &path)
{
    return QDir::cleanPath(path.isEmpty() ? QDir::currentPath() : QFileInfo(path).absoluteFilePath());
}

QString cleanFolder(const QString &folder)
{
    return cleanPath(folder) + QLatin1Char('/');
}

bool exists(const QString &path)
{
    struct stat st;
    return ::lstat(native(path).constData(), &st) == 0;
}

} // namespace filestep

namespace commitfault {
namespace {
Mode g_mode = Mode::Off;
int g_step = 0;
int g_taken = 0;
} // namespace

void set(Mode mode, int step)
{
    g_mode = mode;
    g_step = step;
    g_taken = 0;
}

int stepsTaken()
{
    return g_taken;
}
} // namespace commitfault

namespace filestep {

void exitIfDue()
{
    using namespace commitfault;
    if (g_mode == Mode::ExitAfter && g_taken == g_step)
        ::_exit(kExitCode);
}

namespace {

// One step of a commit, with the test hook around it.
bool stepAllowed()
{
    using namespace commitfault;
    exitIfDue();
    // The step about to run is g_taken + 1: with FailFrom and step 3, two steps pass and the third
    // is refused.
    if (g_mode == Mode::FailOnce && g_taken + 1 == g_step) {
        // A refused step is not counted, so with the mode left on the next step would get the same
        // number and fail too.
        g_mode = Mode::Off;
        return false;
    }
    return !(g_mode == Mode::FailFrom && g_taken + 1 >= g_step);
}

void stepDone()
{
    ++commitfault::g_taken;
    exitIfDue();
}

} // namespace

bool renameStep(const QString &from, const QString &to)
{
    if (!stepAllowed()) {
        // Gives the caller the errno a failing disk would leave, since no system call ran to set
        // it.
        errno = EIO;
        return false;
    }
    if (std::rename(native(from).constData(), native(to).constData()) != 0)
        return false;
    stepDone();
    return true;
}

bool unlinkStep(const QString &path)
{
    // A file already gone is a success and no step, so a removal can be repeated without shifting
    // the count.
    if (!exists(path))
        return true;
    if (!stepAllowed())
        return false;
    if (::unlink(native(path).constData()) != 0)
        return false;
    stepDone();
    return true;
}

} // namespace filestep
