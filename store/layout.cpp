/*
 * Turns kinds, counters and dates into the relative paths and slot numbers under which the store
 * keeps its files. Callers first record with setCounterState whose counters the tables hold; the
 * drawing functions then take pageBufferLock(), refuse after a failed load, and advance the tables
 * in memory. While a store is loaded, list slots are also checked against the files on disk
 * through settledListSlot, so the file sizes override the fill counts. Path builders append to a
 * caller's char buffer or return a QString relative to the parent folder.
 */
#include "store/layout.h"

#include "store/blockio.h"
#include "store/fileinfo.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>

namespace {

// g_state and g_parent change together in setCounterState: the parent is filled only in the Loaded
// state.
CounterState g_state = CounterState::Unloaded;
QString g_parent;

// Reads exactly n characters with no check that they are digits, so the caller must pass n decimal
// digits; "0305" with n = 2 gives 3.
int digitsValue(const char *p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i)
        v = v * 10 + (p[i] - '0');
    return v;
}

// Fills from the right and pads with zeros, keeping only the low n digits: 7 in two places is
// "07", 123 is "23". No NUL is written, so it can overwrite a field in the middle of a date.
void writeDigits(char *p, int n, int v)
{
    for (int i = n - 1; i >= 0; --i) {
        p[i] = char('0' + v % 10);
        v /= 10;
    }
}

// YYYYMMDD of a "yyyy-MM-dd ..." text; anything but a digit becomes '9'.
// Stops at the text's NUL so a short text is never read past its end.
void appendDayKey(char *destination, const char *dateTime)
{
    // Skips the separators at 4 and 7: "2024-03-05 10:00" gives 20240305, and the short "2024-03"
    // gives 20240399.
    static const int positions[8] = {0, 1, 2, 3, 5, 6, 8, 9};
    if (!dateTime)
        dateTime = "";
    char key[9] = {};
    bool ended = false;
    for (int i = 0, read = 0; i < 8; ++i) {
        // Walks every character up to the wanted position, separators included, so a NUL that
        // falls on a skipped position is noticed too.
        for (; !ended && read <= positions[i]; ++read)
            ended = dateTime[read] == '\0';
        const char c = ended ? '9' : dateTime[positions[i]];
        key[i] = (c >= '0' && c <= '9') ? c : '9';
    }
    appendCString(destination, key);
}

void appendEightDigits(char *destination, uint32_t n)
{
    char digits[9];
    eightDigits(n, digits);
    appendCString(destination, digits);
}

} // namespace

// Indexed by a kind's counterEntry. In cfgCounterTable, entry 0 is also the current master list
// file number and entry 1 its fill count, as nextMasterListSlot uses them.
uint32_t cfgCounterTable[kCounterEntries];
uint32_t dataCounterTable[kCounterEntries];
// Each pair is {current TYPE list file number, entries used in it}; reach it through
// typeFolderPair, which picks the right table.
uint32_t typeFolderTable[kTypeFolderEntries][2];
uint32_t extraTypeFolderTable[kKindCount + 1 - kKindTypeLists25][2];

const KindInfo *kindInfo(int kind)
{
    return fileKindInfo(kind);
}

bool isStoredKind(int kind)
{
    const KindInfo *k = kindInfo(kind);
    return k && k->isStored();
}

CounterState counterState()
{
    return g_state;
}

