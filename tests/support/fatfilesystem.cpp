#include "tests/support/fatfilesystem.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <sys/vfs.h>

namespace {

constexpr long kFuseMagic = 0x65735546;

// A program of the project's set-up (scripts/install-deps.sh), also where root's tools lie.
QString tool(const QString &name)
{
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin"}) : found;
}

// Runs a tool, its output to `log` (the daemon fusefat leaves behind keeps
// no pipe of ours); empty when it ended well, else what went wrong.
QString run(const QString &name, const QStringList &arguments, const QString &log)
{
    const QString program = tool(name);
    if (program.isEmpty())
        return name + QStringLiteral(" is not installed (scripts/install-deps.sh installs it)");
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setStandardOutputFile(log);
    p.start(program, arguments);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        QFile said(log);
        return QStringLiteral("%1 %2 failed: %3 %4")
            .arg(name, arguments.join(' '),
                 said.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(said.readAll()).trimmed() : QString(),
                 p.errorString());
    }
    return QString();
}

bool fuseMounted(const QString &path)
{
    struct statfs fs;
    return ::statfs(QFile::encodeName(path).constData(), &fs) == 0 && fs.f_type == kFuseMagic;
}

} // namespace

FatFileSystem::FatFileSystem(int megabytes)
{
    const QString image = m_dir.path() + QStringLiteral("/card.img");
    QFile file(image);
    if (!m_dir.isValid() || !QDir().mkpath(path()) || !file.open(QIODevice::WriteOnly) ||
        !file.resize(qint64(megabytes) << 20)) {
        m_error = QStringLiteral("cannot make the image in ") + m_dir.path();
        return;
    }
    file.close();
    // fusefat cannot grow a folder beyond its first cluster (a file made then
    // is lost): clusters of 32 KB, 1,024 names a folder. fusefat's own
    // threads are kept to one (-s), as its file system is no thread's.
    m_error = run(QStringLiteral("mkfs.vfat"), {"-F", "16", "-s", "64", image}, m_dir.path() + QStringLiteral("/mkfs.log"));
    if (m_error.isEmpty())
        m_error = run(QStringLiteral("fusefat"), {QStringLiteral("-s"), QStringLiteral("-o"), QStringLiteral("rw+"), image, path()},
                      m_dir.path() + QStringLiteral("/fusefat.log"));
    if (!m_error.isEmpty())
        return;
    // fusefat goes to the background once it runs; the mount follows.
    QElapsedTimer waited;
    waited.start();
    while (!(m_mounted = fuseMounted(path())) && waited.elapsed() < 5000)
        QThread::msleep(10);
    if (!m_mounted)
        m_error = QStringLiteral("fusefat did not mount ") + path() + QStringLiteral(" (is /dev/fuse there?)");
}

FatFileSystem::~FatFileSystem()
{
    const QString log = m_dir.path() + QStringLiteral("/fusermount.log");
    if (m_mounted && !run(QStringLiteral("fusermount"), {QStringLiteral("-u"), path()}, log).isEmpty())
        run(QStringLiteral("fusermount"), {QStringLiteral("-u"), QStringLiteral("-z"), path()}, log);
}
