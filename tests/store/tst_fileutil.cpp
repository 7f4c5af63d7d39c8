#include "resources/storeskeleton.h"
#include "store/fileutil.h"
#include "tests/support/bytewriter.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unzip.h>
#include <zip.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList filesUnder(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
}

// A zip with the given entries (a name ending in "/" is a folder).
bool writeZip(const QString &path, const QList<QPair<QByteArray, QByteArray>> &entries)
{
    zipFile zf = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zf)
        return false;
    bool ok = true;
    for (const auto &e : entries) {
        zip_fileinfo info;
        std::memset(&info, 0, sizeof info);
        ok = ok && zipOpenNewFileInZip(zf, e.first.constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                       Z_DEFLATED, Z_DEFAULT_COMPRESSION) == ZIP_OK;
        if (ok && !e.second.isEmpty())
            ok = zipWriteInFileInZip(zf, e.second.constData(), unsigned(e.second.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZip(zf) == ZIP_OK;
    }
    return zipClose(zf, nullptr) == ZIP_OK && ok;
}

} // namespace

class TestFileUtil : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void copyReplace_data();
    void copyReplace();
    void copySameFileSpelledTwoWays_data();
    void copySameFileSpelledTwoWays();
    void copyLeavesNoTemporaryFile();
    void copyOntoDanglingLink();
    void copyMatching();
    void copyMatchingTargetFolder();
    void copyDirectoryTree();
    void clearDirectoryFilesOnly();
    void skeleton();
    void skeletonKeepsLiveCounters();
    void unzipRejects_data();
    void unzipRejects();
    void unzipNotAnArchive();
    void unzipThroughLinks_data();
    void unzipThroughLinks();
    void skeletonArchive();
    void swapWords();
    void minMax_data();
    void minMax();
    void jitter();
    void waits();

private:
    QString path(const QString &rel) const { return m_root + rel; }
    QTemporaryDir m_dir;
    QString m_root;
};

void TestFileUtil::init()
{
    m_root = m_dir.path() + "/case/";
    QDir(m_root).removeRecursively();
    QVERIFY(QDir().mkpath(m_root));
}

void TestFileUtil::copyReplace_data()
{
    QTest::addColumn<bool>("sourceExists");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QByteArray>("targetAfter");
    QTest::newRow("new target") << true << false << false << true << QByteArray("source");
    QTest::newRow("new target, overwrite") << true << false << true << true << QByteArray("source");
    QTest::newRow("existing target kept") << true << true << false << false << QByteArray("old");
    QTest::newRow("existing target replaced") << true << true << true << true << QByteArray("source");
    QTest::newRow("missing source") << false << true << true << false << QByteArray("old");
    QTest::newRow("missing source, no target") << false << false << true << false << QByteArray("<missing>");
}

void TestFileUtil::copyReplace()
{
    QFETCH(bool, sourceExists);
    QFETCH(bool, targetExists);
    QFETCH(bool, overwrite);
    QFETCH(bool, result);
    QFETCH(QByteArray, targetAfter);
    if (sourceExists)
        QVERIFY(writeFixtureFile(path("a/src.SET"), "source"));
    if (targetExists)
        QVERIFY(writeFixtureFile(path("b/dst.SET"), "old"));
    QVERIFY(QDir().mkpath(path("b")));
    QString target = path("b/dst.SET");
    target.replace('/', '\\'); // backslashes are accepted
    QCOMPARE(copyFileReplace(path("a/src.SET"), target, overwrite), result);
    QCOMPARE(contentOf(path("b/dst.SET")), targetAfter);
}

void TestFileUtil::copySameFileSpelledTwoWays_data()
{
    QTest::addColumn<QString>("spelling");
    QTest::newRow("same") << "a/f.SET";
    QTest::newRow("dot segment") << "a/./f.SET";
    QTest::newRow("parent segment") << "a/../a/f.SET";
    QTest::newRow("double slash") << "a//f.SET";
    QTest::newRow("backslashes") << "a\\f.SET";
    QTest::newRow("through a link") << "link/f.SET";
}

