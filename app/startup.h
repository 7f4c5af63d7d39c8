#pragma once
// Program start: reads "language.dat" into uiLanguage, installs Qt's own
// Chinese catalogue when the language is Chinese or none is stored, and
// builds the main window.

#include <memory>

class MainWindow;
class QTranslator;

// Returns whether the Chinese catalogue was installed.
bool applyStartLanguage(QTranslator *qtChineseTranslator);

// Everything main does before the event loop: the start language, the view
// classes linked into the program, and the main window shown maximized. The
// locale codec stays the system's, so file names with Chinese still open;
// the analyser's text fields are decoded as GBK where they are read.
std::unique_ptr<MainWindow> startProgram(QTranslator *qtChineseTranslator);
