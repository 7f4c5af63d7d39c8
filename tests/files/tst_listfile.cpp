// Listing a store into a file table, choosing a store folder, and the open dialog.

#include "files/currentstore.h"
#include "files/downloaduploaddialog.h"
#include "files/filemanagement.h"
#include "files/filetable.h"
#include "files/listfile.h"
#include "files/openfiledialog.h"
#include "files/savefiledialog.h"
#include "setup/selectsetupdialog.h"
#include "tests/files/filestore.h"
#include "tests/support/promptrecorder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
struct Lister : ListFile
{
    Lister() { view.setModel(&model); }
    MyStandardItemModel model;
    QTableView view;
    QLineEdit edit;
    QList<FILE_INFO> list;
    QString folder() const { return folderPath; }
};

QString cell(const QStandardItemModel &m, int row, int col)
{
    return m.data(m.index(row, col)).toString();
}

FILE_INFO entryAt(const QStandardItemModel &m, const QList<FILE_INFO> &list, int row)
{
    const FILE_INFO *e = entryOfRow(&m, list, row);
    return e ? *e : FILE_INFO{};
}
} // namespace

class TestListFile : public QObject
{
    Q_OBJECT
    QTemporaryDir tmp;
    QString storeA;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<FILE_INFO>("FILE_INFO");
        storeA = tmp.path() + QStringLiteral("/a/");
        fixture::Store a(storeA);
        fixture::Entry e;
        e.name = "VAH1";
        e.kind = 7;
        e.size = 1999;
        e.remark = "first";
        e.modified = "2024-05-01 10:00:00";
        e.files = {{"SET", "s"}, {"000", "d"}};
        a.add(e);
        e = {};
        e.name = "INS";
        e.kind = 3;
        e.size = 999;
        e.modified = "2024-06-01 10:00:00";
        e.files = {{"INS", QByteArray(232, 'i')}};
        a.add(e);
        e = {};
        e.name = "GONE";
        e.kind = 9;
        e.deleted = true;
        a.add(e);
        e = {};
        e.name = "HOSTILE";
        e.kind = 8;
        e.storePath = "MYDB/DATA/00000008/../../../../etc/passwd";
        a.add(e);
        e = {};
        e.name = "ABCDEFGHIJKL"; // fills the field, no NUL
        e.kind = 13;
        e.size = 5000;
        e.modified = "1999-12-31 23:59:59";
        a.add(e);
        e = {};
        e.name = "LIST";
        e.kind = 23;
        e.modified = "2024-07-01 10:00:00";
        a.add(e);
        e = {};
        e.name = "ODD";
        e.kind = 40;
        e.storePath = "MYDB/DATA/00000040/00000000.XXX";
        e.modified = "2024-08-01 10:00:00";
        a.add(e);
    }

    void listsAllLiveEntriesWithTheirCells()
    {
        PromptRecorder prompts;
        Lister l;
        l.listAllFiles(storeA, &l.model, &l.view, &l.list);
        QCOMPARE(prompts.asked.size(), 0);
        QCOMPARE(l.model.rowCount(), 4);
        QCOMPARE(l.list.size(), 4);
        QCOMPARE(cell(l.model, 0, 0), QStringLiteral("VAH1"));
        QCOMPARE(cell(l.model, 0, 1), QStringLiteral("21"));
        QCOMPARE(cell(l.model, 0, 2), QStringLiteral("2024-05-01 10:00:00"));
        QCOMPARE(l.model.data(l.model.index(0, 3)), QVariant(1));
        QCOMPARE(l.model.data(l.model.index(1, 3)), QVariant(0));
        QCOMPARE(cell(l.model, 0, 4), QStringLiteral("first"));
        QCOMPARE(cell(l.model, 2, 0), QStringLiteral("ABCDEFGHIJKL"));
        QCOMPARE(cell(l.model, 3, 1), QStringLiteral("-1"));
        for (int r = 0; r < 4; ++r)
            QCOMPARE(l.model.data(l.model.index(r, 5), Qt::DecorationRole), QVariant(r));
        QVERIFY(l.view.isColumnHidden(5));
        QCOMPARE(l.model.data(l.model.index(0, 0), Qt::ToolTipRole).toString(), QStringLiteral("数据列表"));
        QCOMPARE(l.model.data(l.model.index(0, 3), Qt::TextAlignmentRole).toInt(), 130);
        QCOMPARE(l.model.data(l.model.index(0, 2), Qt::TextAlignmentRole).toInt(), 132);
    }

    void listsOneType()
    {
        PromptRecorder prompts;
        Lister l;
        l.listFilesOfType(storeA, &l.model, &l.view, &l.list, 21);
        QCOMPARE(l.model.rowCount(), 1);
        QCOMPARE(cell(l.model, 0, 0), QStringLiteral("VAH1"));
        // A type with no entries says so over an empty table.
        l.listFilesOfType(storeA, &l.model, &l.view, &l.list, 0);
        QCOMPARE(l.model.rowCount(), 0);
        QCOMPARE(prompts.count(UiPromptRequest::Information), 1);
        QVERIFY(prompts.saw(QStringLiteral("没有发现数据")));
    }

    void listsASpanOfTimes_data()
    {
        QTest::addColumn<int>("typeIndex");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("everything") << -1 << "1990-01-01 00:00:00"
                                    << "2100-01-01 00:00:00"
                                    << QStringList{"VAH1", "INS", "ABCDEFGHIJKL", "LIST", "ODD"};
        QTest::newRow("may only") << -1 << "2024-05-01 00:00:00"
                                  << "2024-05-31 23:59:59" << QStringList{"VAH1"};
        QTest::newRow("bounds included") << -1 << "2024-05-01 10:00:00"
                                         << "2024-06-01 10:00:00" << QStringList{"VAH1", "INS"};
        QTest::newRow("one type") << 5 << "1990-01-01 00:00:00"
                                  << "2100-01-01 00:00:00" << QStringList{"INS"};
        QTest::newRow("none inside") << -1 << "2030-01-01 00:00:00"
                                     << "2031-01-01 00:00:00" << QStringList{};
    }

    void listsASpanOfTimes()
    {
        QFETCH(int, typeIndex);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, names);
        PromptRecorder prompts;
        Lister l;
        l.listFilesInSpan(storeA, &l.model, &l.view, &l.list, typeIndex, ListFile::timeOfText(from),
                          ListFile::timeOfText(to));
        QStringList shown;
        for (int r = 0; r < l.model.rowCount(); ++r) {
            shown << cell(l.model, r, 0);
            // Rows hidden by the span stay in the list; the index still leads to the row's own entry.
            QCOMPARE(QString::fromLatin1(entryAt(l.model, l.list, r).name,
                                         int(qstrnlen(entryAt(l.model, l.list, r).name, 12))),
                     cell(l.model, r, 0));
        }
        QCOMPARE(shown, names);
        QCOMPARE(l.list.size(), 5);
        QCOMPARE(prompts.asked.size(), 0); // the message depends on the list, not the rows shown
    }

    void sortingKeepsRowsLeadingToTheirEntries_data()
    {
        QTest::addColumn<int>("column");
        for (int c = 0; c < 5; ++c)
            QTest::newRow(qPrintable(QString::number(c))) << c;
    }

    void sortingKeepsRowsLeadingToTheirEntries()
    {
        QFETCH(int, column);
        PromptRecorder prompts;
        Lister l;
        l.listAllFiles(storeA, &l.model, &l.view, &l.list);
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            l.view.sortByColumn(column, order);
            for (int r = 0; r < l.model.rowCount(); ++r) {
                const FILE_INFO e = entryAt(l.model, l.list, r);
                QCOMPARE(cell(l.model, r, 0), QString::fromLatin1(e.name, int(qstrnlen(e.name, 12))));
                QCOMPARE(cell(l.model, r, 2), QString::fromLatin1(e.modified));
            }
        }
        // Size sorts as a number.
        l.view.sortByColumn(3, Qt::DescendingOrder);
        QCOMPARE(cell(l.model, 0, 0), QStringLiteral("ABCDEFGHIJKL"));
    }

    void emptyStoreSaysNoData()
    {
        QTemporaryDir dir;
        const QString parent = dir.path() + QStringLiteral("/");
        fixture::Store empty(parent);
        PromptRecorder prompts;
        Lister l;
        l.openStoreListAll(parent, &l.edit, &l.model, &l.view, &l.list);
        QCOMPARE(l.model.rowCount(), 0);
        QCOMPARE(l.edit.text(), parent);
        QCOMPARE(currentStoreFolder(), parent);
        QVERIFY(prompts.saw(QStringLiteral("没有发现数据")));
    }

    void openNeedsAStore()
    {
        QTemporaryDir dir;
        PromptRecorder prompts;
        Lister l;
        l.openStoreListAll(storeA, &l.edit, &l.model, &l.view, &l.list);
        l.openStoreListAll(dir.path() + QStringLiteral("/"), &l.edit, &l.model, &l.view, &l.list);
        QCOMPARE(l.folder(), storeA);
        QCOMPARE(l.edit.text(), storeA);
        QCOMPARE(l.model.rowCount(), 4);
        // A folder given without its trailing "/" is the same store.
        l.openStoreListAll(storeA.chopped(1), &l.edit, &l.model, &l.view, &l.list);
        QCOMPARE(l.folder(), storeA);
    }

    // Choosing a folder: a cancel says the path is wrong and changes nothing;
    // a folder without "MYDB" receives the empty store without a question; a
    // folder holding "MYDB" is a store as it stands, counter files or not; a
    // store that cannot be made is said, and no folder is returned.
    void choosingAStore_data()
    {
        QTest::addColumn<QString>("answer"); // cancelled, empty, bare MYDB, store, a file
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QStringList>("messages");
        const QString noData = QStringLiteral("提示!: 没有发现数据");
        QTest::newRow("cancelled") << "cancelled" << false << QStringList{"提示!: 选择的路径不正确"};
        QTest::newRow("a folder without MYDB") << "empty" << true << QStringList{noData};
        QTest::newRow("MYDB without counter files") << "bare MYDB" << true << QStringList{noData};
        QTest::newRow("a store") << "store" << true << QStringList();
        QTest::newRow("no store can be made there")
            << "a file" << false << QStringList{"提示!: 无法在所选文件夹中创建文件库:\nFOLDER"};
    }

    void choosingAStore()
    {
        QFETCH(QString, answer);
        QFETCH(bool, chosen);
        QFETCH(QStringList, messages);
        QTemporaryDir dir;
        QString folder = dir.path() + QStringLiteral("/chosen");
        if (answer == "store")
            folder = storeA.chopped(1);
        else if (answer == "a file")
            fixture::writeFile(folder, "not a folder");
        else
            QVERIFY(QDir().mkpath(answer == "bare MYDB" ? folder + QStringLiteral("/MYDB") : folder));
        const QMap<QString, QByteArray> before =
            answer == "bare MYDB" ? fixture::snapshot(folder + "/") : QMap<QString, QByteArray>();
        PromptRecorder prompts;
        Lister l;
        l.openStoreListAll(storeA, &l.edit, &l.model, &l.view, &l.list);
        const int rows = l.model.rowCount();
        prompts.answerFolder(answer == "cancelled" ? QString() : folder);
        const QString result = l.chooseStoreListAll(nullptr, &l.edit, &l.model, &l.view, &l.list);

        QCOMPARE(prompts.asked.first().kind, UiPromptRequest::ExistingDirectory);
        QCOMPARE(prompts.asked.first().text, storeA); // starts at the folder last opened
        for (QString &m : messages)
            m.replace(QStringLiteral("FOLDER"), folder + QStringLiteral("/"));
        QCOMPARE(prompts.messages(), messages);
        QCOMPARE(prompts.count(UiPromptRequest::Question), 0);
        QCOMPARE(result, chosen ? folder + QStringLiteral("/") : QString());
        QCOMPARE(l.folder(), chosen ? result : storeA);
        QCOMPARE(l.edit.text(), l.folder());
        QCOMPARE(currentStoreFolder(), l.folder());
        QCOMPARE(l.model.rowCount(), answer == "store" || !chosen ? rows : 0);
        if (answer == "empty")
            QVERIFY(QFileInfo(folder + QStringLiteral("/MYDB/SYS/CFG.SYS")).isFile());
        if (answer == "bare MYDB")
            QCOMPARE(fixture::snapshot(folder + "/"), before); // nothing unpacked into it
        if (answer == "a file")
            QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList{"chosen"});
    }

    void theEmptyStoreIsTheSkeleton()
    {
        QTemporaryDir dir;
        const QString folder = dir.path();
        PromptRecorder prompts;
        Lister l;
        prompts.answerFolder(folder);
        QCOMPARE(l.chooseStoreListAll(nullptr, &l.edit, &l.model, &l.view, &l.list),
                 folder + QStringLiteral("/"));

        // The skeleton's tree and counter files.
        const QString db = folder + QStringLiteral("/MYDB/");
        for (int k = 7; k <= 24; ++k)
            QVERIFY(QFileInfo(db + QStringLiteral("DATA/%1").arg(k, 8, 10, QLatin1Char('0'))).isDir());
        for (int k = 2; k <= 6; ++k)
            QVERIFY(QFileInfo(db + QStringLiteral("SETTING/%1").arg(k, 8, 10, QLatin1Char('0'))).isDir());
        for (int k = 1; k <= 24; ++k) {
            QVERIFY(QFileInfo(db + QStringLiteral("SYS/TYPE/%1").arg(k, 8, 10, QLatin1Char('0'))).isDir());
            QVERIFY(
                QFileInfo(db + QStringLiteral("SYS/TYPEDATE/%1").arg(k, 8, 10, QLatin1Char('0'))).isDir());
        }
        QVERIFY(QFileInfo(db + QStringLiteral("TASK")).isDir());
        QVERIFY(QFileInfo(db + QStringLiteral("SYS/DATE")).isDir());
        QVERIFY(!QFileInfo::exists(db + QStringLiteral("DATA/00000025")));
        QCOMPARE(QFileInfo(db + QStringLiteral("SYS/CFG.SYS")).size(), 104);
        QCOMPARE(QFileInfo(db + QStringLiteral("SYS/DATA.SYS")).size(), 104);
        QCOMPARE(QFileInfo(db + QStringLiteral("SYS/TYPE.SYS")).size(), 200);
        QCOMPARE(fixture::readFile(db + QStringLiteral("SYS/BASE.SYS")), QByteArray("."));
        QCOMPARE(fixture::readFile(db + QStringLiteral("SYS/CFG.SYS")), QByteArray(104, '\0'));
    }

    // The folder chosen is the store folder as it is named, with "/"
    // appended: a "\" or a trailing blank is part of the name.
    void aChosenFolderIsTakenAsNamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("holdsStore");
        QTest::newRow("a\\b, new") << "a\\b" << false;
        QTest::newRow("a\\b, a store") << "a\\b" << true;
        QTest::newRow("trailing blank, new") << "store " << false;
        QTest::newRow("trailing blank, a store") << "store " << true;
    }

    void aChosenFolderIsTakenAsNamed()
    {
        QFETCH(QString, name);
        QFETCH(bool, holdsStore);
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/") + name;
        if (holdsStore) {
            fixture::Store s(folder + QStringLiteral("/"));
            fixture::Entry e;
            e.name = "ONLY";
            e.kind = 3;
            e.files = {{"INS", QByteArray(232, 'i')}};
            s.add(e);
        } else {
            QVERIFY(QDir().mkpath(folder));
        }
        PromptRecorder prompts;
        Lister l;
        prompts.answerFolder(folder);
        const QString result = l.chooseStoreListAll(nullptr, &l.edit, &l.model, &l.view, &l.list);
        const QString chosen = folder + QStringLiteral("/");
        QCOMPARE(result, chosen);
        QCOMPARE(l.folder(), chosen);
        QCOMPARE(l.edit.text(), chosen);
        QCOMPARE(currentStoreFolder(), chosen);
        QCOMPARE(prompts.messages(), holdsStore ? QStringList() : QStringList{"提示!: 没有发现数据"});
        QCOMPARE(l.model.rowCount(), holdsStore ? 1 : 0);
        QVERIFY(QFileInfo(chosen + QStringLiteral("MYDB/SYS/CFG.SYS")).isFile());
        // Nothing was made beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{name});
    }

    void delegatePicksTheTypeIcon_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("26") << "26" << 26;
        QTest::newRow("27") << "27" << 23;
        QTest::newRow("-1") << "-1" << 1;
        QTest::newRow("99") << "99" << 1;
        QTest::newRow("text") << "abc" << 0;
    }

    void delegatePicksTheTypeIcon()
    {
        QFETCH(QString, text);
        QFETCH(int, icon);
        QCOMPARE(MyItemDelegate::iconIndexFor(text), icon);
    }

    // --- the open dialog ---

    void openDialogListsTheCurrentStoreAndOpensTheRowShown()
    {
        PromptRecorder prompts;
        makeCurrentStore(storeA);
        OpenFileDialog dialog;
        auto *view = dialog.findChild<QTableView *>(QStringLiteral("tableView"));
        auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("comboBox"));
        auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QCOMPARE(view->model()->rowCount(), 4);
        QCOMPARE(edit->text(), storeA);
        QCOMPARE(combo->count(), 28);
        QCOMPARE(combo->itemText(0), QStringLiteral("全部文件"));
        QCOMPARE(combo->itemText(26), QStringLiteral("CT负荷"));

        QSignalSpy opened(&dialog, &OpenFileDialog::emit_openFile_signals);
        view->sortByColumn(3, Qt::DescendingOrder);
        view->setCurrentIndex(view->model()->index(0, 0));
        dialog.show();
        box->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(opened.size(), 1);
        const FILE_INFO e = opened.first().first().value<FILE_INFO>();
        QCOMPARE(QByteArray(e.name, 12), QByteArray("ABCDEFGHIJKL"));
        QCOMPARE(currentStoreFolder(), storeA);
        QVERIFY(!dialog.isVisible());
    }

    void openDialogFiltersByTypeAndSpan()
    {
        PromptRecorder prompts;
        makeCurrentStore(storeA);
        OpenFileDialog dialog;
        auto *view = dialog.findChild<QTableView *>(QStringLiteral("tableView"));
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("comboBox"));
        auto *check = dialog.findChild<QCheckBox *>(QStringLiteral("checkBox"));
        auto *from = dialog.findChild<QDateTimeEdit *>(QStringLiteral("dateTimeEdit"));
        auto *to = dialog.findChild<QDateTimeEdit *>(QStringLiteral("dateTimeEdit_2"));
        combo->setCurrentIndex(22); // "电压电流频率", type index 21
        QCOMPARE(view->model()->rowCount(), 1);
        combo->setCurrentIndex(0);
        // A refresh lists through the default span: the 1999 entry drops out.
        QCOMPARE(view->model()->rowCount(), 4);
        from->setDateTime(QDateTime::fromString(QStringLiteral("2024-06-01 00:00:00"),
                                                QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        to->setDateTime(QDateTime::fromString(QStringLiteral("2024-07-31 00:00:00"),
                                              QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        check->click();
        QCOMPARE(view->model()->rowCount(), 2);
        // Start after end: an empty table and no message.
        from->setDateTime(QDateTime::fromString(QStringLiteral("2025-06-01 00:00:00"),
                                                QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        check->click();
        check->click();
        QCOMPARE(view->model()->rowCount(), 0);
        QCOMPARE(prompts.asked.size(), 0);
    }

    void openDialogShowsTheClickedName()
    {
        PromptRecorder prompts;
        makeCurrentStore(storeA);
        OpenFileDialog dialog;
        auto *view = dialog.findChild<QTableView *>(QStringLiteral("tableView"));
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_2"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect r = view->visualRect(view->model()->index(2, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(name->text(), QStringLiteral("ABCDEFGHIJKL"));
    }

    void openDialogUsesTheFolderItListed()
    {
        QTemporaryDir other;
        const QString storeB = other.path() + QStringLiteral("/");
        fixture::Store b(storeB);
        fixture::Entry e;
        e.name = "B1";
        b.add(e);

        PromptRecorder prompts;
        makeCurrentStore(storeA);
        OpenFileDialog dialog;
        auto *view = dialog.findChild<QTableView *>(QStringLiteral("tableView"));
        auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QSignalSpy opened(&dialog, &OpenFileDialog::emit_openFile_signals);

        // A folder that holds no store is refused and the listed one shown again.
        view->setCurrentIndex(view->model()->index(0, 0));
        edit->setText(tmp.path() + QStringLiteral("/nowhere"));
        box->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(opened.size(), 0);
        QCOMPARE(edit->text(), storeA);
        QCOMPARE(prompts.count(UiPromptRequest::Warning), 1);

        // Another store typed without its "/" is listed first; nothing of the old rows opens.
        edit->setText(storeB.chopped(1));
        box->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(opened.size(), 0);
        QCOMPARE(dialog.listedFolder(), storeB);
        QCOMPARE(edit->text(), storeB);
        QCOMPARE(view->model()->rowCount(), 1);

        view->setCurrentIndex(view->model()->index(0, 0));
        box->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(QByteArray(opened.first().first().value<FILE_INFO>().name), QByteArray("B1"));
        QCOMPARE(currentStoreFolder(), storeB);
    }

    // The time-span fields of the file dialogs keep the settings of a new
    // QDateTimeEdit: its display format, 2000-01-01 00:00:00.
    void timeSpanFieldsKeepTheirDefaults_data()
    {
        QTest::addColumn<bool>("transfer");
        QTest::addColumn<QString>("edit");
        QTest::newRow("open, start") << false << "dateTimeEdit";
        QTest::newRow("open, end") << false << "dateTimeEdit_2";
        QTest::newRow("copy, pane 1 start") << true << "dateTimeEdit";
        QTest::newRow("copy, pane 1 end") << true << "dateTimeEdit_2";
        QTest::newRow("copy, pane 2 start") << true << "dateTimeEdit_3";
        QTest::newRow("copy, pane 2 end") << true << "dateTimeEdit_4";
    }

    void timeSpanFieldsKeepTheirDefaults()
    {
        QFETCH(bool, transfer);
        QFETCH(QString, edit);
        PromptRecorder prompts;
        makeCurrentStore(storeA);
        std::unique_ptr<QDialog> dialog;
        if (transfer)
            dialog = std::make_unique<DownloadUploadDialog>();
        else
            dialog = std::make_unique<OpenFileDialog>();
        const QDateTimeEdit plain;
        auto *field = dialog->findChild<QDateTimeEdit *>(edit);
        QVERIFY(field);
        QCOMPARE(field->displayFormat(), plain.displayFormat());
        QCOMPARE(field->dateTime(), QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
        QCOMPARE(field->text(), plain.text());
    }

    // Every file table keeps the view's defaults: a cell's text can be edited
    // in place (only the table changes), and the header shows no sort indicator.
    void fileTablesKeepTheViewsDefaults_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("table");
        QTest::newRow("open") << "open"
                              << "tableView";
        QTest::newRow("save") << "save"
                              << "tableView";
        QTest::newRow("copy, pane 1") << "copy"
                                      << "tableView";
        QTest::newRow("copy, pane 2") << "copy"
                                      << "tableView_2";
        QTest::newRow("file management") << "management"
                                         << "tableView";
        QTest::newRow("setup choice") << "setups"
                                      << "tableView";
    }

    void fileTablesKeepTheViewsDefaults()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, table);
        const QString store = tmp.path() + QStringLiteral("/tables/");
        if (!QFileInfo::exists(store + QStringLiteral("MYDB"))) {
            fixture::Store s(store);
            fixture::Entry e;
            e.name = "SET1";
            e.kind = 2;
            e.remark = "all";
            e.files = {{"SET", QByteArray(804, 's')}};
            s.add(e);
        }
        PromptRecorder prompts;
        makeCurrentStore(store);
        std::unique_ptr<QWidget> w;
        if (dialog == QLatin1String("open")) {
            w = std::make_unique<OpenFileDialog>();
        } else if (dialog == QLatin1String("save")) {
            w = std::make_unique<SaveFileDialog>();
        } else if (dialog == QLatin1String("copy")) {
            auto d = std::make_unique<DownloadUploadDialog>();
            d->openPane(1, store);
            d->openPane(2, store);
            w = std::move(d);
        } else if (dialog == QLatin1String("management")) {
            w = std::make_unique<FileManagement>(nullptr, -1);
        } else {
            w = std::make_unique<SelectSetupDialog>(nullptr);
        }
        QCOMPARE(prompts.asked.size(), 0);
        auto *view = w->findChild<QTableView *>(table);
        QVERIFY(view);
        QCOMPARE(view->model()->rowCount(), 1);
        QCOMPARE(view->editTriggers(), QTableView().editTriggers());
        for (int c = 0; c < 5; ++c)
            QVERIFY2(view->model()->flags(view->model()->index(0, c)) & Qt::ItemIsEditable,
                     qPrintable(QString::number(c)));
        QVERIFY(!view->horizontalHeader()->isSortIndicatorShown());
        // A double click on a name starts its editor.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QRect name = view->visualRect(view->model()->index(0, ColName));
        QVERIFY(view->viewport()->findChildren<QLineEdit *>().isEmpty());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, name.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, name.center());
        QCOMPARE(view->viewport()->findChildren<QLineEdit *>().size(), 1);
    }

    void openDialogWithoutCurrentRowOpensNothing()
    {
        PromptRecorder prompts;
        makeCurrentStore(storeA);
        OpenFileDialog dialog;
        QSignalSpy opened(&dialog, &OpenFileDialog::emit_openFile_signals);
        dialog.show();
        dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Ok)
            ->click();
        QCOMPARE(opened.size(), 0);
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(TestListFile)
#include "tst_listfile.moc"
