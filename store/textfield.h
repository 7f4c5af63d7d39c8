#pragma once
// The analyser's fixed-width text fields are GBK and may fill their width
// with no terminating NUL.

#include <QString>

QString decodeGbkField(const char *field, int width);
// Writes text into a field of `width` bytes, cut on a GBK character boundary
// so at least one NUL remains when `keepNul`; the rest of the field is zeroed.
// Returns the number of text bytes written.
int encodeGbkField(const QString &text, char *field, int width, bool keepNul = true);
// The GBK byte length of a text.
int gbkLength(const QString &text);
// Bounded ASCII/Latin-1 read of a field (paths, dates).
QString latin1Field(const char *field, int width);
