// The main window's commands that open the file dialogs and pages, and a file
// chosen in the open dialog reaching the main window's openingFile.

#include "aboutdialog.h"
#include "currentstore.h"
#include "downloaduploaddialog.h"
#include "filemanagement.h"
#include "filestore.h"
#include "mainwindow.h"
#include "openfiledialog.h"
#include "prompts.h"
#include "subwindow.h"
#include "viewdispatch.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {
// Stands in for the screenshot viewer: records the entry it was built with.
struct ProbeView : QWidget, SubWindow
{
    ProbeView(QWidget *parent, const FILE_INFO &f) : QWidget(parent) { file = f; }
};

QTabWidget *tabs(MainWindow &w)
{
    return w.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
}

QAction *action(MainWindow &w, const char *name)
{
    return w.findChild<QAction *>(QString::fromLatin1(name));
}
} // namespace

class TestCommands : public QObject
{
    Q_OBJECT
    QTemporaryDir tmp;
    QString store;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<FILE_INFO>("FILE_INFO");
        store = tmp.path() + QStringLiteral("/pc/");
        fixture::Store s(store);
        fixture::Entry e;
        e.name = "VAH";
        e.kind = 7;
        s.add(e);
        e = {};
        e.name = "SHOT";
        e.kind = 22;
        e.files = {{"000", QByteArray(614400, '\0')}};
        s.add(e);
        ViewRegistry::add(QStringLiteral("FormScreenPlayBack"),
                          [](MainWindow *parent, ViewForm, const FILE_INFO &file, int) -> CreatedView {
                              auto *v = new ProbeView(parent, file);
                              return {v, v};
                          });
    }

    void init() { makeCurrentStore(store); }

    void anEntryChosenInTheOpenDialogReachesOpeningFile()
    {
        Prompts prompts;
        MainWindow w;
        action(w, "action")->trigger();
        auto *dialog = w.findChild<OpenFileDialog *>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("打开文件"));
        auto *view = dialog->findChild<QTableView *>(QStringLiteral("tableView"));
        QCOMPARE(view->model()->rowCount(), 2);
        view->setCurrentIndex(view->model()->index(1, 0));
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();

        QCOMPARE(tabs(w)->count(), 1);
        QCOMPARE(tabs(w)->tabText(0), QStringLiteral("设备截屏"));
        auto *probe = dynamic_cast<ProbeView *>(w.currentView());
        QVERIFY(probe);
        QCOMPARE(QByteArray(probe->fileInfo().name), QByteArray("SHOT"));
        QCOMPARE(probe->fileInfo().kind, 22);
    }

    void fileManagementCommandsOpenTheirPages()
    {
        Prompts prompts;
        MainWindow w;
        action(w, "action_4")->trigger();
        QCOMPARE(tabs(w)->tabText(0), QStringLiteral("文件管理(全部)"));
        auto *all = dynamic_cast<FileManagement *>(w.currentView());
        QVERIFY(all);
        QCOMPARE(all->listedTypeIndex(), -1);
        QCOMPARE(all->listedFolder(), store);

        action(w, "action_5")->trigger();
        QCOMPARE(tabs(w)->tabText(1), QStringLiteral("文件管理(分类)"));
        auto *category = dynamic_cast<FileManagementCategory *>(w.currentView());
        QVERIFY(category);
        category->findChild<QToolButton *>(QStringLiteral("toolButton_22"))->click();
        QCOMPARE(tabs(w)->count(), 3);
        QCOMPARE(tabs(w)->tabText(2), QStringLiteral("文件管理(分类) | "));
        auto *screens = dynamic_cast<FileManagement *>(w.currentView());
        QVERIFY(screens);
        QCOMPARE(screens->listedTypeIndex(), 15);
        QCOMPARE(screens->findChild<QTableView *>()->model()->rowCount(), 1);
    }

    void categoriesMapToTypeIndexes_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("typeIndex");
        const int table[][2] = {{0, 19}, {1, 16}, {6, 21}, {7, 0}, {12, 7}, {13, 2}, {21, 15}, {22, 22}, {24, 24}, {26, 26}};
        for (const auto &row : table)
            QTest::newRow(qPrintable(QString::number(row[0]))) << row[0] << row[1];
    }

    void categoriesMapToTypeIndexes()
    {
        QFETCH(int, category);
        QFETCH(int, typeIndex);
        Prompts prompts;
        MainWindow w;
        QMetaObject::invokeMethod(&w, "runningWidget", Q_ARG(int, category));
        auto *page = dynamic_cast<FileManagement *>(w.currentView());
        QVERIFY(page);
        QCOMPARE(page->listedTypeIndex(), typeIndex);
        QCOMPARE(tabs(w)->tabText(0), QStringLiteral("文件管理(分类) | "));
    }

    void transferCommandsSetTheirModes()
    {
        MainWindow w;
        action(w, "action_3")->trigger();
        action(w, "action_2")->trigger();
        const QList<DownloadUploadDialog *> dialogs = w.findChildren<DownloadUploadDialog *>();
        QCOMPARE(dialogs.size(), 2);
        QCOMPARE(dialogs[0]->windowTitle(), QStringLiteral("上位机下载文件到设备"));
        QCOMPARE(dialogs[0]->transferMode(), 1);
        QCOMPARE(dialogs[1]->windowTitle(), QStringLiteral("设备向上位机上载文件"));
        QCOMPARE(dialogs[1]->transferMode(), 2);
        QVERIFY(dialogs[1]->isModal() && dialogs[1]->isVisible());
    }

    void aboutOpensTheAboutBox()
    {
        MainWindow w;
        action(w, "actionAbout")->trigger();
        auto *about = w.findChild<AboutDialog *>();
        QVERIFY(about);
        QVERIFY(about->isVisible());
    }
};

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
