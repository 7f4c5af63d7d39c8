/*
 * Sets the inode's immutable flag in the constructor and clears it in the destructor only if
 * setting it worked, both through change().
 */
#include "tests/support/immutable.h"

#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

ImmutableGuard::ImmutableGuard(const QString &path) : m_path(QFile::encodeName(path))
{
    m_set = change(true);
}

ImmutableGuard::~ImmutableGuard()
{
    if (m_set)
        change(false);
}

bool ImmutableGuard::change(bool on)
{
    const int fd = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    // The other flags are read first and written back as they were.
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}
