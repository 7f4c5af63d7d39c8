#include "framework/uiprompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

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
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    return box(request(UiPromptRequest::Question, parent, title, text),
               [&] { return QMessageBox::question(parent, title, text, buttons, defaultButton); });
}

QString UiPrompt::getSaveFileName(QWidget *parent, const QString &caption, const QString &selection,
                                  const QString &filter, const QString &suffix)
{
    QString name = path(request(UiPromptRequest::SaveFile, parent, caption, selection, filter), [&] {
        QFileDialog dialog(parent, caption, selection, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(suffix.mid(1));
        // A native dialog checks the typed name, and Qt adds the suffix after
        // it closed; Qt's own dialog adds it first and checks the final name.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    });
    if (name.isEmpty() || name.endsWith(suffix))
        return name;
    name += suffix;
    const QFileInfo target(name);
    if ((target.exists() || target.isSymLink()) && !confirmReplace(parent, caption, {name}))
        return QString();
    return name;
}

bool UiPrompt::confirmReplace(QWidget *parent, const QString &caption, const QStringList &paths)
{
    QStringList shown;
    for (const QString &p : paths)
        shown << QDir::toNativeSeparators(p);
    return question(parent, caption,
                    QCoreApplication::translate("UiPrompt", "%1 已存在。\n要替换它吗?").arg(shown.join('\n')),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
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
