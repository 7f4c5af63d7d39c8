// Reads a 600,000-record VAH data part (352-byte records, 211 MB) with the
// store's readers, all at once (page -1) and page by page in a
// DataPartSession (the part opened once, as the loops over many pages read),
// against plain sequential 1 MiB read() calls on the same file, and measures
// the peak memory of the all-records read.
//
// Two plain references, each doing the job of one of our reads: streaming the
// file through one reused 1 MiB buffer (what paging does with its page
// buffer), and loading the whole file into one freshly allocated buffer with
// 1 MiB read() calls (what page -1 does; it pays the same page faults).
//
// ratio: min(page -1 / plain load, each page-by-page read / plain stream) in
// throughput; the target is at least 0.8. Page-by-page reads outside a
// session (one race-free open per page, as a view turning pages reads) are
// printed beside them.

#include "store/records.h"

#include "bench/procmemory.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRecords = 600000;
constexpr int kRecordSize = 352;
constexpr int kRuns = 9;

bool writeDataPart(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    std::vector<char> chunk(size_t(6000) * kRecordSize, '\0');
    for (int base = 0; base < kRecords; base += 6000) {
        for (int i = 0; i < 6000; ++i) {
            char *r = chunk.data() + size_t(i) * kRecordSize;
            const uint32_t index = uint32_t(base + i);
            std::memcpy(r, &index, 4);
            const unsigned char stamp[8] = {0x18, 0x09, 0x13, 0x10, 0x20, 0x30, 0, 0};
            std::memcpy(r + 344, stamp, 8);
        }
        if (f.write(chunk.data(), qint64(chunk.size())) != qint64(chunk.size()))
            return false;
    }
    return true;
}

// Best time in seconds of each contender over kRuns rounds; every round runs
// all contenders in turn, so a slow spell of the machine hits them alike.
std::vector<double> bestTimes(const std::vector<std::function<bool()>> &runs, bool &ok)
{
    std::vector<double> t(runs.size(), 1e30);
    for (int round = 0; round < kRuns; ++round)
        for (size_t i = 0; i < runs.size(); ++i) {
            QElapsedTimer timer;
            timer.start();
            ok = runs[i]() && ok;
            t[i] = std::min(t[i], double(timer.nsecsElapsed()) / 1e9);
        }
    return t;
}

