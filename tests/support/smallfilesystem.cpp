/*
 * Mounts a tmpfs over the temporary folder and detaches it at the end. In between, fill() and
 * unfill() use up and free its space through one file, and setReadOnly() remounts it.
 */
#include "tests/support/smallfilesystem.h"

#include <QFile>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

SmallFileSystem::SmallFileSystem(const char *options) : m_options(options)
{
    m_mounted = m_dir.isValid() && ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                                           m_options.constData()) == 0;
}

SmallFileSystem::~SmallFileSystem()
{
    // Runs before m_dir's destructor removes the folder; MNT_DETACH works even while files in it
    // are open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

bool SmallFileSystem::fill()
{
    const int fd =
        ::open(QFile::encodeName(m_dir.path() + "/filler").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const QByteArray page(4096, 'f');
    // Stops at the first short or failed write; single bytes then use what a whole page no longer
    // fits into.
    while (::write(fd, page.constData(), size_t(page.size())) == page.size()) {
    }
    while (::write(fd, "f", 1) == 1) {
    }
    ::close(fd);
    return true;
}

void SmallFileSystem::unfill()
{
    QFile::remove(m_dir.path() + "/filler");
}

bool SmallFileSystem::setReadOnly(bool on)
{
    return m_mounted && ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs",
                                MS_REMOUNT | (on ? MS_RDONLY : 0), m_options.constData()) == 0;
}
