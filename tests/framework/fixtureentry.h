#pragma once
// A store entry for tests, written at the FILE_INFO byte offsets (name at 0,
// kind at 12, modified at 16, store path at 312), independent of the struct.

#include "store/fileinfo.h"
#include "tests/support/bytewriter.h"

#include <cstring>

inline FILE_INFO fixtureEntry(int kind, const QByteArray &name = {}, const QByteArray &modified = {},
                              const QByteArray &storePath = {})
{
    ByteWriter w(468);
    w.str(0, name).i32(12, kind).str(16, modified).str(312, storePath);
    FILE_INFO f;
    std::memcpy(&f, w.bytes().constData(), sizeof f);
    return f;
}
