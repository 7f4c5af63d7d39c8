#pragma once
// The task form: name, source, ID, state, planned date, remark, the total
// setup the analyser is to use, interval, duration and the measurements of
// the task (".TSK"). Opening a stored task also opens its measurements' views.

#include "framework/subwindow.h"
#include "setup/fieldbinding.h"
#include "setup/unsavededits.h"
#include "store/fileinfo.h"
#include "store/setupblocks.h"

#include <QWidget>

namespace Ui {
class TaskForm;
}
class SaveFileDialog;
class SelectSetupDialog;

// The file kinds whose views a task's measurement flags open, in order.
QList<int> taskMeasureKinds(uint32_t measureFlags);

class TaskForm : public QWidget, public SubWindow
{
    Q_OBJECT
public:
    explicit TaskForm(QWidget *parent);
    TaskForm(FILE_INFO entry, QWidget *parent);
    ~TaskForm() override;

    void closeView() override;
    void save() override;
    void setViewMode(bool on) override;
    void loadSettings() override;
    // hasSetups is the base's: a stored task shows the total setup beside it.

    Ui::TaskForm *ui;
    // This form's own task block and chosen setup (never shared between forms).
    const TaskBlock &taskBlock() const { return m_task; }
    const FILE_INFO &taskSetupFileInfo() const { return m_setup; }
    bool loadFailed() const { return m_loadFailed; }
    // The note on a task file of another size, read as far as it reaches.
    QStringList missingParts() const override;
    SaveFileDialog *saveDialog() const { return m_saveDialog; }
    SelectSetupDialog *selectSetupDialog() const { return m_selectDialog; }

    // Widgets into the task block and the form's entry.
    void collectTask();
    // Does the form's input differ from what it was filled with or saved?
    bool hasUnsavedChanges() const { return m_edits.hasChanges(); }

signals:
    void emit_closeingSubwindow_signals(int);
    void emit_OpenTaskMeasureForm(int, FILE_INFO);

public slots:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void setSetupFile(FILE_INFO entry);

protected:
    // A close with unsaved changes asks first (save, discard, cancel).
    void closeEvent(QCloseEvent *event) override;

private:
    void createDialogs();
    FieldBinder binder() const;
    QVector<Block> taskBlocks();
    void limitTextFields();
    TaskBlock m_task;
    FILE_INFO m_setup;
    QString m_setupStore;
    SaveFileDialog *m_saveDialog = nullptr;
    SelectSetupDialog *m_selectDialog = nullptr;
    bool m_stored = false;
    bool m_loadFailed = false;
    QString m_sizeNote;
    UnsavedEdits m_edits{this};
};
