#pragma once
// Validation of the store paths read from index lists: they come from the
// analyser and from the user's disk and are outside input.

#include <QString>

struct FILE_INFO;

// The entry's storePath, bounded by its 60-byte field, with "\" turned into "/"
// and one leading separator dropped. Empty when the field holds no valid path.
QString validStorePath(const FILE_INFO &entry);
// True when `relative` has the form MYDB/(TASK|SETTING/dddddddd|DATA/dddddddd)/dddddddd.xxx
// (either separator) and, joined to `parent`, stays inside parent's store folder.
bool isValidStorePath(const QString &parent, const QString &relative);
// parent + the validated path with its extension replaced by `ext` (three
// characters, e.g. "SET" or "007"); empty when the entry's path is not valid.
QString storeFilePath(const QString &parent, const FILE_INFO &entry, const QString &ext = QString());
// True when `path` lies below parent's "MYDB"
// folder, has no ".." part below MYDB, and none of its parts below MYDB is a symbolic
// link: each is looked at with lstat, none is followed. MYDB itself and the
// folders above it may be links (the user's choice of disk). The walk ends at
// the first part that does not exist: nothing after it can be reached. What
// writes, renames or removes a store file asks this first. Both may be
// absolute or relative to the working folder (parent may be empty: the
// working folder); a store path is given as parent + its relative path.
bool reachesNoLink(const QString &parent, const QString &path);
