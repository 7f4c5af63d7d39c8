#include "framework/uiprompt.h"

#include <QFileDialog>

namespace {
UiPrompt::Handler &handler()
{
    static UiPrompt::Handler h;
    return h;
}

UiPromptRequest request(UiPromptRequest::Kind kind, QWidget *parent, const QString &title,
                        const QString &text, const QString &filter = QString())
{
    UiPromptRequest r;
    r.kind = kind;
    r.parent = parent;
    r.title = title;
    r.text = text;
    r.filter = filter;
    return r;
}
} // namespace

void UiPrompt::setHandler(Handler h)
{
    handler() = std::move(h);
}

UiPromptAnswer UiPrompt::ask(const UiPromptRequest &r, bool *answered)
{
    *answered = bool(handler());
    return *answered ? handler()(r) : UiPromptAnswer();
}

// The handler's answer when one is installed, otherwise the real dialog's.
template <class Dialog> QMessageBox::StandardButton UiPrompt::box(const UiPromptRequest &r, Dialog show)
{
    bool answered;
    const UiPromptAnswer a = ask(r, &answered);
    return answered ? a.button : show();
}

template <class Dialog> QString UiPrompt::path(const UiPromptRequest &r, Dialog show)
{
    bool answered;
    const UiPromptAnswer a = ask(r, &answered);
    return answered ? a.path : show();
}

QMessageBox::StandardButton UiPrompt::information(QWidget *parent, const QString &title, const QString &text)
{
    return box(request(UiPromptRequest::Information, parent, title, text),
               [&] { return QMessageBox::information(parent, title, text); });
}

QMessageBox::StandardButton UiPrompt::critical(QWidget *parent, const QString &title, const QString &text)
{
    return box(request(UiPromptRequest::Critical, parent, title, text),
               [&] { return QMessageBox::critical(parent, title, text); });
}

QMessageBox::StandardButton UiPrompt::warning(QWidget *parent, const QString &title, const QString &text)
{
    return box(request(UiPromptRequest::Warning, parent, title, text),
               [&] { return QMessageBox::warning(parent, title, text); });
}

QMessageBox::StandardButton UiPrompt::question(QWidget *parent, const QString &title, const QString &text,
                                               QMessageBox::StandardButtons buttons)
{
    return box(request(UiPromptRequest::Question, parent, title, text),
               [&] { return QMessageBox::question(parent, title, text, buttons); });
}

QString UiPrompt::getSaveFileName(QWidget *parent, const QString &caption, const QString &selection,
                                  const QString &filter)
{
    return path(request(UiPromptRequest::SaveFile, parent, caption, selection, filter),
                [&] { return QFileDialog::getSaveFileName(parent, caption, selection, filter); });
}

QString UiPrompt::getOpenFileName(QWidget *parent, const QString &caption, const QString &folder,
                                  const QString &filter)
{
    return path(request(UiPromptRequest::OpenFile, parent, caption, folder, filter),
                [&] { return QFileDialog::getOpenFileName(parent, caption, folder, filter); });
}

QString UiPrompt::getExistingDirectory(QWidget *parent, const QString &caption, const QString &folder)
{
    return path(request(UiPromptRequest::ExistingDirectory, parent, caption, folder),
                [&] { return QFileDialog::getExistingDirectory(parent, caption, folder); });
}
