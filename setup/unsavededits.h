#pragma once
// Asks before a form's typed input is thrown away: the state of its input
// controls is kept when the form was filled and when it was saved, and a
// close with other input asks "是否保存?" (save, discard, cancel).

#include <QStringList>
#include <functional>

class QCloseEvent;
class QWidget;

class UnsavedEdits
{
public:
    explicit UnsavedEdits(QWidget *form) : m_form(form) {}

    // The input as it is now is what the form was filled with or saved.
    void markClean();
    // Save was asked: the input as it is now becomes clean once the save
    // dialog stores it (markPendingSaved).
    void noteSaveAsked();
    void markPendingSaved();
    bool hasChanges() const;

    // For the form's closeEvent: without changes, or when the user discards
    // them, the close goes on; "save" runs `save` (its dialog shows) and the
    // form stays open, as it does for cancel.
    void guardClose(QCloseEvent *event, const std::function<void()> &save);

private:
    QStringList state() const;

    QWidget *m_form;
    QStringList m_clean;
    QStringList m_pending;
};
