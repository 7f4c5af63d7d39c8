#pragma once
// Whole-call file block transfers and the store's shared page buffer.
// Each call opens, positions, transfers and closes; nothing stays open.

#include <QMutex>
#include <QString>
#include <cstdint>

constexpr int kPageBufferSize = 18720; // 40 FILE_INFO records

// The one shared buffer of the store layer. Every use must hold pageBufferLock().
extern char pageBuffer[kPageBufferSize];
QRecursiveMutex &pageBufferLock();

// Results: bytes transferred, or -1 (cannot open), -2 (cannot seek), -3 (transfer failed).
int64_t readFileBlock(const QString &path, char *buffer, int64_t offset, int64_t length);
int64_t writeFileBlock(const QString &path, const char *data, int64_t offset, int64_t length);
int64_t appendFileBlock(const QString &path, const char *data, bool append, int64_t length);
