// The file-management pages: listing, delete and save of edited rows, category buttons.

#include "files/currentstore.h"
#include "files/filemanagement.h"
#include "files/filetable.h"
#include "store/storing.h"
#include "tests/files/filestore.h"
#include "tests/support/immutable.h"
#include "tests/support/lockholder.h"
#include "tests/support/promptrecorder.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QSysInfo>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QToolButton>
#include <QtTest>
#include <cstring>

namespace {
QByteArray masterRecord(const QString &parent, int slot)
{
    return fixture::readFile(parent + QStringLiteral("MYDB/SYS/00000000.CFG"))
        .mid(slot * fixture::EntrySize, fixture::EntrySize);
}

QByteArray gbk(const QString &s)
{
    return QTextCodec::codecForName("GBK")->fromUnicode(s);
}
} // namespace

class TestFileManagement : public QObject
{
    Q_OBJECT
    QTemporaryDir tmp;
    QString parent;
    int run = 0;

private slots:
    void initTestCase() { qRegisterMetaType<FILE_INFO>("FILE_INFO"); }

    void init()
    {
        // A fresh store per test: three recordings of different sizes.
        parent = tmp.path() + QStringLiteral("/s%1/").arg(++run);
        fixture::Store s(parent);
        const QList<QPair<QByteArray, quint32>> rows = {{"SMALL", 1000}, {"BIG", 90000}, {"MID", 5000}};
        for (const auto &r : rows) {
            fixture::Entry e;
            e.name = r.first;
            e.size = r.second;
            e.remark = "r-" + r.first;
            e.files = {{"SET", "set"}, {"000", "part0"}, {"012", "part12"}};
            s.add(e);
        }
        fixture::Entry ins;
        ins.name = "INS";
        ins.kind = 3;
        ins.files = {{"INS", QByteArray(232, 'i')}};
        s.add(ins);
        makeCurrentStore(parent);
    }

    void listsAllOrOneType()
    {
        PromptRecorder prompts;
        FileManagement all(nullptr, -1);
        QCOMPARE(all.findChild<QTableView *>(QStringLiteral("tableView"))->model()->rowCount(), 4);
        QCOMPARE(all.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->text(), parent);
        QCOMPARE(all.windowTitle(), QStringLiteral("文件管理"));
        FileManagement vah(nullptr, 21);
        QCOMPARE(vah.findChild<QTableView *>(QStringLiteral("tableView"))->model()->rowCount(), 3);
        QCOMPARE(prompts.asked.size(), 0);
    }

    void noStoreGivesAnEmptyPageWithoutMessage()
    {
        PromptRecorder prompts;
        makeCurrentStore(tmp.path() + QStringLiteral("/none/"));
        FileManagement page(nullptr, -1);
        QCOMPARE(page.findChild<QTableView *>(QStringLiteral("tableView"))->model()->rowCount(), 0);
        QCOMPARE(prompts.asked.size(), 0);
        page.findChild<QPushButton *>(QStringLiteral("pushButton_3"))->click();
        QCOMPARE(prompts.asked.size(), 0);
    }

    void deleteFromASortedTableDeletesTheRowShown_data()
    {
        QTest::addColumn<int>("typeIndex");
        QTest::addColumn<int>("rowsLeft");
        QTest::newRow("all types") << -1 << 3;
        QTest::newRow("recordings only") << 21 << 2;
    }

