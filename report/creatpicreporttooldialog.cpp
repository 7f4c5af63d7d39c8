/*
 * Builds a picture report by drag and drop: a worker thread turns the files of a folder into
 * thumbnails, the user drops these onto a report list, and the rows of that list go to the
 * workbook writer. A drag carries just a small picture and a base name; the receiving list loads
 * the full piece again by that name. A report entry never changes the list itself but signals it,
 * and the list remembers the row concerned for the next insertion. The dialog connects the
 * thread's signals before starting it, forgets it once it has finished, and otherwise stops it
 * before the lists are deleted.
 */
#include "report/creatpicreporttooldialog.h"

#include "framework/picreportelement.h"
#include "framework/uiprompt.h"
#include "report/picreportworkbook.h"
#include "report/workerthread.h"
#include "ui_picreportitemwidget.h"

#include <QDataStream>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QMimeData>
#include <QAbstractScrollArea>
#include <QToolButton>

const char *const kReportPieceMime = "image/x-report-piece";

namespace {
const QSize kThumbnailSize(160, 120);
const char *const kReportFolder = "report_temp";

bool offersPiece(const QMimeData *data)
{
    return data && data->hasFormat(QString::fromLatin1(kReportPieceMime));
}
} // namespace

QByteArray reportPiecePayload(const QPixmap &thumbnail, const QString &baseName)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << thumbnail << baseName;
    return bytes;
}

QString reportPieceName(const QMimeData *data)
{
    // The fields are read back in the order reportPiecePayload wrote them. The thumbnail has to be
    // extracted although it is not used, because the name follows it in the stream.
    if (!offersPiece(data))
        return QString();
    QDataStream in(data->data(QString::fromLatin1(kReportPieceMime)));
    QPixmap thumbnail;
    QString name;
    in >> thumbnail >> name;
    // A payload that ends early sets the stream's status and gives an empty name, which
    // insertPiece refuses.
    return in.status() == QDataStream::Ok ? name : QString();
}

// ---- thumbnail thread ----------------------------------------------------

ThumbnailThread::ThumbnailThread(const QFileInfoList &files)
{
    for (const QFileInfo &file : files)
        paths << file.absoluteFilePath();
}

void ThumbnailThread::start()
{
    // The lambda holds its own copy of the list, so the thread does not read the member.
    startWork([this, paths = paths] { run(paths); });
}

void ThumbnailThread::run(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (stopRequested())
            return;
        const QFileInfo file(path); // its own: a copy shares the cache the GUI thread fills
        QImage picture;
        // A file that cannot be read is reported by its full file name and skipped; the rest are
        // still processed.
        if (!readPieceContent(file, nullptr, &picture)) {
            report([this, name = file.fileName()] { emit thumbnailFailed(name); });
            continue;
        }
        // A piece without a picture still gets a list entry, with a null image. The aspect ratio
        // is given up so that every picture fills the cell: 800 x 800 also becomes 160 x 120.
        const QImage thumbnail =
            picture.isNull() ? QImage()
                             : picture.scaled(kThumbnailSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // The image and the name are captured by value, since the loop's variables are gone by the
        // time the report is delivered on the GUI thread.
        report([this, thumbnail, name = file.baseName()] { emit thumbnailadded(thumbnail, name); });
    }
}

// ---- thumbnail list --------------------------------------------------------

PicReportItemList::PicReportItemList(QWidget *parent) : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    setIconSize(kThumbnailSize);
    setSpacing(9);
    setResizeMode(QListView::Adjust);
    setFixedWidth(190);
    setDragEnabled(true);
}

void PicReportItemList::dragEnterEvent(QDragEnterEvent *event)
{
    if (offersPiece(event->mimeData()))
        event->accept();
    else
        event->ignore();
}

