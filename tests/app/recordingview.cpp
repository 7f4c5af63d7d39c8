/*
 * Gives main-window tests pages that append each called operation to one static log, a ready-made
 * entry and a temporary working folder. registerRecordingViews() empties the view registry, then
 * adds a factory per class in the dispatch lists, so each page created through it logs under the
 * class name it was requested by. Nothing here resets calls or destroyed: they add up across the
 * tests of one process.
 */
#include "tests/app/recordingview.h"

#include "app/mainwindow.h"

#include <QtTest>
#include <cstring>

QStringList RecordingView::calls;
int RecordingView::destroyed = 0;

RecordingView::RecordingView(QWidget *parent, const FILE_INFO &entry, const QString &name, ViewForm form,
                             int value)
    : QWidget(parent), name(name), form(form), value(value)
{
    setFileInfo(entry, this, 0);
    if (parent && parent->metaObject()->indexOfSlot("closeingSubwindow(int)") >= 0)
        connect(this, SIGNAL(emit_closeingSubwindow_signals(int)), parent, SLOT(closeingSubwindow(int)));
}

RecordingView::~RecordingView()
{
    ++destroyed;
    // Emitted from this destructor's body, while the connection to the parent still stands;
    // ~QObject would drop it.
    emit emit_closeingSubwindow_signals(tabIndex());
}

void registerRecordingViews()
{
    ViewRegistry::clear();
    for (const ViewRows &rows : {openFileRows(), taskMeasureRows(), siblingViewRows(), totalSetupRows()})
        for (const ViewRow &row : rows) {
            const QString cls = QString::fromLatin1(row.viewClass);
            ViewRegistry::add(cls, [cls](QWidget *parent, ViewForm form, const FILE_INFO &file, int value) {
                auto *view = new RecordingView(parent, file, cls, form, value);
                return CreatedView{view, view};
            });
        }
}

FILE_INFO storedEntry(int kind)
{
    FILE_INFO entry{};
    entry.kind = kind;
    std::strcpy(entry.name, "00000001");
    std::strcpy(entry.modified, "2026-01-02 03:04:05");
    std::strcpy(entry.storePath, "MYDB/DATA/00000007/00000001.VAH");
    return entry;
}

TemporaryWorkingDir::TemporaryWorkingDir() : m_previous(QDir::currentPath())
{
    m_ok = m_dir.isValid() && QDir::setCurrent(m_dir.path());
}

TemporaryWorkingDir::~TemporaryWorkingDir()
{
    // Runs before m_dir is destroyed, so the process has left the folder when it is removed.
    QDir::setCurrent(m_previous);
}
