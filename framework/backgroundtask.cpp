#include "framework/backgroundtask.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMutexLocker>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <memory>

void TaskProgress::setStage(const QString &label, int maximum)
{
    QMutexLocker lock(&m_mutex);
    m_label = label;
    m_maximum = maximum;
    m_value.store(0);
    ++m_stage;
}

int TaskProgress::stage(QString *label, int *maximum) const
{
    QMutexLocker lock(&m_mutex);
    *label = m_label;
    *maximum = m_maximum;
    return m_stage;
}

qint64 runWithProgress(QWidget *parent, const QString &label, int maximum,
                       const std::function<qint64(TaskProgress &)> &work, int delayMs)
{
    TaskProgress state;
    state.setStage(label, std::max(maximum, 0));
    qint64 result = -1;
    std::unique_ptr<QThread> worker(QThread::create([&] { result = work(state); }));
    // Made before the start, so the end of the work cannot pass unseen.
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    if (worker->wait(ulong(std::max(delayMs, 0))))
        return result;

    QProgressDialog progress(label, QCoreApplication::translate("SubWindow", "取消"), 0, std::max(maximum, 0),
                             parent);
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
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &progress, follow);
    poll.start(50);
    loop.exec();
    worker->wait();
    return result;
}
