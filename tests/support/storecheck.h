#pragma once
// A consistency check of a store, written apart from the store layer: it reads
// the list files as bytes at the layout's offsets.
//
//   QStringList faults = storeFaults(parent);   // empty: the store is whole
//   QMap<QString, QByteArray> s = storeState(parent);
//
// storeFaults names every way the store disagrees with itself: a master entry
// whose TYPE, DATE or TYPEDATE slot does not hold the same 468 bytes, a record
// of those lists that no master entry has at that slot, a live entry whose
// file is missing, a staged file (".*.tmp", "~*.part"), a journal or a file
// named as the lock's ("*/.LOCK*") other than the lock's own file
// MYDB/SYS/.LOCK, which stays.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

QStringList storeFaults(const QString &parent);
// True for a store's lock file, MYDB/SYS/.LOCK as a regular file: it stays
// once a writer made it and its lines name the last holder, so the
// snapshots below leave it out.
bool isLockFileOfAStore(const QString &path);
// Every file under parent/MYDB with its bytes but the lock's file; the `storedAt` field (offset
// 292, 20 bytes) of each list record is cleared, so two stores that differ only
// in the moment their entries were stored compare equal.
QMap<QString, QByteArray> storeState(const QString &parent);
// Every file under parent/MYDB with its bytes as they are, hidden ones too,
// but the lock's file.
QMap<QString, QByteArray> rawStoreFiles(const QString &parent);
// Every file, folder and link under folder but a store's lock file, by its
// path below it: a file with its bytes, a folder as "folder", a link as
// "-> target", anything else (a FIFO, a socket) as "special"; none is
// followed or opened but files.
QMap<QString, QByteArray> folderTree(const QString &folder);

// The journal's bytes for its operation lines ("R staged\ttarget\n",
// "D path\n"): the header, the lines and the closing line with the CRC-32 of
// all before it, computed here apart from the writer.
QByteArray signedJournal(const QByteArray &lines);

// A QTemporaryDir template in memory where /dev/shm can be written (tests
// that commit thousands of times sync a lot), in the temporary folder otherwise.
QString scratchTemplate();
