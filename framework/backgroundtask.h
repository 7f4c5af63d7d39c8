#pragma once
// Long work (reading every page, writing a workbook) on a worker thread while
// the GUI thread stays live under a cancellable progress dialog. The work
// touches no widget and no state the GUI thread uses meanwhile; it reports
// through TaskProgress.

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <functional>
#include <mutex>

class QWidget;

// What the work tells the dialog, and the user's cancel. Thread-safe.
class TaskProgress
{
public:
    // Steps done of the current stage's maximum.
    void setValue(int value) { m_value.store(value); }
    // A new stage: its label and length (0: no known length, a busy bar).
    void setStage(const QString &label, int maximum);
    bool isCanceled() const { return m_canceled.load(); }

    // The GUI side.
    void cancel() { m_canceled.store(true); }
    int value() const { return m_value.load(); }
    // The stage's label and maximum; the number grows with every new stage.
    int stage(QString *label, int *maximum) const;

private:
    mutable std::mutex m_mutex;
    QString m_label;
    int m_maximum = 0;
    int m_stage = 0;
    std::atomic<int> m_value{0};
    std::atomic<bool> m_canceled{false};
};

// Work that ends within this many milliseconds shows no dialog; the window
// waits for it as for any short command.
constexpr int kProgressDelayMs = 800;

// Work running under a widget (the parent given to runWithProgress, or a
// widget inside it). Such a widget must not be destroyed before the work has
// ended: the code that started the work is still on the stack.
namespace BackgroundWork {
// Whether work runs under `widget`.
bool runsUnder(const QWidget *widget);
// For a close request of `widget`: true when no work runs under it, and the
// close goes on. Otherwise asks whether to cancel the work; on yes cancels it
// and calls `closeAgain` once the work has ended and the code that started it
// has returned. False then, and when the user keeps the work running.
bool allowClose(QWidget *widget, const std::function<void()> &closeAgain);
} // namespace BackgroundWork

// Runs `work` on a worker thread and returns what it returned once it has
// ended. Past `delayMs` a window-modal progress dialog over `parent`
// shows the current stage (first `label` over 0..maximum; 0: a busy bar)
// while the event loop turns. Its cancel button, its close button and
// Escape set TaskProgress::isCanceled; the work decides where it stops, and
// the dialog stays, saying that it is cancelling, until then.
qint64 runWithProgress(QWidget *parent, const QString &label, int maximum,
                       const std::function<qint64(TaskProgress &)> &work, int delayMs = kProgressDelayMs);
