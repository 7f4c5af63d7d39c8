#pragma once
// Program start: reads "language.dat" into uiLanguage, installs Qt's own
// Chinese catalogue when the language is Chinese or none is stored, and
// builds the main window.

#include <memory>

class MainWindow;
class QTranslator;

// A page turn frees and takes again a few megabytes (its page read and the
// curve and paint buffers). glibc hands the free memory at the top of its
// heap back to the system past 128 KB, and every turn then faulted it back
// in page by page; the heap keeps up to 32 MB of it instead. Called by
// startProgram, and by the benchmarks that measure the views.
void keepFreedHeap();

// Returns whether the Chinese catalogue was installed.
bool applyStartLanguage(QTranslator *qtChineseTranslator);

// Everything main does before the event loop: the start language, the view
// classes linked into the program, and the main window shown maximized. The
// locale codec stays the system's, so file names with Chinese still open;
// the analyser's text fields are decoded as GBK where they are read.
std::unique_ptr<MainWindow> startProgram(QTranslator *qtChineseTranslator);
