/*
 * Builds fixture bytes in memory and moves them to and from disk. Every setter ends in raw(),
 * which grows the buffer when needed, so a later write over the same offsets wins. u32At() reads
 * back what le() lays down at width 4.
 */
#include "tests/support/bytewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <cstring>

ByteWriter &ByteWriter::raw(int offset, const void *data, int len)
{
    if (offset + len > m_bytes.size())
        m_bytes.resize(offset + len);
    std::memcpy(m_bytes.data() + offset, data, len);
    return *this;
}

ByteWriter &ByteWriter::le(int offset, uint64_t v, int width)
{
    // Lowest byte first on any host, at most 8 wide: 0x1234 at width 2 gives 34 12.
    char b[8];
    for (int i = 0; i < width; ++i)
        b[i] = char((v >> (8 * i)) & 0xff);
    return raw(offset, b, width);
}

ByteWriter &ByteWriter::f32(int offset, float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    return u32(offset, bits);
}

ByteWriter &ByteWriter::f64(int offset, double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    return u64(offset, bits);
}

ByteWriter &ByteWriter::gbk(int offset, const QString &s)
{
    return str(offset, QTextCodec::codecForName("GBK")->fromUnicode(s));
}

bool ByteWriter::writeTo(const QString &path) const
{
    return writeFixtureFile(path, m_bytes);
}

bool writeFixtureFile(const QString &path, const QByteArray &bytes, bool append)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(append ? QIODevice::Append : QIODevice::WriteOnly))
        return false;
    // A short write counts as failure too.
    return f.write(bytes) == bytes.size();
}

QByteArray readFixtureFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

uint32_t u32At(const QByteArray &bytes, int offset)
{
    uint32_t v = 0;
    // Without the uint8_t cast, a byte from 0x80 up could sign-extend over the higher ones.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | uint8_t(bytes.at(offset + i));
    return v;
}

QByteArray patternBytes(int size, int seed)
{
    QByteArray b(size, '\0');
    // Seed 1 gives 1, 32, 63; the pattern repeats after 256 bytes.
    for (int i = 0; i < size; ++i)
        b[i] = char(i * 31 + seed);
    return b;
}