// Makes the path absolute and clean so that different spellings of one folder compare equal in
// countersLoadedFor. The slash is added conditionally because cleanPath keeps it for a root
// folder.
QString normalisedParent(const QString &parent)
{
    QString p = QDir::cleanPath(QDir(parent).absolutePath());
    if (!p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    return p;
}

QString slashEnded(const QString &parent)
{
    if (parent.isEmpty())
        return QStringLiteral("./");
    return parent.endsWith(QLatin1Char('/')) ? parent : parent + QLatin1Char('/');
}

bool countersLoadedFor(const QString &parent)
{
    return g_state == CounterState::Loaded && g_parent == normalisedParent(parent);
}

// Any state but Loaded drops the parent, so countersLoadedFor cannot match a store whose load
// failed.
void setCounterState(CounterState state, const QString &parent)
{
    g_state = state;
    g_parent = state == CounterState::Loaded ? normalisedParent(parent) : QString();
}

void eightDigits(uint32_t n, char buffer[9])
{
    // The remainder keeps the number within eight digits and within int: 123456789 becomes
    // "23456789".
    writeDigits(buffer, 8, int(n % 100000000u));
    buffer[8] = '\0';
}

// Appends at the first NUL found within kStoredTextMax bytes, and does nothing when there is none.
// The copy writes no closing NUL, so the destination must be zero-filled past its current end and
// have room for the text.
void appendCString(char *destination, const char *source)
{
    const void *nul = std::memchr(destination, 0, kStoredTextMax);
    if (!nul)
        return;
    char *out = static_cast<char *>(const_cast<void *>(nul));
    for (int i = 0; i < kStoredTextMax && source[i]; ++i)
        out[i] = source[i];
}

// Advances a YYYYMMDD key in place, with no NUL needed or written: 20231231 becomes 20240101.
void nextDay(char date[8])
{
    int year = digitsValue(date, 4), month = digitsValue(date + 4, 2), day = digitsValue(date + 6, 2);
    int last;
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        last = 31;
        break;
    case 4:
    case 6:
    case 9:
    case 11:
        last = 30;
        break;
    case 2:
        last = year % 4 == 0 ? 29 : 28;
        break;
    default:
        return; // not a month: the date stays as it is
    }
    if (day < last) {
        ++day;
    } else {
        // A day at or beyond the month's last one rolls over to the first of the next month.
        day = 1;
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    writeDigits(date, 4, year);
    writeDigits(date + 4, 2, month);
    writeDigits(date + 6, 2, day);
}

// Returns 0 when a is earlier, 1 when the dates are equal and 2 when a is later, not the usual
// negative, zero, positive. Both arguments are YYYYMMDD keys, compared by year, then month, then
// day.
int compareDates(const char *a, const char *b)
{
    static const int fields[3][2] = {{0, 4}, {4, 2}, {6, 2}};
    for (const auto &f : fields) {
        const int x = digitsValue(a + f[0], f[1]), y = digitsValue(b + f[0], f[1]);
        if (x != y)
            return x < y ? 0 : 2;
    }
    return 1;
}

int kindToTypeIndex(int kind)
{
    const KindInfo *k = kindInfo(kind);
    return k ? k->typeIndex : -1;
}

int typeIndexToKind(int typeIndex)
{
    const std::optional<FileKind> k =
        typeIndex < kTypeIndexCount ? fileKindOfTypeIndex(typeIndex) : std::nullopt;
    return k ? int(*k) : -1;
}

QString joinStorePath(const QString &base, const char *relative, int width)
{
    const int len = relative ? int(strnlen(relative, size_t(width < 0 ? kStoredTextMax : width))) : 0;
    QString rel = QString::fromLatin1(relative, len);
    // Only one backslash is dropped: "\MYDB\SYS" on base "D:/x" gives "D:/x/MYDB/SYS".
    if (rel.startsWith(QLatin1Char('\\')))
        rel.remove(0, 1);
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return base.endsWith(QLatin1Char('/')) ? base + rel : base + QLatin1Char('/') + rel;
}

// Overwrites the destination's extension with up to three characters of the source's: "x.CFG" onto
// "00000012.DAT" gives "00000012.CFG". If either name has no dot, nothing changes.
void copyExtension(char *destination, const char *source)
{
    auto firstDot = [](const char *s) -> const char * {
        if (!s[0])
            return nullptr;
        // The search starts at index 1, so a dot that opens the text does not count as the start
        // of an extension.
        for (int i = 1; i < kStoredTextMax && s[i]; ++i)
            if (s[i] == '.')
                return s + i;
        return nullptr;
    };
    const char *from = firstDot(source);
    char *to = const_cast<char *>(firstDot(destination));
    if (!from || !to)
        return;
    int i = 1;
    for (; i <= 3 && from[i]; ++i)
        to[i] = from[i];
    to[i] = '\0';
}

// Appends the table's folder, or for a number without a row a folder named after it: kind 40 gives
// "MYDB/DATA/00000040/".
void kindFolder(char *destination, int kind)
{
    if (const KindInfo *k = kindInfo(kind)) {
        appendCString(destination, k->folder);
        return;
    }
    appendCString(destination, "MYDB/DATA/");
    appendEightDigits(destination, uint32_t(kind));
    appendCString(destination, "/");
}

void dateListPath(const char *dateTime, char *destination)
{
    appendCString(destination, "MYDB/SYS/DATE/");
    appendDayKey(destination, dateTime);
    appendCString(destination, ".CFG");
}

void typeDateListPath(uint32_t kind, const char *dateTime, char *destination)
{
    appendCString(destination, "MYDB/SYS/TYPEDATE/");
    appendEightDigits(destination, kind);
    appendCString(destination, "/");
    appendDayKey(destination, dateTime);
    appendCString(destination, ".CFG");
}

uint32_t *typeFolderPair(int kind)
{
    if (!isStoredKind(kind))
        return nullptr;
    // The second table starts at kind 25, so kind 27 is its row 2. The isStoredKind test above
    // keeps both indexes in range.
    return kind < kKindTypeLists25 ? typeFolderTable[kind] : extraTypeFolderTable[kind - kKindTypeLists25];
}

QString masterListFile(uint32_t number)
{
    char name[9];
    eightDigits(number, name);
    return QStringLiteral("MYDB/SYS/%1.CFG").arg(QLatin1String(name));
}

QString typeListFolder(int kind)
{
    char k[9];
    eightDigits(uint32_t(kind), k);
    return QStringLiteral("MYDB/SYS/TYPE/%1/").arg(QLatin1String(k));
}

QString typeListFile(int kind, uint32_t number)
{
    char name[9];
    eightDigits(number, name);
    return typeListFolder(kind) + QLatin1String(name) + QStringLiteral(".CFG");
}

void typeListPath(int kind, char *destination)
{
    const uint32_t *pair = typeFolderPair(kind);
    if (!pair)
        return;
    appendCString(destination, typeListFile(kind, pair[0]).toLatin1().constData());
}

// Appends the number as it stood before the draw and returns the one after it: with the counter at
// 41 the name starts with 00000041 and the result is 42. An unknown kind or a failed load returns
// 0 and leaves the destination alone.
uint32_t storeFileName(char *destination, int kind, int mode)
{
    QMutexLocker lock(&pageBufferLock());
    const KindInfo *k = kindInfo(kind);
    if (!k || g_state == CounterState::Failed)
        return 0;
    uint32_t *table = mode == 1 ? cfgCounterTable : dataCounterTable;
    // A reference into the table, so the assignment below advances the shared counter while the
    // lock is held.
    uint32_t &entry = table[k->counterEntry];
    const uint32_t current = entry;
    uint32_t result = current;
    if (k->isStored()) // the master lists' number is read, never advanced
        result = entry = current + 1;
    appendEightDigits(destination, current);
    appendCString(destination, k->extension);
    return result;
}

void setKindCounter(int kind, int mode, uint32_t value)
{
    QMutexLocker lock(&pageBufferLock());
    const KindInfo *k = kindInfo(kind);
    if (!k)
        return;
    (mode == 1 ? cfgCounterTable : dataCounterTable)[k->counterEntry] = value;
}

// Draws the next free slot, or -1 after a failed load. A fill count of 999 is past the last slot
// 998, so the next file starts at slot 0.
int nextMasterListSlot()
{
    QMutexLocker lock(&pageBufferLock());
    if (g_state == CounterState::Failed)
        return -1;
    int slot = int(cfgCounterTable[1]);
    if (cfgCounterTable[1] > uint32_t(kListFileCapacity - 1)) {
        ++cfgCounterTable[0];
        slot = 0;
    }
    // Passes entry 0 by reference: settledListSlot may move the file number as well as replace the
    // slot. The fill count is stored afterwards so that it follows the settled slot.
    if (g_state == CounterState::Loaded)
        slot = settledListSlot(g_parent, 0, cfgCounterTable[0]);
    cfgCounterTable[1] = uint32_t(slot + 1);
    return slot;
}

void nextTypeListSlot(int kind, int &slot, uint32_t &folder)
{
    QMutexLocker lock(&pageBufferLock());
    uint32_t *pair = typeFolderPair(kind);
    if (!pair || g_state == CounterState::Failed) {
        slot = -1;
        folder = 0;
        return;
    }
    if (pair[1] > uint32_t(kListFileCapacity - 1)) {
        ++pair[0];
        pair[1] = 0;
    }
    slot = int(pair[1]);
    if (g_state == CounterState::Loaded)
        slot = settledListSlot(g_parent, kind, pair[0]);
    pair[1] = uint32_t(slot + 1);
    // Read last, because settling the slot may have moved pair[0] to another file.
    folder = pair[0];
}

// Maps the last character of the store path to an index: '1' gives 1, while '3' to '7' give 2 to
// 6. Any other ending, an empty path or a path without a NUL gives 0.
int eventSubFileIndex(FILE_INFO entry)
{
    const void *nul = std::memchr(entry.storePath, 0, sizeof entry.storePath);
    if (!nul || nul == entry.storePath)
        return 0;
    switch (static_cast<const char *>(nul)[-1]) {
    case '1':
        return 1;
    case '3':
        return 2;
    case '4':
        return 3;
    case '5':
        return 4;
    case '6':
        return 5;
    case '7':
        return 6;
    default:
        return 0;
    }
}

int64_t listEntryCount(const QString &path)
{
    const QFileInfo fi(path);
    // The division drops a partly written record at the end of the file.
    return fi.isFile() ? fi.size() / kFileInfoSize : 0;
}

QString listFileOf(int kind, uint32_t number)
{
    return kind == 0 ? masterListFile(number) : typeListFile(kind, number);
}

QVector<uint32_t> listFileNumbers(const QString &folder)
{
    // The wildcard below also lets other names through; this keeps exactly eight digits and
    // ".CFG". \z, unlike $, refuses a trailing newline in the name.
    static const QRegularExpression name(QStringLiteral("^\\d{8}\\.CFG\\z"));
    QVector<uint32_t> numbers;
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.CFG")}, QDir::Files);
    for (const QString &f : files)
        if (name.match(f).hasMatch())
            numbers.append(f.left(8).toUInt());
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

int settledListSlot(const QString &parent, int kind, uint32_t &file)
{
    // A counter past the files there are (the current one or the next) is
    // damaged: go on from the last file present.
    const QString folder = kind == 0 ? parent + QStringLiteral("MYDB/SYS/") : parent + typeListFolder(kind);
    const QVector<uint32_t> present = listFileNumbers(folder);
    const uint32_t last = present.isEmpty() ? 0 : present.last();
    // last + 1 is allowed because a newly started file may not exist on disk yet. With files 0 to
    // 3 present, 4 stays but 9 becomes 3.
    if (file > last + 1)
        file = last;
    // The master reader ends at the first master list file that is not full:
    // a counter that ran ahead of the files must not put an entry past it,
    // where no listing finds it.
    if (kind == 0) {
        for (uint32_t f = 0; f < file; ++f) {
            if (listEntryCount(parent + masterListFile(f)) < kListFileCapacity) {
                file = f;
                break;
            }
        }
    }
    // A missing file counts 0 entries, which ends the loop: if file 3 holds 999 entries and file 4
    // does not exist, the result is slot 0 of file 4.
    for (;;) {
        const int64_t n = listEntryCount(parent + listFileOf(kind, file));
        if (n < kListFileCapacity)
            return int(n);
        ++file;
    }
}