void PicReportItemList::dragMoveEvent(QDragMoveEvent *event)
{
    if (offersPiece(event->mimeData())) {
        // startDrag offers the move action alone, so that is the action answered here.
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void PicReportItemList::dropEvent(QDropEvent *event)
{
    // A thumbnail dropped back here is neither added nor moved.
    event->ignore();
}

QMimeData *PicReportItemList::currentPieceData() const
{
    QListWidgetItem *item = currentItem();
    if (!item)
        return nullptr;
    // The data has no parent: startDrag passes it on to the QDrag, which then owns it, while other
    // callers must delete it themselves.
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(kReportPieceMime),
                  reportPiecePayload(item->data(Qt::UserRole).value<QPixmap>(),
                                     item->data(Qt::UserRole + 1).toString()));
    return data;
}

// Replaces the base class's drag, which would carry the list's own model data instead of the piece
// format that the report list looks for.
void PicReportItemList::startDrag(Qt::DropActions)
{
    QMimeData *data = currentPieceData();
    if (!data)
        return;
    const QPixmap thumbnail = currentItem()->data(Qt::UserRole).value<QPixmap>();
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(thumbnail);
    // The cursor holds the picture at its centre: (80, 60) for a thumbnail of 160 x 120.
    drag->setHotSpot(QPoint(thumbnail.width() / 2, thumbnail.height() / 2));
    // The thumbnail stays, so one piece can go into the report several times.
    drag->exec(Qt::MoveAction);
}

void addThumbnailItem(QListWidget *list, const QIcon &icon, const QString &baseName)
{
    auto *item = new QListWidgetItem;
    item->setData(Qt::DecorationRole, icon);
    // The pixmap is kept beside the icon because currentPieceData streams a QPixmap; the role
    // after it holds the base name. Both roles must match the ones read there and in startDrag.
    item->setData(Qt::UserRole, icon.pixmap(kThumbnailSize, QIcon::Normal));
    item->setData(Qt::UserRole + 1, baseName);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
    item->setSizeHint(kThumbnailSize);
    list->addItem(item);
}

// ---- report list -----------------------------------------------------------

PicReportItemListShow::PicReportItemListShow(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
    setResizeMode(QListView::Adjust);
    // insertPiece gives its items no size hint, so the grid decides the room of an entry. A
    // collapsed entry therefore keeps its 800 x 600 cell.
    setGridSize(QSize(800, 600));
    setFlow(QListView::TopToBottom);
    setLayoutMode(QListView::Batched);
    setMovement(QListView::Snap);
    setWordWrap(true);
    setAutoScroll(true);
}

PicReportItemWidget *PicReportItemListShow::entry(int row) const
{
    // The cast gives null for a row that has no entry widget.
    return qobject_cast<PicReportItemWidget *>(itemWidget(item(row)));
}

bool PicReportItemListShow::acceptsAt(const QMimeData *data, const QPoint &position) const
{
    // Onto the empty list or over an entry's cell; below the last entry nothing.
    return offersPiece(data) && (count() == 0 || itemAt(position) != nullptr);
}

void PicReportItemListShow::dragEnterEvent(QDragEnterEvent *event)
{
    if (acceptsAt(event->mimeData(), event->pos()))
        event->accept();
    else
        event->ignore();
}

void PicReportItemListShow::dragMoveEvent(QDragMoveEvent *event)
{
    if (acceptsAt(event->mimeData(), event->pos())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void PicReportItemListShow::dropEvent(QDropEvent *event)
{
    if (!offersPiece(event->mimeData())) {
        event->ignore();
        return;
    }
    // The position of the drop does not count here: the piece goes to dropRow. Drops onto an
    // entry's widget arrive through dropItemEvent instead, which sets dropRow first.
    insertPiece(reportPieceName(event->mimeData()));
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void PicReportItemListShow::setCurrentRow(QListWidgetItem *) {}

// Reached through a queued connection from the entry's own button. The freed row becomes the next
// insertion point: after row 2 is removed, a drop on the list itself inserts at row 2 again.
void PicReportItemListShow::removeItem(QListWidgetItem *item)
{
    const int r = row(item);
    if (r < 0)
        return;
    dropRow = r;
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete takeItem(r);
}

// The new piece takes the target's row and pushes the target down: dropped onto row 1, it becomes
// row 1 and the target row 2.
void PicReportItemListShow::dropItemEvent(QListWidgetItem *target, const QString &baseName)
{
    const int r = row(target);
    if (r < 0)
        return;
    dropRow = r;
    insertPiece(baseName);
}

bool PicReportItemListShow::insertPiece(const QString &baseName)
{
    // The piece is loaded before the list is touched, so an empty name or a failed load leaves the
    // rows as they were.
    PicReportElement piece;
    if (baseName.isEmpty() || !loadReportPiece(baseName, piece) || !piece.valid)
        return false;
    auto *item = new QListWidgetItem;
    // dropRow can equal the row count: removing the last of three rows leaves dropRow 2 and two
    // rows, and the piece is appended. The item must be in the list before setItemWidget can
    // attach a widget to it.
    insertItem(qBound(0, dropRow, count()), item);
    auto *widget = new PicReportItemWidget(item, nullptr);
    widget->setPiece(piece);
    // Queued, because the signal comes from a click handler of the widget that the slot removes; a
    // direct call would take the entry away while that handler still runs.
    connect(widget, &PicReportItemWidget::removeThis, this, &PicReportItemListShow::removeItem,
            Qt::QueuedConnection);
    connect(widget, &PicReportItemWidget::dropEventSignal, this, &PicReportItemListShow::dropItemEvent);
    // The widget was made without a parent; from here on the view owns it.
    setItemWidget(item, widget);
    return true;
}

// ---- report entry ----------------------------------------------------------

PicReportItemWidget::PicReportItemWidget(QWidget *parent) : QWidget(parent), form(new Ui::PicReportItemWidget)
{
    form->setupUi(this);
}

PicReportItemWidget::PicReportItemWidget(QListWidgetItem *item, QWidget *parent) : PicReportItemWidget(parent)
{
    // The list owns the item. The widget keeps the pointer to say in its signals which entry is
    // meant.
    this->item = item;
    setAcceptDrops(true);
    // The picture and the captions would take a drag for themselves and refuse
    // it; without them the whole entry is the target.
    for (QAbstractScrollArea *area : {static_cast<QAbstractScrollArea *>(form->graphicsView),
                                      static_cast<QAbstractScrollArea *>(form->textBrowser)}) {
        area->setAcceptDrops(false);
        area->viewport()->setAcceptDrops(false);
    }
}

PicReportItemWidget::~PicReportItemWidget()
{
    // This frees the structure of pointers; the child widgets it names go with the QWidget base.
    // The scene is not a child of the view, so it is deleted separately, and pixmapItem goes with
    // it.
    delete form;
    delete scene;
}

// To be called once per widget, as insertPiece does: each call makes a new scene, and the
// destructor deletes the one held last.
void PicReportItemWidget::setPiece(const PicReportElement &piece)
{
    if (!piece.valid)
        return;
    scene = new QGraphicsScene;
    pixmapItem = scene->addPixmap(piece.pixmap);
    form->graphicsView->setScene(scene);
    if (!piece.texts.isEmpty()) {
        // The strings are kept as given because texts() hands them to the workbook; the browser
        // merely displays them.
        lines = piece.texts;
        for (const QString &line : lines)
            form->textBrowser->append(line);
    }
}

QImage PicReportItemWidget::pictureImage() const
{
    // Taken from the scene's pixmap, so the report gets the picture in its own size, however the
    // view shows it. Null when no piece has been set.
    return pixmapItem ? pixmapItem->pixmap().toImage() : QImage();
}

bool PicReportItemWidget::isCollapsed() const
{
    // The button's text is the only record of the state, so the strings set in
    // on_toolButton_3_clicked must match this one.
    return form->toolButton_3->text() == QLatin1String("+");
}

void PicReportItemWidget::on_toolButton_clicked()
{
    emit removeThis(item);
}

void PicReportItemWidget::on_toolButton_3_clicked()
{
    if (!isCollapsed()) {
        form->toolButton_3->setText(QStringLiteral("+"));
        form->textBrowser->hide();
        form->graphicsView->hide();
        // Fixes the minimum and the maximum height at once, which is why expanding has to set both
        // again.
        setFixedHeight(39);
    } else {
        form->toolButton_3->setText(QStringLiteral("-"));
        setMaximumHeight(16777215);
        setMinimumHeight(600);
        form->textBrowser->show();
        form->graphicsView->show();
    }
}

void PicReportItemWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (offersPiece(event->mimeData()))
        event->accept();
    else
        event->ignore();
}

void PicReportItemWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (!offersPiece(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    // Marks the entry as the drop target. Both dragLeaveEvent and dropEvent must clear the sheet,
    // or the border would stay.
    setStyleSheet(QStringLiteral("QWidget{border: 3px solid #98082F}"));
}

void PicReportItemWidget::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    setStyleSheet(QString());
}

void PicReportItemWidget::dropEvent(QDropEvent *event)
{
    if (!offersPiece(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    const QString name = reportPieceName(event->mimeData());
    // Cleared here as well, since Qt sends no leave event after a drop.
    setStyleSheet(QString());
    emit dropEventSignal(item, name);
}

// ---- the dialog ------------------------------------------------------------

CreatPicReportToolDialog::CreatPicReportToolDialog(QWidget *parent) : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CreatPicReportToolDialog"));
    resize(927, 614);
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    setWindowTitle(tr("图文报告生成"));
    setWindowFlags(Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(927, 614);
    // Closing the composer ends it: its thread is stopped in the destructor.
    setAttribute(Qt::WA_DeleteOnClose);

    // Made without a parent; adding them to the layout below makes them children of the dialog.
    thumbnails = new PicReportItemList;
    report = new PicReportItemListShow;
    saveButton = new QToolButton;
    saveButton->setObjectName(QStringLiteral("toolButton"));
    saveButton->setText(tr("保存"));
    gridLayout->addWidget(thumbnails, 0, 0);
    gridLayout->addWidget(report, 0, 1);
    gridLayout->addWidget(saveButton, 1, 1);
    connect(saveButton, &QToolButton::pressed, this, &CreatPicReportToolDialog::saveFilePressed);
    setModal(true);

    // A relative path, so it is looked up in the process's current directory.
    const QDir folder(QString::fromLatin1(kReportFolder));
    if (folder.exists())
        pieceFiles = folder.entryInfoList(QDir::Files, QDir::NoSort);
    // With no folder or no files no thread is made, and isReadingThumbnails() is false from the
    // start.
    if (pieceFiles.isEmpty())
        return;
    thread = new ThumbnailThread(pieceFiles);
    connect(thread, &ThumbnailThread::thumbnailadded, this, &CreatPicReportToolDialog::addThumbnail);
    connect(thread, &ThumbnailThread::thumbnailFailed, this, &CreatPicReportToolDialog::showError);
    connect(thread, &ReportWorker::finished, this, &CreatPicReportToolDialog::deleteThread);
    thread->start();
}

CreatPicReportToolDialog::~CreatPicReportToolDialog()
{
    // The thread reports into this dialog: stop it and wait for it first.
    stopWorker(thread, this);
    // A deleted child takes itself out of its parent's list, so the QWidget destructor does not
    // delete it a second time.
    delete thumbnails;
    delete report;
    delete saveButton;
}

void CreatPicReportToolDialog::addThumbnail(const QImage &image, const QString &fileName)
{
    // The conversion to QPixmap waits until here because this slot runs on the GUI thread.
    addThumbnailItem(thumbnails, QIcon(QPixmap::fromImage(image)), fileName);
}

void CreatPicReportToolDialog::showError(const QString &filename)
{
    // Collected, so that deleteThread can name all failures in one message.
    failedPieces << filename;
}

void CreatPicReportToolDialog::deleteThread()
{
    // The thread object is still emitting its signal, so it may only be deleted later.
    if (QObject *finished = sender())
        finished->deleteLater();
    // Cleared before the prompt, so the thread no longer counts as running while the message is
    // shown.
    thread = nullptr;
    if (!failedPieces.isEmpty())
        UiPrompt::warning(this, tr("提示"), tr("无法读取的报告元素:\n%1").arg(failedPieces.join('\n')));
}

void CreatPicReportToolDialog::saveFilePressed()
{
    const QString name = UiPrompt::getSaveFileName(this, tr("保存图文报告"), QString(), tr("文件 (*.xlsx)"),
                                                   QStringLiteral(".xlsx"));
    if (name.isEmpty())
        return;
    if (!saveReportXlsx(report, name))
        UiPrompt::critical(this, tr("提示"), tr("图文报告未能保存"));
}

bool saveReportXlsx(const QListWidget *reportList, const QString &path, QString *error)
{
    QVector<ReportBlock> blocks;
    // Rows without an entry widget are passed over, and a null list gives an empty report.
    // Collapsed entries are written in full, since neither their texts nor their picture depend on
    // what is visible.
    for (int i = 0; reportList && i < reportList->count(); ++i)
        if (auto *w = qobject_cast<PicReportItemWidget *>(reportList->itemWidget(reportList->item(i))))
            blocks.append({w->texts(), w->pictureImage()});
    return writeReportWorkbook(blocks, path, error);
}
