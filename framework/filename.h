#pragma once
// A file name made from a text that is outside input (a stored name, a
// location typed or read from a settings file): whatever could lead out of
// the folder it is written to is left out.

#include <QString>

// `text` without "/", "\" and ".." (removed until none is left).
QString withoutPathSteps(QString text);
