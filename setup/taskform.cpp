/*
 * Edits one task as a fixed-size block together with its store entry. A stored task is read into
 * the block, its flags tick the check boxes and open the matching views, and the bindings fill the
 * other controls. Saving runs the other way: collectTask brings block and entry up to date, then
 * the save dialog receives both, along with the chosen setup. The two constructors differ mainly
 * in that the stored one sets view mode and loads before the input is marked clean.
 */
#include "setup/taskform.h"

#include "ui_taskform.h"

#include "files/savefiledialog.h"
#include "framework/settings.h"
#include "framework/statusmessage.h"
#include "framework/uiprompt.h"
#include "setup/fieldbinding.h"
#include "setup/selectsetupdialog.h"
#include "setup/setupblockset.h"
#include "store/storepath.h"
#include "store/textfield.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <cstddef>
#include <cstring>

namespace {

// Bit n of the measurement flags -> its check box and the kind it opens.
constexpr int kFlagKinds[15] = {7, 8, 9, 10, 11, 12, 14, 13, 15, 16, 17, 18, 0, 0, 0};
// The low 15 bits, 0x7fff: those with a place in kFlagKinds and a check box name.
constexpr uint32_t kFormBits = (1u << 15) - 1;

// The widgets bound to fields of the task block, in the order they are filled.
// The flags, the remark (shown from the store entry) and the state are apart.
#define T(f) 0, int(offsetof(TaskBlock, f)), int(sizeof(TaskBlock::f))
const FieldBinding kBindings[] = {
    {"comboBox_3", Bind::Index, T(recordDuration)}, {"lineEdit_4", Bind::Text, T(setupFileName)},
    {"comboBox", Bind::Index, T(taskSource)},       {"dateEdit_2", Bind::Date, T(plannedDate)},
    {"lineEdit_2", Bind::Text, T(taskId)},          {"lineEdit", Bind::Text, T(taskName)},
    {"comboBox_2", Bind::Index, T(recordInterval)},
};
#undef T

// Bit 0 belongs to "checkBox", bit 1 to "checkBox_2" and bit 14 to "checkBox_15". A box that is
// not found stays in the list as null, so positions keep matching bits; callers must test for it.
QList<QCheckBox *> flagBoxes(QWidget *form)
{
    QList<QCheckBox *> boxes;
    for (int n = 0; n < 15; ++n)
        boxes.append(form->findChild<QCheckBox *>(n == 0 ? QStringLiteral("checkBox")
                                                         : QStringLiteral("checkBox_%1").arg(n + 1)));
    return boxes;
}

} // namespace

// Walks the bits from low to high and lists a kind at its first request only. Flags 0x100 (bit 8)
// give 15, 13, 8; flags 0x102 give 8, 15, 13, because bit 1 has already asked for 8. Kind 0 marks
// a bit without a view, and bits from 15 up are ignored.
QList<int> taskMeasureKinds(uint32_t flags)
{
    QList<int> kinds;
    auto ask = [&kinds](int kind) {
        if (kind && !kinds.contains(kind))
            kinds.append(kind);
    };
    for (int n = 0; n < 15; ++n) {
        if (!(flags & (1u << n)))
            continue;
        ask(kFlagKinds[n]);
        if (n == 7) { // flicker brings its dips and swells
            ask(8);
        } else if (n == 8) { // power quality brings flicker and dips and swells
            ask(13);
            ask(8);
        }
    }
    return kinds;
}

TaskForm::TaskForm(QWidget *parent) : QWidget(parent), ui(new Ui::TaskForm)
{
    // These plain structures have no initialisers, and a new task can be saved without a setup
    // ever being chosen, so they must start as zeros.
    std::memset(&file, 0, sizeof file);
    std::memset(&m_task, 0, sizeof m_task);
    std::memset(&m_setup, 0, sizeof m_setup);
    showStatusMessage(parent, tr("正在打开新建任务窗口,请稍后......"), 500);
    ui->setupUi(this);
    limitTextFields();
    setStorePath(parentPath());
    setWindowTitle(tr("新建任务"));
    createDialogs();
    connect(this, SIGNAL(emit_closeingSubwindow_signals(int)), parent, SLOT(closeingSubwindow(int)));
    connect(m_selectDialog, SIGNAL(emit_openFile_signals(FILE_INFO)), this, SLOT(setSetupFile(FILE_INFO)));
    ui->lineEdit_4->installEventFilter(this);
    m_edits.markClean();
}

