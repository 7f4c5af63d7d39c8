/*
 * Builds the FILE_INFO record for content handed over by an editor and writes both to a store. The
 * save kind has to be set first, because setFileInfo and saveNow branch on it; the content
 * follows, and for a task its entry and settings file. saveNow picks the folder, checks it and the
 * content size, fills the record and passes it to storeEntry, which stores a new file, stores a
 * new task or overwrites an existing one. Success leaves the record in lastSaved.
 */
#include "files/savefiledialog.h"

#include "files/currentstore.h"
#include "files/filetable.h"
#include "framework/uiprompt.h"
#include "framework/writefailure.h"
#include "store/filekind.h"
#include "store/layout.h"
#include "store/setupblocks.h"
#include "store/storelock.h"
#include "store/storepath.h"
#include "store/storing.h"
#include "store/textfield.h"
#include "ui_savefiledialog.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <cstring>

namespace {
struct SaveKindInfo
{
    const char *title;
    FileKind kind;
    int contentSize;
};

// The row number is the save kind and also the index in the combo box, so the order here must stay
// that of the save kinds. contentSize is the exact byte count that saveNow demands.
const SaveKindInfo kSaveKinds[SaveFileDialog::KindCount] = {
    {QT_TRANSLATE_NOOP("SaveFileDialog", "保存新建仪器设置"), FileKind::InstrumentSetup,
     int(sizeof(InstrumentSetupBlock1) + sizeof(InstrumentSetupBlock2) + sizeof(InstrumentSetupBlock3))},
    {QT_TRANSLATE_NOOP("SaveFileDialog", "保存新建测量设置"), FileKind::MeasurementSetup,
     int(sizeof(MeasurementSetupBlock1) + sizeof(MeasurementSetupBlock2))},
    {QT_TRANSLATE_NOOP("SaveFileDialog", "保存新建越限设置"), FileKind::LimitsSetup,
     int(sizeof(LimitsSetupBlock1) + sizeof(LimitsSetupBlock2) + sizeof(LimitsSetupBlock3) +
         sizeof(LimitsSetupBlock4) + sizeof(LimitsSetupBlock5))},
    {QT_TRANSLATE_NOOP("SaveFileDialog", "保存新建记录设置"), FileKind::RecordingSetup,
     int(sizeof(RecordingSetupBlock1) + sizeof(RecordingSetupBlock2))},
    {QT_TRANSLATE_NOOP("SaveFileDialog", "保存新建总设置"), FileKind::Setups, 804},
    {QT_TRANSLATE_NOOP("SaveFileDialog", "保存新建任务"), FileKind::Task, int(sizeof(TaskBlock))},
};

QByteArray nowText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1();
}

// Clears the whole field first, so no bytes of an older, longer text remain, and copies at most
// width - 1 bytes to keep a closing zero. With width 20 a 19-character time fits whole; longer
// text is cut.
void setLatin1(char *field, int width, const QByteArray &text)
{
    std::memset(field, 0, size_t(width));
    std::memcpy(field, text.constData(), size_t(qMin(text.size(), width - 1)));
}

// Compares the whole record, so a single non-zero byte makes a settings file count as chosen.
bool isZero(const FILE_INFO &e)
{
    static const FILE_INFO zero{};
    return std::memcmp(&e, &zero, sizeof e) == 0;
}
} // namespace

