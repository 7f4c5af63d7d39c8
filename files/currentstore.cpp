#include "files/currentstore.h"

#include "framework/settings.h"
#include "framework/statusmessage.h"
#include "framework/writefailure.h"
#include "store/storelock.h"
#include "store/storeopen.h"

#include <QApplication>

QString currentStoreFolder()
{
    return parentPath();
}

QString storeOpeningNote(const StoreOpening &opening)
{
    QStringList notes;
    // Busy, or something at the lock's name or a linked MYDB/SYS that keeps
    // every write out; a folder that takes no lock says what it says without one.
    if (opening.lock.refused() && opening.lock.cause != StoreRefusal::Cause::Unwritable)
        notes << QCoreApplication::translate("MainWindow", "打开时未检查文件库:%1。")
                     .arg(storeRefusalText(opening.lock));
    if (opening.lock.unlocked)
        notes << QCoreApplication::translate(
            "MainWindow",
            "此文件库所在的文件系统不提供文件锁:本程序不加锁写入此文件库,不能防止另一个程序同时写入。");
    if (opening.journal == JournalState::Failed)
        notes << QCoreApplication::translate("MainWindow",
                                             "文件库中有一次未完成的写入无法完成,暂时不能写入此文件库。");
    if (opening.journal == JournalState::Refused && opening.refusal.size > 0)
        notes << QCoreApplication::translate(
                     "MainWindow",
                     "文件库的 %1 有 %2 字节,远超本程序所写的(至多 %3 字节),未读取;在删除此文件之前,本程序不写入此文件库。")
                     .arg(opening.refusal.file)
                     .arg(opening.refusal.size)
                     .arg(kMaxJournalBytes);
    else if (opening.journal == JournalState::Refused)
        notes << QCoreApplication::translate(
                     "MainWindow", "文件库的 %1 经由链接或指向本程序不写的文件,未执行;在删除此文件之前,本程序不写入此文件库。")
                     .arg(opening.refusal.file);
    if (opening.mended > 0)
        notes << QCoreApplication::translate("MainWindow", "文件库的索引不一致:已按主索引修复 %1 个条目。")
                     .arg(opening.mended);
    if (opening.mendFailed)
        notes << QCoreApplication::translate("MainWindow", "文件库的索引不一致,无法修复。");
    return notes.join(QLatin1Char(' '));
}

void makeCurrentStore(const QString &folder)
{
    // The note of the store chosen, or none: the one of the store before goes.
    showStatusMessage(QApplication::activeWindow(), storeOpeningNote(setParentPath(folder)), 0);
}

QString normalisedStoreFolder(const QString &folder)
{
    // Blanks and "\" are a folder name's own characters: nothing but the "/" changes.
    QString f = folder;
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}

bool folderHoldsStore(const QString &folder)
{
    return !folder.isEmpty() && holdsStore(folder);
}
