#pragma once
// Lays out test fixtures byte by byte at explicit offsets, independent of the
// program's own structs, so an offset mistake on either side shows up.

#include <QByteArray>
#include <QString>
#include <cstdint>

class ByteWriter
{
public:
    explicit ByteWriter(int size = 0) : m_bytes(size, '\0') {}

    ByteWriter &u8(int offset, uint8_t v) { return raw(offset, &v, 1); }
    ByteWriter &u16(int offset, uint16_t v) { return le(offset, v, 2); }
    ByteWriter &u32(int offset, uint32_t v) { return le(offset, v, 4); }
    ByteWriter &i32(int offset, int32_t v) { return le(offset, uint32_t(v), 4); }
    ByteWriter &u64(int offset, uint64_t v) { return le(offset, v, 8); }
    ByteWriter &f32(int offset, float v);
    ByteWriter &f64(int offset, double v);
    // Raw bytes of a string (no NUL added), e.g. Latin-1 paths.
    ByteWriter &str(int offset, const QByteArray &s) { return raw(offset, s.constData(), s.size()); }
    // Text encoded as GBK (no NUL added).
    ByteWriter &gbk(int offset, const QString &s);
    ByteWriter &raw(int offset, const void *data, int len);

    const QByteArray &bytes() const { return m_bytes; }
    int size() const { return m_bytes.size(); }
    bool writeTo(const QString &path) const;

private:
    ByteWriter &le(int offset, uint64_t v, int width);
    QByteArray m_bytes;
};

// Writes (or appends) bytes to a file, creating its folder.
bool writeFixtureFile(const QString &path, const QByteArray &bytes, bool append = false);
// The whole file, empty when it cannot be read.
QByteArray readFixtureFile(const QString &path);
// The little-endian 32-bit value at offset.
uint32_t u32At(const QByteArray &bytes, int offset);
// `size` bytes of a pattern that differs with `seed`.
QByteArray patternBytes(int size, int seed);
