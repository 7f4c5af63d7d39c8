#include "files/currentstore.h"

#include "framework/settings.h"

#include <QDir>
#include <QFileInfo>

QString currentStoreFolder()
{
    return parentPath();
}

void makeCurrentStore(const QString &folder)
{
    setParentPath(folder);
}

QString normalisedStoreFolder(const QString &folder)
{
    QString f = folder.trimmed();
    f.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}

bool folderHoldsStore(const QString &folder)
{
    return !folder.isEmpty() && QFileInfo(folder + QStringLiteral("MYDB")).isDir();
}
