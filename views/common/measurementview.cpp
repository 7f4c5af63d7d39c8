#include "views/common/measurementview.h"

#include "framework/settings.h"
#include "framework/statusmessage.h"
#include "framework/uiprompt.h"
#include "store/filekind.h"
#include "store/records.h"
#include "store/storepath.h"
#include "views/common/trendchart.h"
#include "views/common/viewconnect.h"

#include <QCoreApplication>
#include <QDialog>

MeasurementView::MeasurementView(QWidget *parent, const QString &openingText, bool fromTask, int taskPart)
    : QWidget(parent)
{
    if (!openingText.isEmpty())
        showStatusMessage(parent, openingText, 500);
    setFromTask(fromTask);
    partNumber = taskPart;
}

void MeasurementView::requestSibling(int code)
{
    FILE_INFO target = file;
    // A task's views ask for the views of the measurement they show: the
    // main window finds a task's sibling views under the measurement's kind.
    if (fromTask && toFileKind(file.kind) == FileKind::Task) {
        for (const TaskDataPart &p : kTaskDataParts) {
            if (p.part == uint32_t(partNumber)) {
                target.kind = p.fileKind;
                break;
            }
        }
    }
    emit emit_viewFile_signals(target, code, fromTask);
}

MeasurementView::~MeasurementView()
{
    delete m_options;
    emit emit_closeingSubwindow_signals(tabIndex());
}

namespace {
// The analyser's wiring modes are codes 0 to 10 (10 has no view of its own).
constexpr int kWiringModes = 11;
// A data part's extension, as the note names it: "001".
QString partName(int part)
{
    return QString("%1").arg(part, 3, 10, QLatin1Char('0'));
}
} // namespace

void MeasurementView::openEntry(const FILE_INFO &entry, int recordsPerPage, uint64_t recordSize, int code)
{
    if (code >= 0)
        setFileInfo(entry, this, code);
    else
        file = entry;
    setPageSize(recordsPerPage, recordSize);
    setStorePath(parentPath());
    readSettings(storePath(), file, 0);
    // A task keeps no settings of a measurement of its own to miss; a path
    // that is no store path names no file to look at.
    if (toFileKind(file.kind) == FileKind::Task || validStorePath(file).isEmpty())
        return;
    const int64_t setBytes = setSiblingBytes(storePath(), file);
    if (setBytes < 0)
        m_missing << tr("设置部分(.SET)缺失");
    else if (const QString note = setSiblingSizeNote(setBytes); !note.isEmpty())
        m_missing << note;
    else if (hasSettings() && (wiringCode() < 0 || wiringCode() >= kWiringModes))
        m_missing << tr("设置部分(.SET)的接线方式 %1 无效").arg(wiringCode()); // its bytes are no settings
}

void MeasurementView::noteMissingRecords(uint32_t recordSize)
{
    noteMissingRecords(partNumber, recordSize);
}

void MeasurementView::noteMissingRecords(int part, uint32_t recordSize)
{
    const DataPartExtent e = dataPartExtent(storePath(), file, uint32_t(part), recordSize);
    // Which parts could be read, of a file the store names.
    if (!validStorePath(file).isEmpty()) {
        m_partsNoted = true;
        if (e.fileBytes >= 0)
            m_readableParts.insert(part);
    }
    if (e.fileBytes < 0 || e.records >= e.recorded)
        return;
    const QString name = partName(part);
    // Only a part whose size the entry records has a total to name; of
    // another, a cut is its last record.
    if (e.sized)
        m_missing << tr("数据部分 .%1 只能读取 %2 条记录(共 %3 条)").arg(name).arg(e.records).arg(e.recorded);
    else
        m_missing << tr("数据部分 .%1 只能读取 %2 条记录, 最后一条记录不完整").arg(name).arg(e.records);
}

void MeasurementView::countReadPage(int part, int page, int records, int untimed)
{
    if (page < 0)
        return; // every record at once: no page of the count
    PartCount &p = m_readParts[part];
    PageCount &count = p.pages[page];
    if (count.records == records && count.untimed == untimed)
        return;
    const bool noted = p.untimed > 0;
    p.records += records - count.records;
    p.untimed += untimed - count.untimed;
    count = {records, untimed};
    if (noted || p.untimed > 0)
        emit missingPartsChanged();
}

QStringList MeasurementView::missingParts() const
{
    return m_missing;
}

QVector<SubWindow::ReadPage> MeasurementView::readPages() const
{
    QVector<ReadPage> pages;
    for (auto p = m_readParts.cbegin(); p != m_readParts.cend(); ++p)
        for (auto g = p->pages.cbegin(); g != p->pages.cend(); ++g)
            pages.append({p.key(), g.key(), g->records, g->untimed});
    return pages;
}

void MeasurementView::connectToMainWindow(QWidget *mainWindow, bool siblings)
{
    if (siblings)
        connectViewToMainWindow(this, mainWindow);
    else
        connectViewClosingToMainWindow(this, mainWindow);
}

void MeasurementView::attachOptions(QDialog *dialog, OptionsModality modality)
{
    m_options = dialog;
    dialog->setModal(modality == OptionsModality::Modal);
    connect(dialog, &QDialog::rejected, this, [this] { optionsChanged(); });
}

void MeasurementView::showDisplayOptions()
{
    if (m_options)
        m_options->show();
}

QString MeasurementView::wiringCaption() const
{
    return tr("接线方式: ") + wiringModeName(wiringCode());
}

QString MeasurementView::exportShownPage(const QVector<const QStandardItemModel *> &models,
                                         const QVector<int> &gaps, const QString &proposedName,
                                         PageExportNotes notes)
{
    if (m_partsNoted && m_readableParts.isEmpty()) {
        UiPrompt::information(this, QCoreApplication::translate("SubWindow", "提示"),
                              QCoreApplication::translate("SubWindow", "没有可导出的数据"));
        return QString();
    }
    return exportModelsToExcel(this, models, gaps, proposedName, notes);
}

bool MeasurementView::storePicture(QWidget *display, const QString &title)
{
    // The plots out of sight take the layout they wait for.
    for (TrendChart *chart : findChildren<TrendChart *>(QString(), Qt::FindDirectChildrenOnly))
        chart->layOutWaitingPlots();
    storeReportPiece(display, {title, wiringCaption()});
    return false;
}
