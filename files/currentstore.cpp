#include "currentstore.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString &localFolder()
{
    static QString folder;
    return folder;
}
StoreFolderGetter g_getter = nullptr;
StoreFolderSetter g_setter = nullptr;
} // namespace

void setCurrentStoreHooks(StoreFolderGetter getter, StoreFolderSetter setter)
{
    g_getter = getter;
    g_setter = setter;
}

QString currentStoreFolder()
{
    return g_getter ? g_getter() : localFolder();
}

void makeCurrentStore(const QString &folder)
{
    if (g_setter)
        g_setter(folder);
    else
        localFolder() = folder;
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
