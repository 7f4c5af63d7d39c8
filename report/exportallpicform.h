#pragma once
// The screenshot manager: the screenshot entries of the current store, with
// view, delete, and export of every listed screenshot as PNG files by a
// worker thread with a progress bar. Several exports may run at once, each
// with its own counts, all shown in the one bar.

#include "files/listfile.h"
#include "framework/subwindow.h"

#include <QList>
#include <QWidget>

#include "report/exportallpicthread.h"

namespace Ui {
class ExportAllPicForm;
}

class ExportAllPicForm : public QWidget, public SubWindow, public ListFile
{
    Q_OBJECT
public:
    explicit ExportAllPicForm(QWidget *parent);
    ExportAllPicForm(QWidget *parent, int typeIndex);
    ~ExportAllPicForm() override;

    // The exports that still run.
    int runningExports() const { return exports.size(); }

signals:
    void emit_closeingSubwindow_signals(int tabIndex);
    void emit_openFile_signals(FILE_INFO file);
    // An export ended; `written` of its `total` pictures were written.
    void exportFinished(int written, int total);

private slots:
    void slot_sortByColumn(int column);
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();
    void on_pushButton_clicked();
    void addPic(int written);
    void showError(const QString &message);
    void deleteThread();

private:
    void listStore(const QString &folder);
    const FILE_INFO *currentEntry(int *row) const;

    Ui::ExportAllPicForm *form;
    int typeIndex = -1;
    QList<ExportAllPicThread *> exports; // owned; each until it has finished
};