SaveFileDialog::SaveFileDialog(QWidget *parent) : QDialog(parent), form(new Ui::SaveFileDialog)
{
    form->setupUi(this);
    for (const SaveKindInfo &k : kSaveKinds) {
        const FileKindInfo &info = fileKindInfo(k.kind);
        form->comboBox->addItem(QIcon(typeIconPath(info.typeIndex)), tr(info.label));
    }
    listDelegate = new MyItemDelegate;
    listModel = new MyStandardItemModel;
    setupFileTable(form->tableView, listModel, listDelegate, "SaveFileDialog");
    connect(form->tableView->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &SaveFileDialog::slot_sortByColumn);
    connect(form->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    openStoreListAll(currentStoreFolder(), form->lineEdit, listModel, form->tableView, &files);
    // Comes after the listing, because the button state depends on folderPath.
    updateOkButton();
}

SaveFileDialog::~SaveFileDialog()
{
    delete form;
    delete listModel;
    delete listDelegate;
}

int SaveFileDialog::contentSize(int kind)
{
    return kind >= 0 && kind < KindCount ? kSaveKinds[kind].contentSize : 0;
}

int SaveFileDialog::fileKindOf(int kind)
{
    return kind >= 0 && kind < KindCount ? int(kSaveKinds[kind].kind) : -1;
}

bool SaveFileDialog::savesTask() const
{
    return toFileKind(fileKindOf(m_saveKind)) == FileKind::Task;
}

// A kind out of range is remembered too, while title and combo box stay as they were; saveNow then
// stores nothing.
void SaveFileDialog::setSaveKind(int kind)
{
    m_saveKind = kind;
    if (kind < 0 || kind >= KindCount)
        return;
    setWindowTitle(tr(kSaveKinds[kind].title));
    form->comboBox->setCurrentIndex(kind);
}

void SaveFileDialog::setTaskEntry(bool existing, FILE_INFO entry, const QString &storeFolder)
{
    existingTask = existing;
    currentEntry = entry;
    // Fixed at this call, so listing another store in the dialog later does not redirect the
    // overwrite.
    taskFolder = normalisedStoreFolder(storeFolder.isEmpty() ? currentStoreFolder() : storeFolder);
}

void SaveFileDialog::setFileInfo(const FILE_INFO &entry)
{
    currentEntry = entry;
    // A task takes its name and remark from its task block when saved, so the two edits only
    // display them and are locked. This works only if setSaveKind was called before.
    if (!savesTask())
        return;
    form->lineEdit_2->setText(decodeGbkField(entry.name, sizeof entry.name));
    form->plainTextEdit->setPlainText(decodeGbkField(entry.remark, sizeof entry.remark));
    form->lineEdit_2->setReadOnly(true);
    form->plainTextEdit->setReadOnly(true);
}

void SaveFileDialog::setContent(const QByteArray &blocks)
{
    content = blocks;
}

void SaveFileDialog::setTaskSetupFile(const FILE_INFO &setup, const QString &setupStore)
{
    taskSetup = setup;
    // Empty stays empty, as storeEntry replaces it with the folder being saved into, which is
    // known only then.
    taskSetupFolder = setupStore.isEmpty() ? QString() : normalisedStoreFolder(setupStore);
}

void SaveFileDialog::updateOkButton()
{
    // Without a store there is nowhere to save.
    form->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(folderHoldsStore(folderPath));
}

void SaveFileDialog::fail()
{
    fail(StoreRefusal());
}

void SaveFileDialog::fail(const StoreRefusal &refusal)
{
    UiPrompt::critical(this, tr("提示"), withStoreRefusal(tr("保存失败"), refusal));
}

FILE_INFO SaveFileDialog::fillNewEntry() const
{
    FILE_INFO e{};
    encodeGbkField(form->lineEdit_2->text(), e.name, sizeof e.name);
    e.kind = fileKindOf(m_saveKind);
    setLatin1(e.modified, sizeof e.modified, nowText());
    encodeGbkField(form->plainTextEdit->toPlainText(), e.remark, sizeof e.remark);
    e.origin = 3;
    return e;
}

FILE_INFO SaveFileDialog::fillTaskEntry() const
{
    // A stored task keeps its whole record (path, slots, day key); a new task
    // starts from a clean one.
    FILE_INFO e{};
    if (existingTask)
        e = currentEntry;
    else
        e.origin = 3;
    e.kind = int(FileKind::Task);
    e.deleted = 0;
    // The cast needs a whole TaskBlock in content; the size check in saveNow, made before this
    // call, guarantees it.
    const auto *task = reinterpret_cast<const TaskBlock *>(content.constData());
    // Decoded and encoded again with each field's own size, so the two fields need not be equally
    // wide.
    encodeGbkField(decodeGbkField(task->taskName, sizeof task->taskName), e.name, sizeof e.name);
    encodeGbkField(decodeGbkField(task->taskRemark, sizeof task->taskRemark), e.remark, sizeof e.remark);
    // Only the low byte is kept: a value of 258 would be stored as 2.
    e.taskSource = uint8_t(task->taskSource & 0xff);
    e.taskDone = uint8_t(task->taskState & 0xff);
    setLatin1(e.modified, sizeof e.modified, nowText());
    return e;
}

bool SaveFileDialog::storeEntry(const QString &folder, FILE_INFO &entry)
{
    // One block covers the whole content, since the parts already lie back to back. It points into
    // content, and the list points to locals, so neither may be kept after this call.
    Block block{uint32_t(content.size()), content.data()};
    BlockList list;
    list.entry = &entry;
    list.blocks = &block;
    list.count = 1;
    StoreRefusal refusal;
    bool stored = false;
    if (!savesTask()) {
        stored = storeNewFile(folder, &list, &refusal);
    } else {
        FILE_INFO *setup = nullptr;
        const QString setupFolder = taskSetupFolder.isEmpty() ? folder : taskSetupFolder;
        // A chosen settings file must exist on disk before anything is written; with none chosen,
        // setup stays null.
        if (!isZero(taskSetup)) {
            const QString setupPath = storeFilePath(setupFolder, taskSetup);
            if (setupPath.isEmpty() || !QFileInfo(setupPath).isFile()) {
                fail();
                return false;
            }
            setup = &taskSetup;
        }
        // A protected task (origin 2) or one of no valid path is not overwritten.
        stored = existingTask
                     ? overwriteStoredFile(folder, &list, setup, nowText().constData(), setupFolder, &refusal)
                     : storeNewTask(folder, &list, setup, setupFolder, &refusal);
    }
    if (!stored)
        fail(refusal);
    return stored;
}

bool SaveFileDialog::saveNow()
{
    if (m_saveKind < 0 || m_saveKind >= KindCount)
        return false;
    // An existing task goes back to its own store, whichever store the table lists.
    const QString folder = existingTask && savesTask() ? taskFolder : folderPath;
    if (!folderHoldsStore(folder) || content.size() != contentSize(m_saveKind)) {
        fail();
        return false;
    }
    // Passed on by reference, so what storing writes into the record also reaches lastSaved.
    FILE_INFO entry = savesTask() ? fillTaskEntry() : fillNewEntry();
    if (!storeEntry(folder, entry))
        return false;
    lastSaved = entry;
    return true;
}

void SaveFileDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    // The signal comes for each button of the box, and only Ok saves. After a failed save the
    // dialog stays open with its input.
    if (button != form->buttonBox->button(QDialogButtonBox::Ok))
        return;
    if (saveNow())
        accept();
}

void SaveFileDialog::on_pushButton_clicked()
{
    chooseStoreListAll(this, form->lineEdit, listModel, form->tableView, &files);
    updateOkButton();
}

void SaveFileDialog::slot_sortByColumn(int column)
{
    sortFileTable(form->tableView, column);
}

// Accepting here would close the dialog even after a failed save.
void SaveFileDialog::on_buttonBox_accepted() {}
