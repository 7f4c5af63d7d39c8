#pragma once
// Watches, from the GUI thread, the progress dialog that work on a worker
// thread shows over `owner`: every turn of the event loop's timer looks at
// it. A worker waits for what the probe saw with waitFor.
//
//   ProgressProbe probe(&page);
//   probe.cancelWhen([](QProgressDialog *d) { return d->value() >= 1; });

#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <functional>

class ProgressProbe
{
public:
    explicit ProgressProbe(QWidget *owner) : m_owner(owner)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start(2);
    }

    // Presses the dialog's cancel button, as the user would, the first time
    // `when` answers true.
    void cancelWhen(std::function<bool(QProgressDialog *)> when) { m_cancelWhen = std::move(when); }
    // Called at every turn while the dialog is visible.
    void onTurn(std::function<void(QProgressDialog *)> turn) { m_onTurn = std::move(turn); }

    std::atomic<bool> shown{false};   // the dialog has been visible
    std::atomic<bool> pressed{false}; // cancel was pressed

private:
    void look()
    {
        auto *d = m_owner->findChild<QProgressDialog *>();
        if (!d || !d->isVisible())
            return;
        shown = true;
        if (m_onTurn)
            m_onTurn(d);
        if (!pressed && m_cancelWhen && m_cancelWhen(d)) {
            if (auto *button = d->findChild<QPushButton *>())
                button->click();
            pressed = true;
        }
    }

    QWidget *m_owner;
    QTimer m_timer;
    std::function<bool(QProgressDialog *)> m_cancelWhen;
    std::function<void(QProgressDialog *)> m_onTurn;
};

// A worker waits, at most 10 s, for a flag the GUI thread sets.
inline bool waitFor(const std::atomic<bool> &flag)
{
    for (int i = 0; i < 10000 && !flag; ++i)
        QThread::msleep(1);
    return flag;
}
