/*
 * Builds settings entries of kind 3 and puts them in a store by two routes: the program's own
 * storeNewFile, or a FixtureStore that writes the bytes itself. The crash helper adds an entry by
 * the second route, then deletes it through the program in a forked child, so the exit ends only
 * that child.
 */
#include "tests/support/storewrites.h"

#include "store/checkedwrite.h"
#include "store/storing.h"
#include "tests/support/bytewriter.h"
#include "tests/support/storefixture.h"

#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

FILE_INFO settingsEntry(const char *name)
{
    FILE_INFO e;
    std::memset(&e, 0, sizeof e);
    e.kind = 3;
    e.origin = 3;
    setEntryText(e.name, sizeof e.name, name);
    setEntryText(e.modified, sizeof e.modified, "2018-09-14 10:00:00");
    return e;
}

int saveSettings(const QString &parent, const char *name, StoreRefusal *why)
{
    static QByteArray bytes = patternBytes(232, 5);
    Block block{232, bytes.data()};
    FILE_INFO e = settingsEntry(name);
    BlockList list{&e, kFileInfoSize, &block, 1};
    return storeNewFile(parent, &list, why);
}

FILE_INFO addSettingsFile(FixtureStore &store, const QByteArray &name, int seed)
{
    FixtureEntry f;
    f.kind = 3;
    f.name = name;
    // The inner assignment runs first: addEntry fills in the number and path that writeContent
    // needs, and f keeps them for the record below.
    store.writeContent(f = store.addEntry(f), patternBytes(232, seed));
    FILE_INFO e;
    std::memcpy(&e, FixtureStore::record(f).constData(), sizeof e);
    return e;
}

FILE_INFO crashInADelete(FixtureStore &store, const QByteArray &name)
{
    FILE_INFO e = addSettingsFile(store, name, 1);
    const pid_t child = fork();
    if (child == 0) {
        commitfault::set(commitfault::Mode::ExitAfter, 1);
        ::_exit(deleteStoreFile(store.parent(), &e));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return e;
}
