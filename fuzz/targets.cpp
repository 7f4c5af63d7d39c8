/*
 * Runs store code on fuzz input and aborts through fuzzFailure() when a rule is broken. Each
 * target but unzip takes a few parameters from a FuzzInput, then has the shared FuzzStore build
 * its folder from the input, so the parameters must be read before build(). The target then calls
 * the store functions and checks that nothing outside the store changed. Refusing bad input is a
 * normal result; the findings are broken promises, such as a reader that does not end or a failed
 * writer that left changes. The table at the end gives the targets the names by which the callers
 * find them.
 */
#include "fuzz/targets.h"

#include "fuzz/fuzzinput.h"
#include "store/checkedwrite.h"
#include "store/fileutil.h"
#include "store/journal.h"
#include "store/layout.h"
#include "store/records.h"
#include "store/settingsfiles.h"
#include "store/storefile.h"
#include "store/storelists.h"
#include "store/storeopen.h"
#include "store/storepath.h"
#include "store/storing.h"
#include "tests/support/storecheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVector>

#include <cstring>
#include <vector>

namespace {

// Page readers end by returning 0; far more calls than a store of this size
// has pages is a hang.
constexpr int kMaxPageCalls = 2000;

// The storePath texts name the same files as the entries in the seeds, so an unchanged template
// points at seeded content.
struct EntryTemplate
{
    int kind;
    const char *storePath;
};
constexpr EntryTemplate kTemplates[] = {
    {7, "MYDB/DATA/00000007/00000000.VAH"},
    {3, "MYDB/SETTING/00000003/00000000.INS"},
    {2, "MYDB/SETTING/00000002/00000000.SET"},
    {1, "MYDB/TASK/00000000.TSK"},
};

// A template entry (kind, path, day 2018-09-13, every slot 0) with the next
// 468 input bytes laid over it by XOR: zero bytes keep it as it is.
FILE_INFO entryFrom(FuzzInput &in)
{
    // The modulo makes every byte a legal pick: 5 selects template 1, the INS entry.
    const EntryTemplate &t = kTemplates[in.u8() % (sizeof kTemplates / sizeof kTemplates[0])];
    FILE_INFO e;
    std::memset(&e, 0, sizeof e);
    e.kind = t.kind;
    std::strcpy(e.name, "fuzz");
    std::strcpy(e.modified, "2018-09-13 10:00:00");
    std::strcpy(e.storedAt, "2018-09-13 10:00:00");
    std::strcpy(e.storePath, t.storePath);
    e.origin = 3;
    // Laying the input over the whole struct reaches numbers, paths and string terminators alike,
    // so a text field can end up without its closing zero.
    const QByteArray x = in.bytes(sizeof e);
    auto *bytes = reinterpret_cast<char *>(&e);
    // Bounded by the bytes received, so an overlay shorter than the struct leaves the rest of the
    // template unchanged.
    for (int i = 0; i < x.size(); ++i)
        bytes[i] ^= x[i];
    return e;
}

// A day key near the store's days: from 2018-09-01, up to 63 days on.
QByteArray dayFrom(FuzzInput &in)
{
    // Byte 12 gives "20180913", and 63, the largest step, gives "20181103".
    return QDate(2018, 9, 1).addDays(in.u8() % 64).toString(QStringLiteral("yyyyMMdd")).toLatin1();
}

// Calls the reader with flag 0 for the first page and 1 for each later one until it returns 0 or
// less. The limit counts only calls that returned something, so the 2001st such call is the
// finding.
template <class F> void pagesUntilEnd(F read)
{
    int calls = 0;
    for (int flag = 0; read(flag) > 0; flag = 1)
        if (++calls > kMaxPageCalls)
            fuzzFailure("a page reader does not end");
}

void listPages(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const int kind = int(in.u8() % 32);
    // The two days are read in this order and not sorted, so a range that ends before it starts is
    // also tried.
    const QByteArray from = dayFrom(in), to = dayFrom(in);
    FuzzStore &store = FuzzStore::instance();
    store.build(in);
    const QString parent = store.parent();
    // The result is ignored on purpose of coverage: the page readers below run whether or not the
    // counters could be loaded.
    loadStoreSysFiles(parent);
    FILE_INFO page[kEntriesPerPage];
    pagesUntilEnd([&](int flag) { return readMasterListPage(parent, page, flag); });
    pagesUntilEnd([&](int flag) { return readTypeListPage(parent, page, kind, flag); });
    pagesUntilEnd(
        [&](int flag) { return readDateRangePage(parent, page, from.constData(), to.constData(), flag); });
    pagesUntilEnd([&](int flag) {
        return readTypeDateRangePage(parent, page, uint32_t(kind), from.constData(), to.constData(), flag);
    });
    store.checkOutsideUntouched();
}

// Calls one typed reader and compares its count with the records it filled in. R is named by the
// caller because it cannot be deduced from the reader. A result of 0 or less is accepted whatever
// the vector holds.
template <class R, class Read>
void typedRead(Read read, const QString &parent, const FILE_INFO &e, int page, uint32_t part)
{
    QVector<R> records;
    uint64_t fileBytes = 0, pageBytes = 0;
    const int n = read(parent, e, records, page, part, fileBytes, pageBytes);
    if (n > 0 && records.size() != n)
        fuzzFailure("a typed reader's count differs from its records");
}

void records(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    // The modulo keeps the value below kRecordKindCount, so the cast in the switch starts from a
    // number in range.
    const int kind = in.u8() % kRecordKindCount;
    // The remainder keeps the sign, giving -3 to 3: byte 0xff becomes -1, and 0x05 becomes page 1.
    const int page = int(int8_t(in.u8())) % 4; // -1 reads everything
    const uint32_t part = in.u8() % 3;
    // One is added so that a page never has room for zero records: byte 0x0a gives 11.
    const int perPage = 1 + in.u8() % 64;
    uint32_t lengths[4];
    for (uint32_t &l : lengths)
        l = in.u16() % 5000;
    const uint32_t index = in.u16();
    FILE_INFO e = entryFrom(in);
    FuzzStore &store = FuzzStore::instance();
    store.build(in);
    const QString p = store.parent();
    // The case follows the input's kind and not e.kind, so a reader also meets entries of another
    // kind.
    switch (RecordKind(kind)) {
    case RecordKind::Vah:
        typedRead<VahRecord>(readVahRecords, p, e, page, part);
        break;
    case RecordKind::Wave:
        typedRead<WaveRecord>(readWaveRecords, p, e, page, part);
        break;
    case RecordKind::Harmonic:
        typedRead<HarmonicRecord>(readHarmonicRecords, p, e, page, part);
        break;
    case RecordKind::Interharmonic:
        typedRead<InterharmonicRecord>(readInterharmonicRecords, p, e, page, part);
        break;
    case RecordKind::DipSwell:
        typedRead<DipSwellRecord>(readDipSwellRecords, p, e, page, part);
        break;
    case RecordKind::PowerEnergy:
        typedRead<PowerEnergyRecord>(readPowerEnergyRecords, p, e, page, part);
        break;
    case RecordKind::Unbalance:
        typedRead<UnbalanceRecord>(readUnbalanceRecords, p, e, page, part);
        break;
    case RecordKind::Flicker1M:
        typedRead<FlickerRecord1M>(readFlickerRecords1M, p, e, page, part);
        break;
    case RecordKind::FlickerPst:
        typedRead<FlickerRecordPst>(readFlickerRecordsPst, p, e, page, part);
        break;
    case RecordKind::FlickerPlt:
        typedRead<FlickerRecordPlt>(readFlickerRecordsPlt, p, e, page, part);
        break;
    case RecordKind::PQSummary:
        typedRead<PQSummaryRecord>(readPQSummaryRecords, p, e, page, part);
        break;
    case RecordKind::Frequency:
        typedRead<FrequencyRecord>(readFrequencyRecords, p, e, page, part);
        break;
    case RecordKind::Trigger:
        typedRead<TriggerRecord>(readTriggerRecords, p, e, page, part);
        break;
    case RecordKind::MeterError:
        typedRead<MeterErrorRecord>(readMeterErrorRecords, p, e, page, part);
        break;
    case RecordKind::DCCharger:
        typedRead<DCChargerRecord>(readDCChargerRecords, p, e, page, part);
        break;
    case RecordKind::CTRatio:
        typedRead<CTRatioRecord>(readCTRatioRecords, p, e, page, part);
        break;
    }
    // The untyped readers over blocks of the sizes given.
    std::vector<std::vector<char>> storage;
    Block blocks[4];
    uint32_t recordSize = 0;
    for (int b = 0; b < 4; ++b) {
        // Growing the outer vector moves the inner ones, which keeps their heap buffers, so
        // pointers already put in blocks stay valid.
        storage.emplace_back(lengths[b]);
        blocks[b] = {lengths[b], storage.back().data()};
        recordSize += lengths[b];
    }
    BlockList list{&e, kFileInfoSize, blocks, 4};
    uint64_t fileBytes = 0, pageBytes = 0;
    // Four zero lengths would make an empty buffer, so the page read is skipped then. At most the
    // buffer is 4 * 4999 * 64 = 1279744 bytes.
    if (recordSize > 0) {
        // Exactly one page in size, so that a sanitizer sees a write past the last record.
        std::vector<char> buffer(size_t(recordSize) * size_t(perPage));
        const int n = readRecordPage(p, &list, buffer.data(), page, perPage, part, fileBytes, pageBytes);
        if (n > perPage)
            fuzzFailure("readRecordPage read more records than a page holds");
    }
    // Stands outside the size check, so it also runs with four empty blocks.
    readRecordAt(p, &list, index, part, fileBytes, pageBytes);
    std::vector<char> pixels(kScreenshotBytes);
    // Called for whatever entry the input made, with a buffer of exactly kScreenshotBytes.
    readScreenshot(p, e, pixels.data());
    store.checkOutsideUntouched();
}

void settings(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    // Chosen apart from the entry's own kind, so the block layout and the file it is read from may
    // disagree.
    const int kind = int(in.u8() % 8);
    const uint32_t part = in.u8() % 3;
    FILE_INFO e = entryFrom(in);
    FuzzStore &store = FuzzStore::instance();
    store.build(in);
    const QString p = store.parent();
    SetupBlocks blocks{};
    BlockSequence forKind = settingsBlocksForKind(blocks, kind);
    const BlockList kindList = forKind.list(&e);
    readSettingsFile(p, &kindList);
    // Uses the same SetupBlocks as the read before it, so these blocks may already hold data from
    // the first file.
    BlockSequence total = totalSetupBlocks(blocks, true);
    const BlockList totalList = total.list(&e);
    readSetSibling(p, &totalList, part);
    TaskBlock task{};
    BlockSequence taskSeq = taskBlocks(task);
    const BlockList taskList = taskSeq.list(&e);
    readTaskFile(p, &taskList);
    store.checkOutsideUntouched();
}

// A path that resolves outside the store's "MYDB" folder is a finding.
void requireInside(const QString &parent, const QString &path)
{
    // An empty path is how a refusal arrives here, so there is nothing to check.
    if (path.isEmpty())
        return;
    // Resolves links and ".." on disk and is empty for a file that does not exist; such a path is
    // no finding.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // The closing slash keeps a neighbour such as "MYDB2" from passing as a path inside "MYDB".
    const QString store = QFileInfo(parent + QStringLiteral("MYDB")).canonicalFilePath() + QLatin1Char('/');
    if (!canonical.isEmpty() && !canonical.startsWith(store))
        fuzzFailure("a store path resolves outside the store");
}

void storePath(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    // The length byte comes before the text: 0 to 4 characters here, 0 to 79 for the relative
    // path.
    const QString ext = QString::fromLatin1(in.bytes(in.u8() % 5));
    const QString relative = QString::fromLatin1(in.bytes(in.u8() % 80));
    // The shift makes negative offsets possible: an input of 0 gives -1000, and 1000 gives 0.
    const int64_t offset = int64_t(in.u32()) - 1000;
    const int64_t length = in.u16() % 4096;
    FILE_INFO e = entryFrom(in);
    FuzzStore &store = FuzzStore::instance();
    store.build(in);
    const QString p = store.parent();
    // Only run to see that it copes with any entry; its answer is not used.
    validStorePath(e);
    requireInside(p, storeFilePath(p, e));
    requireInside(p, storeFilePath(p, e, ext));
    if (isValidStorePath(p, relative))
        requireInside(p, p + relative);
    // The extra byte keeps the buffer from being empty when the length is 0.
    std::vector<char> buffer(size_t(length) + 1);
    // The first round opens by entry and extension, the second by the raw relative path. The
    // second does not ask isValidStorePath() first, so openInStore() is tested on paths that check
    // would refuse.
    for (int attempt = 0; attempt < 2; ++attempt) {
        StoreFile f;
        const bool opened = attempt == 0 ? f.openEntry(p, e, ext) : f.openInStore(p, relative);
        if (opened && f.size() < 0)
            fuzzFailure("an open file without a size");
        if (opened)
            f.readAt(offset, buffer.data(), length);
    }
    store.checkOutsideUntouched();
}

void unzip(const uint8_t *data, size_t size)
{
    FuzzStore &store = FuzzStore::instance();
    // The whole input is the archive, so the store is built from an empty one.
    FuzzInput none(nullptr, 0);
    store.build(none);
    const QString archive = store.parent() + QStringLiteral("input.zip");
    const QString target = store.parent() + QStringLiteral("unpacked");
    QFile f(archive);
    // Stops the run, since going on would test an incomplete archive.
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        fuzzFailure("cannot write the archive");
    // Closing flushes the bytes before unzipToFolder() opens the archive by name.
    f.close();
    unzipToFolder(archive, target);
    store.checkOutsideUntouched();
    // Nothing beside the archive, the target and the store's own folders.
    const QStringList top =
        QDir(store.parent()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : top)
        if (name != QLatin1String("MYDB") && name != QLatin1String("outside") &&
            name != QLatin1String("input.zip") && name != QLatin1String("unpacked"))
            fuzzFailure("the archive wrote outside its target folder");
    // Removes what this input left beside the store, so the next one cannot be blamed for it.
    QDir(target).removeRecursively();
    QFile::remove(archive);
}

// Store writers on damaged counters and lists: each either succeeds or
// leaves the store as it was, and never writes outside it.
void writers(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const int ops = 1 + in.u8() % 4;
    struct Op
    {
        // Selects the writer in the switch below, 0 to 5.
        int what;
        // Index into the first master list page; a pick at or past the page's count uses the entry
        // from the input.
        int pick;
        // Kind for a newly stored file, 1 to 30; the other operations ignore it.
        int kind;
        // Content length for storing and overwriting, at most 1999 and so within the 2000 bytes of
        // content.
        uint32_t length;
    } plan[4];
    // Braces evaluate their items from left to right, which fixes the input layout; function
    // arguments would not.
    for (int i = 0; i < ops; ++i)
        plan[i] = {in.u8() % 6, in.u8() % 8, 1 + in.u8() % 30, uint32_t(in.u16() % 2000)};
    FILE_INFO given = entryFrom(in);
    FuzzStore &store = FuzzStore::instance();
    store.build(in);
    const QString p = store.parent();
    const QString mydb = p + QStringLiteral("MYDB");
    QByteArray content(2000, '\0');
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i * 13);
    for (int i = 0; i < ops; ++i) {
        const Op &op = plan[i];
        // The entry: one the master list gives, or the one from the input.
        FILE_INFO e = given;
        // Repeated for each operation because the one before may have changed the counters and the
        // list.
        loadStoreSysFiles(p);
        FILE_INFO page[kEntriesPerPage];
        const int n = readMasterListPage(p, page, 0);
        if (op.pick < n)
            e = page[op.pick];
        Block block{op.length, content.data()};
        BlockList list{&e, kFileInfoSize, &block, 1};
        // Taken after the counters are loaded, so a difference found later comes from the writer
        // alone.
        const QStringList before = FuzzStore::snapshot(mydb);
        int result = 0;
        switch (op.what) {
        case 0: {
            // A copy takes the planned kind, which leaves e as it was picked.
            FILE_INFO fresh = e;
            fresh.kind = op.kind;
            BlockList newList{&fresh, kFileInfoSize, &block, 1};
            result = storeNewFile(p, &newList);
            break;
        }
        case 1:
            result = overwriteStoredFile(p, &list, nullptr, "2019-01-01 00:00:00");
            break;
        case 2:
            result = rewriteStoreRecord(p, &e, "renamed", "remark", "2019-01-01 00:00:00");
            break;
        case 3:
            result = deleteStoreFile(p, &e);
            break;
        case 4:
            result = setStoreRemark(p, &e, "remark", "2019-01-01 00:00:00");
            break;
        case 5:
            result = registerStoredEntry(p, &e);
            break;
        }
        // 0 means failure for all six writers. A success is not compared, as it is expected to
        // change the store.
        if (result == 0 && FuzzStore::snapshot(mydb) != before)
            fuzzFailure("a store writer failed and left the store changed");
        store.checkOutsideUntouched();
    }
}

