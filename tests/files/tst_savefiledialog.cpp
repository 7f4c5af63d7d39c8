// The save dialog: each save kind against the bytes on disk, refusals and tasks.

#include "files/currentstore.h"
#include "files/savefiledialog.h"
#include "store/fileutil.h"
#include "tests/files/filestore.h"
#include "tests/support/lockholder.h"
#include "tests/support/promptrecorder.h"
#include "tests/support/smallfilesystem.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>
#include <cstring>

namespace {
QByteArray masterRecord(const QString &parent, int slot)
{
    return fixture::readFile(parent + QStringLiteral("MYDB/SYS/00000000.CFG"))
        .mid(slot * fixture::EntrySize, fixture::EntrySize);
}

int masterCount(const QString &parent)
{
    return int(QFileInfo(parent + QStringLiteral("MYDB/SYS/00000000.CFG")).size() / fixture::EntrySize);
}

QByteArray field(const QByteArray &rec, int offset, int width)
{
    const QByteArray f = rec.mid(offset, width);
    const int nul = f.indexOf('\0');
    return nul < 0 ? f : f.left(nul);
}

QByteArray pattern(int size, char seed)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char(seed + i * 7);
    return b;
}

// A task block of 440 bytes with its name, remark, source and done value.
QByteArray taskBlock(const QByteArray &name, const QByteArray &remark, quint32 source, quint32 done)
{
    QByteArray b = pattern(440, 't');
    b.replace(4, 50, QByteArray(50, '\0'));
    b.replace(4, name.size(), name);
    b.replace(54, 250, QByteArray(250, '\0'));
    b.replace(54, remark.size(), remark);
    for (int i = 0; i < 4; ++i) {
        b[304 + i] = char((source >> (8 * i)) & 0xff);
        b[308 + i] = char((done >> (8 * i)) & 0xff);
    }
    return b;
}

QByteArray gbk(const QString &s)
{
    return QTextCodec::codecForName("GBK")->fromUnicode(s);
}

QPushButton *okButton(SaveFileDialog &d)
{
    return d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
}
} // namespace

class TestSaveFileDialog : public QObject
{
    Q_OBJECT
    QTemporaryDir tmp;
    int run = 0;

    QString freshStore()
    {
        const QString parent = tmp.path() + QStringLiteral("/s%1/").arg(++run);
        if (!unzipToFolder(QStringLiteral(":/tarn/MYDB.zip"), parent))
            qFatal("skeleton");
        makeCurrentStore(parent);
        return parent;
    }

private slots:
    void savesEachKind_data()
    {
        QTest::addColumn<int>("saveKind");
        QTest::addColumn<int>("fileKind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("instrument") << 0 << 3 << "MYDB/SETTING/00000003/00000000.INS"
                                    << "保存新建仪器设置";
        QTest::newRow("measurement") << 1 << 4 << "MYDB/SETTING/00000004/00000000.MEA"
                                     << "保存新建测量设置";
        QTest::newRow("limits") << 2 << 5 << "MYDB/SETTING/00000005/00000000.LIM"
                                << "保存新建越限设置";
        QTest::newRow("recording") << 3 << 6 << "MYDB/SETTING/00000006/00000000.REC"
                                   << "保存新建记录设置";
        QTest::newRow("total") << 4 << 2 << "MYDB/SETTING/00000002/00000000.SET"
                               << "保存新建总设置";
        QTest::newRow("task") << 5 << 1 << "MYDB/TASK/00000000.TSK"
                              << "保存新建任务";
    }

    void savesEachKind()
    {
        QFETCH(int, saveKind);
        QFETCH(int, fileKind);
        QFETCH(QString, path);
        QFETCH(QString, title);
        const int sizes[] = {232, 276, 204, 92, 804, 440};
        QCOMPARE(SaveFileDialog::contentSize(saveKind), sizes[saveKind]);

        PromptRecorder prompts;
        const QString parent = freshStore();
        SaveFileDialog dialog;
        dialog.setSaveKind(saveKind);
        QCOMPARE(dialog.windowTitle(), title);
        QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("comboBox"))->currentIndex(), saveKind);
        QVERIFY(!dialog.findChild<QComboBox *>(QStringLiteral("comboBox"))->isEnabled());
        const QByteArray content = saveKind == 5
                                       ? taskBlock(gbk(QStringLiteral("任务一")), "task remark", 0x102, 1)
                                       : pattern(sizes[saveKind], char('a' + saveKind));
        dialog.setContent(content);
        dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_2"))->setText(QStringLiteral("名称"));
        dialog.findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"))
            ->setPlainText(QStringLiteral("备注"));
        dialog.show();
        QVERIFY(okButton(dialog)->isEnabled());
        okButton(dialog)->click();
        QVERIFY(!dialog.isVisible());

