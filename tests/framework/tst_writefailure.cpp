// A failed export says "保存失败" and nothing else, whatever the cause (a
// full disk, a read-only folder, a folder that is gone), for the page,
// all-pages and text exports, and leaves nothing behind; the cause texts of
// the other writers. The full and read-only disks are a small tmpfs (root
// only; skipped otherwise).

#include "framework/subwindow.h"
#include "framework/writefailure.h"
#include "tests/support/promptrecorder.h"
#include "tests/support/smallfilesystem.h"

#include <QDir>
#include <QFile>
#include <QStandardItemModel>
#include <QTest>
#include <QTextStream>
#include <QWidget>
#include <cerrno>
#include <memory>
#include <unistd.h>

namespace {

class ListPage : public QWidget, public SubWindow
{
public:
    ListPage() { file.kind = 7; }
};

// Rows enough that each export writes more than the file system's 256 KiB.
constexpr int kRows = 20000;

QString runExport(ListPage &page, const QString &kind)
{
    if (kind == "page") {
        QStandardItemModel model(0, 3);
        for (int r = 0; r < 2000; ++r)
            model.appendRow({new QStandardItem(QString("t%1").arg(r)), new QStandardItem("A"),
                             new QStandardItem(QString::number(r * 1.25))});
        return page.exportPageToExcel(&page, &model);
    }
    if (kind == "text")
        return page.exportAllPagesToText(&page, 1, [](int p, QTextStream &out) {
            if (p > 0)
                return 0;
            for (int r = 0; r < kRows; ++r)
                out << "2024-01-01 00:00:00\t" << r << "\t" << r * 1.25 << "\n";
            return kRows;
        });
    return page.exportAllPages(&page, {"time", "phase", "v"}, 1, [&page](int p) {
        if (p > 0)
            return 0;
        for (int r = 0; r < kRows; ++r)
            page.writeExcelRow(QVector<ExcelValue>{QString("t%1").arg(r), "A", r * 1.25, double(r)});
        return kRows;
    });
}

} // namespace

class TestWriteFailure : public QObject
{
    Q_OBJECT
private slots:
    void exportsSayTheirFailure_data();
    void exportsSayTheirFailure();
    void causeTexts();
};

void TestWriteFailure::exportsSayTheirFailure_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"page", "all pages", "text"}) {
        QTest::newRow(qPrintable(QString("disk full, %1").arg(kind))) << "full" << kind;
        QTest::newRow(qPrintable(QString("read-only, %1").arg(kind))) << "read-only" << kind;
        QTest::newRow(qPrintable(QString("folder gone, %1").arg(kind))) << "gone" << kind;
    }
}

void TestWriteFailure::exportsSayTheirFailure()
{
    QFETCH(QString, fault);
    QFETCH(QString, kind);
    SmallFileSystem fs;
    QTemporaryDir plain;
    QString folder = plain.path();
    if (fault == "full" || (fault == "read-only" && geteuid() == 0)) {
        if (!fs.isMounted())
            QSKIP("a tmpfs cannot be mounted here");
        folder = fs.path();
        QVERIFY(fault == "full" ? fs.fill() : fs.setReadOnly(true));
    } else if (fault == "read-only") {
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    } else {
        folder += "/gone";
    }
    PromptRecorder prompts;
    prompts.nextPath = folder + (kind == "text" ? "/out.txt" : "/out.xlsx");
    ListPage page;
    QCOMPARE(runExport(page, kind), QString());
    QCOMPARE(prompts.messages(), QStringList{"提示: 保存失败"});
    QCOMPARE(prompts.count(UiPromptRequest::Critical), 1);
    if (fault == "full") {
        fs.unfill();
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }
    if (fault == "read-only" && geteuid() != 0)
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Only the three causes have a text; without one the message stays as it was.
void TestWriteFailure::causeTexts()
{
    QCOMPARE(writeFailureCause(ENOSPC), QString("磁盘已满"));
    QCOMPARE(writeFailureCause(EROFS), QString("文件夹是只读的"));
    QCOMPARE(writeFailureCause(EACCES), QString("文件夹是只读的"));
    QCOMPARE(writeFailureCause(ENOENT), QString("文件或文件夹已不存在"));
    QCOMPARE(writeFailureCause(EIO), QString());
    QTemporaryDir dir;
    QCOMPARE(withWriteFailureCause("保存失败", dir.filePath("x.xlsx"), EIO), QString("保存失败"));
    QCOMPARE(withWriteFailureCause("保存失败", dir.filePath("none/x.xlsx"), 0),
             QString("保存失败: 文件或文件夹已不存在"));
}

QTEST_MAIN(TestWriteFailure)
#include "tst_writefailure.moc"
