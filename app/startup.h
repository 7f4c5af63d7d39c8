#pragma once
// Start-up language: reads "language.dat" into uiLanguage and installs Qt's
// own Chinese catalogue when the language is Chinese or none is stored.

class QTranslator;

// Returns whether the Chinese catalogue was installed.
bool applyStartLanguage(QTranslator *qtChineseTranslator);
