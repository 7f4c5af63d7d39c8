// Page turns on every paged list of a generated demo store: a turn neither
// leaves a selection model nor a connection behind on the table and its
// model (50 turns leave them as the first did), the header's sort state
// outlives the page, the picked cell does not, and a legend of angles keeps
// the record clicked last.
#include "app/mainwindow.h"
#include "app/subwindowtabwidget.h"
#include "app/viewdispatch.h"
#include "framework/settings.h"
#include "framework/subwindow.h"
#include "store/fileinfo.h"
#include "store/storelists.h"
#include "tests/support/promptrecorder.h"
#include "tools/demostore.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// The receivers of one signal of any object (QObject::receivers is protected).
struct SignalReceivers : QObject
{
    static int of(const QObject *object, const char *signal)
    {
        const auto receivers = &SignalReceivers::receivers;
        return (object->*receivers)(signal);
    }
};

// What a table and its model hold that a page turn could leave behind.
struct TableTies
{
    const QItemSelectionModel *selection = nullptr;
    int selectionModels = 0; // children of the table
    QVector<int> receivers;  // of the model's signals below

    static TableTies of(const QTableView *table)
    {
        static const char *const kSignals[] = {
            SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)),
            SIGNAL(rowsInserted(QModelIndex, int, int)),
            SIGNAL(rowsAboutToBeRemoved(QModelIndex, int, int)),
            SIGNAL(layoutAboutToBeChanged(QList<QPersistentModelIndex>, QAbstractItemModel::LayoutChangeHint)),
            SIGNAL(modelReset()),
            SIGNAL(columnsInserted(QModelIndex, int, int))};
        TableTies t;
        t.selection = table->selectionModel();
        t.selectionModels = table->findChildren<QItemSelectionModel *>().size();
        for (const char *s : kSignals)
            t.receivers << SignalReceivers::of(table->model(), s);
        return t;
    }
    bool operator==(const TableTies &o) const
    {
        return selection == o.selection && selectionModels == o.selectionModels && receivers == o.receivers;
    }
    QString text() const
    {
        QStringList r;
        for (int n : receivers)
            r << QString::number(n);
        return QStringLiteral("%1 selection models, receivers %2").arg(selectionModels).arg(r.join(","));
    }
};

QList<FILE_INFO> masterEntries(const QString &parent)
{
    QList<FILE_INFO> all;
    FILE_INFO page[40];
    for (int n = readMasterListPage(parent, page, 0); n > 0; n = readMasterListPage(parent, page, 1))
        for (int i = 0; i < n; ++i)
            all << page[i];
    return all;
}

// The list's table with the most rows (a flicker list has three).
QTableView *listTable(const QWidget *view)
{
    QTableView *best = nullptr;
    for (QTableView *t : view->findChildren<QTableView *>())
        if (qobject_cast<QStandardItemModel *>(t->model()) && !t->isHidden() &&
            (!best || t->model()->rowCount() > best->model()->rowCount()))
            best = t;
    return best;
}

// The texts of a list's legend of angles ("tableWidget"), empty without one.
QStringList legendTexts(const QWidget *view)
{
    QStringList texts;
    if (const auto *legend = view->findChild<QTableWidget *>("tableWidget"))
        for (int r = 0; r < legend->rowCount(); ++r)
            for (int c = 0; c < legend->columnCount(); ++c)
                texts << (legend->item(r, c) ? legend->item(r, c)->text() : QString());
    return texts;
}

} // namespace

class TestListPaging : public QObject
{
    Q_OBJECT
    QTemporaryDir work;
    QString previousDir;
    QList<FILE_INFO> entries;
    std::unique_ptr<MainWindow> window;
    PromptRecorder prompts;

