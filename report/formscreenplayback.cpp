/*
 * Shows one stored screenshot in a graphics view and saves it as PNG or JPG, or passes it on as a
 * report piece. The constructor that takes an entry does all the reading: it decodes the pixels
 * once, and display and saving both work from that image. If decoding fails, the window still
 * opens, with an empty scene and the save actions disabled.
 */
#include "report/formscreenplayback.h"

#include "framework/settings.h"
#include "framework/statusmessage.h"
#include "framework/uiprompt.h"
#include "report/screenshotimage.h"
#include "store/textfield.h"
#include "ui_formscreenplayback.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QMenu>
#include <QPixmap>

FormScreenPlayBack::FormScreenPlayBack(QWidget *parent) : QWidget(parent), form(new Ui::FormScreenPlayBack)
{
    showStatusMessage(parent, tr("正在打开设备截屏,请稍后......"), 500);
    form->setupUi(this);
}

FormScreenPlayBack::FormScreenPlayBack(QWidget *parent, FILE_INFO entry)
    : QWidget(parent), form(new Ui::FormScreenPlayBack)
{
    showStatusMessage(parent, tr("正在打开设备截屏,请稍后......"), 500);
    form->setupUi(this);
    file = entry;
    storeRootPath = parentPath();
    const QString name = decodeGbkField(file.name, sizeof file.name);
    setWindowTitle(tr("设备截屏 | ") + name);

    pixels = readScreenshotPixels(storeRootPath, file);
    screenImage = screenshotImage(pixels);
    // Made even without a picture, so the view has a scene in either case.
    scene = new QGraphicsScene;
    // In its own RGB565: a conversion would run on Qt's global thread pool.
    if (!screenImage.isNull())
        scene->addPixmap(QPixmap::fromImage(screenImage, Qt::NoFormatConversion));
    form->graphicsView->setScene(scene);

    contextMenu = new QMenu(form->graphicsView);
    contextMenu->addAction(form->actionSavePic);
    contextMenu->addAction(form->actionSavePicJpg);
    form->actionSavePic->setEnabled(!screenImage.isNull());
    form->actionSavePicJpg->setEnabled(!screenImage.isNull());
    if (parent)
        connect(this, SIGNAL(emit_closeingSubwindow_signals(int)), parent, SLOT(closeingSubwindow(int)));
    if (screenImage.isNull())
        UiPrompt::warning(parent, tr("提示"), tr("截屏文件不完整或无法读取: %1").arg(name));
}

FormScreenPlayBack::~FormScreenPlayBack()
{
    delete scene;
    delete contextMenu;
    // Sent while `form` still exists, so a slot called directly meets a window whose form
    // structure is not yet freed.
    emit emit_closeingSubwindow_signals(tabIndex());
    delete form;
}

void FormScreenPlayBack::on_graphicsView_customContextMenuRequested(const QPoint &)
{
    // The menu needs a global position, while the signal's point is relative to the view; the
    // cursor position serves instead.
    contextMenu->popup(QCursor::pos());
}

void FormScreenPlayBack::saveAs(QString *lastPath, const QString &filter, const QString &suffix,
                                const char *format)
{
    // Each format has its own remembered path, which the dialog starts from. It changes after a
    // successful write only, so cancelling or a write error keeps the previous one.
    if (screenImage.isNull())
        return;
    const QString name =
        UiPrompt::getSaveFileName(form->graphicsView, tr("Save File"), *lastPath, filter, suffix);
    if (name.isEmpty())
        return;
    if (!writeImageFile(screenImage, name, format)) {
        UiPrompt::critical(this, tr("提示"), tr("无法写入文件"));
        return;
    }
    *lastPath = name;
}

void FormScreenPlayBack::on_actionSavePic_triggered()
{
    saveAs(&lastPngSavePath, tr("png Files(*.png)"), QStringLiteral(".png"), "PNG");
}

void FormScreenPlayBack::on_actionSavePicJpg_triggered()
{
    saveAs(&lastJpgSavePath, tr("jpg Files(*.jpg)"), QStringLiteral(".jpg"), "JPG");
}

bool FormScreenPlayBack::addToPicReport()
{
    // The window title, with the entry's name in it, becomes the piece's single line of text.
    return storeReportPiece(form->graphicsView, {windowTitle()});
}