// The same file named two ways is never removed or truncated.
void TestFileUtil::copySameFileSpelledTwoWays()
{
    QFETCH(QString, spelling);
    QVERIFY(writeFixtureFile(path("a/f.SET"), "keep me"));
    QVERIFY(QFile::link(path("a"), path("link")));
    QVERIFY(copyFileReplace(path("a/f.SET"), m_root + spelling, true));
    QVERIFY(copyFileReplace(m_root + spelling, path("a/f.SET"), true));
    QCOMPARE(contentOf(path("a/f.SET")), QByteArray("keep me"));
}

void TestFileUtil::copyLeavesNoTemporaryFile()
{
    QVERIFY(writeFixtureFile(path("a/src"), QByteArray(3 << 20, 'x')));
    QVERIFY(writeFixtureFile(path("b/dst"), "old"));
    QVERIFY(copyFileReplace(path("a/src"), path("b/dst"), true));
    QCOMPARE(contentOf(path("b/dst")).size(), 3 << 20);
    QCOMPARE(QDir(path("b")).entryList(QDir::Files | QDir::Hidden), QStringList{"dst"});
    // A folder in the way is not replaced.
    QVERIFY(QDir().mkpath(path("b/dir")));
    QVERIFY(!copyFileReplace(path("a/src"), path("b/dir"), true));
    QVERIFY(QFileInfo(path("b/dir")).isDir());
}

// A target that is a dangling link is not a place to copy to: the copy would
// create the link's target, wherever it points.
void TestFileUtil::copyOntoDanglingLink()
{
    QVERIFY(writeFixtureFile(path("a/src.SET"), "source"));
    QVERIFY(QDir().mkpath(path("b")));
    QVERIFY(QDir().mkpath(path("elsewhere")));
    QVERIFY(QFile::link(path("elsewhere/made.SET"), path("b/dst.SET")));
    for (bool overwrite : {false, true}) {
        QVERIFY(!copyFileReplace(path("a/src.SET"), path("b/dst.SET"), overwrite));
        QVERIFY(!QFileInfo::exists(path("elsewhere/made.SET")));
        QVERIFY(QFileInfo(path("b/dst.SET")).isSymLink());
    }
}

void TestFileUtil::copyMatching()
{
    for (const char *name : {"00000012.VAH", "00000012.SET", "00000012.000", "00000013.VAH", "00000012",
                             "00000012.tar.gz", "00000012.d/00000012.001", "00000012.d/other.001"})
        QVERIFY(writeFixtureFile(path(QString("src/") + name), name));
    QVERIFY(QDir().mkpath(path("dst")));
    QVERIFY(copyMatchingFiles(path("src"), path("dst"), false, "00000012", "00000034"));
    QCOMPARE(filesUnder(path("dst")),
             (QStringList{"00000012.d", "00000012.d/00000034.001", "00000034.", "00000034.000",
                          "00000034.SET", "00000034.VAH", "00000034.gz"}));
    QCOMPARE(contentOf(path("dst/00000034.gz")), QByteArray("00000012.tar.gz"));
    // Again without overwrite: the first existing copy stops it.
    QVERIFY(!copyMatchingFiles(path("src"), path("dst"), false, "00000012", "00000034"));
    QVERIFY(writeFixtureFile(path("src/00000012.VAH"), "new"));
    QVERIFY(copyMatchingFiles(path("src"), path("dst"), true, "00000012", "00000034"));
    QCOMPARE(contentOf(path("dst/00000034.VAH")), QByteArray("new"));
}

void TestFileUtil::copyMatchingTargetFolder()
{
    QVERIFY(writeFixtureFile(path("src/00000012.VAH"), "v"));
    QVERIFY(copyMatchingFiles(path("src"), path("new"), false, "00000012", "00000001"));
    QCOMPARE(contentOf(path("new/00000001.VAH")), QByteArray("v"));
    QVERIFY(!copyMatchingFiles(path("src"), path("missing/new"), false, "00000012", "00000001"));
    QVERIFY(!QFileInfo::exists(path("missing")));
}

void TestFileUtil::copyDirectoryTree()
{
    QVERIFY(writeFixtureFile(path("src/a.txt"), "a"));
    QVERIFY(writeFixtureFile(path("src/sub/b.txt"), "b"));
    QVERIFY(copyDirectory(path("src"), path("dst"), false));
    QCOMPARE(filesUnder(path("dst")), (QStringList{"a.txt", "sub", "sub/b.txt"}));
    QVERIFY(!copyDirectory(path("src"), path("dst"), false));
    QVERIFY(copyDirectory(path("src"), path("dst"), true));
}

