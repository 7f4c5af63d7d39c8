#pragma once
// A small tmpfs mounted over a temporary folder for one scope (root only:
// isMounted() tells), to make writes fail as on a full or read-only disk.

#include <QString>
#include <QTemporaryDir>

class SmallFileSystem
{
public:
    // `options` as for mount(8), e.g. "size=256k".
    explicit SmallFileSystem(const char *options = "size=256k");
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool isMounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }

    // Fills the file system to the last byte.
    bool fill();
    void unfill();
    // Remounts it read-only (true) or writable again.
    bool setReadOnly(bool on);

private:
    QTemporaryDir m_dir;
    QByteArray m_options;
    bool m_mounted = false;
};
