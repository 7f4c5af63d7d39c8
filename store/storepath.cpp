#include "store/storepath.h"

#include "store/fileinfo.h"
#include "store/layout.h"
#include "store/textfield.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <sys/stat.h>

namespace {

QString normalised(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    return path;
}

// The one form a store path may have. "\z", not "$": "$" also matches before
// a trailing newline.
bool hasStoreForm(const QString &rel)
{
    static const QRegularExpression form(
        QStringLiteral("^MYDB/(TASK|SETTING/\\d{8}|DATA/\\d{8})/\\d{8}\\.\\w{3}\\z"));
    return form.match(rel).hasMatch();
}

bool inside(const QString &path, const QString &root)
{
    return path.startsWith(root + QLatin1Char('/'));
}

} // namespace

bool isValidStorePath(const QString &parent, const QString &relative)
{
    const QString rel = normalised(relative);
    if (!hasStoreForm(rel))
        return false;
    // The form already excludes "..", but a folder or file reached through a
    // link must still resolve inside the parent's store.
    const QString root = QDir::cleanPath(QDir(parent).absoluteFilePath(QStringLiteral("MYDB")));
    const QString full = QDir::cleanPath(QDir(parent).absoluteFilePath(rel));
    if (!inside(full, root))
        return false;
    const QString canonRoot = QFileInfo(root).canonicalFilePath();
    const QString canonDir = QFileInfo(QFileInfo(full).absolutePath()).canonicalFilePath();
    if (!canonRoot.isEmpty() && !canonDir.isEmpty() && !inside(canonDir, canonRoot))
        return false;
    // Reads, and writes under a temporary name (which follow the link to its
    // target), must not leave the store through a linked file either.
    const QFileInfo file(full);
    if (file.isSymLink()) {
        const QString target = file.canonicalFilePath();
        if (target.isEmpty() || canonRoot.isEmpty() || !inside(target, canonRoot))
            return false;
    }
    return true;
}

QString validStorePath(const FILE_INFO &entry)
{
    const QString rel = normalised(latin1Field(entry.storePath, sizeof entry.storePath));
    return hasStoreForm(rel) ? rel : QString();
}

QString storeFilePath(const QString &parent, const FILE_INFO &entry, const QString &ext)
{
    QString rel = validStorePath(entry);
    if (rel.isEmpty())
        return QString();
    if (!ext.isEmpty()) {
        static const QRegularExpression word(QStringLiteral("^\\w{3}\\z"));
        if (!word.match(ext).hasMatch())
            return QString();
        rel = rel.left(rel.size() - 3) + ext;
    }
    // Checked after the extension is replaced: the part file itself may be a link.
    if (!isValidStorePath(parent, rel))
        return QString();
    return slashEnded(parent) + rel;
}

bool reachesNoLink(const QString &parent, const QString &path)
{
    // A ".." below a store folder is refused as it is written: a link before
    // it would make it lead elsewhere than its clean form.
    const QStringList written = path.split(QLatin1Char('/'));
    const int store = written.indexOf(QStringLiteral("MYDB"));
    if (store < 0 || written.indexOf(QStringLiteral(".."), store) >= 0)
        return false;
    // Both are resolved once, against the working folder: the writers' paths
    // start with the parent as it was given.
    const QString root =
        QDir::cleanPath(QDir(parent).absoluteFilePath(QStringLiteral("MYDB"))) + QLatin1Char('/');
    const QString full = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!full.startsWith(root))
        return false;
    QByteArray at = QFile::encodeName(root);
    for (const QString &part : full.mid(root.size()).split(QLatin1Char('/'))) {
        at += QFile::encodeName(part);
        struct stat st;
        if (::lstat(at.constData(), &st) != 0)
            return errno == ENOENT || errno == ENOTDIR;
        if (S_ISLNK(st.st_mode))
            return false;
        at += '/';
    }
    return true;
}
