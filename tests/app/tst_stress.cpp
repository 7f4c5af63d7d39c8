// A hurried user on a demo store: an all-pages export whose tab, sub-window
// or main window is closed, or whose progress dialog is closed, at random
// moments of both its stages (the pages, then the file); a draw of all data
// with page turns and a close meanwhile. Nothing may crash, no temporary
// file may be left, and no view may go before its work has ended.
//
// The seed and the number of rounds are fixed; TARN_STRESS_ROUNDS and
// TARN_STRESS_SEED ask for a longer or another run.
#include "app/mainwindow.h"
#include "app/viewdispatch.h"
#include "framework/backgroundtask.h"
#include "framework/settings.h"
#include "framework/xlsx/document.h"
#include "store/storelists.h"
#include "tests/app/recordingview.h"
#include "tests/support/promptrecorder.h"
#include "tools/demostore.h"
#include "ui_mainwindow.h"
#include "views/vah/vahtableview.h"
#include "views/vah/vahtrendsview.h"

#include <QDirIterator>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

int fromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Temporary files an export leaves when it did not end as it should.
QStringList leftovers(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, {QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden);
    while (it.hasNext())
        found << it.next();
    return found;
}

enum Act { CloseTab, CloseSubWindow, CloseMainWindow, CloseDialog, EscapeDialog, DrawAndPage, DrawAndClose };
const char *const kActs[] = {"close tab",     "close sub-window", "close main window", "close dialog",
                             "escape dialog", "draw and page",    "draw and close"};

} // namespace

class TestStress : public QObject
{
    Q_OBJECT
    TemporaryWorkingDir work;
    QTemporaryDir store;
    QTemporaryDir out;
    FILE_INFO vah{};

private slots:
    void initTestCase()
    {
        QVERIFY(work.isValid());
        demo::Options o;
        o.parentFolder = store.path();
        o.durationSeconds = 86400;
        o.vahRecords = 15000;
        QVERIFY(demo::generateDemoStore(o));
        storeParentPath = store.path() + "/";
        FILE_INFO page[40];
        for (int n = readMasterListPage(storeParentPath, page, 0); n > 0 && !vah.kind;
             n = readMasterListPage(storeParentPath, page, 1))
            for (int i = 0; i < n && !vah.kind; ++i)
                if (page[i].kind == 7)
                    vah = page[i];
        QVERIFY(vah.kind == 7);
        registerViews();
    }

    void hurriedUser()
    {
        const int rounds = fromEnvironment("TARN_STRESS_ROUNDS", 7);
        QRandomGenerator random(quint32(fromEnvironment("TARN_STRESS_SEED", 37)));
        PromptRecorder prompts; // file dialogs name a file in `out`; questions are answered yes
        int goneWhileWorking = 0;
        for (int round = 0; round < rounds; ++round) {
            const Act act = Act(round < 7 ? round : random.bounded(7)); // each act once, then at random
            // ms into the work: an export shows its dialog after 800 ms, and
            // its pages, then its file, take about as long again.
            const int delay = act >= DrawAndPage ? random.bounded(100) : 800 + random.bounded(700);
            const QByteArray what = QByteArray(kActs[act]) + " at " + QByteArray::number(delay) + " ms";
            prompts.nextPath = out.filePath(QString("round%1.xlsx").arg(round));

            auto window = std::make_unique<MainWindow>();
            window->show();
            window->openingFile(vah);
            auto *list = window->findChild<VAHTableView *>();
            auto *trend = window->findChild<VAHTrendsView *>();
            QVERIFY2(list && trend, what);
            trend->setDrawProgressDelay(0);
            bool working = false;
            for (QWidget *view : {static_cast<QWidget *>(list), static_cast<QWidget *>(trend)})
                connect(view, &QObject::destroyed, this, [&] { goneWhileWorking += working; });
            const QPointer<QWidget> listAlive(list), trendAlive(trend);
            QWidget *target = act >= DrawAndPage ? static_cast<QWidget *>(trend) : list;
            QMdiSubWindow *subWindow = qobject_cast<QMdiSubWindow *>(target->parentWidget());
            QVERIFY2(subWindow, what);
            window->form()->mdiArea->setActiveSubWindow(subWindow);
            const int tab = window->form()->tabWidget->currentIndex();

            QTimer pager;
            connect(&pager, &QTimer::timeout, this, [&] {
                if (trendAlive)
                    random.bounded(2) ? trend->pageDown() : trend->pageUp();
            });
            bool acted = false;
            QTimer::singleShot(delay, this, [&] {
                acted = true;
                auto *dialog = target->findChild<QProgressDialog *>();
                switch (act) {
                case CloseTab:
                case DrawAndClose:
                    emit window->form()->tabWidget->tabCloseRequested(tab);
                    break;
                case CloseSubWindow:
                    subWindow->close();
                    break;
                case CloseMainWindow:
                    window->close();
                    break;
                case CloseDialog:
                    if (dialog)
                        dialog->close();
                    break;
                case EscapeDialog:
                    if (dialog)
                        QTest::keyClick(dialog, Qt::Key_Escape);
                    break;
                case DrawAndPage:
                    pager.start(3);
                    break;
                }
            });
            working = true;
            if (act >= DrawAndPage)
                trend->drawAllData();
            else
                list->exportAllToExcel(nullptr);
            working = false;
            pager.stop();
            QTRY_VERIFY2(acted, what); // the act, when it comes after the work
            QTest::qWait(50);
            settle();
            xlsx::waitForAbandonedCloses(); // a close a cancel left removes its file when it ends
            QVERIFY2(leftovers(out.path()).isEmpty(), what + ": " + leftovers(out.path()).join(' ').toUtf8());
            QVERIFY2(!BackgroundWork::runsUnder(window.get()), what);
            const bool closes = act == CloseTab || act == CloseSubWindow || act == DrawAndClose;
            QVERIFY2(!closes || !(act >= DrawAndPage ? trendAlive : listAlive), what);
            QVERIFY2(act != CloseMainWindow || !window->isVisible(), what);
            window.reset();
            settle();
        }
        QCOMPARE(goneWhileWorking, 0);
    }
};

QTEST_MAIN(TestStress)
#include "tst_stress.moc"
