#pragma once
// Little-endian record images built at explicit byte offsets, and buffered
// writers of data part files. Independent of the program's own structs.

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <cstdint>

namespace demo {

// One fixed-size record; every write is checked against the record size.
class Record
{
public:
    explicit Record(int size) : m_bytes(size, '\0') {}

    Record &u8(int offset, uint8_t v) { return put(offset, v, 1); }
    Record &u16(int offset, uint16_t v) { return put(offset, v, 2); }
    Record &u32(int offset, uint32_t v) { return put(offset, v, 4); }
    Record &i32(int offset, int32_t v) { return put(offset, uint32_t(v), 4); }
    Record &i16(int offset, int16_t v) { return put(offset, uint16_t(v), 2); }
    Record &f32(int offset, double v);
    // float64 stored with its high 32-bit word first (meter-error records).
    Record &f64HighWordFirst(int offset, double v);
    // Bytes of `text` cut to width - 1 so a NUL always follows.
    Record &text(int offset, const QByteArray &text, int width);
    // GBK text, cut on a character boundary to at most width - 1 bytes.
    Record &gbk(int offset, const QString &text, int width);
    Record &bytes(int offset, const QByteArray &b);
    // Packed-BCD date and time, then the milliseconds as a plain u16.
    Record &stamp(int offset, const QDateTime &t);

    int size() const { return m_bytes.size(); }
    const QByteArray &data() const { return m_bytes; }
    void clear() { m_bytes.fill('\0'); }

private:
    Record &put(int offset, uint64_t v, int width);
    void check(int offset, int width) const;
    QByteArray m_bytes;
};

// GBK bytes of `text`, at most maxBytes long, never cutting a character.
QByteArray gbkBounded(const QString &text, int maxBytes);
uint8_t toBcd(int v);

// Appends records to one file, writing in large pieces.
class PartWriter
{
public:
    explicit PartWriter(const QString &path);
    ~PartWriter();
    void add(const QByteArray &bytes);
    void add(const Record &r) { add(r.data()); }
    // Flushes and closes; false when any write failed.
    bool finish();
    qint64 written() const { return m_written; }

private:
    QFile m_file;
    QByteArray m_buffer;
    qint64 m_written = 0;
    bool m_ok;
};

bool writeWholeFile(const QString &path, const QByteArray &bytes);

} // namespace demo