uint32_t leading(const VahRecord &r)
{
    uint32_t v;
    std::memcpy(&v, r.body, 4);
    return v;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    const QString parent = dir.path() + "/";
    QDir().mkpath(parent + "MYDB/DATA/00000007");
    const QString part = parent + "MYDB/DATA/00000007/00000000.000";
    if (!writeDataPart(part)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(part));
        return 1;
    }
    FILE_INFO entry;
    std::memset(&entry, 0, sizeof entry);
    std::strcpy(entry.storePath, "MYDB/DATA/00000007/00000000.VAH");
    const double fileBytes = double(kRecords) * kRecordSize;
    const QByteArray nativePath = QFile::encodeName(part);
    bool ok = true;

    const auto plain = [&] {
        const int fd = ::open(nativePath.constData(), O_RDONLY);
        if (fd < 0)
            return false;
        std::vector<char> buf(1 << 20);
        uint64_t total = 0;
        ssize_t n;
        while ((n = ::read(fd, buf.data(), buf.size())) > 0)
            total += uint64_t(n);
        ::close(fd);
        return total == uint64_t(fileBytes);
    };
    const auto plainLoad = [&] {
        const int fd = ::open(nativePath.constData(), O_RDONLY);
        if (fd < 0)
            return false;
        struct stat st;
        if (::fstat(fd, &st) != 0) {
            ::close(fd);
            return false;
        }
        std::unique_ptr<char[]> mem(new char[size_t(st.st_size)]);
        uint64_t total = 0;
        ssize_t n;
        while (total < uint64_t(st.st_size) &&
               (n = ::read(fd, mem.get() + total,
                           std::min<uint64_t>(1 << 20, uint64_t(st.st_size) - total))) > 0)
            total += uint64_t(n);
        ::close(fd);
        return total == uint64_t(fileBytes) && mem[total - 3] == 0x30; // seconds of the last stamp
    };
    const auto all = [&] {
        QVector<VahRecord> list;
        uint64_t fb = 0, pb = 0;
        const int n = readVahRecords(parent, entry, list, -1, 0, fb, pb);
        return n == kRecords && leading(list.last()) == uint32_t(kRecords - 1);
    };
    // Page by page as a view's loop reads them, each page into one reused list.
    const auto typedPages = [&] {
        QVector<VahRecord> list;
        uint64_t fb = 0, pb = 0;
        int total = 0;
        for (int page = 0;; ++page) {
            const int n = readVahRecords(parent, entry, list, page, 0, fb, pb);
            if (n <= 0)
                break;
            total += n;
        }
        return total == kRecords;
    };
    std::vector<char> pageBuffer(size_t(600) * kRecordSize);
    const auto rawPages = [&] {
        FILE_INFO copy = entry;
        Block blocks[2] = {{344, nullptr}, {8, nullptr}};
        BlockList list;
        list.entry = &copy;
        list.blocks = blocks;
        list.count = 2;
        uint64_t fb = 0, pb = 0;
        int total = 0;
        for (int page = 0;; ++page) {
            const int n = readRecordPage(parent, &list, pageBuffer.data(), page, 600, 0, fb, pb);
            if (n <= 0)
                break;
            total += n;
        }
        return total == kRecords;
    };
    const auto inSession = [](const std::function<bool()> &loop) {
        return [loop] {
            const DataPartSession session;
            return loop();
        };
    };
    const auto paged = inSession(typedPages);
    const auto pagedRaw = inSession(rawPages);

    plain(); // bring the file into the page cache for every contender alike
    const std::vector<double> t = bestTimes({plain, plainLoad, all, paged, pagedRaw, typedPages}, ok);
    const double tPlain = t[0], tLoad = t[1], tAll = t[2], tPaged = t[3], tPagedRaw = t[4], tOneShot = t[5];

    // Peak memory of one all-records read, above what the process held before.
    const long before = statusKb("VmRSS");
    resetPeak();
    ok = all() && ok;
    const long peak = statusKb("VmHWM");
    const double peakRatio = before >= 0 && peak >= 0 ? double(peak - before) * 1024.0 / fileBytes : -1;

    const double mb = fileBytes / 1e6;
    std::printf("data part: %d records of %d bytes, %.1f MB (best of %d runs, warm cache)\n", kRecords,
                kRecordSize, mb, kRuns);
    std::printf("plain stream, 1 MiB read()s:    %8.1f ms  %8.0f MB/s\n", tPlain * 1e3, mb / tPlain);
    std::printf("plain load into one buffer:     %8.1f ms  %8.0f MB/s\n", tLoad * 1e3, mb / tLoad);
    std::printf(
        "readVahRecords, page -1:        %8.1f ms  %8.0f MB/s  (%.2f of plain load, %.2f of plain stream)\n",
        tAll * 1e3, mb / tAll, tLoad / tAll, tPlain / tAll);
    std::printf("readVahRecords, pages, session: %8.1f ms  %8.0f MB/s  (%.2f of plain stream)\n",
                tPaged * 1e3, mb / tPaged, tPlain / tPaged);
    std::printf("readRecordPage, pages, session: %8.1f ms  %8.0f MB/s  (%.2f of plain stream)\n",
                tPagedRaw * 1e3, mb / tPagedRaw, tPlain / tPagedRaw);
    std::printf("readVahRecords, pages, no session: %5.1f ms  %8.0f MB/s  (%.2f of plain stream; not in the "
                "ratio)\n",
                tOneShot * 1e3, mb / tOneShot, tPlain / tOneShot);
    std::printf("peak memory of page -1 read:    %.1f MB  (%.2f x the file size; target <= 1.3)\n",
                double(peak - before) / 1024.0, peakRatio);
    if (!ok) {
        std::printf("wrong results: the readers did not return every record\n");
        return 1;
    }
    std::printf("ratio: %.2f\n", std::min({tLoad / tAll, tPlain / tPaged, tPlain / tPagedRaw}));
    return 0;
}
