#pragma once
// Sets the immutable flag of a file or folder for one scope: even root can
// then neither change, replace nor remove it (nor the entries of a folder).

#include <QByteArray>
#include <QString>

class ImmutableGuard
{
public:
    explicit ImmutableGuard(const QString &path);
    ~ImmutableGuard();
    ImmutableGuard(const ImmutableGuard &) = delete;
    ImmutableGuard &operator=(const ImmutableGuard &) = delete;
    // False where the file system or the process's rights do not allow it.
    bool isSet() const { return m_set; }

private:
    bool change(bool on);
    QByteArray m_path;
    bool m_set = false;
};
