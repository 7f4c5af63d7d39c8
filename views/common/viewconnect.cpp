/*
 * Connects a view's signals to main window slots by signature string, after looking both up in the
 * meta-objects, so a missing one is skipped without Qt's runtime warning.
 */
#include "views/common/viewconnect.h"

#include <QMetaObject>
#include <QObject>

namespace {
void connectIfPresent(QObject *sender, const char *signal, QObject *receiver, const char *slot)
{
    if (sender->metaObject()->indexOfSignal(signal) < 0 || receiver->metaObject()->indexOfSlot(slot) < 0)
        return;
    // The "2" and "1" prefixes are what Qt's SIGNAL and SLOT macros add; the lookups above need
    // the bare signature.
    QObject::connect(sender, QByteArray("2") + signal, receiver, QByteArray("1") + slot);
}
} // namespace

void connectViewClosingToMainWindow(QObject *view, QObject *mainWindow)
{
    if (view && mainWindow)
        connectIfPresent(view, "emit_closeingSubwindow_signals(int)", mainWindow, "closeingSubwindow(int)");
}

void connectViewToMainWindow(QObject *view, QObject *mainWindow)
{
    if (!view || !mainWindow)
        return;
    connectViewClosingToMainWindow(view, mainWindow);
    connectIfPresent(view, "emit_viewFile_signals(FILE_INFO,int,bool)", mainWindow,
                     "viewFileSlot(FILE_INFO,int,bool)");
}
