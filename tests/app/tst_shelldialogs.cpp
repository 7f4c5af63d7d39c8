// The small shell dialogs: the About box's hidden corner, the analysis tabs,
// the report form, the folder dialog and the sample file table.
#include "app/aboutdialog.h"
#include "app/dataanalysistabwidget.h"
#include "app/dialog.h"
#include "app/generatereport.h"
#include "app/shellresources.h"
#include "app/testform.h"
#include "files/filemanagement.h"
#include "setup/taskform.h"
#include "framework/uiprompt.h"
#include "tests/support/promptrecorder.h"
#include "ui_aboutdialog.h"
#include "ui_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTranslator>

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

// Stands in for the main window's slot that opens the screenshot manager.
class Opener : public QWidget
{
    Q_OBJECT
public:
    // A count rather than a flag, so a slot that runs twice for one double click fails the
    // comparison with 1.
    int opened = 0;
public slots:
    // No test connects this slot. AboutDialog gets a plain QWidget as parent and cannot know this
    // local class, so it has to reach the slot by name through the meta-object; renaming it or
    // moving it out of the slots section breaks that.
    void openExportAllPicForm() { ++opened; }
};

// Qt Test runs the private slots in the order they are declared, all in one process, and feeds a
// slot from the one with the same name plus "_data". An installed translator outlives the function
// that installed it, so the English tests must take theirs out again: sampleTable runs after them
// and expects a Chinese header.
class TestShellDialogs : public QObject
{
    Q_OBJECT
private slots:
    // The corner covers 0 to 3 on both axes. Fractions count by the nearest whole pixel: 3.4
    // becomes 3 and -0.5 becomes 0, which open, while 3.5 becomes 4 and -1 lies outside, which do
    // not.
    void aboutCorner_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<bool>("opens");
        QTest::newRow("0,0") << QPointF(0, 0) << true;
        QTest::newRow("3,3") << QPointF(3, 3) << true;
        QTest::newRow("3.4,0.2") << QPointF(3.4, 0.2) << true;
        QTest::newRow("-0.5,0") << QPointF(-0.5, 0) << true;
        QTest::newRow("4,0") << QPointF(4, 0) << false;
        QTest::newRow("0,3.5") << QPointF(0, 3.5) << false;
        QTest::newRow("-1,2") << QPointF(-1, 2) << false;
        QTest::newRow("200,150") << QPointF(200, 150) << false;
    }
    void aboutCorner()
    {
        QFETCH(QPointF, at);
        QFETCH(bool, opens);
        Opener parent;
        // Created on the heap because the dialog deletes itself on closing. The QPointer turns
        // null when that happens, and the parent deletes the dialog if a failed check returns
        // early.
        QPointer<AboutDialog> about = new AboutDialog(&parent);
        QVERIFY(about->testAttribute(Qt::WA_DeleteOnClose));
        about->show();
        QSignalSpy spy(about.data(), &AboutDialog::emit_exportAllPic);
        // Built by hand because QTest::mouseDClick takes a QPoint, which would lose the fractions
        // that some rows depend on.
        QMouseEvent event(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers the event before it returns, so both counts can be read straight away
        // without an event loop.
        QApplication::sendEvent(about, &event);
        QCOMPARE(spy.count(), opens ? 1 : 0);
        QCOMPARE(parent.opened, opens ? 1 : 0);
        // Deletion on close is only posted, and no event loop runs here to carry it out. Without
        // this call the pointer would still be set in the rows that open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(about.isNull(), opens);
        // In the rows that open, the pointer is null by now and the delete does nothing; in the
        // others it removes the dialog that stayed.
        delete about;
    }

    void aboutForm()
    {
        AboutDialog about;
        QCOMPARE(about.windowTitle(), QStringLiteral("关于"));
        QVERIFY(about.isModal());
        // Equal minimum and maximum sizes keep the user from resizing the dialog.
        QCOMPARE(about.minimumSize(), QSize(400, 300));
        QCOMPARE(about.maximumSize(), QSize(400, 300));
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("label_2"))->text(),
                 QStringLiteral("Version: 1.0.0"));
        // A label whose image could not be loaded has a null pixmap, so this covers the image
        // resource as well as the form.
        QVERIFY(!about.findChild<QLabel *>(QStringLiteral("label_4"))->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(about.findChild<QLabel *>(QStringLiteral("label_3"))->wordWrap());
        QVERIFY(!about.findChild<QLabel *>(QStringLiteral("label_5"))->text().isEmpty());
    }

    void analysisTabs()
    {
        DataAnalysisTabWidget tabs;
        QCOMPARE(tabs.windowTitle(), QStringLiteral("数据分析"));
        QCOMPARE(tabs.count(), 13);
        QCOMPARE(tabs.currentIndex(), 11);
        QCOMPARE(tabs.tabText(11), QStringLiteral("谐波功率"));
        QCOMPARE(tabs.tabText(0), QStringLiteral("摘要"));
        // Object names do not follow the tab positions: the last page, at index 12, is "tab_11".
        QCOMPARE(tabs.widget(12)->objectName(), QStringLiteral("tab_11"));
        QVERIFY(tabs.widget(0)->styleSheet().contains(QStringLiteral("2013-10-21_111914.png")));
    }

    void reportForm()
    {
        GenerateReport report;
        QCOMPARE(report.windowTitle(), QStringLiteral("生成报告"));
        QCOMPARE(report.size(), QSize(770, 574));
        QVERIFY(report.findChild<QLineEdit *>(QStringLiteral("lineEdit")));
    }

    void folderDialog()
    {
        Dialog dialog;
        QCOMPARE(dialog.form()->label_3->text(), QStringLiteral("===>"));
        dialog.setTransferDirection(1);
        QCOMPARE(dialog.form()->label_3->text(), QStringLiteral("<==="));
        dialog.setTransferDirection(2);
        QCOMPARE(dialog.form()->label_3->text(), QStringLiteral("<==="));
        dialog.setTransferDirection(0);
        QCOMPARE(dialog.form()->label_3->text(), QStringLiteral("===>"));

        QString answer = QStringLiteral("/mnt/analyser");
        // The handler captures the answer by reference, so each later change to it decides what
        // the next click receives. Requests of another kind get a default answer.
        ScopedUiPromptHandler handler([&](const UiPromptRequest &r) {
            UiPromptAnswer a;
            if (r.kind == UiPromptRequest::ExistingDirectory)
                a.path = answer;
            return a;
        });
        dialog.form()->pushButton->click();
        QCOMPARE(dialog.form()->lineEdit->text(), QStringLiteral("/mnt/analyser"));
        // An empty path must leave the folder chosen earlier in place.
        answer.clear();
        dialog.form()->pushButton->click();
        QCOMPARE(dialog.form()->lineEdit->text(), QStringLiteral("/mnt/analyser"));
        answer = QStringLiteral("/home/pc");
        dialog.form()->pushButton_2->click();
        QCOMPARE(dialog.form()->lineEdit_2->text(), QStringLiteral("/home/pc"));
        QCOMPARE(dialog.form()->lineEdit->text(), QStringLiteral("/mnt/analyser"));
    }

    // The dialogs built while the English catalogue is installed.
    void englishTexts()
    {
        // Comes before the load, since ":/english.qm" is a path into the compiled-in resources.
        initShellResources();
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/english.qm")));
        QVERIFY(QCoreApplication::installTranslator(&english));
        QStringList got;
        {
            AboutDialog about;
            got << about.windowTitle() << about.findChild<QLabel *>(QStringLiteral("label_5"))->text().left(8)
                << about.findChild<QLabel *>(QStringLiteral("label"))->text();
        }
        {
            DataAnalysisTabWidget tabs;
            got << tabs.windowTitle();
            for (int i = 0; i < tabs.count(); ++i)
                got << tabs.tabText(i);
        }
        {
            GenerateReport report;
            got << report.windowTitle();
            for (const char *label : {"label", "label_2", "label_3"})
                got << report.findChild<QLabel *>(QLatin1String(label))->text();
            got << report.findChild<QPushButton *>(QStringLiteral("pushButton"))->text();
        }
        {
            Dialog dialog;
            got << dialog.windowTitle();
            for (const char *label : {"label", "label_2", "label_4", "label_6"})
                got << dialog.findChild<QLabel *>(QLatin1String(label))->text();
            got << dialog.findChild<QCheckBox *>(QStringLiteral("checkBox"))->text();
        }
        {
            testForm form;
            got << form.windowTitle();
            for (int c = 0; c < 5; ++c)
                got << form.model()->horizontalHeaderItem(c)->text();
        }
        // Removed before the comparison, because a failing QCOMPARE returns at once and would
        // leave English installed for the tests that follow.
        QCoreApplication::removeTranslator(&english);
        // The order is that of the blocks above: 3 texts from the About box, 14 from the tabs
        // (title and 13 captions), 5 from the report, 6 from the folder dialog and 6 from the
        // table form. The Chinese entries are expected even with the catalogue installed, so
        // translating one of them means changing this list.
        QCOMPARE(got, QStringList({"About",
                                   "Warning:",
                                   "<html><head/><body><p>管理分析软件</p></body></html>",
                                   "data analysis",
                                   "Summary",
                                   "data sheet",
                                   "Voltage, current, frequency",
                                   "Statistical data",
                                   "Harmonics",
                                   "Unbalance",
                                   "Power",
                                   "能量",
                                   "Transients",
                                   "骤降,骤升",
                                   "Flicker",
                                   "谐波功率",
                                   "事件曲线",
                                   "Generate Report",
                                   "User Name",
                                   "Report Time",
                                   "to",
                                   "Generate Report",
                                   "Dialog",
                                   "Analizer File Path",
                                   "PC File Path",
                                   "Starting Time",
                                   "End Time",
                                   "Time Span",
                                   "Form",
                                   "File Name",
                                   "Type",
                                   "Modify Date",
                                   "Size(KB)",
                                   "Comment"}));
    }

    // In English no button or check box of the category page and the task
    // form loses its "&" to a shortcut mark ("Dips & Swells" reads "Dips _Swells").
    void englishButtonsShowTheirAmpersands()
    {
        initShellResources();
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/english.qm")));
        QVERIFY(QCoreApplication::installTranslator(&english));
        // The checks in the loop can return early, so a guard removes the translator. Being
        // declared before the pages, it runs after they are destroyed.
        const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&english); });
        PromptRecorder prompts;
        FileManagementCategory category(nullptr);
        TaskForm task(nullptr);
        QStringList shown;
        // The casts give both list elements one type, which the braced list needs.
        for (QWidget *page : {static_cast<QWidget *>(&category), static_cast<QWidget *>(&task)})
            for (QAbstractButton *b : page->findChildren<QAbstractButton *>()) {
                // A doubled "&&" is drawn as one ampersand and yields no mnemonic; a single "&"
                // before a printable character yields an Alt shortcut.
                QVERIFY2(QKeySequence::mnemonic(b->text()).isEmpty(), qPrintable(b->text()));
                if (b->text().contains(QLatin1Char('&')))
                    shown << b->text();
            }
        shown.sort();
        // Catches a caption that lost its ampersand altogether, which the mnemonic check would let
        // through. Sorting makes the order of findChildren irrelevant.
        QCOMPARE(shown, QStringList({"Dips && Swells", "Dips && Swells", "Power && Energy", "Power && Energy"}));
    }

    void folderDialogButtons()
    {
        Dialog dialog;
        auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        // open() returns at once, where exec() would wait in its own event loop and never reach
        // the click. Either button closes the dialog, hence the second open().
        dialog.open();
        box->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        dialog.open();
        box->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void sampleTable()
    {
        testForm form;
        QCOMPARE(form.model()->columnCount(), 5);
        QCOMPARE(form.model()->rowCount(), 10);
        QCOMPARE(form.model()->horizontalHeaderItem(3)->text(), QStringLiteral("大小(KB)"));
        auto *table = form.findChild<QTableView *>(QStringLiteral("tableView"));
        // Together the two settings make a click select exactly one whole row.
        QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
    }
};

// Creates the QApplication that widgets need and runs the slots. The moc include after it is
// required because the Q_OBJECT classes are declared in a .cpp.
QTEST_MAIN(TestShellDialogs)
#include "tst_shelldialogs.moc"
