#include "store/fileinfo.h"
#include "store/storepath.h"
#include "tests/support/bytewriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

class TestStorePath : public QObject
{
    Q_OBJECT
private slots:
    void paths_data();
    void paths();
    void unterminatedFieldIsRejected();
    void linkOutOfStoreIsRejected();
    void linkedFileOutOfStoreIsRejected();
};

void TestStorePath::paths_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("expected"); // relative to the parent; empty = rejected
    QTest::newRow("data") << QByteArray("MYDB/DATA/00000007/00000012.VAH") << QString()
                          << "MYDB/DATA/00000007/00000012.VAH";
    QTest::newRow("backslashes") << QByteArray("\\MYDB\\DATA\\00000007\\00000012.VAH") << "SET"
                                 << "MYDB/DATA/00000007/00000012.SET";
    QTest::newRow("part") << QByteArray("MYDB/DATA/00000009/00000001.HAR") << "000"
                          << "MYDB/DATA/00000009/00000001.000";
    QTest::newRow("task") << QByteArray("MYDB/TASK/00000003.TSK") << QString() << "MYDB/TASK/00000003.TSK";
    QTest::newRow("setting") << QByteArray("MYDB/SETTING/00000004/00000000.MEA") << QString()
                             << "MYDB/SETTING/00000004/00000000.MEA";
    QTest::newRow("dotdot") << QByteArray("MYDB/../../x") << QString() << QString();
    QTest::newRow("dotdot in form") << QByteArray("MYDB/DATA/00000007/../../../etc.pwd") << QString()
                                    << QString();
    QTest::newRow("absolute") << QByteArray("/etc/passwd") << QString() << QString();
    QTest::newRow("dot late") << QByteArray("MYDB/DATA/00000007/0000001.2.V") << QString() << QString();
    QTest::newRow("empty") << QByteArray() << QString() << QString();
    QTest::newRow("bad ext") << QByteArray("MYDB/DATA/00000007/00000012.VAH") << "SE/" << QString();
    QTest::newRow("trailing newline")
        << QByteArray("MYDB/DATA/00000007/00000012.VAH\n") << QString() << QString();
    QTest::newRow("newline in ext") << QByteArray("MYDB/DATA/00000007/00000012.VAH") << "SET\n" << QString();
}

void TestStorePath::paths()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, ext);
    QFETCH(QString, expected);
    FILE_INFO fi;
    std::memset(&fi, 0, sizeof fi);
    std::memcpy(fi.storePath, field.constData(), qMin(60, field.size()));
    const QString parent = QStringLiteral("/tmp/storeparent/");
    const QString got = storeFilePath(parent, fi, ext);
    QCOMPARE(got, expected.isEmpty() ? QString() : parent + expected);
}

void TestStorePath::unterminatedFieldIsRejected()
{
    FILE_INFO fi;
    std::memset(&fi, 'A', sizeof fi);
    QVERIFY(validStorePath(fi).isEmpty());
    QVERIFY(storeFilePath("/tmp/p/", fi).isEmpty());
}

void TestStorePath::linkOutOfStoreIsRejected()
{
    QTemporaryDir dir, outside;
    const QString parent = dir.path() + "/";
    QVERIFY(QDir().mkpath(parent + "MYDB/DATA"));
    QVERIFY(QFile::link(outside.path(), parent + "MYDB/DATA/00000007"));
    QVERIFY(!isValidStorePath(parent, "MYDB/DATA/00000007/00000012.VAH"));
    QVERIFY(QDir().mkpath(parent + "MYDB/DATA/00000009"));
    QVERIFY(isValidStorePath(parent, "MYDB/DATA/00000009/00000012.HAR"));
}

// A file of the store that is a link must lead back into the store: reads
// and temporary-name writes would follow it.
void TestStorePath::linkedFileOutOfStoreIsRejected()
{
    QTemporaryDir dir, outside;
    const QString parent = dir.path() + "/";
    QVERIFY(QDir().mkpath(parent + "MYDB/DATA/00000009"));
    QVERIFY(writeFixtureFile(outside.path() + "/victim", "keep"));
    QVERIFY(writeFixtureFile(parent + "MYDB/DATA/00000009/00000003.HAR", "own"));
    const QString folder = parent + "MYDB/DATA/00000009/";
    QVERIFY(QFile::link(outside.path() + "/victim", folder + "00000001.HAR"));
    QVERIFY(QFile::link(outside.path() + "/none", folder + "00000002.HAR"));
    QVERIFY(QFile::link(folder + "00000003.HAR", folder + "00000004.HAR"));
    QVERIFY(!isValidStorePath(parent, "MYDB/DATA/00000009/00000001.HAR"));
    QVERIFY(!isValidStorePath(parent, "MYDB/DATA/00000009/00000002.HAR")); // dangling: a write lands outside
    QVERIFY(isValidStorePath(parent, "MYDB/DATA/00000009/00000004.HAR"));  // a link inside the store
    QVERIFY(isValidStorePath(parent, "MYDB/DATA/00000009/00000003.HAR"));
    FILE_INFO fi;
    std::memset(&fi, 0, sizeof fi);
    std::strcpy(fi.storePath, "MYDB/DATA/00000009/00000001.000");
    QVERIFY(!storeFilePath(parent, fi).isEmpty());
    QVERIFY(storeFilePath(parent, fi, "HAR").isEmpty()); // the part with the linked name
}

QTEST_GUILESS_MAIN(TestStorePath)
#include "tst_storepath.moc"
