// The two one-string settings files, the start-up language and the
// program-wide values.
#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/viewdispatch.h"
#include "framework/settings.h"
#include "framework/uiprompt.h"
#include "store/checkedwrite.h"
#include "store/journal.h"
#include "store/layout.h"
#include "store/storelists.h"
#include "tests/app/recordingview.h"
#include "tests/support/bytewriter.h"
#include "tests/support/immutable.h"
#include "tests/support/storecheck.h"
#include "tests/support/storefixture.h"
#include "ui_mainwindow.h"

#include "files/currentstore.h"
#include "files/filemanagement.h"
#include "files/openfiledialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStatusBar>
#include <QTableView>
#include <QTextCodec>
#include <QtTest>
#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

class TestShellSettings : public QObject
{
    Q_OBJECT
    TemporaryWorkingDir work;

    static QByteArray fileBytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase() { QVERIFY(work.isValid()); }
    void init()
    {
        QFile::remove(QStringLiteral("language.dat"));
        QFile::remove(QStringLiteral("parentPath.dat"));
        QDir(QStringLiteral("language.dat")).removeRecursively();
        uiLanguage = QStringLiteral("chinese");
        storeParentPath.clear();
    }

    // Qt data-stream string: u32 byte count, UTF-16 big-endian.
    void languageFileBytes()
    {
        QVERIFY(writeStringFile(QStringLiteral("language.dat"), QStringLiteral("chinese")));
        QCOMPARE(fileBytes(QStringLiteral("language.dat")).toHex(), QByteArray("0000000e"
                                                                               "0063"
                                                                               "0068"
                                                                               "0069"
                                                                               "006e"
                                                                               "0065"
                                                                               "0073"
                                                                               "0065"));
        QString back;
        QVERIFY(readStringFile(QStringLiteral("language.dat"), &back));
        QCOMPARE(back, QStringLiteral("chinese"));
    }

    void missingAndUnreadable()
    {
        QString value = QStringLiteral("kept");
        QVERIFY(!readStringFile(QStringLiteral("language.dat"), &value));
        QCOMPARE(value, QStringLiteral("kept"));
        // A folder of that name exists but cannot be read as a file.
        QVERIFY(QDir().mkdir(QStringLiteral("language.dat")));
        QVERIFY(!readStringFile(QStringLiteral("language.dat"), &value));
    }

