#pragma once
// Stores what a settings or task editor holds as a new file of a store, or
// a task opened from a store back over its own entry.

#include "files/listfile.h"

#include <QByteArray>
#include <QDialog>

class QAbstractButton;
struct StoreRefusal;

namespace Ui {
class SaveFileDialog;
}

class SaveFileDialog : public QDialog, public ListFile
{
    Q_OBJECT
public:
    // Save kinds: 0 instrument, 1 measurement, 2 limits, 3 recording setup,
    // 4 total setup, 5 task.
    enum { KindCount = 6 };

    explicit SaveFileDialog(QWidget *parent = nullptr);
    ~SaveFileDialog() override;

    void setSaveKind(int kind);
    int saveKind() const { return m_saveKind; }
    // A task opened from a store: saving writes it back over `entry`, in the
    // store that is current now (or `storeFolder` when given).
    void setTaskEntry(bool existing, FILE_INFO entry, const QString &storeFolder = QString());
    void setFileInfo(const FILE_INFO &entry);
    FILE_INFO fileInfo() const { return currentEntry; }

    // The content to store: the save kind's blocks back to back, taken from
    // the editor's own blocks (a task: its 440-byte task block).
    void setContent(const QByteArray &blocks);
    // The settings file chosen for the task being edited (all zero: none),
    // copied from the store it was chosen in (empty: the store saved into).
    void setTaskSetupFile(const FILE_INFO &setup, const QString &setupStore = QString());

    // The content size of a save kind, 0 outside 0..5.
    static int contentSize(int kind);
    // The file kind (1..6) that a save kind stores, -1 outside 0..5.
    static int fileKindOf(int kind);

    // Stores now, as Ok does; false (after telling the user why) when nothing was stored.
    bool saveNow();
    QString listedFolder() const { return folderPath; }
    // The entry that the last successful save wrote.
    FILE_INFO savedEntry() const { return lastSaved; }

private slots:
    void on_buttonBox_clicked(QAbstractButton *button);
    void slot_sortByColumn(int column);
    void on_pushButton_clicked();
    void on_buttonBox_accepted();

private:
    bool savesTask() const;
    FILE_INFO fillNewEntry() const;
    FILE_INFO fillTaskEntry() const;
    bool storeEntry(const QString &folder, FILE_INFO &entry);
    void updateOkButton();
    // Says that nothing was stored, with the cause of a refusal that has one.
    void fail();
    void fail(const StoreRefusal &refusal);

    Ui::SaveFileDialog *form;
    int m_saveKind = -1;
    bool existingTask = false;
    FILE_INFO currentEntry{};
    FILE_INFO taskSetup{};
    FILE_INFO lastSaved{};
    QString taskFolder;
    QString taskSetupFolder;
    QByteArray content;
};
