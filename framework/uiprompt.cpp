#include "uiprompt.h"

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

bool UiPrompt::hasHandler()
{
    return bool(handler());
}

UiPromptAnswer UiPrompt::ask(const UiPromptRequest &r, bool *answered)
{
    *answered = bool(handler());
    return *answered ? handler()(r) : UiPromptAnswer();
}

QMessageBox::StandardButton UiPrompt::information(QWidget *parent, const QString &title, const QString &text)
{
    bool answered;
    const UiPromptAnswer a = ask(request(UiPromptRequest::Information, parent, title, text), &answered);
    return answered ? a.button : QMessageBox::information(parent, title, text);
}

QMessageBox::StandardButton UiPrompt::critical(QWidget *parent, const QString &title, const QString &text)
{
    bool answered;
    const UiPromptAnswer a = ask(request(UiPromptRequest::Critical, parent, title, text), &answered);
    return answered ? a.button : QMessageBox::critical(parent, title, text);
}

QMessageBox::StandardButton UiPrompt::warning(QWidget *parent, const QString &title, const QString &text)
{
    bool answered;
    const UiPromptAnswer a = ask(request(UiPromptRequest::Warning, parent, title, text), &answered);
    return answered ? a.button : QMessageBox::warning(parent, title, text);
}

QMessageBox::StandardButton UiPrompt::question(QWidget *parent, const QString &title, const QString &text,
                                               QMessageBox::StandardButtons buttons)
{
    bool answered;
    const UiPromptAnswer a = ask(request(UiPromptRequest::Question, parent, title, text), &answered);
    return answered ? a.button : QMessageBox::question(parent, title, text, buttons);
}

QString UiPrompt::getSaveFileName(QWidget *parent, const QString &caption, const QString &selection,
                                  const QString &filter)
{
    bool answered;
    const UiPromptAnswer a =
        ask(request(UiPromptRequest::SaveFile, parent, caption, selection, filter), &answered);
    return answered ? a.path : QFileDialog::getSaveFileName(parent, caption, selection, filter);
}

QString UiPrompt::getOpenFileName(QWidget *parent, const QString &caption, const QString &folder,
                                  const QString &filter)
{
    bool answered;
    const UiPromptAnswer a =
        ask(request(UiPromptRequest::OpenFile, parent, caption, folder, filter), &answered);
    return answered ? a.path : QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString UiPrompt::getExistingDirectory(QWidget *parent, const QString &caption, const QString &folder)
{
    bool answered;
    const UiPromptAnswer a =
        ask(request(UiPromptRequest::ExistingDirectory, parent, caption, folder), &answered);
    return answered ? a.path : QFileDialog::getExistingDirectory(parent, caption, folder);
}
