#pragma once
// A plain text editor page; the main window's save action writes its text
// as a ".txt" file in GBK.

#include "framework/subwindow.h"

#include <QString>
#include <QWidget>

namespace Ui {
class CreateTextFileForm;
}

// Writes `text` to `path` in GBK with the system's line ends, through a
// temporary name that replaces the file only when all of it was written.
bool writeGbkTextFile(const QString &path, const QString &text);

class CreateTextFileForm : public QWidget, public SubWindow
{
    Q_OBJECT
public:
    explicit CreateTextFileForm(QWidget *parent);
    ~CreateTextFileForm() override;

    void save() override;
    // Asks for a name and writes the text; true when it was written.
    bool saveText();
    void setCurrentFile(const QString &name);
    QString currentFile() const { return filePath; }

signals:
    void emit_closeingSubwindow_signals(int tabIndex);

private:
    Ui::CreateTextFileForm *form;
    QString filePath;
};
