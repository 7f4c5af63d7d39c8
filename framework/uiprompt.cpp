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

namespace {
// `name` ending in `suffix` (".xlsx"), compared case-sensitively:
// "report.XLSX" becomes "report.XLSX.xlsx".
QString withSuffix(const QString &name, const QString &suffix)
{
    return name.endsWith(suffix) ? name : name + suffix;
}

bool isThere(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Qt's own save dialog, which adds the suffix only to a name without a dot
// and asks, in its own words, about the name as typed. This one asks the
// program's question about the file that will be written, before it closes;
// "No" keeps it open, as Qt's question does. A folder at that name is opened,
// as Qt opens a folder typed or reached by its suffix ("a" over a folder
// "a.xlsx"): nothing is written in its place.
class SaveDialog : public QFileDialog
{
public:
    SaveDialog(QWidget *parent, const QString &caption, const QString &selection, const QString &filter,
               const QString &suffix)
        : QFileDialog(parent, caption, selection, filter), m_suffix(suffix)
    {
        setAcceptMode(QFileDialog::AcceptSave);
        setDefaultSuffix(suffix.mid(1));
        setOption(QFileDialog::DontUseNativeDialog); // a native one would check the typed name only
        setOption(QFileDialog::DontConfirmOverwrite);
    }

    void accept() override
    {
        const QString chosen = selectedFiles().value(0);
        if (!chosen.isEmpty() && !QFileInfo(chosen).isDir()) { // a folder: Qt's dialog opens it
            const QString target = withSuffix(chosen, m_suffix);
            if (QFileInfo(target).isDir()) {
                setDirectory(target);
                return;
            }
            if (isThere(target) && !UiPrompt::confirmReplace(this, windowTitle(), {target}))
                return;
        }
        QFileDialog::accept();
    }

private:
    QString m_suffix;
};
} // namespace

QString UiPrompt::getSaveFileName(QWidget *parent, const QString &caption, const QString &selection,
                                  const QString &filter, const QString &suffix)
{
    bool asked = false; // the dialog asked about the final name
    const QString name = path(request(UiPromptRequest::SaveFile, parent, caption, selection, filter), [&] {
        SaveDialog dialog(parent, caption, selection, filter, suffix);
        asked = true;
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    });
    if (name.isEmpty())
        return name;
    const QString target = withSuffix(name, suffix);
    // A handler's answer stands for the dialog's: a name with the suffix was
    // asked about there, one without it is asked about here. A folder is no
    // file to replace: its write fails.
    if (!asked && target != name && !QFileInfo(target).isDir() && isThere(target) &&
        !confirmReplace(parent, caption, {target}))
        return QString();
    return target;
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

QString UiPrompt::getExistingDirectory(QWidget *parent, const QString &caption, const QString &folder,
                                       QFileDialog::Options options)
{
    UiPromptRequest r = request(UiPromptRequest::ExistingDirectory, parent, caption, folder);
    r.options = options;
    return path(r, [&] { return QFileDialog::getExistingDirectory(parent, caption, folder, options); });
}