// Arbitrary journal bytes on a small store with folder links inside (MYDB/LINK
// and the kind folder MYDB/DATA/00000099, both to "outside") and canaries
// outside with the names the writers stage. Flags: bit 0 closes the bytes with
// their right checksum line, bit 1 writes them as the list of files left to
// remove instead of the journal, bit 2 makes the journal a link to a file
// outside holding them, bit 3 lays a staged copy of each store file beside it
// (so that renames can be carried out). Opening the store leaves the outside
// as it was; a refused journal is the file named, leaves the store as it was
// and takes no write; any other leaves no journal or staged file behind, and
// a store that was whole before it is whole after.
void journal(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const uint8_t flags = in.u8();
    QByteArray bytes = in.bytes(in.u16());
    FuzzStore &store = FuzzStore::instance();
    store.build(in);
    const QString p = store.parent();
    for (const char *name : {"canary.txt", "00000000.VAH", ".00000000.VAH.0badc0de.tmp", "~00000000.VAH.part",
                             "00000000.CFG", ".00000000.CFG.0badc0de.tmp"})
        store.putOutside(QLatin1String(name), QByteArray("canary ") + name);
    store.linkOutside(QStringLiteral("MYDB/LINK"));
    store.linkOutside(QStringLiteral("MYDB/DATA/00000099"));
    // Measured before the journal and the staged copies are added, so they have no part in the
    // answer.
    const bool wholeBefore = storeFaults(p).isEmpty();
    // The 15-byte first line is dropped before signing, so input with and without it ends up
    // signed alike.
    if (flags & 1)
        bytes = signedJournal(bytes.startsWith("tarn-journal 1\n") ? bytes.mid(15) : bytes);
    if (flags & 8)
        for (const QString &rel : FuzzStore::files()) {
            const QFileInfo file(p + rel);
            QFile f(file.filePath());
            // Links are passed over, so no content from outside is copied into the store.
            if (file.isFile() && !file.isSymLink() && f.open(QIODevice::ReadOnly)) {
                // MYDB/SYS/00000000.CFG gets MYDB/SYS/.00000000.CFG.0badc0de.tmp, the form used in
                // the seeds' rename lines.
                QFile staged(file.path() + QStringLiteral("/.") + file.fileName() +
                             QStringLiteral(".0badc0de.tmp"));
                if (staged.open(QIODevice::WriteOnly))
                    staged.write(f.readAll());
            }
        }
    const QString target =
        p + (flags & 2 ? QStringLiteral("MYDB/SYS/.UNREMOVED") : QStringLiteral("MYDB/SYS/.JOURNAL"));
    if (flags & 4) {
        store.putOutside(QStringLiteral("journal"), bytes);
        // linkOutside() is given a path relative to the parent folder, hence the cut prefix.
        store.linkOutside(target.mid(p.size()), QStringLiteral("journal"));
    } else {
        QFile f(target);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
    const QString mydb = p + QStringLiteral("MYDB");
    // Taken once the staged copies and the journal are in place, so adding them does not count as
    // a change.
    const QStringList before = FuzzStore::snapshot(mydb);
    QStringList bookkeeping; // the list and counter files: no journal removes one
    for (const QString &rel : FuzzStore::files())
        if (rel.startsWith(QLatin1String("MYDB/SYS/")) && QFileInfo(p + rel).isFile())
            bookkeeping << p + rel;
    const StoreOpening opened = openStore(p);
    store.checkOutsideUntouched();
    if (opened.journal == JournalState::Refused) {
        if (p + opened.refusal.file != target)
            fuzzFailure("a refused journal is not the file named");
        if (FuzzStore::snapshot(mydb) != before)
            fuzzFailure("a refused journal changed the store");
        if (loadStoreSysFiles(p))
            fuzzFailure("a store with a refused journal takes writes");
        // Checked again because loadStoreSysFiles() has run since the last check.
        store.checkOutsideUntouched();
        return;
    }
    for (const QString &file : bookkeeping)
        if (!QFileInfo(file).isFile())
            fuzzFailure("a list or counter file was removed");
    // The checks below hold only for a journal that was settled, so a failed one ends here.
    if (opened.journal == JournalState::Failed)
        return;
    // exists() follows links and is false for a dangling one, so the link itself is asked about as
    // well.
    if (QFileInfo::exists(journalPath(p)) || QFileInfo(journalPath(p)).isSymLink())
        fuzzFailure("a settled journal stayed");
    // A store that already had faults is left out, since they cannot be put down to the journal.
    if (wholeBefore && !storeFaults(p).isEmpty())
        fuzzFailure("a whole store is not whole after its journal was settled");
}

} // namespace

// The names double as folder names in the corpus, so a renamed target no longer finds its seeds
// until their keys change too.
const FuzzTarget kFuzzTargets[] = {
    {"journal", journal},      {"list_pages", listPages}, {"records", records}, {"settings", settings},
    {"store_path", storePath}, {"unzip", unzip},          {"writers", writers},
};
const int kFuzzTargetCount = int(sizeof kFuzzTargets / sizeof kFuzzTargets[0]);

// Needs an exact match and returns null for an unknown name; the pointer refers to the static
// table, so the caller does not free it.
const FuzzTarget *fuzzTarget(const char *name)
{
    for (const FuzzTarget &t : kFuzzTargets)
        if (std::strcmp(t.name, name) == 0)
            return &t;
    return nullptr;
}