void TestFileUtil::clearDirectoryFilesOnly()
{
    clearDirectory(path("missing")); // nothing happens
    QVERIFY(!QFileInfo::exists(path("missing")));
    QVERIFY(writeFixtureFile(path("report_temp/1.piece"), "1"));
    QVERIFY(writeFixtureFile(path("report_temp/2.piece"), "2"));
    QVERIFY(writeFixtureFile(path("report_temp/sub/3.piece"), "3"));
    clearDirectory(path("report_temp"));
    QCOMPARE(filesUnder(path("report_temp")), (QStringList{"sub", "sub/3.piece"}));
}

void TestFileUtil::skeleton()
{
    QVERIFY(unzipToFolder(kStoreSkeletonResource, path("store")));
    const QStringList all = filesUnder(path("store"));
    QStringList folders, files;
    for (const QString &p : all)
        (QFileInfo(path("store/" + p)).isDir() ? folders : files) << p;
    QCOMPARE(files, (QStringList{"MYDB/SYS/BASE.SYS", "MYDB/SYS/CFG.SYS", "MYDB/SYS/DATA.SYS",
                                 "MYDB/SYS/TYPE.SYS"}));
    QCOMPARE(contentOf(path("store/MYDB/SYS/CFG.SYS")), QByteArray(104, '\0'));
    QCOMPARE(contentOf(path("store/MYDB/SYS/DATA.SYS")), QByteArray(104, '\0'));
    QCOMPARE(contentOf(path("store/MYDB/SYS/TYPE.SYS")), QByteArray(200, '\0'));
    QCOMPARE(contentOf(path("store/MYDB/SYS/BASE.SYS")), QByteArray("."));
    QStringList expected{"MYDB",          "MYDB/DATA",     "MYDB/SETTING",      "MYDB/SYS",
                         "MYDB/SYS/DATE", "MYDB/SYS/TYPE", "MYDB/SYS/TYPEDATE", "MYDB/TASK"};
    for (int k = 7; k <= 24; ++k)
        expected << QString("MYDB/DATA/%1").arg(k, 8, 10, QChar('0'));
    for (int k = 2; k <= 6; ++k)
        expected << QString("MYDB/SETTING/%1").arg(k, 8, 10, QChar('0'));
    for (int k = 1; k <= 24; ++k)
        expected << QString("MYDB/SYS/TYPE/%1").arg(k, 8, 10, QChar('0'))
                 << QString("MYDB/SYS/TYPEDATE/%1").arg(k, 8, 10, QChar('0'));
    expected.sort();
    QCOMPARE(folders, expected);
}

// Unpacking the skeleton over a live store keeps the store's files.
void TestFileUtil::skeletonKeepsLiveCounters()
{
    const QByteArray counters = ByteWriter(148).u32(0, 3).u32(8, 12).bytes();
    QVERIFY(writeFixtureFile(path("store/MYDB/SYS/CFG.SYS"), counters));
    QVERIFY(writeFixtureFile(path("store/MYDB/SYS/00000000.CFG"), QByteArray(468, 'e')));
    QVERIFY(unzipToFolder(kStoreSkeletonResource, path("store/")));
    QCOMPARE(contentOf(path("store/MYDB/SYS/CFG.SYS")), counters);
    QCOMPARE(contentOf(path("store/MYDB/SYS/00000000.CFG")), QByteArray(468, 'e'));
    QCOMPARE(contentOf(path("store/MYDB/SYS/TYPE.SYS")), QByteArray(200, '\0'));
}

void TestFileUtil::unzipRejects_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("dotdot") << QByteArray("../evil.txt");
    QTest::newRow("dotdot inside") << QByteArray("MYDB/../../evil.txt");
    QTest::newRow("trailing dotdot") << QByteArray("MYDB/..");
    QTest::newRow("absolute") << QByteArray("/tmp/evil.txt");
    QTest::newRow("backslash dotdot") << QByteArray("..\\evil.txt");
    QTest::newRow("drive") << QByteArray("C:/evil.txt");
}

