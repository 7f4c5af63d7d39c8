// Writes the empty-store archive: the folder tree of a store (every folder
// entry before any file) and its zeroed counter files. Run at build time.

#include <zip.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Pads with zeros: 7 becomes "00000007".
std::string eightDigits(int n)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08d", n);
    return buf;
}

// Lists each parent before its children, 79 folders in all. The trailing slash is what marks a zip
// entry as a folder, so a new name needs it too.
std::vector<std::string> folders()
{
    std::vector<std::string> f{"MYDB/", "MYDB/DATA/"};
    for (int k = 7; k <= 24; ++k)
        f.push_back("MYDB/DATA/" + eightDigits(k) + "/");
    f.push_back("MYDB/SETTING/");
    for (int k = 2; k <= 6; ++k)
        f.push_back("MYDB/SETTING/" + eightDigits(k) + "/");
    f.push_back("MYDB/SYS/");
    f.push_back("MYDB/SYS/DATE/");
    for (const char *list : {"TYPE", "TYPEDATE"}) {
        f.push_back(std::string("MYDB/SYS/") + list + "/");
        for (int k = 1; k <= 24; ++k)
            f.push_back(std::string("MYDB/SYS/") + list + "/" + eightDigits(k) + "/");
    }
    f.push_back("MYDB/TASK/");
    return f;
}

struct FileEntry
{
    std::string name;
    std::string content;
};

// Adds one entry, written and closed before the next; an empty `content` skips the write.
bool add(zipFile zf, const std::string &name, const std::string &content, bool folder)
{
    zip_fileinfo info;
    std::memset(&info, 0, sizeof info);
    // A fixed time keeps the archive byte-identical between builds.
    info.tmz_date.tm_year = 2020;
    // Months count from 0 here, so this is January.
    info.tmz_date.tm_mon = 0;
    info.tmz_date.tm_mday = 1;
    // The upper 16 bits hold the Unix mode (a folder with 0755, a file with 0644); 0x10 is the DOS
    // folder attribute.
    info.external_fa = folder ? ((040755u << 16) | 0x10u) : (0100644u << 16);
    if (zipOpenNewFileInZip(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                            folder ? 0 : Z_DEFLATED, folder ? 0 : Z_BEST_COMPRESSION) != ZIP_OK)
        return false;
    if (!content.empty() && zipWriteInFileInZip(zf, content.data(), unsigned(content.size())) != ZIP_OK)
        return false;
    return zipCloseFileInZip(zf) == ZIP_OK;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.zip\n", argv[0]);
        return 2;
    }
    const std::vector<FileEntry> files{
        {"MYDB/SYS/BASE.SYS", "."},
        {"MYDB/SYS/CFG.SYS", std::string(104, '\0')},
        {"MYDB/SYS/DATA.SYS", std::string(104, '\0')},
        {"MYDB/SYS/TYPE.SYS", std::string(200, '\0')},
    };
    // Removed first, so a failed open does not leave an older archive that passes for the new one.
    std::remove(argv[1]);
    zipFile zf = zipOpen64(argv[1], APPEND_STATUS_CREATE);
    if (!zf)
        return 1;
    bool ok = true;
    for (const std::string &f : folders())
        ok = ok && add(zf, f, std::string(), true);
    for (const FileEntry &f : files)
        ok = ok && add(zf, f.name, f.content, false);
    // zipClose stands on the left so that it runs even after a failure: it writes the central
    // directory and frees the handle.
    ok = zipClose(zf, nullptr) == ZIP_OK && ok;
    if (!ok)
        std::remove(argv[1]);
    return ok ? 0 : 1;
}