TaskForm::TaskForm(FILE_INFO entry, QWidget *parent) : QWidget(parent), ui(new Ui::TaskForm), m_stored(true)
{
    std::memset(&m_task, 0, sizeof m_task);
    std::memset(&m_setup, 0, sizeof m_setup);
    showStatusMessage(parent, tr("正在打开任务窗口,请稍后......"), 500);
    ui->setupUi(this);
    limitTextFields();
    setFileInfo(entry, this, 4);
    setStorePath(parentPath());
    createDialogs();
    // Needs the entry that setFileInfo has just stored, and the dialog from createDialogs.
    m_saveDialog->setTaskEntry(true, file);
    connect(this, SIGNAL(emit_closeingSubwindow_signals(int)), parent, SLOT(closeingSubwindow(int)));
    // Must be connected before loadSettings, which emits this signal while it runs; a later
    // connection would miss the views.
    connect(this, SIGNAL(emit_OpenTaskMeasureForm(int, FILE_INFO)), parent,
            SLOT(openingTaskMeasureFile(int, FILE_INFO)));
    connect(m_selectDialog, SIGNAL(emit_openFile_signals(FILE_INFO)), this, SLOT(setSetupFile(FILE_INFO)));
    // loadSettings returns at once outside view mode, so this has to come first.
    setViewMode(true);
    loadSettings();
    ui->lineEdit_4->installEventFilter(this);
    m_edits.markClean();
}

TaskForm::~TaskForm()
{
    // eventFilter reads ui, so the filter goes before ui is deleted below.
    ui->lineEdit_4->removeEventFilter(this);
    emit emit_closeingSubwindow_signals(tabIndex());
    delete m_saveDialog;
    delete m_selectDialog;
    delete ui;
}

void TaskForm::createDialogs()
{
    m_saveDialog = new SaveFileDialog(this);
    m_saveDialog->setModal(true);
    m_saveDialog->setSaveKind(SaveTask);
    m_selectDialog = new SelectSetupDialog(this);
    // Acceptance makes clean the input noted in save(), not whatever the controls hold by then.
    connect(m_saveDialog, &QDialog::accepted, this, [this] { m_edits.markPendingSaved(); });
}

FieldBinder TaskForm::binder() const
{
    // The cast lets const callers obtain a binder that works on this form's widgets.
    return FieldBinder(const_cast<TaskForm *>(this), kBindings, int(std::size(kBindings)));
}

QVector<Block> TaskForm::taskBlocks()
{
    // The block points straight at m_task, so collecting writes into the member and the offsets in
    // kBindings count from its start.
    return {Block{uint32_t(sizeof m_task), reinterpret_cast<char *>(&m_task)}};
}

void TaskForm::limitTextFields()
{
    binder().installTextLimits();
    // The remark is stored in the entry as well, whose field is the narrower.
    limitGbkWidth(ui->lineEdit_3, int(sizeof file.remark));
}

void TaskForm::closeView()
{
    close();
}

void TaskForm::setViewMode(bool on)
{
    SubWindow::setViewMode(on);
    if (on)
        setWindowTitle(tr("任务"));
}

