#pragma once
// The one seam through which the program shows message boxes and file
// dialogs. Without a handler they are the ordinary QMessageBox / QFileDialog
// calls; tests install a handler that records each prompt and answers it
// without a modal loop.

#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

struct UiPromptRequest
{
    enum Kind { Information, Critical, Warning, Question, SaveFile, OpenFile, ExistingDirectory };
    Kind kind = Information;
    QWidget *parent = nullptr;
    QString title;  // caption of the box or dialog
    QString text;   // message text, or the starting selection / folder of a file dialog
    QString filter; // file dialogs only
    QFileDialog::Options options; // the folder dialog
};

struct UiPromptAnswer
{
    QMessageBox::StandardButton button = QMessageBox::Ok; // message boxes
    QString path;                                         // file dialogs: empty = cancelled
};

class UiPrompt
{
public:
    using Handler = std::function<UiPromptAnswer(const UiPromptRequest &)>;

    static QMessageBox::StandardButton information(QWidget *parent, const QString &title,
                                                   const QString &text);
    static QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text);
    static QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text);
    // Yes / No question; returns the button pressed.
    static QMessageBox::StandardButton
    question(QWidget *parent, const QString &title, const QString &text,
             QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // The name of a file the program writes with `suffix` (".png"): the
    // chosen name, with the suffix added unless it ends in it (compared
    // case-sensitively, "REPORT.XLSX" becomes "REPORT.XLSX.xlsx"). The dialog
    // asks once, in the program's words, before a file of that final name is
    // replaced; "No" keeps it open, and a folder of that name is opened in
    // it. A handler's answer without the suffix is asked about here, unless
    // a folder stands there; "No" counts as cancelled. Empty when cancelled.
    static QString getSaveFileName(QWidget *parent, const QString &caption, const QString &selection,
                                   const QString &filter, const QString &suffix);
    // Asks before the files at `paths` (one or more, already there) are
    // replaced; true for "Yes".
    static bool confirmReplace(QWidget *parent, const QString &caption, const QStringList &paths);
    static QString getOpenFileName(QWidget *parent, const QString &caption, const QString &folder,
                                   const QString &filter);
    static QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &folder,
                                        QFileDialog::Options options = QFileDialog::ShowDirsOnly);

    // Replaces the real dialogs until reset with an empty handler.
    static void setHandler(Handler handler);

private:
    static UiPromptAnswer ask(const UiPromptRequest &request, bool *answered);
    template <class Dialog> static QMessageBox::StandardButton box(const UiPromptRequest &r, Dialog show);
    template <class Dialog> static QString path(const UiPromptRequest &r, Dialog show);
};

// Installs a handler for the lifetime of the object (tests).
class ScopedUiPromptHandler
{
public:
    explicit ScopedUiPromptHandler(UiPrompt::Handler handler) { UiPrompt::setHandler(std::move(handler)); }
    ~ScopedUiPromptHandler() { UiPrompt::setHandler({}); }
    ScopedUiPromptHandler(const ScopedUiPromptHandler &) = delete;
    ScopedUiPromptHandler &operator=(const ScopedUiPromptHandler &) = delete;
};
