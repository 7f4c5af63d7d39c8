#pragma once
// The picture-report composer: thumbnails of the pieces in "report_temp" on
// the left (made by a worker thread), the report on the right, filled by
// dragging thumbnails onto it; "保存" writes the report as a workbook.

#include "report/workerthread.h"

#include <QDialog>
#include <QFileInfoList>
#include <QImage>
#include <QListWidget>
#include <QPointer>
#include <QStringList>

class PicReportElement;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QGridLayout;
class QMimeData;
class QToolButton;

namespace Ui {
class PicReportItemWidget;
}

// MIME type of a dragged thumbnail: a QDataStream of the thumbnail (QPixmap)
// and the piece's base name (QString).
extern const char *const kReportPieceMime;

// The base name a drag payload carries; empty when the data is no piece.
QString reportPieceName(const QMimeData *data);
QByteArray reportPiecePayload(const QPixmap &thumbnail, const QString &baseName);

// Reads piece files and scales their pictures to 160 x 120 on its own thread.
// It works with QImage only (no QPixmap off the GUI thread), stops between two
// files when the object goes, and emits its signals on the GUI thread.
class ThumbnailThread final : public ReportWorker
{
    Q_OBJECT
public:
    explicit ThumbnailThread(const QFileInfoList &files);
    ~ThumbnailThread() override { stop(); }
    void start();

signals:
    void thumbnailadded(const QImage &thumbnail, const QString &baseName);
    void thumbnailFailed(const QString &fileName);

private:
    // On the thread, over a copy of `paths`.
    void run(const QStringList &paths);

    QStringList paths; // absolute, taken on the GUI thread
};

class PicReportItemList : public QListWidget
{
    Q_OBJECT
public:
    explicit PicReportItemList(QWidget *parent = nullptr);
    // The drag data of the current thumbnail (null without one); the caller owns it.
    QMimeData *currentPieceData() const;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
};

// Appends one thumbnail entry.
void addThumbnailItem(QListWidget *list, const QIcon &icon, const QString &baseName);

class PicReportItemWidget;

class PicReportItemListShow : public QListWidget
{
    Q_OBJECT
public:
    explicit PicReportItemListShow(QWidget *parent = nullptr);

    int dropRowValue() const { return dropRow; }
    PicReportItemWidget *entry(int row) const;
    // Inserts the piece of that base name at dropRow; false when it cannot be read.
    bool insertPiece(const QString &baseName);

public slots:
    void setCurrentRow(QListWidgetItem *item);
    void removeItem(QListWidgetItem *item);
    void dropItemEvent(QListWidgetItem *target, const QString &baseName);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool acceptsAt(const QMimeData *data, const QPoint &position) const;

    // Where a drop received by the list itself inserts: 0, then the row of
    // the entry last dropped onto or removed.
    int dropRow = 0;
};

class PicReportItemWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PicReportItemWidget(QWidget *parent = nullptr);
    PicReportItemWidget(QListWidgetItem *item, QWidget *parent);
    ~PicReportItemWidget() override;

    void setPiece(const PicReportElement &piece);
    QImage pictureImage() const;
    QStringList texts() const { return lines; }
    bool isCollapsed() const;

signals:
    void removeThis(QListWidgetItem *item);
    void dropEventSignal(QListWidgetItem *item, const QString &baseName);

private slots:
    void on_toolButton_clicked();
    void on_toolButton_3_clicked();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QListWidgetItem *item = nullptr;
    QStringList lines;
    Ui::PicReportItemWidget *form;
    QGraphicsScene *scene = nullptr;
    QGraphicsPixmapItem *pixmapItem = nullptr;
};

class CreatPicReportToolDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CreatPicReportToolDialog(QWidget *parent = nullptr);
    ~CreatPicReportToolDialog() override;

    PicReportItemList *thumbnailList() const { return thumbnails; }
    PicReportItemListShow *reportList() const { return report; }
    // Whether the thumbnail thread still runs.
    bool isReadingThumbnails() const { return thread != nullptr; }

private slots:
    void addThumbnail(const QImage &image, const QString &fileName);
    void showError(const QString &filename);
    void saveFilePressed();
    void deleteThread();

private:
    QGridLayout *gridLayout;
    QFileInfoList pieceFiles;
    PicReportItemList *thumbnails;
    QToolButton *saveButton;
    PicReportItemListShow *report;
    QPointer<ThumbnailThread> thread;
    QStringList failedPieces;
};

// Writes the entries of the composer's report list, in row order, as the
// picture-report workbook at `path` (writeReportWorkbook).
bool saveReportXlsx(const QListWidget *reportList, const QString &path, QString *error = nullptr);
