/*
 * Reads a store's list into a table and a matching list of entries, asks for store folders, and
 * deletes listed entries. The listing methods are all readEntries with different filters. The
 * openStoreList methods first pass through openStore, which sets folderPath and the current store,
 * and the chooseStoreList methods put the folder question before that. Deletes work on folderPath,
 * the store last opened through this object. Opening a folder that holds no store leaves
 * folderPath, table and list as they were.
 */
#include "files/listfile.h"

#include "files/currentstore.h"
#include "files/filetable.h"
#include "framework/uiprompt.h"
#include "framework/writefailure.h"
#include "store/fileutil.h"
#include "store/layout.h"
#include "store/storelists.h"
#include "store/storeopen.h"
#include "store/storelock.h"
#include "store/storepath.h"
#include "store/storing.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

namespace {
// With pages of at most 50 entries, a listing ends after 200 * 50 = 10000 entries.
constexpr int kReaderCalls = 200;
// The readers are given the buffer without its length, so it must not be smaller than the largest
// page they write.
constexpr int kBufferEntries = 50;

// ListFile is not a QObject and has no tr of its own; this one looks texts up in the context
// "ListFile".
QString tr(const char *text)
{
    return QCoreApplication::translate("ListFile", text);
}
} // namespace

ListFile::ListFile() = default;
ListFile::~ListFile() = default;

uint ListFile::timeOfText(const QString &text)
{
    const QDateTime t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // 4294967295 marks a time that cannot be used: unreadable text, a date before 1970 or one too
    // late for the type. Usable times therefore end at 4294967294, and an entry with an unusable
    // one passes a span only if toTime is 4294967295 itself.
    if (!t.isValid())
        return 4294967295u;
    const qint64 secs = t.toSecsSinceEpoch();
    return secs < 0 || secs > 4294967294LL ? 4294967295u : uint(secs);
}

void ListFile::readEntries(const QString &folder, QStandardItemModel *model, QTableView *view,
                           QList<FILE_INFO> *list, Reader reader, int typeIndex, bool spanFilter,
                           uint fromTime, uint toTime)
{
    loadStoreSysFilesFor(folder);
    list->clear();
    // Removes the rows but keeps columns and header texts, which clear() would drop.
    model->removeRows(0, model->rowCount());

    QVector<FILE_INFO> buffer(kBufferEntries);
    const int kind = typeIndexToKind(typeIndex);
    for (int n = 0; n < kReaderCalls; ++n) {
        const int got = reader == Reader::Master ? readMasterListPage(folder, buffer.data(), n)
                                                 : readTypeListPage(folder, buffer.data(), kind, n);
        // Below 1 there is nothing more to read; above 50 the count cannot be right, and using it
        // would run past the buffer. A page that is merely short does not end the loop.
        if (got < 1 || got > kBufferEntries)
            break;
        for (int i = 0; i < got; ++i) {
            const FILE_INFO &e = buffer.at(i);
            // The cast folds two tests into one: a kind of -1 becomes 4294967295 and is skipped
            // like 36, so 0 to 35 remain. Listings by span or by type do not apply this.
            if (reader == Reader::Master && !spanFilter && uint32_t(e.kind) > 35u)
                continue;
            // A path that could lead outside the store is never offered.
            if (storeFilePath(folder, e).isEmpty())
                continue;
            list->append(e);
        }
    }

    // Tests the list, not the rows: when the span filter drops all entries, the table stays empty
    // without this message.
    if (list->isEmpty()) {
        UiPrompt::information(nullptr, tr("提示!"), tr("没有发现数据"));
        return;
    }
    for (int i = 0; i < list->size(); ++i) {
        const FILE_INFO &e = list->at(i);
        if (spanFilter) {
            if (typeIndex >= 0 && kindToTypeIndex(e.kind) != typeIndex)
                continue;
            // The field may fill its array without a closing zero, so the length is bounded by the
            // array's size.
            const uint t =
                timeOfText(QString::fromLatin1(e.modified, int(qstrnlen(e.modified, sizeof e.modified))));
            if (t < fromTime || t > toTime)
                continue;
        }
        // i is the position in list, not the row. If only entries 1 and 3 of five pass the filter,
        // rows 0 and 1 carry 1 and 3, and entryOfRow still finds the right ones.
        model->appendRow(fileRow(e, i));
    }
    // Has to follow the appending: the model starts with five columns, and the sixth exists only
    // once a row has been added.
    view->setColumnHidden(ColIndex, true);
}

void ListFile::listAllFiles(const QString &folder, QStandardItemModel *model, QTableView *view,
                            QList<FILE_INFO> *list)
{
    readEntries(folder, model, view, list, Reader::Master, -1, false, 0, 0);
}

void ListFile::listFilesOfType(const QString &folder, QStandardItemModel *model, QTableView *view,
                               QList<FILE_INFO> *list, int typeIndex)
{
    readEntries(folder, model, view, list, Reader::Type, typeIndex, false, 0, 0);
}

void ListFile::listFilesInSpan(const QString &folder, QStandardItemModel *model, QTableView *view,
                               QList<FILE_INFO> *list, int typeIndex, uint fromTime, uint toTime)
{
    // Reads the master list even for a single type and leaves the comparison of types to
    // readEntries; a typeIndex below 0 lets all types through.
    readEntries(folder, model, view, list, Reader::Master, typeIndex, true, fromTime, toTime);
}