    // Opens the first entry of `kind` and returns its tab of view class
    // `viewClass` (the view and its widget).
    std::pair<SubWindow *, QWidget *> openList(int kind, const QByteArray &viewClass)
    {
        for (const FILE_INFO &e : qAsConst(entries)) {
            if (e.kind != kind)
                continue;
            window->openingFile(e);
            settle();
            QTabWidget *tabs = window->form()->tabWidget;
            for (int i = 0; i < tabs->count(); ++i) {
                auto *page = qobject_cast<SubWindowTabWidget *>(tabs->widget(i));
                if (page && page->viewWidget && viewClass == page->viewWidget->metaObject()->className()) {
                    tabs->setCurrentIndex(i);
                    settle();
                    return {page->view, page->viewWidget};
                }
            }
        }
        return {nullptr, nullptr};
    }
private slots:
    void initTestCase()
    {
        QVERIFY(work.isValid());
        previousDir = QDir::currentPath();
        QDir::setCurrent(work.path());
        registerViews();
        uiLanguage = QStringLiteral("chinese");
        demo::Options o;
        o.parentFolder = work.path() + "/";
        o.durationSeconds = 1800;
        // A full page and a short one where the kind lets the count be set.
        for (int *count : {&o.vahRecords, &o.powerRecords, &o.unbalanceRecords, &o.flickerRecords,
                           &o.triggerRecords, &o.pqSummaryRecords, &o.waveRecords, &o.spectrumRecords})
            *count = 610;
        o.screenshots = 0;
        demo::Summary summary;
        QVERIFY2(demo::generateDemoStore(o, &summary), qPrintable(summary.error));
        storeParentPath = o.parentFolder;
        entries = masterEntries(o.parentFolder);
        window = std::make_unique<MainWindow>();
        window->resize(1280, 800);
        window->show();
        settle();
    }
    void cleanupTestCase()
    {
        window.reset();
        QDir::setCurrent(previousDir);
    }
    void cleanup()
    {
        window->form()->actionCloseAllWindow->trigger();
        settle();
    }

    void turnsLeaveNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("viewClass");
        QTest::newRow("VAH") << 7 << QByteArray("VAHTableView");
        QTest::newRow("dips and swells") << 8 << QByteArray("DipSwellsTable");
        QTest::newRow("harmonics") << 9 << QByteArray("HarmoTable");
        QTest::newRow("interharmonics") << 10 << QByteArray("HarmITable");
        QTest::newRow("power and energy") << 11 << QByteArray("PowerEnergyTable");
        QTest::newRow("unbalance") << 12 << QByteArray("UnbalanceTable");
        QTest::newRow("flicker") << 13 << QByteArray("FlickerTable");
        QTest::newRow("power-quality summary") << 15 << QByteArray("PQSummaryTableView");
        QTest::newRow("power-quality frequency") << 15 << QByteArray("FreqTable");
        QTest::newRow("trigger") << 17 << QByteArray("TriggerTable");
        QTest::newRow("waveform") << 18 << QByteArray("WaveTable");
        QTest::newRow("events") << 24 << QByteArray("EventList");
        QTest::newRow("DC charger") << 25 << QByteArray("DirectCurrentTable");
        QTest::newRow("CT ratio") << 26 << QByteArray("CTBBTable");
    }
    void turnsLeaveNothing()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, viewClass);
        const auto [view, widget] = openList(kind, viewClass);
        QVERIFY2(view, "no such list in the demo store");
        QTableView *table = listTable(widget);
        QVERIFY(table);
        // The turns fill the last page, short where the file has two.
        view->lastPage();
        view->loadPage();
        const int rows = table->model()->rowCount();
        QVERIFY2(rows > 0, "the list shows no rows");
        const TableTies first = TableTies::of(table);
        // The same page again leaves every column's width alone: none
        // narrows to its header's and widens again.
        int resized = 0;
        const auto counting = connect(table->horizontalHeader(), &QHeaderView::sectionResized, this,
                                      [&resized] { ++resized; });
        for (int i = 1; i < 50; ++i)
            view->loadPage();
        disconnect(counting);
        QCOMPARE(resized, 0);
        const TableTies later = TableTies::of(table);
        QVERIFY2(later == first,
                 qPrintable(QStringLiteral("first turn: %1; 50th: %2").arg(first.text(), later.text())));

        // A sort by a column, a picked cell and a clicked row (the legend of
        // a list with one shows its record), then another page (or the same
        // again in a file of one page).
        const int picked = std::min(rows - 1, 2);
        table->horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder);
        table->sortByColumn(1, Qt::DescendingOrder);
        table->setCurrentIndex(table->model()->index(picked, 1));
        QCOMPARE(table->currentIndex().row(), picked);
        emit table->verticalHeader()->sectionClicked(picked);
        const QStringList legend = legendTexts(widget);
        view->pageUp();
        view->loadPage();
        QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), 1);
        QCOMPARE(table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        QVERIFY2(!table->currentIndex().isValid(), qPrintable(QString::number(table->currentIndex().row())));
        QVERIFY(!table->selectionModel()->hasSelection());
        QCOMPARE(legendTexts(widget), legend);
    }
};

QTEST_MAIN(TestListPaging)
#include "tst_listpaging.moc"
