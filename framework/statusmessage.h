#pragma once
// Views show short messages in the main window's status bar without knowing
// the main window's class: the nearest of `widget` and its parents that has
// an invokable `showStatusMessage(QString,int)` (a slot or Q_INVOKABLE of
// MainWindow) runs it. Without such a window nothing happens.

#include <QString>

class QWidget;

// Returns whether a window took the message.
bool showStatusMessage(QWidget *widget, const QString &text, int milliseconds);