bool ListFile::openStore(const QString &folder, QLineEdit *pathEdit)
{
    const QString f = normalisedStoreFolder(folder);
    if (!folderHoldsStore(f))
        return false;
    // Kept in normalised form, because confirmListedFolder compares it with the typed path as
    // plain text.
    folderPath = f;
    makeCurrentStore(folderPath);
    pathEdit->setText(folderPath);
    return true;
}

void ListFile::openStoreListAll(const QString &folder, QLineEdit *pathEdit, QStandardItemModel *model,
                                QTableView *view, QList<FILE_INFO> *list)
{
    if (!openStore(folder, pathEdit))
        return;
    listAllFiles(folderPath, model, view, list);
}

void ListFile::openStoreListOfType(const QString &folder, QLineEdit *pathEdit, QStandardItemModel *model,
                                   QTableView *view, int typeIndex, QList<FILE_INFO> *list)
{
    if (!openStore(folder, pathEdit))
        return;
    listFilesOfType(folderPath, model, view, list, typeIndex);
}

void ListFile::openStoreListInSpan(const QString &folder, QLineEdit *pathEdit, QStandardItemModel *model,
                                   QTableView *view, int typeIndex, QList<FILE_INFO> *list, uint fromTime,
                                   uint toTime)
{
    if (!openStore(folder, pathEdit))
        return;
    listFilesInSpan(folderPath, model, view, list, typeIndex, fromTime, toTime);
}

QString ListFile::askStoreFolder(QWidget *parent)
{
    const QString start = folderPath.isEmpty() ? QStringLiteral("/home") : folderPath;
    QString answer = UiPrompt::getExistingDirectory(parent, tr("请选择文件夹"), start);
    if (answer.isEmpty()) {
        // The same two texts in either language.
        UiPrompt::information(parent, QStringLiteral("提示!"), QStringLiteral("选择的路径不正确"));
        return QString();
    }
    answer = normalisedStoreFolder(answer);
    if (folderHoldsStore(answer))
        return answer;
    // A folder without a store gets a new one. The second check means that a folder returned from
    // here has passed the same test that openStore makes next.
    if (!createStore(answer) || !folderHoldsStore(answer)) {
        UiPrompt::warning(parent, tr("提示!"), tr("无法在所选文件夹中创建文件库:\n%1").arg(answer));
        return QString();
    }
    return answer;
}

QString ListFile::chooseStoreListAll(QWidget *parent, QLineEdit *pathEdit, QStandardItemModel *model,
                                     QTableView *view, QList<FILE_INFO> *list)
{
    const QString answer = askStoreFolder(parent);
    if (!answer.isEmpty())
        openStoreListAll(answer, pathEdit, model, view, list);
    return answer;
}

QString ListFile::chooseStoreListInSpan(QWidget *parent, QLineEdit *pathEdit, QStandardItemModel *model,
                                        QTableView *view, QList<FILE_INFO> *list, int typeIndex,
                                        uint fromTime, uint toTime)
{
    const QString answer = askStoreFolder(parent);
    if (!answer.isEmpty())
        openStoreListInSpan(answer, pathEdit, model, view, typeIndex, list, fromTime, toTime);
    return answer;
}

void ListFile::deleteListedEntry(QWidget *parent, const FILE_INFO &entry)
{
    FILE_INFO e = entry;
    QStringList left;
    StoreRefusal refusal;
    // An entry without a usable path ends here silently, before any delete is tried. After a
    // failed delete, the names of files left behind take precedence over the refusal's cause; with
    // neither, nothing is said here.
    if (storeFilePath(folderPath, e).isEmpty() || deleteStoreFile(folderPath, &e, &left, &refusal))
        return;
    if (!left.isEmpty())
        UiPrompt::warning(parent, tr("提示!"),
                          tr("删除失败") + QLatin1Char('\n') + tr("以下文件未能删除:") + QLatin1Char('\n') +
                              QDir::toNativeSeparators(left.join(QLatin1Char('\n'))));
    else if (storeRefusalNamed(refusal))
        UiPrompt::warning(parent, tr("提示!"), withStoreRefusal(tr("删除失败"), refusal));
}

bool ListFile::confirmListedFolder(QWidget *parent, QLineEdit *pathEdit, const QString &listedFolder,
                                   const std::function<void(const QString &)> &openAndList)
{
    const QString typed = normalisedStoreFolder(pathEdit->text());
    // True is returned only if the field still names the listed store, since the chosen entry
    // belongs to that one.
    if (!listedFolder.isEmpty() && typed == listedFolder) {
        pathEdit->setText(listedFolder);
        return true;
    }
    if (folderHoldsStore(typed)) {
        // The user's choice was made in the old list, so false makes the caller stop after the new
        // one is shown. FileManagement passes its folderPath as listedFolder, by reference, so
        // from here on it may already name the new store.
        openAndList(typed);
        UiPrompt::information(parent, tr("提示!"),
                              tr("已打开文件夹 %1 中的文件库,请重新选择文件。").arg(typed));
        return false;
    }
    if (!typed.isEmpty())
        UiPrompt::warning(parent, tr("提示!"), tr("文件夹中没有文件库:\n%1").arg(typed));
    // Puts the listed folder back, so the field does not name a store other than the one in the
    // table. An empty field is restored without a warning.
    pathEdit->setText(listedFolder);
    return false;
}