void TestFileUtil::unzipRejects()
{
    QFETCH(QByteArray, name);
    const QString zip = path("hostile.zip");
    QVERIFY(writeZip(zip, {{"ok/", ""}, {name, "evil"}, {"ok/good.txt", "good"}, {"deep/er.txt", "deeper"}}));
    QVERIFY(!unzipToFolder(zip, path("target/inner")));
    QVERIFY(!QFileInfo::exists(path("target/evil.txt")));
    QVERIFY(!QFileInfo::exists(path("evil.txt")));
    QVERIFY(!QFileInfo::exists("/tmp/evil.txt") || contentOf("/tmp/evil.txt") != "evil");
    // The safe entries are still unpacked, a file without a folder entry too.
    QCOMPARE(contentOf(path("target/inner/ok/good.txt")), QByteArray("good"));
    QCOMPARE(contentOf(path("target/inner/deep/er.txt")), QByteArray("deeper"));
}

void TestFileUtil::unzipNotAnArchive()
{
    QVERIFY(writeFixtureFile(path("not.zip"), "PK but not really"));
    QVERIFY(!unzipToFolder(path("not.zip"), path("out")));
    QVERIFY(!unzipToFolder(path("absent.zip"), path("out")));
    QVERIFY(!QFileInfo::exists(path("out")));
}

void TestFileUtil::unzipThroughLinks_data()
{
    QTest::addColumn<QString>("linkAt"); // a link in the target folder...
    QTest::addColumn<QString>("linkTo"); // ...to this path under the outside folder
    QTest::addColumn<bool>("result");
    QTest::addColumn<QByteArray>("cfgAfter"); // what MYDB/SYS/CFG.SYS reads afterwards
    // A dangling link where a counter file belongs: writing "through" it would
    // create a file outside the target.
    QTest::newRow("dangling file link") << "MYDB/SYS/CFG.SYS"
                                        << "made.SYS" << false << QByteArray("<missing>");
    QTest::newRow("file link out") << "MYDB/SYS/CFG.SYS"
                                   << "kept.SYS" << true << QByteArray("outside");
    QTest::newRow("folder link out") << "MYDB/SYS"
                                     << "." << false << QByteArray("<missing>");
    QTest::newRow("dangling folder link") << "MYDB/SYS"
                                          << "made" << false << QByteArray("<missing>");
    QTest::newRow("store link out") << "MYDB"
                                    << "." << false << QByteArray("<missing>");
}

// Links in the target never lead the unpacking out of it, and what lies
// outside is neither created nor changed.
void TestFileUtil::unzipThroughLinks()
{
    QFETCH(QString, linkAt);
    QFETCH(QString, linkTo);
    QFETCH(bool, result);
    QFETCH(QByteArray, cfgAfter);
    QVERIFY(writeFixtureFile(path("outside/kept.SYS"), "outside"));
    const QStringList outsideBefore = filesUnder(path("outside"));
    const QString link = path("store/" + linkAt);
    QVERIFY(QDir().mkpath(QFileInfo(link).absolutePath()));
    QVERIFY(QFile::link(QDir::cleanPath(path("outside/" + linkTo)), link));

    QCOMPARE(unzipToFolder(kStoreSkeletonResource, path("store")), result);
    QCOMPARE(filesUnder(path("outside")), outsideBefore);
    QCOMPARE(contentOf(path("outside/kept.SYS")), QByteArray("outside"));
    QCOMPARE(contentOf(path("store/MYDB/SYS/CFG.SYS")), cfgAfter);
    QVERIFY(QFileInfo(link).isSymLink());
}

