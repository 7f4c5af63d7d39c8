/*
 * Detects unsaved input by comparing text snapshots of a form's controls. A clean snapshot is the
 * reference, and a pending one, taken when a save is asked, replaces it once the save is
 * confirmed. Closing compares the present state with the reference and asks the user if they
 * differ.
 */
#include "setup/unsavededits.h"

#include "framework/uiprompt.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

QStringList UnsavedEdits::state() const
{
    // The form's own controls; its dialogs are windows of their own.
    QStringList s;
    // Values are compared by position as well as by text, so adding or removing an input control
    // also counts as a change.
    for (QWidget *w : m_form->findChildren<QWidget *>()) {
        if (w->window() != m_form->window())
            continue;
        QString value;
        if (auto *e = qobject_cast<QLineEdit *>(w))
            value = e->text();
        else if (auto *c = qobject_cast<QComboBox *>(w))
            value = QString::number(c->currentIndex()) + QLatin1Char(' ') + c->currentText();
        else if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->isCheckable())
            value = b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            value = spin->text();
        else
            continue;
        // A ticked box gives "checkBox_2=1". A combo box gives index and text, so text typed
        // without a new index still shows.
        s << w->objectName() + QLatin1Char('=') + value;
    }
    return s;
}

void UnsavedEdits::markClean()
{
    m_clean = state();
}

void UnsavedEdits::noteSaveAsked()
{
    m_pending = state();
}

void UnsavedEdits::markPendingSaved()
{
    // Copies the noted state rather than the present one: input changed since the save was asked
    // remains unsaved.
    m_clean = m_pending;
}

bool UnsavedEdits::hasChanges() const
{
    // Input changed and then put back to its old value is no change.
    return state() != m_clean;
}

void UnsavedEdits::guardClose(QCloseEvent *event, const std::function<void()> &save)
{
    if (!hasChanges())
        return;
    const QMessageBox::StandardButton answer =
        UiPrompt::question(m_form, QCoreApplication::translate("SetupForm", "是否保存?"),
                           QCoreApplication::translate("SetupForm", "是否保存对本页的修改?"),
                           QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Discard)
        return;
    // Save also keeps the form open, because the save only shows a dialog and nothing is stored
    // yet.
    event->ignore();
    if (answer == QMessageBox::Save)
        save();
}
