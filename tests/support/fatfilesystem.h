#pragma once
// A FAT file system for one scope, as on the analyser's storage card: an
// image made by mkfs.vfat, mounted with fusefat (root, /dev/fuse) over a
// temporary folder and unmounted at the end. Where it cannot be made,
// error() says why.
//
//   FatFileSystem fat;
//   QVERIFY2(fat.isMounted(), qPrintable(fat.error()));
//   FixtureStore store(fat.path() + "/store");

#include <QString>
#include <QTemporaryDir>

class FatFileSystem
{
public:
    // A FAT16 image of `megabytes` (sparse), clusters of 32 KB.
    explicit FatFileSystem(int megabytes = 256);
    ~FatFileSystem();
    FatFileSystem(const FatFileSystem &) = delete;
    FatFileSystem &operator=(const FatFileSystem &) = delete;

    bool isMounted() const { return m_mounted; }
    QString path() const { return m_dir.path() + QStringLiteral("/fat"); }
    QString error() const { return m_error; }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_error;
};