        QCOMPARE(fixture::readFile(parent + path), content);
        QCOMPARE(masterCount(parent), 1);
        const QByteArray rec = masterRecord(parent, 0);
        QCOMPARE(QString::fromLatin1(field(rec, fixture::OffStorePath, 60)), path);
        QCOMPARE(rec.mid(fixture::OffKind, 4), QByteArray(1, char(fileKind)) + QByteArray(3, '\0'));
        QCOMPARE(int(rec.at(fixture::OffOrigin)), 3);
        if (saveKind == 5) {
            QCOMPARE(field(rec, fixture::OffName, 12), gbk(QStringLiteral("任务一")));
            QCOMPARE(field(rec, fixture::OffRemark, 225), QByteArray("task remark"));
            QCOMPARE(int(rec.at(fixture::OffTaskSource)), 2);
            QCOMPARE(int(rec.at(fixture::OffTaskDone)), 1);
            QCOMPARE(rec.mid(fixture::OffSize, 4), QByteArray(4, '\0'));
            QVERIFY(!QFile::exists(parent + QStringLiteral("MYDB/TASK/00000000.SET")));
        } else {
            QCOMPARE(field(rec, fixture::OffName, 12), gbk(QStringLiteral("名称")));
            QCOMPARE(field(rec, fixture::OffRemark, 225), gbk(QStringLiteral("备注")));
            const QByteArray size = rec.mid(fixture::OffSize, 4);
            QCOMPARE(quint8(size.at(0)) | quint8(size.at(1)) << 8, sizes[saveKind]);
        }
        // The entry is in its TYPE list too.
        QCOMPARE(fixture::readFile(
                     parent +
                     QStringLiteral("MYDB/SYS/TYPE/%1/00000000.CFG").arg(fileKind, 8, 10, QLatin1Char('0'))),
                 rec);
        QCOMPARE(prompts.count(UiPromptRequest::Warning), 0);
    }

    void twoSavesGiveTwoFilesAndLongTextsAreCut()
    {
        PromptRecorder prompts;
        const QString parent = freshStore();
        SaveFileDialog dialog;
        dialog.setSaveKind(0);
        dialog.setContent(pattern(232, 'x'));
        const QString longName = QStringLiteral("一二三四五六七"); // 14 bytes
        dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_2"))->setText(longName);
        dialog.findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"))
            ->setPlainText(QString(300, QLatin1Char('r')));
        QVERIFY(dialog.saveNow());
        QVERIFY(dialog.saveNow());
        QCOMPARE(masterCount(parent), 2);
        // The table keeps the listing the dialog was built with: a save lists nothing.
        QCOMPARE(dialog.findChild<QTableView *>(QStringLiteral("tableView"))->model()->rowCount(), 0);
        QVERIFY(QFile::exists(parent + QStringLiteral("MYDB/SETTING/00000003/00000001.INS")));
        const QByteArray rec = masterRecord(parent, 1);
        QCOMPARE(rec.mid(fixture::OffName, 12), gbk(longName.left(5)) + QByteArray(2, '\0'));
        QCOMPARE(rec.mid(fixture::OffRemark, 225), QByteArray(224, 'r') + QByteArray(1, '\0'));
    }

    void namesAndRemarksAreCutOnACharacterBoundary_data()
    {
        QTest::addColumn<int>("saveKind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QString>("storedRemark");
        const QString r224 = QString(224, QLatin1Char('r'));
        const QString g225 = QStringLiteral("a") + QStringLiteral("备").repeated(112);
        for (int kind : {0, 5}) {
            const QByteArray k = kind == 5 ? "task: " : "setup: ";
            QTest::newRow(k + "11 bytes whole") << kind << "ABCDEFGHIJK"
                                                << "ABCDEFGHIJK" << r224 << r224;
            QTest::newRow(k + "12 bytes cut") << kind << "ABCDEFGHIJKL"
                                              << "ABCDEFGHIJK" << r224 + "s" << r224;
            QTest::newRow(k + "11 GBK bytes whole")
                << kind << QStringLiteral("A一二三四五") << QStringLiteral("A一二三四五") << g225.left(112)
                << g225.left(112);
            QTest::newRow(k + "no half character") << kind << QStringLiteral("AB一二三四五")
                                                   << QStringLiteral("AB一二三四") << g225 << g225.left(112);
        }
    }

    void namesAndRemarksAreCutOnACharacterBoundary()
    {
        QFETCH(int, saveKind);
        QFETCH(QString, name);
        QFETCH(QString, storedName);
        QFETCH(QString, remark);
        QFETCH(QString, storedRemark);
        PromptRecorder prompts;
        const QString parent = freshStore();
        SaveFileDialog dialog;
        dialog.setSaveKind(saveKind);
        if (saveKind == 5) {
            // The task block holds up to 49 and 249 bytes.
            dialog.setContent(taskBlock(gbk(name), gbk(remark).left(249), 0, 0));
        } else {
            dialog.setContent(pattern(232, 'n'));
            dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_2"))->setText(name);
            dialog.findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"))->setPlainText(remark);
        }
        QVERIFY(dialog.saveNow());
        const QByteArray rec = masterRecord(parent, 0);
        const QByteArray n = gbk(storedName), r = gbk(storedRemark);
        QCOMPARE(rec.mid(fixture::OffName, 12), n + QByteArray(12 - n.size(), '\0'));
        QCOMPARE(rec.mid(fixture::OffKind, 4),
                 QByteArray(1, char(saveKind == 5 ? 1 : 3)) + QByteArray(3, '\0'));
        QCOMPARE(rec.mid(fixture::OffRemark, 225), r + QByteArray(225 - r.size(), '\0'));
    }

    // Ok saves into the store whose entries the dialog lists, whatever the
    // folder line holds.
    void aSaveGoesIntoTheListedStore()
    {
        PromptRecorder prompts;
        const QString other = freshStore();
        const QString parent = freshStore();
        SaveFileDialog dialog;
        dialog.setSaveKind(3);
        dialog.setContent(pattern(92, 'r'));
        dialog.show();
        dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(other.chopped(1));
        okButton(dialog)->click();
        QCOMPARE(masterCount(parent), 1);
        QCOMPARE(masterCount(other), 0);
        QCOMPARE(dialog.listedFolder(), parent);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(prompts.count(UiPromptRequest::Warning) + prompts.count(UiPromptRequest::Critical), 0);
    }

    // A save that stores nothing says "保存失败", with the cause only of a
    // refusal the store's lock makes; the dialog stays open and the store
    // as it was.
    void aFailedSaveSaysSaveFailed_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("text"); // HOST, PID: the holder's
        const QString failed = QStringLiteral("保存失败");
        QTest::newRow("no store") << "no store" << failed;
        QTest::newRow("no content") << "no content" << failed;
        QTest::newRow("unreadable counter files") << "counters" << failed;
        QTest::newRow("a full disk") << "full disk" << failed;
        QTest::newRow("a protected task") << "protected" << failed;
        QTest::newRow("a task's setup file gone") << "setup gone" << failed;
        QTest::newRow("another program's lock")
            << "locked" << failed + QStringLiteral(": 另一个程序正在写入此文件库(主机 HOST,进程 PID)");
    }

    void aFailedSaveSaysSaveFailed()
    {
        QFETCH(QString, failure);
        QFETCH(QString, text);
        PromptRecorder prompts;
        SmallFileSystem fs("size=1m");
        QString parent;
        if (failure == "full disk") {
            if (!fs.isMounted())
                QSKIP("a tmpfs cannot be mounted here");
            parent = fs.path() + QStringLiteral("/");
            QVERIFY(unzipToFolder(QStringLiteral(":/tarn/MYDB.zip"), parent));
            makeCurrentStore(parent);
        } else if (failure == "no store") {
            parent = tmp.path() + QStringLiteral("/nothing/");
            makeCurrentStore(parent);
        } else {
            parent = freshStore();
        }
        FILE_INFO task{};
        if (failure == "protected") {
            SaveFileDialog first;
            first.setSaveKind(5);
            first.setContent(taskBlock("T", "", 0, 0));
            QVERIFY(first.saveNow());
            task = first.savedEntry();
            task.origin = 2;
        }
        SaveFileDialog dialog;
        const bool saveTask = failure == "protected" || failure == "setup gone";
        dialog.setSaveKind(saveTask ? 5 : 3);
        dialog.setContent(saveTask ? taskBlock("T", "changed", 0, 0) : pattern(failure == "no content" ? 91 : 92, 'r'));
        if (failure == "protected")
            dialog.setTaskEntry(true, task);
        if (failure == "setup gone") {
            FILE_INFO setup{};
            std::memcpy(setup.storePath, "MYDB/SETTING/00000002/00000007.SET", 35);
            dialog.setTaskSetupFile(setup);
        }
        if (failure == "counters") {
            QFile::remove(parent + QStringLiteral("MYDB/SYS/CFG.SYS"));
            QVERIFY(QDir().mkpath(parent + QStringLiteral("MYDB/SYS/CFG.SYS")));
        }
        LockHolder holder;
        if (failure == "locked")
            QVERIFY(holder.start(parent));
        if (failure == "full disk")
            QVERIFY(fs.fill());
        const auto before = fixture::snapshot(parent + QStringLiteral("MYDB/")); // the filler lies beside it
        dialog.show();
        QCOMPARE(okButton(dialog)->isEnabled(), failure != "no store");
        prompts.asked.clear(); // what listing the store said
        QVERIFY(!dialog.saveNow());
        okButton(dialog)->click();
        if (failure == "full disk")
            fs.unfill();
        QCOMPARE(fixture::snapshot(parent + QStringLiteral("MYDB/")), before);
        QVERIFY(dialog.isVisible());
        text.replace("HOST", QSysInfo::machineHostName()).replace("PID", QString::number(holder.pid));
        QStringList shown{QStringLiteral("提示: ") + text};
        if (failure != "no store") // its Ok cannot be pressed
            shown << shown.first();
        QCOMPARE(prompts.messages(), shown);
        QCOMPARE(prompts.count(UiPromptRequest::Critical), shown.size());
        if (failure == "locked")
            QVERIFY(holder.end(false));
    }

    void resavingAStoredTaskKeepsItsSetSibling()
    {
        PromptRecorder prompts;
        const QString parent = freshStore();
        // Store a task with a chosen setup first.
        SaveFileDialog setupDialog;
        setupDialog.setSaveKind(4);
        setupDialog.setContent(pattern(804, 's'));
        QVERIFY(setupDialog.saveNow());
        const FILE_INFO setup = setupDialog.savedEntry();

        SaveFileDialog first;
        first.setSaveKind(5);
        first.setContent(taskBlock("T1", "one", 0, 0));
        first.setTaskSetupFile(setup);
        QVERIFY(first.saveNow());
        const FILE_INFO task = first.savedEntry();
        const QString set = parent + QStringLiteral("MYDB/TASK/00000000.SET");
        QCOMPARE(fixture::readFile(set), pattern(804, 's'));
        const QByteArray stored = masterRecord(parent, 1);

        // The task form of the stored task saves again, with no setup chosen in this dialog.
        SaveFileDialog again;
        again.setSaveKind(5);
        again.setTaskEntry(true, task);
        again.setContent(taskBlock("T1", "edited", 3, 1));
        QVERIFY(again.saveNow());
        QCOMPARE(fixture::readFile(set), pattern(804, 's'));
        QCOMPARE(fixture::readFile(parent + QStringLiteral("MYDB/TASK/00000000.TSK")),
                 taskBlock("T1", "edited", 3, 1));
        QCOMPARE(masterCount(parent), 2);
        const QByteArray rec = masterRecord(parent, 1);
        QCOMPARE(field(rec, fixture::OffRemark, 225), QByteArray("edited"));
        QCOMPARE(int(rec.at(fixture::OffTaskDone)), 1);
        // Same path, same slots, same day key.
        QCOMPARE(rec.mid(fixture::OffStoredAt, 80), stored.mid(fixture::OffStoredAt, 80));
        QCOMPARE(rec.mid(fixture::OffMasterSlot, 28), stored.mid(fixture::OffMasterSlot, 28));
    }

    void aNewTaskStartsFromACleanRecord()
    {
        PromptRecorder prompts;
        const QString parent = freshStore();
        SaveFileDialog first;
        first.setSaveKind(5);
        first.setContent(taskBlock("A", "", 0, 0));
        QVERIFY(first.saveNow());
        FILE_INFO stored = first.savedEntry();
        memset(stored.reserved408, 0x5a, sizeof stored.reserved408);
        SaveFileDialog over;
        over.setSaveKind(5);
        over.setTaskEntry(true, stored);
        over.setContent(taskBlock("A", "", 0, 1));
        QVERIFY(over.saveNow());

        SaveFileDialog fresh;
        fresh.setSaveKind(5);
        fresh.setContent(taskBlock("B", "", 0, 0));
        QVERIFY(fresh.saveNow());
        const QByteArray rec = masterRecord(parent, 1);
        QCOMPARE(field(rec, fixture::OffName, 12), QByteArray("B"));
        QCOMPARE(rec.mid(408, 60), QByteArray(60, '\0'));
        QCOMPARE(int(rec.at(fixture::OffTaskDone)), 0);
        QCOMPARE(QString::fromLatin1(field(rec, fixture::OffStorePath, 60)),
                 QStringLiteral("MYDB/TASK/00000001.TSK"));
    }

    // The keyboard goes where Qt puts it: the first widget of the form, the
    // folder line; Tab follows the order the widgets are made in.
    void focusAndTabOrderAreQtsOwn()
    {
        PromptRecorder prompts;
        freshStore();
        SaveFileDialog dialog;
        dialog.setSaveKind(0);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("lineEdit"));
        QStringList order;
        // A button of the box is named by its box.
        for (QWidget *w = QApplication::focusWidget(); order.size() < 7; w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus && w->isEnabled() && !w->objectName().startsWith("qt_"))
                order << (w->objectName().isEmpty() ? w->parentWidget()->objectName() : w->objectName());
        QCOMPARE(order, (QStringList{"lineEdit", "pushButton", "tableView", "lineEdit_2", "buttonBox",
                                     "buttonBox", "plainTextEdit"}));
    }

    void theTaskFormShowsItsNameReadOnly()
    {
        PromptRecorder prompts;
        freshStore();
        SaveFileDialog dialog;
        dialog.setSaveKind(5);
        FILE_INFO e{};
        memcpy(e.name, "ABCDEFGHIJKL", 12);
        memcpy(e.remark, "rem", 3);
        dialog.setFileInfo(e);
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_2"));
        QCOMPARE(name->text(), QStringLiteral("ABCDEFGHIJKL"));
        QVERIFY(name->isReadOnly());
        QCOMPARE(dialog.findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"))->toPlainText(),
                 QStringLiteral("rem"));
    }
};

QTEST_MAIN(TestSaveFileDialog)
#include "tst_savefiledialog.moc"