void TaskForm::loadSettings()
{
    if (!isViewMode())
        return;
    const QString path = storeFilePath(storePath(), file, QStringLiteral("TSK"));
    // Read into a local first: a failed read then leaves m_task untouched.
    TaskBlock loaded{};
    qint64 bytes = 0;
    // A file of another size fills the block as far as it reaches, the rest zero.
    if (loadBlocks(path, {Block{uint32_t(sizeof loaded), reinterpret_cast<char *>(&loaded)}}, &bytes) !=
        SetupLoad::Ok) {
        m_loadFailed = true;
        UiPrompt::critical(this, tr("提示"), tr("无法读取任务文件: %1").arg(QFileInfo(path).fileName()));
        return; // an unreadable task opens no views
    }
    if (bytes != qint64(sizeof loaded))
        m_sizeNote = tr("任务文件长度为 %1 字节(应为 %2 字节)").arg(bytes).arg(sizeof loaded);
    m_task = loaded;
    const QList<QCheckBox *> boxes = flagBoxes(this);
    for (int n = 0; n < 15; ++n)
        if (boxes[n])
            boxes[n]->setChecked(m_task.measureFlags & (1u << n));
    // Directly connected slots run inside this loop, before the bound fields below are filled.
    for (int kind : taskMeasureKinds(m_task.measureFlags))
        emit emit_OpenTaskMeasureForm(kind, file);

    binder().load(taskBlocks());
    // The remark shown comes from the store entry, not from the block's own taskRemark;
    // collectTask writes both.
    ui->lineEdit_3->setText(decodeGbkField(file.remark, sizeof file.remark));
    ui->lineEdit_7->setText(m_task.taskState == 1 ? tr("已完成") : tr("未完成"));
}

QStringList TaskForm::missingParts() const
{
    return m_sizeNote.isEmpty() ? QStringList() : QStringList{m_sizeNote};
}

// Fills the block first and the entry from it, so the copies of source and state below must stay
// after the binder's collect.
void TaskForm::collectTask()
{
    encodeGbkField(ui->lineEdit_3->text(), m_task.taskRemark, sizeof m_task.taskRemark);
    // Stored flags 0x8003 with only the first box ticked keep 0x8000 here and end as 0x8001.
    uint32_t flags = m_task.measureFlags & ~kFormBits; // bits the form does not show are kept
    const QList<QCheckBox *> boxes = flagBoxes(this);
    for (int n = 0; n < 15; ++n)
        if (boxes[n] && boxes[n]->isChecked())
            flags |= 1u << n;
    m_task.measureFlags = flags;
    // Fields shown as they were read are written back as they were read.
    binder().collect(taskBlocks());
    m_task.taskState = 0; // every save: the analyser runs the task (again)

    // The entry holds one byte for each of these, so only the low eight bits are taken over.
    file.taskSource = uint8_t(m_task.taskSource & 0xff);
    file.taskDone = uint8_t(m_task.taskState & 0xff);
    encodeGbkField(ui->lineEdit->text(), file.name, sizeof file.name);
    encodeGbkField(ui->lineEdit_3->text(), file.remark, sizeof file.remark);
    // A stored task stays filed under its own date: its date-list slots are
    // found by it, so a re-save on another day would miss them.
    if (m_stored)
        return;
    const QByteArray now =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1();
    // Zeroing first and copying at most one byte less than the field keeps the text terminated.
    std::memset(file.storedAt, 0, sizeof file.storedAt);
    std::memcpy(file.storedAt, now.constData(), qMin(now.size(), int(sizeof file.storedAt) - 1));
}

void TaskForm::save()
{
    // Comes first, since the entry and the bytes given to the dialog below are taken from what it
    // fills.
    collectTask();
    m_saveDialog->setFileInfo(file);
    m_saveDialog->setContent(QByteArray(reinterpret_cast<const char *>(&m_task), sizeof m_task));
    m_saveDialog->setTaskSetupFile(m_setup, m_setupStore);
    m_edits.noteSaveAsked();
    m_saveDialog->show();
}

void TaskForm::closeEvent(QCloseEvent *event)
{
    m_edits.guardClose(event, [this] { save(); });
    if (event->isAccepted())
        QWidget::closeEvent(event);
}

bool TaskForm::eventFilter(QObject *watched, QEvent *event)
{
    // A press on the setup name opens the selection dialog, and returning true keeps the press
    // from the line edit.
    if (watched == ui->lineEdit_4 && event->type() == QEvent::MouseButtonPress) {
        m_selectDialog->show();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TaskForm::setSetupFile(FILE_INFO entry)
{
    // Entry and folder are kept together for save(). The name reaches the block later, through the
    // binding of lineEdit_4.
    m_setup = entry;
    m_setupStore = m_selectDialog->storeFolder();
    ui->lineEdit_4->setText(decodeGbkField(entry.name, sizeof entry.name));
}
