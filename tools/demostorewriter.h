#pragma once
// Lays out a store the way the analyser does: the folder tree, the three
// counter files, and the master, TYPE, DATE and TYPEDATE lists, numbering
// files and slots with the analyser's own rules.

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace demo {

constexpr int kFileInfoSize = 468;

QString eightDigits(uint32_t n);
QString kindExtension(int kind);         // "VAH" for kind 7
QString kindFolder(int kind);            // "MYDB/DATA/00000007/"

// One FILE_INFO to register; slots and list numbers are drawn by the writer.
struct CatalogueEntry
{
    int kind = 0;
    QString name;
    QString remark;
    QDateTime storedAt;
    QByteArray storePath;
    uint32_t size = 0;
    uint8_t origin = 1; // made by the analyser
    uint8_t taskSource = 0;
    uint8_t taskDone = 0;
};

class StoreWriter
{
public:
    // parent: the folder that holds MYDB, ending in "/".
    explicit StoreWriter(const QString &parent);

    bool createTree();
    // The next file number of the kind; advances its counter.
    uint32_t drawNumber(int kind);
    // Draws the four slots and appends the entry to the four lists.
    bool registerEntry(const CatalogueEntry &entry);
    bool saveCounters();

    QString path(const QString &relative) const { return m_parent + relative; }
    int registered() const { return m_registered; }

private:
    static int counterIndex(int kind);
    bool append(const QString &relative, const QByteArray &entry);

    QString m_parent;
    uint32_t m_cfg[37] = {};
    uint32_t m_data[37] = {};
    uint32_t m_type[25][2] = {};
    // Kinds 25 to 29 have no TYPE.SYS entry: their list is file 0, counted here.
    uint32_t m_extraTypeCount[5] = {};
    int m_registered = 0;
};

} // namespace demo