// The built-in archive itself: every folder entry before any file, and exactly
// the folders and counter files of an empty store.
void TestFileUtil::skeletonArchive()
{
    initStoreSkeletonResource();
    const QString copy = path("skeleton.zip");
    QVERIFY(QFile::copy(kStoreSkeletonResource, copy));
    unzFile zip = unzOpen64(QFile::encodeName(copy).constData());
    QVERIFY(zip);
    QStringList names;
    QList<QByteArray> contents;
    for (int r = unzGoToFirstFile(zip); r == UNZ_OK; r = unzGoToNextFile(zip)) {
        char name[256];
        unz_file_info64 info;
        QCOMPARE(unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0), UNZ_OK);
        names << QString::fromLatin1(name);
        QByteArray content(int(info.uncompressed_size), '\0');
        QCOMPARE(unzOpenCurrentFile(zip), UNZ_OK);
        QCOMPARE(unzReadCurrentFile(zip, content.data(), unsigned(content.size())), content.size());
        QCOMPARE(unzCloseCurrentFile(zip), UNZ_OK);
        contents << content;
    }
    unzClose(zip);

    QStringList folders{"MYDB/", "MYDB/DATA/"};
    for (int k = 7; k <= 24; ++k)
        folders << QString("MYDB/DATA/%1/").arg(k, 8, 10, QChar('0'));
    folders << "MYDB/SETTING/";
    for (int k = 2; k <= 6; ++k)
        folders << QString("MYDB/SETTING/%1/").arg(k, 8, 10, QChar('0'));
    folders << "MYDB/SYS/"
            << "MYDB/SYS/DATE/";
    for (const char *list : {"TYPE", "TYPEDATE"}) {
        folders << QString("MYDB/SYS/%1/").arg(list);
        for (int k = 1; k <= 24; ++k)
            folders << QString("MYDB/SYS/%1/%2/").arg(list).arg(k, 8, 10, QChar('0'));
    }
    folders << "MYDB/TASK/";
    const QStringList files{"MYDB/SYS/BASE.SYS", "MYDB/SYS/CFG.SYS", "MYDB/SYS/DATA.SYS",
                            "MYDB/SYS/TYPE.SYS"};
    QCOMPARE(names, folders + files);
    for (int i = 0; i < folders.size(); ++i)
        QVERIFY(contents[i].isEmpty());
    const int f = folders.size();
    QCOMPARE(contents.mid(f),
             (QList<QByteArray>{".", QByteArray(104, '\0'), QByteArray(104, '\0'), QByteArray(200, '\0')}));
}

void TestFileUtil::swapWords()
{
    double stored;
    std::memcpy(&stored, "\x00\x00\xF0\x3F\x00\x00\x00\x00", 8);
    double fixed = 0;
    swapWords64(stored, &fixed);
    QCOMPARE(fixed, 1.0);
    swapWords64(fixed, &fixed); // and back, in place
    QCOMPARE(std::memcmp(&fixed, &stored, 8), 0);
}

void TestFileUtil::minMax_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("max0");
    QTest::addColumn<float>("min0");
    QTest::addColumn<float>("max1");
    QTest::addColumn<float>("min1");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("inside") << 2.f << 5.f << 1.f << 5.f << 1.f;
    QTest::newRow("equal to max") << 5.f << 5.f << 1.f << 5.f << 1.f;
    QTest::newRow("above") << 7.f << 5.f << 1.f << 7.f << 1.f;
    QTest::newRow("below") << -1.f << 5.f << 1.f << 5.f << -1.f;
    QTest::newRow("both (min above max)") << 3.f << 1.f << 5.f << 3.f << 3.f;
    QTest::newRow("NaN") << nan << 5.f << 1.f << 5.f << 1.f;
}

void TestFileUtil::minMax()
{
    QFETCH(float, value);
    QFETCH(float, max0);
    QFETCH(float, min0);
    QFETCH(float, max1);
    QFETCH(float, min1);
    updateMinMax(value, max0, min0);
    QCOMPARE(max0, max1);
    QCOMPARE(min0, min1);
}

void TestFileUtil::jitter()
{
    for (int i = 0; i < 20; ++i) {
        const float up = jitterUp(300.f), down = jitterDown(300.f);
        QVERIFY(up >= 300.f && up <= 309.f);
        QVERIFY(down <= 300.f && down >= 291.f);
        // Steps of a third of a percent: 300 moves by whole units.
        QCOMPARE(std::round(up), up);
        QCOMPARE(std::round(down), down);
    }
}

void TestFileUtil::waits()
{
    QElapsedTimer t;
    t.start();
    waitInEventLoop(30);
    QVERIFY(t.elapsed() >= 29);
    t.restart();
    waitWithEvents(30);
    QVERIFY(t.elapsed() >= 30);
    t.restart();
    waitWithEvents(0);
    QVERIFY(t.elapsed() < 30);
}

QTEST_GUILESS_MAIN(TestFileUtil)
#include "tst_fileutil.moc"
