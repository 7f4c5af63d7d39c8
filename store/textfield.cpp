#include "store/textfield.h"

#include <QByteArray>
#include <QTextCodec>
#include <cstring>

static QTextCodec *gbk()
{
    static QTextCodec *codec = QTextCodec::codecForName("GBK");
    return codec;
}

static int boundedLength(const char *field, int width)
{
    const void *nul = std::memchr(field, 0, width);
    return nul ? int(static_cast<const char *>(nul) - field) : width;
}

QString decodeGbkField(const char *field, int width)
{
    const int n = boundedLength(field, width);
    // GBK's single bytes below 0x80 are ASCII; the codec makes a converter
    // on every call, lists decode a field a row.
    for (int i = 0; i < n; ++i)
        if (static_cast<unsigned char>(field[i]) >= 0x80)
            return gbk()->toUnicode(field, n);
    return QString::fromLatin1(field, n);
}

QString latin1Field(const char *field, int width)
{
    return QString::fromLatin1(field, boundedLength(field, width));
}

int gbkLength(const QString &text)
{
    return gbk()->fromUnicode(text).size();
}

int encodeGbkField(const QString &text, char *field, int width, bool keepNul)
{
    std::memset(field, 0, width);
    const int room = keepNul ? width - 1 : width;
    if (room <= 0)
        return 0;
    // Encode character by character so a cut never splits a multibyte sequence.
    QByteArray out;
    for (int i = 0; i < text.size();) {
        const int len = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray bytes = gbk()->fromUnicode(text.mid(i, len));
        if (out.size() + bytes.size() > room)
            break;
        out += bytes;
        i += len;
    }
    std::memcpy(field, out.constData(), out.size());
    return out.size();
}
