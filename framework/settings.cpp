/*
 * Holds the program-wide settings and switches the current store. setParentPath updates the global
 * folder, prepares the store there and saves the folder's name, while the string file functions do
 * the encoding for such small files. The wiring names are looked up by position, so they must be
 * filled in before wiringModeName can find one.
 */
#include "framework/settings.h"

#include "store/checkedwrite.h"
#include "store/storelists.h"
#include "store/storeopen.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString storeParentPath;
QString storeRootName = QStringLiteral("MYDB");
QString uiLanguage = QStringLiteral("chinese");
QStringList wiringModeNames;
QString lastPngSavePath = QDir::homePath() + QStringLiteral("/untitled.png");
QString lastJpgSavePath = QDir::homePath() + QStringLiteral("/untiled.jpg");

const char *const kLanguageFile = "language.dat";
const char *const kParentPathFile = "parentPath.dat";

QString parentPath()
{
    return storeParentPath;
}

QString programTitle()
{
    return QCoreApplication::translate("MainWindow", "Ostrevia 电能质量分析仪");
}

StoreOpening setParentPath(const QString &folder)
{
    StoreOpening opening;
    storeParentPath = folder;
    // An unfinished commit is completed, staged files left are removed and
    // torn lists mended, before the store is used.
    if (!folder.isEmpty()) {
        opening = openStore(storeParentPath);
        loadStoreSysFiles(storeParentPath, &opening.journal);
    } else {
        // An empty folder skips openStore, so the caller gets a default StoreOpening back.
        loadStoreSysFiles(storeParentPath);
    }
    // The file name is relative, so the file lands in the working directory and not in the store.
    writeStringFile(QString::fromLatin1(kParentPathFile), storeParentPath);
    return opening;
}

QString wiringModeName(int code)
{
    if (code < 0 || code >= wiringModeNames.size())
        return QString();
    return wiringModeNames.at(code);
}

void fillWiringModeNames()
{
    // The position in this table is the wiring code: code 2 gives "三相四线制" and code 11 is already
    // outside.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("MainWindow", "三相四线Y型无中性线"),
        QT_TRANSLATE_NOOP("MainWindow", "三相三线制-二原件法"),
        QT_TRANSLATE_NOOP("MainWindow", "三相四线制"),
        QT_TRANSLATE_NOOP("MainWindow", "三相四线制-L2/B相无电压"),
        QT_TRANSLATE_NOOP("MainWindow", "三相三线制"),
        QT_TRANSLATE_NOOP("MainWindow", "三相三角形带中心抽头高压相脚"),
        QT_TRANSLATE_NOOP("MainWindow", "开口三角形带两个变压绕组"),
        QT_TRANSLATE_NOOP("MainWindow", "单相带中性线"),
        QT_TRANSLATE_NOOP("MainWindow", "单相带两相电压,无中性线"),
        QT_TRANSLATE_NOOP("MainWindow", "分相"),
        QT_TRANSLATE_NOOP("MainWindow", "逆变器效率"),
    };
    // Translated at this moment, so the translator must be installed before. The names are
    // appended, so the codes fit only a list that starts empty.
    for (const char *name : names)
        wiringModeNames.append(QCoreApplication::translate("MainWindow", name));
}

bool readStringFile(const QString &path, QString *value)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    in >> *value;
    return true;
}

bool writeStringFile(const QString &path, const QString &value)
{
    QByteArray bytes;
    // Encoded in memory first, so an encoding error shows before the target is touched.
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << value;
    return out.status() == QDataStream::Ok && writeWholeFile(path, bytes);
}

bool holdsStore(const QString &parent)
{
    // No separator is added, so a parent other than "" must end in one.
    return QFileInfo(parent + storeRootName).isDir();
}