    void deleteFromASortedTableDeletesTheRowShown()
    {
        QFETCH(int, typeIndex);
        QFETCH(int, rowsLeft);
        PromptRecorder prompts;
        FileManagement page(nullptr, typeIndex);
        auto *view = page.findChild<QTableView *>(QStringLiteral("tableView"));
        view->sortByColumn(3, Qt::DescendingOrder);
        view->setCurrentIndex(view->model()->index(0, 0));
        QCOMPARE(view->model()->data(view->model()->index(0, 0)).toString(), QStringLiteral("BIG"));
        page.findChild<QPushButton *>(QStringLiteral("pushButton_3"))->click();

        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().title, QStringLiteral("是否删除?"));
        QCOMPARE(prompts.asked.first().text, QStringLiteral("是否要删除第1条记录"));
        // BIG was stored second: slot 1 of the master list is marked deleted, the others not.
        QCOMPARE(masterRecord(parent, 1).at(fixture::OffDeleted), char(1));
        QCOMPARE(masterRecord(parent, 0).at(fixture::OffDeleted), char(0));
        QCOMPARE(masterRecord(parent, 2).at(fixture::OffDeleted), char(0));
        QVERIFY(!QFile::exists(parent + QStringLiteral("MYDB/DATA/00000007/00000001.SET")));
        QVERIFY(!QFile::exists(parent + QStringLiteral("MYDB/DATA/00000007/00000001.000")));
        QVERIFY(QFile::exists(parent + QStringLiteral("MYDB/DATA/00000007/00000000.000")));
        // Listed again in listing order.
        QCOMPARE(view->model()->rowCount(), rowsLeft);
        QCOMPARE(view->model()->data(view->model()->index(0, 0)).toString(), QStringLiteral("SMALL"));
    }

    // Files that cannot be removed are named in the message; the row is gone.
    void deleteThatLeavesFilesNamesThem()
    {
        PromptRecorder prompts;
        FileManagement page(nullptr, -1);
        auto *view = page.findChild<QTableView *>(QStringLiteral("tableView"));
        view->setCurrentIndex(view->model()->index(0, 0));
        QCOMPARE(view->model()->data(view->model()->index(0, 0)).toString(), QStringLiteral("SMALL"));
        ImmutableGuard folder(parent + QStringLiteral("MYDB/DATA/00000007"));
        if (!folder.isSet())
            QSKIP("the immutable flag cannot be set here");
        page.findChild<QPushButton *>(QStringLiteral("pushButton_3"))->click();
        QCOMPARE(prompts.count(UiPromptRequest::Warning), 1);
        const QString text = prompts.asked.last().text;
        QVERIFY2(text.startsWith(QStringLiteral("删除失败\n以下文件未能删除:\n")), qPrintable(text));
        for (const char *ext : {"SET", "000", "012"})
            QVERIFY2(text.contains(parent + QStringLiteral("MYDB/DATA/00000007/00000000.") + ext),
                     qPrintable(text));
        QCOMPARE(view->model()->rowCount(), 3);
    }

    void answeringNoChangesNothing()
    {
        PromptRecorder prompts;
        FileManagement page(nullptr, -1);
        auto *view = page.findChild<QTableView *>(QStringLiteral("tableView"));
        const auto before = fixture::snapshot(parent);
        view->setCurrentIndex(view->model()->index(1, 0));
        view->model()->setData(view->model()->index(1, 0), QStringLiteral("EDITED"));
        prompts.answerButton(QMessageBox::No);
        page.findChild<QPushButton *>(QStringLiteral("pushButton_3"))->click();
        prompts.answerButton(QMessageBox::No);
        page.findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
        QCOMPARE(fixture::snapshot(parent), before);
        QCOMPARE(view->model()->data(view->model()->index(1, 0)).toString(), QStringLiteral("EDITED"));
    }

    void saveStoresNameAndRemarkCutToTheirFields()
    {
        PromptRecorder prompts;
        FileManagement page(nullptr, -1);
        auto *view = page.findChild<QTableView *>(QStringLiteral("tableView"));
        auto *model = view->model();
        // Every cell is editable; only the name and the remark are stored.
        for (int c = 0; c < 5; ++c)
            QVERIFY(model->flags(model->index(0, c)) & Qt::ItemIsEditable);
        const QByteArray before = masterRecord(parent, 2);

        const QString longName = QStringLiteral("电压电流频率测试");    // 16 GBK bytes
        const QString longRemark = QStringLiteral("备注").repeated(80); // 320 GBK bytes
        model->setData(model->index(2, 0), longName);
        model->setData(model->index(2, 4), longRemark);
        model->setData(model->index(2, 1), QStringLiteral("3"));
        model->setData(model->index(2, 2), QStringLiteral("2000-01-01 00:00:00"));
        model->setData(model->index(2, 3), 99999);
        view->setCurrentIndex(model->index(2, 0));
        page.findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
        QCOMPARE(prompts.asked.first().text, QStringLiteral("是否要保存第3条记录的修改"));

        const QByteArray rec = masterRecord(parent, 2);
        QCOMPARE(rec.mid(fixture::OffName, 12), gbk(longName.left(5)) + QByteArray(2, '\0'));
        QCOMPARE(rec.mid(fixture::OffRemark, 225), gbk(longRemark.left(112)) + QByteArray(1, '\0'));
        QCOMPARE(int(rec.at(fixture::OffOrigin)), 3);
        QCOMPARE(rec.mid(fixture::OffKind, 4), QByteArray("\x07\0\0\0", 4)); // the next field is intact
        QVERIFY(rec.mid(fixture::OffModified, 19) != QByteArray("2024-05-01 10:00:00"));
        QVERIFY(rec.mid(fixture::OffModified, 19) != QByteArray("2000-01-01 00:00:00"));
        QCOMPARE(rec.mid(fixture::OffSize, 4), before.mid(fixture::OffSize, 4));
        // The same record in the TYPE list.
        QCOMPARE(fixture::readFile(parent + QStringLiteral("MYDB/SYS/TYPE/00000007/00000000.CFG"))
                     .mid(2 * fixture::EntrySize, fixture::EntrySize),
                 rec);
        QCOMPARE(model->data(model->index(2, 0)).toString(), longName.left(5));
    }

    void deletingTheLastEntryOfATypeSaysNoData()
    {
        PromptRecorder prompts;
        FileManagement page(nullptr, 5);
        auto *view = page.findChild<QTableView *>(QStringLiteral("tableView"));
        QCOMPARE(view->model()->rowCount(), 1);
        view->setCurrentIndex(view->model()->index(0, 0));
        page.findChild<QPushButton *>(QStringLiteral("pushButton_3"))->click();
        QCOMPARE(view->model()->rowCount(), 0);
        QVERIFY(prompts.saw(QStringLiteral("没有发现数据")));
    }

    void openEmitsTheEntryAndMakesItsStoreCurrent()
    {
        PromptRecorder prompts;
        FileManagement page(nullptr, -1);
        QSignalSpy opened(&page, &FileManagement::emit_openFile_signals);
        auto *view = page.findChild<QTableView *>(QStringLiteral("tableView"));
        view->sortByColumn(0, Qt::AscendingOrder); // BIG, INS, MID, SMALL
        view->setCurrentIndex(view->model()->index(2, 0));
        makeCurrentStore(QString());
        page.findChild<QPushButton *>(QStringLiteral("pushButton_2"))->click();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(QByteArray(opened.first().first().value<FILE_INFO>().name), QByteArray("MID"));
        QCOMPARE(currentStoreFolder(), parent);
    }

    // A delete or a save that fails for a cause of no refusal of the store
    // lists the store again and says nothing: the list shows what it holds.
    void aFailedWriteIsListedAgainSilently_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("question");
        QTest::newRow("delete") << "pushButton_3" << QStringLiteral("是否删除?: 是否要删除第1条记录");
        QTest::newRow("save") << "pushButton" << QStringLiteral("是否保存?: 是否要保存第1条记录的修改");
    }

    void aFailedWriteIsListedAgainSilently()
    {
        QFETCH(QString, button);
        QFETCH(QString, question);
        PromptRecorder prompts;
        FileManagement page(nullptr, -1);
        auto *view = page.findChild<QTableView *>(QStringLiteral("tableView"));
        view->model()->setData(view->model()->index(0, 0), QStringLiteral("EDITED"));
        view->setCurrentIndex(view->model()->index(0, 0));
        // The first entry's TYPE list cannot be rewritten: a folder stands in its place.
        const QString typeList = parent + QStringLiteral("MYDB/SYS/TYPE/00000007/00000000.CFG");
        QVERIFY(QFile::remove(typeList));
        QVERIFY(QDir().mkpath(typeList));
        const auto before = fixture::snapshot(parent);
        page.findChild<QPushButton *>(button)->click();
        QCOMPARE(fixture::snapshot(parent), before);
        QCOMPARE(prompts.messages(), QStringList{question});
        // Listed again as the store has it.
        QCOMPARE(view->model()->rowCount(), 4);
        QCOMPARE(view->model()->data(view->model()->index(0, 0)).toString(), QStringLiteral("SMALL"));
    }

    // Delete and save need no counter files: they draw no numbers.
    void deleteAndSaveNeedNoCounterFiles()
    {
        PromptRecorder prompts;
        FileManagement page(nullptr, -1);
        auto *view = page.findChild<QTableView *>(QStringLiteral("tableView"));
        QVERIFY(QFile::remove(parent + QStringLiteral("MYDB/SYS/CFG.SYS")));
        QVERIFY(QDir().mkpath(parent + QStringLiteral("MYDB/SYS/CFG.SYS")));
        view->model()->setData(view->model()->index(2, 0), QStringLiteral("EDITED"));
        view->setCurrentIndex(view->model()->index(2, 0));
        page.findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
        QCOMPARE(masterRecord(parent, 2).mid(fixture::OffName, 7), QByteArray("EDITED\0", 7));
        view->setCurrentIndex(view->model()->index(0, 0));
        page.findChild<QPushButton *>(QStringLiteral("pushButton_3"))->click();
        QCOMPARE(masterRecord(parent, 0).at(fixture::OffDeleted), char(1));
        QCOMPARE(prompts.count(UiPromptRequest::Warning), 0);
    }

    // While another program writes the store, a delete or a save waits
    // briefly, then says so, naming that program's host and process; the
    // store stays as it was.
    void anotherProgramsLockRefusesDeleteAndSave_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("failed");
        QTest::newRow("delete") << "pushButton_3" << QStringLiteral("删除失败");
        QTest::newRow("save") << "pushButton" << QStringLiteral("保存失败");
    }

    void anotherProgramsLockRefusesDeleteAndSave()
    {
        QFETCH(QString, button);
        QFETCH(QString, failed);
        PromptRecorder prompts;
        FileManagement page(nullptr, -1);
        auto *view = page.findChild<QTableView *>(QStringLiteral("tableView"));
        view->model()->setData(view->model()->index(0, 0), QStringLiteral("EDITED"));
        view->setCurrentIndex(view->model()->index(0, 0));
        LockHolder holder;
        QVERIFY(holder.start(parent));
        const auto before = fixture::snapshot(parent);
        page.findChild<QPushButton *>(button)->click();
        QCOMPARE(fixture::snapshot(parent), before);
        QCOMPARE(prompts.count(UiPromptRequest::Warning), 1);
        const QString text = prompts.asked.last().text;
        QCOMPARE(text, failed + QStringLiteral(": 另一个程序正在写入此文件库(主机 %1,进程 %2)")
                                    .arg(QSysInfo::machineHostName())
                                    .arg(holder.pid));
        QVERIFY(holder.end(false));
    }

    // A delete that fails for its own reason after another program's lock
    // refused an earlier one names no holder: a refusal is the write's own.
    // It says nothing.
    void aLaterFailureNamesNoEarlierHolder()
    {
        PromptRecorder prompts;
        FileManagement page(nullptr, -1);
        auto *view = page.findChild<QTableView *>(QStringLiteral("tableView"));
        auto *remove = page.findChild<QPushButton *>(QStringLiteral("pushButton_3"));
        view->setCurrentIndex(view->model()->index(0, 0));
        LockHolder holder;
        QVERIFY(holder.start(parent));
        remove->click();
        QVERIFY(prompts.asked.last().text.contains(QString::number(holder.pid)));
        QVERIFY(holder.end(false));
        // The entry's folder now leads out of the store: its path is no store path.
        const QString folder = parent + QStringLiteral("MYDB/DATA/00000007");
        QVERIFY(QDir().rename(folder, tmp.path() + QStringLiteral("/moved%1").arg(run)));
        QVERIFY(QFile::link(tmp.path() + QStringLiteral("/moved%1").arg(run), folder));
        view->setCurrentIndex(view->model()->index(0, 0));
        remove->click();
        // Never opened, and nothing to say: the list shows what can be reached.
        QCOMPARE(prompts.count(UiPromptRequest::Warning), 1);
        QCOMPARE(prompts.asked.last().kind, UiPromptRequest::Question);
    }

    // Delete and save work on the store whose entries the page lists, whatever
    // the folder line holds; the line shows that store again. Open first
    // lists a store typed there.
    void deleteAndSaveUseTheListedStore()
    {
        // Another store with an entry at the same slots as the first of this one.
        const QString other = tmp.path() + QStringLiteral("/other%1/").arg(run);
        fixture::Store b(other);
        fixture::Entry e;
        e.name = "B1";
        e.files = {{"VAH", "b"}};
        b.add(e);
        const auto beforeB = fixture::snapshot(other);

        PromptRecorder prompts;
        FileManagement page(nullptr, -1);
        auto *view = page.findChild<QTableView *>(QStringLiteral("tableView"));
        auto *edit = page.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        view->setCurrentIndex(view->model()->index(0, 0));
        edit->setText(other.chopped(1));
        page.findChild<QPushButton *>(QStringLiteral("pushButton_3"))->click();
        QCOMPARE(masterRecord(parent, 0).at(fixture::OffDeleted), char(1));
        QCOMPARE(fixture::snapshot(other), beforeB);
        QCOMPARE(page.listedFolder(), parent);
        QCOMPARE(edit->text(), parent);
        QCOMPARE(view->model()->rowCount(), 3);

        view->model()->setData(view->model()->index(0, 0), QStringLiteral("SAVED"));
        view->setCurrentIndex(view->model()->index(0, 0));
        edit->setText(other);
        page.findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
        QCOMPARE(masterRecord(parent, 1).mid(fixture::OffName, 6), QByteArray("SAVED\0", 6));
        QCOMPARE(fixture::snapshot(other), beforeB);
        QCOMPARE(edit->text(), parent);
        QCOMPARE(prompts.count(UiPromptRequest::Warning) + prompts.count(UiPromptRequest::Information), 0);

        // Open: the rows were of the listed store; the typed one is listed first.
        QSignalSpy opened(&page, &FileManagement::emit_openFile_signals);
        view->setCurrentIndex(view->model()->index(0, 0));
        edit->setText(other);
        page.findChild<QPushButton *>(QStringLiteral("pushButton_2"))->click();
        QCOMPARE(opened.size(), 0);
        QCOMPARE(page.listedFolder(), other);
        QCOMPARE(view->model()->rowCount(), 1);
    }

    // A change on one page lists no other page again: what another page
    // shows, an unsaved edit included, stays as it was.
    void anotherPageKeepsItsRowsAndEdits()
    {
        PromptRecorder prompts;
        FileManagement all(nullptr, -1);
        FileManagement vah(nullptr, 21);
        auto *allView = all.findChild<QTableView *>(QStringLiteral("tableView"));
        auto *vahView = vah.findChild<QTableView *>(QStringLiteral("tableView"));
        QCOMPARE(vahView->model()->rowCount(), 3);
        vahView->model()->setData(vahView->model()->index(2, 4), QStringLiteral("typed, not saved"));
        allView->setCurrentIndex(allView->model()->index(1, 0));
        all.findChild<QPushButton *>(QStringLiteral("pushButton_3"))->click();
        QCOMPARE(allView->model()->rowCount(), 3);
        QCOMPARE(vahView->model()->rowCount(), 3);
        QCOMPARE(vahView->model()->data(vahView->model()->index(1, 0)).toString(), QStringLiteral("BIG"));
        QCOMPARE(vahView->model()->data(vahView->model()->index(2, 4)).toString(),
                 QStringLiteral("typed, not saved"));
        // Its own save stores that edit; the page it came from is not listed again.
        vahView->setCurrentIndex(vahView->model()->index(2, 4));
        vah.findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
        QCOMPARE(masterRecord(parent, 2).mid(fixture::OffRemark, 17), QByteArray("typed, not saved\0", 17));
        QCOMPARE(allView->model()->data(allView->model()->index(1, 4)).toString(), QStringLiteral("r-MID"));
        QCOMPARE(prompts.messages(),
                 (QStringList{"是否删除?: 是否要删除第2条记录", "是否保存?: 是否要保存第3条记录的修改"}));
    }

    // A list filled again after a delete or a save comes back in listing
    // order, with no current row and nothing selected.
    void aListFilledAgainKeepsNoPlace_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("delete") << "pushButton_3";
        QTest::newRow("save") << "pushButton";
    }

    void aListFilledAgainKeepsNoPlace()
    {
        QFETCH(QString, button);
        PromptRecorder prompts;
        FileManagement page(nullptr, -1);
        auto *view = page.findChild<QTableView *>(QStringLiteral("tableView"));
        view->sortByColumn(0, Qt::AscendingOrder); // BIG, INS, MID, SMALL
        view->setCurrentIndex(view->model()->index(2, 4)); // MID, whose row the buttons take
        view->selectionModel()->select(view->model()->index(3, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        page.findChild<QPushButton *>(button)->click();
        QCOMPARE(view->model()->data(view->model()->index(0, 0)).toString(), QStringLiteral("SMALL"));
        QCOMPARE(view->currentIndex().row(), -1);
        QVERIFY(view->selectionModel()->selectedIndexes().isEmpty());
    }

    void staleRowIsNotWrittenBack_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("deleted elsewhere") << true;
        QTest::newRow("renamed elsewhere") << false;
    }

    // A row listed before its entry was deleted or changed behind the page's
    // back is refused with a message; the entry stays as the store has it.
    void staleRowIsNotWrittenBack()
    {
        QFETCH(bool, deleted);
        PromptRecorder prompts;
        FileManagement page(nullptr, -1);
        auto *view = page.findChild<QTableView *>(QStringLiteral("tableView"));
        FILE_INFO big;
        std::memcpy(&big, masterRecord(parent, 1).constData(), sizeof big);
        if (deleted)
            QCOMPARE(deleteStoreFile(parent, &big), 1);
        else
            QCOMPARE(rewriteStoreRecord(parent, &big, "OTHER", "r", "2025-01-01 00:00:00"), 1);
        view->model()->setData(view->model()->index(1, 0), QStringLiteral("STALE"));
        view->setCurrentIndex(view->model()->index(1, 0));
        page.findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
        QCOMPARE(prompts.count(UiPromptRequest::Warning), 1);
        QCOMPARE(prompts.asked.last().text,
                 deleted ? QStringLiteral("此文件已被删除,修改未保存。")
                         : QStringLiteral("此文件已在别处修改,修改未保存。列表已更新。"));
        const QByteArray record = masterRecord(parent, 1);
        QCOMPARE(record.at(fixture::OffDeleted), char(deleted ? 1 : 0));
        QCOMPARE(record.mid(fixture::OffName, 5), deleted ? QByteArray("BIG\0\0", 5) : QByteArray("OTHER"));
        // Listed again as the store has it.
        QCOMPARE(view->model()->rowCount(), deleted ? 3 : 4);
        if (!deleted)
            QCOMPARE(view->model()->data(view->model()->index(1, 0)).toString(), QStringLiteral("OTHER"));
    }

    void categoryButtonsSendTheirNumbers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("category");
        QTest::newRow("1") << "toolButton" << 0;
        QTest::newRow("13") << "toolButton_13" << 12;
        QTest::newRow("14") << "toolButton_14" << 13;
        QTest::newRow("27") << "toolButton_27" << 26;
    }

    void categoryButtonsSendTheirNumbers()
    {
        QFETCH(QString, button);
        QFETCH(int, category);
        FileManagementCategory page(nullptr);
        QCOMPARE(page.findChildren<QToolButton *>().size(), 27);
        QSignalSpy sent(&page, &FileManagementCategory::goToWidget);
        page.findChild<QToolButton *>(button)->click();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().first().toInt(), category);
    }

    void pagesAnnounceTheirClosing()
    {
        auto *page = new FileManagementCategory(nullptr);
        page->setTabIndex(4);
        QSignalSpy closing(page, &FileManagementCategory::emit_closeingSubwindow_signals);
        delete page;
        QCOMPARE(closing.size(), 1);
        QCOMPARE(closing.first().first().toInt(), 4);
    }
};

QTEST_MAIN(TestFileManagement)
#include "tst_filemanagement.moc"
