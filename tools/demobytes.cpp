/*
 * Fills fixed-size records byte by byte and collects them into part files. The typed setters end
 * in put() or bytes(), which check the range before touching memory. PartWriter buffers about 1
 * MiB and remembers the first failure until finish() reports it.
 */
#include "tools/demobytes.h"

#include <QTextCodec>
#include <cstring>

namespace demo {

void Record::check(int offset, int width) const
{
    // qFatal() ends the program, so a wrong offset cannot yield a damaged file.
    if (offset < 0 || offset + width > m_bytes.size())
        qFatal("demo record: write of %d bytes at %d outside a %d-byte record", width, offset,
               int(m_bytes.size()));
}

Record &Record::put(int offset, uint64_t v, int width)
{
    check(offset, width);
    for (int i = 0; i < width; ++i)
        m_bytes[offset + i] = char((v >> (8 * i)) & 0xff);
    return *this;
}

Record &Record::f32(int offset, double v)
{
    const float f = float(v);
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return put(offset, bits, 4);
}

Record &Record::f64HighWordFirst(int offset, double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    // Each half is itself little-endian: 1.0 becomes 00 00 F0 3F 00 00 00 00.
    put(offset, bits >> 32, 4);
    return put(offset + 4, bits & 0xffffffffu, 4);
}

Record &Record::text(int offset, const QByteArray &text, int width)
{
    return bytes(offset, text.left(width - 1));
}

Record &Record::gbk(int offset, const QString &text, int width)
{
    return bytes(offset, gbkBounded(text, width - 1));
}

Record &Record::bytes(int offset, const QByteArray &b)
{
    check(offset, b.size());
    std::memcpy(m_bytes.data() + offset, b.constData(), size_t(b.size()));
    return *this;
}

uint8_t toBcd(int v)
{
    // 59 becomes 0x59; hundreds are dropped.
    return uint8_t(((v / 10) % 10) << 4 | (v % 10));
}

Record &Record::stamp(int offset, const QDateTime &t)
{
    const QDate d = t.date();
    const QTime tm = t.time();
    u8(offset, toBcd(d.year() - 2000));
    u8(offset + 1, toBcd(d.month()));
    u8(offset + 2, toBcd(d.day()));
    u8(offset + 3, toBcd(tm.hour()));
    u8(offset + 4, toBcd(tm.minute()));
    u8(offset + 5, toBcd(tm.second()));
    return u16(offset + 6, uint16_t(tm.msec()));
}

QByteArray gbkBounded(const QString &text, int maxBytes)
{
    QTextCodec *codec = QTextCodec::codecForName("GBK");
    QByteArray out;
    for (int i = 0; i < text.size(); ++i) {
        // A surrogate pair is converted as one piece, so it is kept or dropped whole.
        const int n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray piece = codec->fromUnicode(text.mid(i, n));
        if (out.size() + piece.size() > maxBytes)
            break;
        out += piece;
        i += n - 1;
    }
    return out;
}

PartWriter::PartWriter(const QString &path) : m_file(path)
{
    m_ok = m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    m_buffer.reserve(1 << 20);
}

PartWriter::~PartWriter()
{
    // Harmless after an explicit finish(), which returns early once the file is closed.
    finish();
}

void PartWriter::add(const QByteArray &bytes)
{
    m_buffer += bytes;
    // Counts bytes accepted, including those still buffered.
    m_written += bytes.size();
    if (m_buffer.size() >= (1 << 20)) {
        // After a failure the writes are skipped, but the buffer is still emptied so it cannot
        // grow.
        m_ok = m_ok && m_file.write(m_buffer) == m_buffer.size();
        m_buffer.clear();
    }
}

bool PartWriter::finish()
{
    if (!m_file.isOpen())
        return m_ok;
    if (!m_buffer.isEmpty())
        m_ok = m_ok && m_file.write(m_buffer) == m_buffer.size();
    m_buffer.clear();
    m_file.close();
    return m_ok;
}

bool writeWholeFile(const QString &path, const QByteArray &bytes)
{
    PartWriter w(path);
    w.add(bytes);
    return w.finish();
}

} // namespace demo
