/*
 * Carries a setup form from construction to saving. The finish functions prepare the controls, the
 * save dialog and the connections. Values then travel from a settings file, or from the block set
 * that the pages of a total setup share, through the binder into the controls, and back the same
 * way when collected. A save collects the pages involved, joins their blocks into one byte array
 * and hands it to the dialog; the input counts as saved only once that dialog is accepted.
 */
#include "setup/setupformbase.h"

#include "files/savefiledialog.h"
#include "framework/settings.h"
#include "framework/statusmessage.h"
#include "framework/uiprompt.h"
#include "store/storepath.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <cstring>

SetupFormBase::SetupFormBase(QWidget *parent, const SetupFormTexts &texts, bool translateOpening)
    : QWidget(parent), m_texts(texts), m_blocks(newSetupBlocks())
{
    std::memset(&file, 0, sizeof file); // a new form shows no stored entry
    showStatusMessage(parent, translateOpening ? trText(texts.opening) : QString::fromUtf8(texts.opening),
                      500);
}

SetupFormBase::~SetupFormBase()
{
    // The flag is set by finishNewForm alone, so a stored form has no filter to remove.
    if (m_filterInstalled)
        removeEventFilter(this);
    emit emit_closeingSubwindow_signals(tabIndex());
}

QString SetupFormBase::trText(const char *text) const
{
    return QCoreApplication::translate(m_texts.context, text);
}

// Not part of the base constructor: binder() is pure virtual there, and the hooks reach a derived
// class only once its own constructor runs.
void SetupFormBase::finishNewForm()
{
    installValidators();
    binder().installTextLimits();
    afterValidators();
    setStorePath(parentPath());
    setWindowTitle(trText(m_texts.newTitle));
    m_saveDialog = new SaveFileDialog(this);
    m_saveDialog->setModal(true);
    m_saveDialog->setSaveKind(m_texts.saveKind);
    connectSaveDialog();
    connect(this, SIGNAL(emit_closeingSubwindow_signals(int)), parentWidget(), SLOT(closeingSubwindow(int)));
    installEventFilter(this);
    m_filterInstalled = true;
    // Taken last, so that what the steps above put into the controls does not count as the user's
    // change.
    m_edits.markClean();
}

void SetupFormBase::finishStoredForm(const FILE_INFO &entry, bool totalPart)
{
    installValidators();
    binder().installTextLimits();
    afterValidators();
    file = entry;
    setStorePath(parentPath());
    m_saveDialog = new SaveFileDialog(this);
    m_saveDialog->setModal(true);
    connectSaveDialog();
    connect(this, SIGNAL(emit_closeingSubwindow_signals(int)), parentWidget(), SLOT(closeingSubwindow(int)));
    // The order matters: setTotalSetup passes the save kind to the dialog created above,
    // setViewMode picks its title by the total-setup state, and loadSettings needs the entry and
    // store path.
    setTotalSetup(totalPart);
    setViewMode(true);
    loadSettings();
}

void SetupFormBase::connectSaveDialog()
{
    // One save can cover several pages. A page destroyed while the dialog was open leaves a null
    // QPointer and is skipped.
    connect(m_saveDialog, &QDialog::accepted, this, [this] {
        for (const QPointer<SetupFormBase> &p : m_savedPages)
            if (p)
                p->m_edits.markPendingSaved();
    });
}

// A null argument keeps the present set, so formBlocks still has one to point into. The controls
// are not refilled here; loadSettings does that.
void SetupFormBase::setSharedBlocks(SharedSetupBlocks blocks)
{
    if (blocks)
        m_blocks = std::move(blocks);
}

// Each page can be given the same full list: save() starts with the form itself, which is left out
// here so that it is not collected twice.
void SetupFormBase::setTotalSetupPages(const QList<SetupFormBase *> &pages)
{
    m_pages.clear();
    for (SetupFormBase *p : pages)
        if (p != this)
            m_pages.append(p);
}

QVector<Block> SetupFormBase::formBlocks() const
{
    return setupBlocksFor(*m_blocks, m_texts.saveKind);
}

void SetupFormBase::closeView()
{
    close();
}

void SetupFormBase::setTotalSetup(bool on)
{
    SubWindow::setTotalSetup(on);
    setWindowTitle(trText(on ? m_texts.newPageTitle : m_texts.newTitle));
    if (m_saveDialog)
        m_saveDialog->setSaveKind(on ? SaveTotal : m_texts.saveKind);
}

void SetupFormBase::setViewMode(bool on)
{
    SubWindow::setViewMode(on);
    if (on)
        setWindowTitle(trText(isTotalSetup() ? m_texts.storedPageTitle : m_texts.storedTitle));
}

// A page of a total setup reads no file here and shows its blocks as they stand.
void SetupFormBase::loadSettings()
{
    if (!isTotalSetup()) {
        const QString path = storeFilePath(storePath(), file);
        const SetupLoad result = loadSetupFile(path, m_texts.saveKind, *m_blocks, &m_sizeNote);
        m_loadFailed = result != SetupLoad::Ok;
        if (m_loadFailed) {
            UiPrompt::critical(this, QCoreApplication::translate("SetupForm", "提示"),
                               setupLoadMessage(result, path));
            m_edits.markClean();
            return; // never show stale values as if they were the file's
        }
    }
    binder().load(formBlocks());
    afterLoad();
    m_edits.markClean();
}

QStringList SetupFormBase::missingParts() const
{
    return m_sizeNote.isEmpty() ? QStringList() : QStringList{m_sizeNote};
}

void SetupFormBase::collectSettings()
{
    beforeCollect();
    // These point into the set itself, not into a copy, so pages sharing the set see the collected
    // values.
    const QVector<Block> blocks = formBlocks();
    binder().collect(blocks);
    for (const Block &b : blocks)
        std::memset(b.data, 0, 4); // the first word of every block is written 0
}

void SetupFormBase::save()
{
    QList<SetupFormBase *> forms{this};
    if (isTotalSetup())
        for (const QPointer<SetupFormBase> &p : m_pages)
            if (p)
                forms.append(p);
    m_savedPages.clear();
    // All pages are collected before the content is built, because each one fills only the blocks
    // of its own kind.
    for (SetupFormBase *f : forms) {
        f->collectSettings();
        f->m_edits.noteSaveAsked();
        m_savedPages.append(f);
    }
    const int kind = isTotalSetup() ? int(SaveTotal) : m_texts.saveKind;
    QByteArray content;
    for (const Block &b : setupBlocksFor(*m_blocks, kind))
        content.append(b.data, int(b.length));
    // The array is a copy of the blocks, so later collecting cannot change what the dialog was
    // given.
    m_saveDialog->setContent(content);
    m_saveDialog->show();
}

void SetupFormBase::closeEvent(QCloseEvent *event)
{
    m_edits.guardClose(event, [this] { save(); });
    if (event->isAccepted())
        QWidget::closeEvent(event);
}

bool SetupFormBase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::WindowStateChange)
        collectSettings();
    return QWidget::eventFilter(watched, event);
}
