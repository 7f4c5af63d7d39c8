#pragma once
// What the instrument, measurement, limits and recording setup forms share:
// the four modes (new, new page of a total setup, stored file, stored page),
// their titles and save kinds, collecting on window-state changes of a new
// form, saving through the form's own save dialog, and the blocks the form
// edits. Each form has its own blocks; the four pages of one total setup
// share one set, so a total-setup save holds what all four pages show.

#include "framework/subwindow.h"
#include "setup/fieldbinding.h"
#include "setup/setupblockset.h"
#include "setup/unsavededits.h"

#include <QPointer>
#include <QWidget>

class SaveFileDialog;

struct SetupFormTexts
{
    const char *context; // translation context: the form's class name
    const char *opening; // status message while the form is built
    const char *newTitle;
    const char *newPageTitle;
    const char *storedTitle;
    const char *storedPageTitle;
    int saveKind; // 0..3
};

class SetupFormBase : public QWidget, public SubWindow
{
    Q_OBJECT
public:
    ~SetupFormBase() override;

    void closeView() override;
    void save() override;
    void setTotalSetup(bool on) override;
    void setViewMode(bool on) override;
    void loadSettings() override;

    // The blocks this form edits; the pages of one total setup share them.
    SharedSetupBlocks blocks() const { return m_blocks; }
    void setSharedBlocks(SharedSetupBlocks blocks);
    // Did the stored file load? A stored single form that failed shows no values.
    bool loadFailed() const { return m_loadFailed; }
    // The note on a stored file of another size, which the form shows as far
    // as the file reaches (the pages of a total setup are told it by the
    // shell, which reads their file).
    QStringList missingParts() const override;
    void setSizeNote(const QString &note) { m_sizeNote = note; }
    SaveFileDialog *saveDialog() const { return m_saveDialog; }

    // Controls into the form's blocks, each field as its text parses.
    virtual void collectSettings();

    // Other pages of the same total setup, collected with this one on save.
    void setTotalSetupPages(const QList<SetupFormBase *> &pages);

    // Does the form's input differ from what it was filled with or saved?
    bool hasUnsavedChanges() const { return m_edits.hasChanges(); }

signals:
    void emit_closeingSubwindow_signals(int);

public slots:
    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    // A close with unsaved changes asks first (save, discard, cancel).
    void closeEvent(QCloseEvent *event) override;
    // The opening message passes through the translation function unless told not to.
    SetupFormBase(QWidget *parent, const SetupFormTexts &texts, bool translateOpening = true);
    // Steps shared by the two constructors, run after setupUi.
    void finishNewForm();
    void finishStoredForm(const FILE_INFO &entry, bool totalPart);
    virtual void installValidators() {}
    virtual void afterValidators() {}
    virtual FieldBinder binder() const = 0;
    virtual void afterLoad() {}
    virtual void beforeCollect() {}
    QVector<Block> formBlocks() const;
    QString trText(const char *text) const;

    SetupFormTexts m_texts;
    SharedSetupBlocks m_blocks;
    SaveFileDialog *m_saveDialog = nullptr;
    QList<QPointer<SetupFormBase>> m_pages;
    bool m_loadFailed = false;
    QString m_sizeNote;
    bool m_filterInstalled = false;
    UnsavedEdits m_edits{this};
    // The pages whose input the save dialog stores when it is confirmed.
    QList<QPointer<SetupFormBase>> m_savedPages;

private:
    void connectSaveDialog();
};
