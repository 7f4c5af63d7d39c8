#include "framework/backgroundtask.h"

#include "framework/settings.h"
#include "framework/uiprompt.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Work started by runWithProgress and not yet returned (GUI thread only).
struct RunningWork
{
    QPointer<QWidget> owner;
    TaskProgress *state;
    int loopLevel; // the event-loop depth of the code that started it
};

std::vector<const RunningWork *> &runningWork()
{
    static std::vector<const RunningWork *> list;
    return list;
}

bool owns(const RunningWork *work, const QWidget *widget)
{
    const QWidget *owner = work->owner.data();
    return owner && widget && (owner == widget || widget->isAncestorOf(owner));
}

// The progress dialog: closing it or pressing Escape is a cancel, and it
// stays up until the work has ended.
class WorkProgressDialog : public QProgressDialog
{
public:
    using QProgressDialog::QProgressDialog;
    bool finished = false;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (finished)
            return QProgressDialog::closeEvent(event);
        event->ignore();
        emit canceled();
    }
    void reject() override
    {
        if (finished)
            QProgressDialog::reject();
        else
            emit canceled();
    }
};

} // namespace

bool BackgroundWork::runsUnder(const QWidget *widget)
{
    const auto &list = runningWork();
    return std::any_of(list.begin(), list.end(), [widget](const RunningWork *w) { return owns(w, widget); });
}

bool BackgroundWork::allowClose(QWidget *widget, const std::function<void()> &closeAgain)
{
    if (!runsUnder(widget))
        return true;
    const QMessageBox::StandardButton answer = UiPrompt::question(
        widget, QCoreApplication::translate("BackgroundWork", "提示"),
        QCoreApplication::translate("BackgroundWork", "后台任务仍在进行,是否取消并关闭?"),
        QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes || !runsUnder(widget))
        return answer == QMessageBox::Yes;
    int level = QThread::currentThread()->loopLevel();
    for (const RunningWork *w : runningWork())
        if (owns(w, widget)) {
            w->state->cancel();
            level = std::min(level, w->loopLevel);
        }
    // The close comes back once the work has ended and the event loop is
    // back where the work was started from: the code that started it has
    // returned by then.
    auto *wait = new QTimer(widget);
    QPointer<QWidget> target(widget);
    QObject::connect(wait, &QTimer::timeout, wait, [wait, target, level, closeAgain] {
        if (!target || runsUnder(target) || QThread::currentThread()->loopLevel() > level)
            return;
        wait->deleteLater();
        closeAgain();
    });
    wait->start(20);
    return false;
}

void TaskProgress::setStage(const QString &label, int maximum)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_label = label;
    m_maximum = maximum;
    m_value.store(0);
    ++m_stage;
}

int TaskProgress::stage(QString *label, int *maximum) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    *label = m_label;
    *maximum = m_maximum;
    return m_stage;
}

qint64 runWithProgress(QWidget *parent, const QString &label, int maximum,
                       const std::function<qint64(TaskProgress &)> &work, int delayMs)
{
    TaskProgress state;
    state.setStage(label, std::max(maximum, 0));
    // The end of the work is told through a standard mutex, and the worker
    // is a standard thread joined before the result is read: both hand over
    // in a way the thread checker sees.
    qint64 result = -1;
    std::mutex endMutex;
    std::condition_variable endSignal;
    bool done = false;
    std::thread worker([&] {
        const qint64 r = work(state);
        const std::lock_guard<std::mutex> lock(endMutex);
        result = r;
        done = true;
        endSignal.notify_all();
    });
    const auto isDone = [&] {
        const std::lock_guard<std::mutex> lock(endMutex);
        return done;
    };
    {
        std::unique_lock<std::mutex> lock(endMutex);
        if (endSignal.wait_for(lock, std::chrono::milliseconds(std::max(delayMs, 0)), [&] { return done; })) {
            lock.unlock();
            worker.join();
            return result;
        }
    }

    const RunningWork running{parent, &state, QThread::currentThread()->loopLevel()};
    runningWork().push_back(&running);
    const auto ended = [&running] {
        auto &list = runningWork();
        list.erase(std::remove(list.begin(), list.end(), &running), list.end());
    };
    WorkProgressDialog progress(label, QCoreApplication::translate("SubWindow", "取消"), 0,
                                std::max(maximum, 0), parent);
    progress.setWindowTitle(programTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setMinimumDuration(0);
    const auto cancel = [&] {
        if (state.isCanceled())
            return;
        state.cancel();
        // Stays up, its button off, until the work has stopped.
        if (auto *button = progress.findChild<QPushButton *>())
            button->setEnabled(false);
        progress.setLabelText(QCoreApplication::translate("SubWindow", "正在取消..."));
        progress.setRange(0, 0);
        progress.show();
    };
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, cancel);
    int shownStage = 0;
    const auto follow = [&] {
        if (progress.wasCanceled())
            cancel();
        if (state.isCanceled())
            return;
        QString text;
        int top = 0;
        const int now = state.stage(&text, &top);
        if (now != shownStage) {
            shownStage = now;
            progress.setLabelText(text);
            progress.setRange(0, top);
        }
        if (top > 0)
            progress.setValue(std::min(state.value(), top));
    };
    follow();
    progress.show();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &progress, follow);
    poll.start(50);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        if (isDone())
            loop.quit();
    });
    watch.start(10);
    loop.exec();
    if (!isDone())
        state.cancel(); // the program is quitting
    worker.join();
    progress.finished = true;
    ended();
    return result;
}