    void aWriteThatFailsKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("parentPath.dat") << "parentPath.dat";
        QTest::newRow("language.dat") << "language.dat";
    }

    // Past a file-size limit (a full disk alike) the file keeps its old string
    // whole and the new value holds for the run; nothing is said.
    void aWriteThatFailsKeepsTheOldFile()
    {
        QFETCH(QString, file);
        const QString old = QStringLiteral("/a/store/folder/with/a/long/name/");
        QVERIFY(writeStringFile(file, old));
        const QByteArray before = fileBytes(file);
        // A folder without a store: nothing of a store is written there.
        const QString folder = QStringLiteral("/another/folder/");
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved;
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limit = saved;
        limit.rlim_cur = 8;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
        if (file == "parentPath.dat")
            makeCurrentStore(folder);
        else
            window.setLanguage(QStringLiteral("english"));
        setrlimit(RLIMIT_FSIZE, &saved);
        QCOMPARE(fileBytes(file), before);
        QCOMPARE(file == "parentPath.dat" ? parentPath() : uiLanguage,
                 file == "parentPath.dat" ? folder : QStringLiteral("english"));
        QCOMPARE(window.statusBar()->currentMessage(), QString());
        QString back;
        QVERIFY(readStringFile(file, &back));
        QCOMPARE(back, old);
    }

    // The store named in "parentPath.dat" is opened before the window shows
    // it: lists torn by a save that reached only the master are mended, and
    // the status bar says so, until another store is chosen.
    void startupMendsTheStore()
    {
        QTemporaryDir dir;
        FixtureStore store(dir.path());
        store.createSkeleton();
        store.addEntry(3, "2018-09-13 09:00:00");
        const FixtureEntry torn = store.addEntry(3, "2018-09-13 09:10:00");
        for (const QString &list : {FixtureStore::typeList(3, 0), FixtureStore::dateList(torn.storedAt),
                                    FixtureStore::typeDateList(3, torn.storedAt)})
            QVERIFY(writeFixtureFile(store.path(list), store.readFile(list).left(FixtureStore::RecordSize)));
        QVERIFY(writeStringFile(QStringLiteral("parentPath.dat"), store.parent()));
        MainWindow window;
        QVERIFY2(window.statusBar()->currentMessage().contains(QStringLiteral(" 1 ")),
                 qPrintable(window.statusBar()->currentMessage()));
        QCOMPARE(store.recordCount(FixtureStore::typeList(3, 0)), 2);
        QCOMPARE(store.readRecord(FixtureStore::dateList(torn.storedAt), 1), FixtureStore::record(torn));
        // A whole store chosen next leaves no note of the one before.
        QTemporaryDir otherDir;
        FixtureStore other(otherDir.path());
        other.createSkeleton();
        window.show();
        QApplication::setActiveWindow(&window);
        makeCurrentStore(other.parent());
        QCOMPARE(window.statusBar()->currentMessage(), QString());
    }

    void startupNotesTheJournal_data()
    {
        // What lies at the journal's or the list of files left to remove's
        // name ("%ENTRY%": a live entry's file, "%OUTSIDE%": the folder beside
        // the store), whether MYDB/SYS takes no new file, and what the status
        // bar says of it.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("lines"); // signed; "link": a link to a journal outside
        QTest::addColumn<qint64>("size");      // beyond the cap: the file made this large
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("note");
        // A refused file stays until it is removed: the note says which, and that the store waits for it.
        const QString refused = "文件库的 %1 经由链接或指向本程序不写的文件,未执行;在删除此文件之前,本程序不写入此文件库。";
        const QString tooLarge = QString("文件库的 %1 有 %2 字节,远超本程序所写的(至多 %3 字节),未读取;"
                                         "在删除此文件之前,本程序不写入此文件库。")
                                     .arg("%1", "%2", QString::number(kMaxJournalBytes));
        const QString journal = "MYDB/SYS/.JOURNAL", unremoved = "MYDB/SYS/.UNREMOVED";
        const qint64 huge = kMaxJournalBytes + 1;
        QTest::newRow("journal, a link")
            << journal << QByteArray("link") << 0ll << false << refused.arg(journal);
        QTest::newRow("left to remove, a link")
            << unremoved << QByteArray("link") << 0ll << false << refused.arg(unremoved);
        QTest::newRow("left to remove, absolute")
            << unremoved << QByteArray("D %OUTSIDE%canary\n") << 0ll << false << refused.arg(unremoved);
        QTest::newRow("left to remove, climbs out")
            << unremoved << QByteArray("D MYDB/../canary\n") << 0ll << false << refused.arg(unremoved);
        QTest::newRow("left to remove, a live entry's file")
            << unremoved << QByteArray("D %ENTRY%\n") << 0ll << false << refused.arg(unremoved);
        QTest::newRow("journal far beyond the writers'")
            << journal << QByteArray() << huge << false << tooLarge.arg(journal).arg(huge);
        QTest::newRow("left to remove far beyond the writers'")
            << unremoved << QByteArray() << 4ll * huge << false << tooLarge.arg(unremoved).arg(4 * huge);
        QTest::newRow("journal, read-only")
            << journal << QByteArray("D %DELETED%\n") << 0ll << true << "文件库中有一次未完成的写入无法完成";
        QTest::newRow("left to remove alone, read-only")
            << unremoved << QByteArray("D %DELETED%\n") << 0ll << true << QString();
    }

    // A journal or a list of files left to remove that is refused at start-up
    // is named in the status bar, with its size when it is refused for that
    // before it is read; nothing outside the store or of it is touched, and
    // the store takes no save until that file is removed, as the note says. Files left to remove on a store that takes no
    // new file are no unfinished write.
    void startupNotesTheJournal()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, lines);
        QFETCH(qint64, size);
        QFETCH(bool, readOnly);
        QFETCH(QString, note);
        QTemporaryDir dir;
        FixtureStore store(dir.path() + "/store");
        store.createSkeleton();
        const FixtureEntry live = store.addEntry(3, "2018-09-13 09:00:00");
        store.writeContent(live, "live");
        const FixtureEntry deleted = store.addEntry(3, "2018-09-13 09:10:00", true);
        store.writeContent(deleted, "deleted");
        const QString outside = dir.path() + "/";
        QVERIFY(writeFixtureFile(outside + "canary", "canary"));
        lines.replace("%ENTRY%", live.storePath)
            .replace("%DELETED%", deleted.storePath)
            .replace("%OUTSIDE%", outside.toUtf8());
        const QString path = store.path(file);
        if (lines == "link") {
            QVERIFY(writeFixtureFile(outside + "journal", signedJournal("D MYDB/SYS/CFG.SYS\n")));
            QVERIFY(QFile::link(outside + "journal", path));
        } else {
            QVERIFY(writeFixtureFile(path, signedJournal(lines)));
            if (size > 0)
                QVERIFY(QFile::resize(path, size));
        }
        std::unique_ptr<ImmutableGuard> guard;
        if (readOnly) {
            guard.reset(new ImmutableGuard(store.path("MYDB/SYS")));
            if (!guard->isSet())
                QSKIP("the immutable flag cannot be set here");
        }
        const QMap<QString, QByteArray> before = rawStoreFiles(store.parent());
        QVERIFY(writeStringFile(QStringLiteral("parentPath.dat"), store.parent()));
        QElapsedTimer opening;
        opening.start();
        MainWindow window;
        const qint64 ms = opening.elapsed();
        const QString shown = window.statusBar()->currentMessage();
        if (note.isEmpty())
            QVERIFY2(shown.isEmpty(), qPrintable(shown));
        else
            QVERIFY2(shown.contains(note), qPrintable(shown));
        if (size > 0) // refused by its size alone: reading it would take seconds
            QVERIFY2(ms < 1000, qPrintable(QString::number(ms) + " ms"));
        QCOMPARE(rawStoreFiles(store.parent()), before);
        QCOMPARE(fileBytes(outside + "canary"), QByteArray("canary"));
        if (!readOnly)
            QCOMPARE(loadStoreSysFiles(store.parent()), 0);
        // What the note says to do makes the store take writes again.
        if (note.contains("在删除此文件之前")) {
            QVERIFY(QFile::remove(path));
            QCOMPARE(loadStoreSysFiles(store.parent()), 1);
        }
    }

    // Choosing a store settles its journal once: when the first step of it
    // fails, the counters are not loaded by settling it again behind what the
    // status bar says; the next choice completes it.
    void choosingAStoreSettlesOnce()
    {
        QTemporaryDir dir;
        FixtureStore store(dir.path());
        store.createSkeleton();
        const QByteArray counters = patternBytes(148, 3);
        QVERIFY(writeFixtureFile(store.path("MYDB/SYS/.CFG.SYS.0badc0de.tmp"), counters));
        QVERIFY(writeFixtureFile(store.path("MYDB/SYS/.JOURNAL"),
                                 signedJournal("R MYDB/SYS/.CFG.SYS.0badc0de.tmp\tMYDB/SYS/CFG.SYS\n")));
        commitfault::set(commitfault::Mode::FailOnce, 1);
        const StoreOpening first = setParentPath(store.parent());
        const int steps = commitfault::stepsTaken(); // after the one that failed
        commitfault::set(commitfault::Mode::Off, 0);
        QCOMPARE(steps, 0);
        QCOMPARE(int(first.journal), int(JournalState::Failed));
        QVERIFY(storeOpeningNote(first).contains("文件库中有一次未完成的写入无法完成"));
        QVERIFY(QFile::exists(store.path("MYDB/SYS/.JOURNAL")));
        QCOMPARE(counterState(), CounterState::Failed);
        QCOMPARE(int(setParentPath(store.parent()).journal), int(JournalState::Completed));
        QVERIFY(!QFile::exists(store.path("MYDB/SYS/.JOURNAL")));
        QCOMPARE(store.readFile("MYDB/SYS/CFG.SYS"), counters);
        QCOMPARE(counterState(), CounterState::Loaded);
    }

    void startLanguage()
    {
        {
            // No file: Chinese, with Qt's own Chinese catalogue, and nothing written.
            QTranslator qt;
            QVERIFY(applyStartLanguage(&qt));
            QCOMPARE(uiLanguage, QStringLiteral("chinese"));
            QVERIFY(!qt.isEmpty());
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
            QVERIFY(!QFile::exists(QStringLiteral("language.dat")));
        }
        {
            QVERIFY(writeStringFile(QStringLiteral("language.dat"), QStringLiteral("english")));
            QTranslator qt;
            QVERIFY(!applyStartLanguage(&qt));
            QCOMPARE(uiLanguage, QStringLiteral("english"));
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        }
        {
            // An empty file reads as the empty word: not Chinese, so English.
            QFile empty(QStringLiteral("language.dat"));
            QVERIFY(empty.open(QIODevice::WriteOnly | QIODevice::Truncate));
            empty.close();
            uiLanguage = QStringLiteral("chinese");
            QTranslator qt;
            QVERIFY(!applyStartLanguage(&qt));
            QCOMPARE(uiLanguage, QString());
            MainWindow window;
            QVERIFY(window.form()->actionLanguageEnglish->isChecked());
            QCOMPARE(window.form()->menu->title(), QStringLiteral("File(F)"));
        }
        {
            QFile::remove(QStringLiteral("language.dat"));
            QVERIFY(QDir().mkdir(QStringLiteral("language.dat")));
            uiLanguage = QStringLiteral("chinese");
            QTranslator qt;
            QVERIFY(!applyStartLanguage(&qt));
            QCOMPARE(uiLanguage, QStringLiteral("chinese"));
        }
    }

    void parentPathFile()
    {
        setParentPath(QStringLiteral("/data/盘/"));
        QCOMPARE(parentPath(), QStringLiteral("/data/盘/"));
        QString back;
        QVERIFY(readStringFile(QStringLiteral("parentPath.dat"), &back));
        QCOMPARE(back, QStringLiteral("/data/盘/"));
        // The next main window starts with it.
        storeParentPath.clear();
        MainWindow window;
        QCOMPARE(parentPath(), QStringLiteral("/data/盘/"));
    }

    // setParentPath loads the chosen store's counter files; a main window
    // that reads the folder from "parentPath.dat" does not.
    void parentPathLoadsCounters()
    {
        const QString parent = work.path() + QStringLiteral("/counters/");
        const QString sys = parent + QStringLiteral("MYDB/SYS/");
        QVERIFY(ByteWriter(148).u32(3 * 4, 41).writeTo(sys + QStringLiteral("CFG.SYS")));
        QVERIFY(ByteWriter(148).u32(7 * 4, 1234).writeTo(sys + QStringLiteral("DATA.SYS")));
        QVERIFY(ByteWriter(200).u32(2 * 8, 5).u32(2 * 8 + 4, 17).writeTo(sys + QStringLiteral("TYPE.SYS")));
        cfgCounterTable[3] = 0;
        dataCounterTable[7] = 0;
        typeFolderTable[2][0] = typeFolderTable[2][1] = 0;
        setCounterState(CounterState::Unloaded);

        setParentPath(parent);
        QCOMPARE(counterState(), CounterState::Loaded);
        QVERIFY(countersLoadedFor(parent));
        QCOMPARE(cfgCounterTable[3], 41u);
        QCOMPARE(dataCounterTable[7], 1234u);
        QCOMPARE(typeFolderTable[2][0], 5u);
        QCOMPARE(typeFolderTable[2][1], 17u);

        setCounterState(CounterState::Unloaded);
        cfgCounterTable[3] = 0;
        storeParentPath.clear();
        MainWindow window;
        QCOMPARE(parentPath(), parent);
        QCOMPARE(counterState(), CounterState::Unloaded);
        QCOMPARE(cfgCounterTable[3], 0u);

        // A folder without a store: nothing of the last store stays loaded.
        setParentPath(parent);
        setParentPath(work.path() + QStringLiteral("/nostore/"));
        QVERIFY(!countersLoadedFor(parent));
        QCOMPARE(cfgCounterTable[3], 0u);
    }

    // main's steps before the event loop: the view classes are registered,
    // the window is shown maximized, and the locale codec is left alone so
    // that file names with Chinese keep their UTF-8 bytes.
    void startProgramKeepsLocaleCodec()
    {
        const QByteArray codec = QTextCodec::codecForLocale()->name();
        QTranslator qt;
        const std::unique_ptr<MainWindow> window = startProgram(&qt);
        QVERIFY(window->isMaximized());
        QVERIFY(ViewRegistry::has(QStringLiteral("RecordingSetupForm")));
        // A first start writes neither settings file and comes up in Chinese.
        QVERIFY(window->form()->actionLanguageChinese->isChecked());
        QCOMPARE(window->form()->menu->title(), QStringLiteral("文件(F)"));
        QVERIFY(!QFile::exists(QStringLiteral("language.dat")));
        QVERIFY(!QFile::exists(QStringLiteral("parentPath.dat")));
        QCOMPARE(QTextCodec::codecForLocale()->name(), codec);
        QVERIFY(codec != "GBK");
        QCOMPARE(QFile::encodeName(QStringLiteral("存储/盘")),
                 QByteArray("\xe5\xad\x98\xe5\x82\xa8/\xe7\x9b\x98"));
        QVERIFY(QDir().mkpath(QStringLiteral("存储")));
        QFile chinese(QStringLiteral("存储/盘.dat"));
        QVERIFY(chinese.open(QIODevice::WriteOnly));
        chinese.close();
        // On disk under its UTF-8 name, as other programs see it.
        QCOMPARE(::access("\xe5\xad\x98\xe5\x82\xa8/\xe7\x9b\x98.dat", F_OK), 0);
    }

    // A remembered folder that is gone or holds no store: the window starts,
    // and the commands that list the store open with empty tables and say
    // nothing; the user browses for a store.
    void missingStoreFolder_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("gone") << false;
        QTest::newRow("without MYDB") << true;
    }

    void missingStoreFolder()
    {
        QFETCH(bool, exists);
        const QString folder = work.path() + (exists ? QStringLiteral("/empty/") : QStringLiteral("/gone/"));
        if (exists)
            QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeStringFile(QStringLiteral("parentPath.dat"), folder));
        QStringList prompts;
        ScopedUiPromptHandler handler([&](const UiPromptRequest &r) {
            prompts << r.title + QStringLiteral(": ") + r.text;
            return UiPromptAnswer{};
        });
        MainWindow window;
        QCOMPARE(parentPath(), folder);
        window.form()->action->trigger();   // 打开文件
        window.form()->action_4->trigger(); // 文件管理(全部)
        window.runningWidget(0);            // a category's page
        window.openExportAllPicForm();      // the screenshot page
        QCOMPARE(prompts, QStringList());
        auto *open = window.findChild<OpenFileDialog *>();
        QVERIFY(open);
        QCOMPARE(open->findChild<QTableView *>(QStringLiteral("tableView"))->model()->rowCount(), 0);
        const QList<FileManagement *> pages = window.findChildren<FileManagement *>();
        QCOMPARE(pages.size(), 2);
        for (FileManagement *page : pages)
            QCOMPARE(page->findChild<QTableView *>(QStringLiteral("tableView"))->model()->rowCount(), 0);
        QCOMPARE(parentPath(), folder);
    }

    void wiringModes()
    {
        // The names are filled once per run, by the first window.
        wiringModeNames.clear();
        MainWindow window;
        QCOMPARE(wiringModeNames.size(), 11);
        QCOMPARE(wiringModeName(0), QStringLiteral("三相四线Y型无中性线"));
        QCOMPARE(wiringModeName(8), QStringLiteral("单相带两相电压,无中性线"));
        QCOMPARE(wiringModeName(10), QStringLiteral("逆变器效率"));
        QCOMPARE(wiringModeName(11), QString());
        QCOMPARE(wiringModeName(-1), QString());
        // A second window does not append the names again.
        MainWindow second;
        QCOMPARE(wiringModeNames.size(), 11);
    }

    // Started in English, the names are the English ones for the whole run.
    void wiringModesInEnglish()
    {
        wiringModeNames.clear();
        uiLanguage = QStringLiteral("english");
        MainWindow window;
        QCOMPARE(wiringModeName(0), QStringLiteral("3φIT"));
        QCOMPARE(wiringModeName(10), QStringLiteral("INVERTER EFFICIENCY"));
        window.setLanguage(QStringLiteral("chinese"));
        QCOMPARE(wiringModeName(3), QStringLiteral("2 1/2-ELEMENT"));
        wiringModeNames.clear();
    }

    void defaults()
    {
        QCOMPARE(storeRootName, QStringLiteral("MYDB"));
        QCOMPARE(lastPngSavePath, QDir::homePath() + QStringLiteral("/untitled.png"));
        QCOMPARE(lastJpgSavePath, QDir::homePath() + QStringLiteral("/untiled.jpg"));
    }

    // Switching the language rewrites "language.dat" and the window's texts.
    void languageSwitch()
    {
        MainWindow window;
        Ui_MainWindow *ui = window.form();
        QVERIFY(ui->actionLanguageChinese->isChecked());
        QCOMPARE(ui->menu->title(), QStringLiteral("文件(F)"));
        ui->actionLanguageEnglish->trigger();
        QVERIFY(ui->actionLanguageEnglish->isChecked());
        QVERIFY(!ui->actionLanguageChinese->isChecked());
        QCOMPARE(uiLanguage, QStringLiteral("english"));
        QString stored;
        QVERIFY(readStringFile(QStringLiteral("language.dat"), &stored));
        QCOMPARE(stored, QStringLiteral("english"));
        QStringList titles;
        for (QAction *menu : ui->menuBar->actions())
            titles << menu->text();
        QCOMPARE(titles, QStringList({"File(F)", "tools(T)", "Options(O)", "Window(W)", "Help(H)"}));
        QCOMPARE(ui->action->text(), QStringLiteral("Open File"));
        QCOMPARE(ui->action->toolTip(), QStringLiteral("Open the working directory"));
        QCOMPARE(ui->actionDrawAllData->iconText(),
                 QStringLiteral("Draw the data for all time periods to the trend graph"));
        QCOMPARE(ui->actionTile->shortcut(), QKeySequence(QStringLiteral("Shift+T")));
        QCOMPARE(window.windowTitle(), QStringLiteral("Power Quality Analyzer"));

        // Back to Chinese: the form's title.
        ui->actionLanguageChinese->trigger();
        QCOMPARE(ui->menu->title(), QStringLiteral("文件(F)"));
        QCOMPARE(window.windowTitle(), QStringLiteral("电能质量分析仪"));
        QCOMPARE(fileBytes(QStringLiteral("language.dat")).size(), 18);

        // The language in force writes nothing.
        QFile::remove(QStringLiteral("language.dat"));
        window.setLanguage(QStringLiteral("chinese"));
        QVERIFY(!QFile::exists(QStringLiteral("language.dat")));
    }

    // A stored English language: the window starts in English.
    void startsInEnglish()
    {
        uiLanguage = QStringLiteral("english");
        MainWindow window;
        QVERIFY(window.form()->actionLanguageEnglish->isChecked());
        QVERIFY(!window.form()->actionLanguageChinese->isChecked());
        QCOMPARE(window.form()->menu_3->title(), QStringLiteral("tools(T)"));
        window.setLanguage(QStringLiteral("chinese"));
        QCOMPARE(window.form()->menu_3->title(), QStringLiteral("工具(T)"));
    }
};

QTEST_MAIN(TestShellSettings)
#include "tst_shellsettings.moc"
