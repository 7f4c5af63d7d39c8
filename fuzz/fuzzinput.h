#pragma once
// What the fuzz targets share: a reader of parameters from the front of an
// input, and a store laid out in a temporary folder from the rest of it.
//
// Store image: chunks of [u8 file][u16 little-endian length][bytes]; the low
// seven bits of `file` pick (modulo their count) one of the counter, list,
// content and data files of a small store (FuzzStore::files()); with the top
// bit set the chunk puts a symbolic link there that points out of the store.
// A later chunk for the same file appends to it.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    uint8_t u8();
    uint16_t u16();
    uint32_t u32();
    // Up to n bytes (fewer at the end of the input).
    QByteArray bytes(size_t n);
    QByteArray rest();
    size_t left() const { return m_size - m_at; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_at = 0;
};

// A temporary parent folder holding "MYDB" with every kind folder and list
// folder, and a folder "outside" beside "MYDB" that no store function may
// touch. One per process, emptied for each input.
class FuzzStore
{
public:
    static FuzzStore &instance();
    // Lays out a fresh store from the image chunks in `in` (all of its rest).
    void build(FuzzInput &in);
    // The parent with its closing "/".
    QString parent() const { return m_parent; }
    QString outside() const { return m_parent + QStringLiteral("outside/"); }
    // Every file and link under a folder with its content (links as their
    // target), to compare before and after a write.
    static QStringList snapshot(const QString &folder);
    // A file put in "outside" after build(), and a link at `relative` (below
    // the parent) to outside() + `outsideName`; both are part of what
    // checkOutsideUntouched() compares.
    void putOutside(const QString &name, const QByteArray &bytes);
    void linkOutside(const QString &relative, const QString &outsideName = QString());
    // Aborts (a finding) when anything appeared in or vanished from "outside".
    void checkOutsideUntouched() const;
    // The store paths the image can fill, relative to the parent.
    static const QStringList &files();

private:
    FuzzStore();
    QString m_parent;
    QStringList m_outsideBefore;
};

// A finding: prints what and aborts, so libFuzzer keeps the input and the
// replay fails.
[[noreturn]] void fuzzFailure(const char *what);
