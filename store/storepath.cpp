#include "storepath.h"

#include "fileinfo.h"
#include "textfield.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

static QString normalised(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    return path;
}

bool isValidStorePath(const QString &parent, const QString &relative)
{
    static const QRegularExpression form(
        QStringLiteral("^MYDB/(TASK|SETTING/\\d{8}|DATA/\\d{8})/\\d{8}\\.\\w{3}$"));
    const QString rel = normalised(relative);
    if (!form.match(rel).hasMatch())
        return false;
    // The form already excludes "..", but a store folder reached through a link
    // must still resolve inside the parent's store.
    const QString root = QDir::cleanPath(QDir(parent).absoluteFilePath(QStringLiteral("MYDB")));
    const QString full = QDir::cleanPath(QDir(parent).absoluteFilePath(rel));
    if (!full.startsWith(root + QLatin1Char('/')))
        return false;
    const QString canonRoot = QFileInfo(root).canonicalFilePath();
    const QString canonDir = QFileInfo(QFileInfo(full).absolutePath()).canonicalFilePath();
    if (!canonRoot.isEmpty() && !canonDir.isEmpty() && !canonDir.startsWith(canonRoot + QLatin1Char('/')))
        return false;
    return true;
}

QString validStorePath(const FILE_INFO &entry)
{
    const QString rel = normalised(latin1Field(entry.storePath, sizeof entry.storePath));
    static const QRegularExpression form(
        QStringLiteral("^MYDB/(TASK|SETTING/\\d{8}|DATA/\\d{8})/\\d{8}\\.\\w{3}$"));
    return form.match(rel).hasMatch() ? rel : QString();
}

QString storeFilePath(const QString &parent, const FILE_INFO &entry, const QString &ext)
{
    QString rel = validStorePath(entry);
    if (rel.isEmpty() || !isValidStorePath(parent, rel))
        return QString();
    if (!ext.isEmpty()) {
        static const QRegularExpression word(QStringLiteral("^\\w{3}$"));
        if (!word.match(ext).hasMatch())
            return QString();
        rel = rel.left(rel.size() - 3) + ext;
    }
    QString base = parent;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + rel;
}
