/*
 * Provides a text editor page and writes its text as GBK. save() goes through saveText(), which
 * asks for a name, calls writeGbkTextFile() and, only on success, records the path and clears the
 * modified marks.
 */
#include "report/createtextfileform.h"

#include "framework/uiprompt.h"
#include "ui_createtextfileform.h"

#include <QSaveFile>
#include <QTextCodec>
#include <QTextStream>

bool writeGbkTextFile(const QString &path, const QString &text)
{
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    if (!gbk)
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out.setCodec(gbk);
    out << text;
    // The stream buffers text, so its status is only meaningful after this flush, which must also
    // precede commit().
    out.flush();
    if (out.status() != QTextStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

CreateTextFileForm::CreateTextFileForm(QWidget *parent) : QWidget(parent), form(new Ui::CreateTextFileForm)
{
    form->setupUi(this);
    // Connected by name at run time, so the parent needs a closeingSubwindow(int) slot.
    if (parent)
        connect(this, SIGNAL(emit_closeingSubwindow_signals(int)), parent, SLOT(closeingSubwindow(int)));
}

CreateTextFileForm::~CreateTextFileForm()
{
    // Sent first, while the form still exists.
    emit emit_closeingSubwindow_signals(tabIndex());
    delete form;
}

void CreateTextFileForm::save()
{
    saveText();
}

bool CreateTextFileForm::saveText()
{
    const QString name = UiPrompt::getSaveFileName(this, tr("保存文本"), QString(), tr("文件 (*.txt)"),
                                                   QStringLiteral(".txt"));
    // A cancelled dialog ends quietly.
    if (name.isEmpty())
        return false;
    if (!writeGbkTextFile(name, form->plainTextEdit->toPlainText())) {
        UiPrompt::critical(this, tr("提示"), tr("无法写入文件"));
        return false;
    }
    setCurrentFile(name);
    return true;
}

void CreateTextFileForm::setCurrentFile(const QString &name)
{
    filePath = name;
    form->plainTextEdit->document()->setModified(false);
    setWindowModified(false);
    setWindowFilePath(name);
}
