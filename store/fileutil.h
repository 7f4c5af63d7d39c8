#pragma once
// File and folder helpers of the store layer. None shows a message; each
// reports through its result.

#include <QString>
#include <cstdint>

// Copies source to target. Both paths may use "\" as separator. True when the
// file is at the target afterwards: the same file spelled two ways counts as
// done and is left alone. The copy is written under a temporary name and
// renamed, so a failed copy keeps the old target. With overwrite clear an
// existing target is kept and the result is false.
bool copyFileReplace(QString source, QString target, bool overwrite);

// Copies the files of sourceFolder whose base name (up to the first ".") is
// oldBaseName into targetFolder as newBaseName + "." + suffix (after the last
// "."); matching sub-folders are copied under their own names. The target
// folder is created when its parent exists. Stops at the first failure.
bool copyMatchingFiles(const QString &sourceFolder, const QString &targetFolder, bool overwrite,
                       const QString &oldBaseName, const QString &newBaseName);

// Copies a folder tree; stops at the first failure.
bool copyDirectory(const QString &sourceFolder, const QString &targetFolder, bool overwrite);

// Deletes the files lying directly in a folder; sub-folders and hidden files stay.
void clearDirectory(const QString &folder);

// Unpacks a zip archive (a file or a Qt resource such as ":/tarn/MYDB.zip")
// into targetFolder, creating it. Entries with "..", an absolute path or a
// drive letter are refused (result false, nothing of theirs written). A file
// that already exists in the target is never replaced, so unpacking the
// skeleton over a live store keeps its counter files; nothing is written
// through a link that leads out of the target. A file's folder is created
// when the archive did not list it first. False when the archive cannot be
// opened or a file entry cannot be written (also when something that is no
// file stands in its place).
bool unzipToFolder(const QString &archivePath, const QString &targetFolder);

// The value with its two 32-bit words exchanged, stored at destination.
void swapWords64(double value, double *destination);

// Widens [minimum, maximum] to hold value; NaN changes neither.
void updateMinMax(float value, float &maximum, float &minimum);

// The value raised / lowered by 0 to 3 % in steps of a third of a percent;
// the step depends on the second of the day only.
float jitterUp(float value);
float jitterDown(float value);

// Waits while processing events: busily, or in a local event loop.
void waitWithEvents(int ms);
void waitInEventLoop(int ms);
