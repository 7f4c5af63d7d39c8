#pragma once
// The two connections every view makes to the main window that is its parent:
// its closing signal to closeingSubwindow(int) and its sibling-view request
// to viewFileSlot(FILE_INFO,int,bool). A connection whose signal or slot is
// missing is skipped, so a view built on another parent stays quiet.

class QObject;

void connectViewToMainWindow(QObject *view, QObject *mainWindow);
