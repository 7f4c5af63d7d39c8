#pragma once
// The screenshot viewer: one screenshot entry at its native 640 x 480, saved
// as PNG or JPG from the context menu, and added to the picture report. A
// screenshot that cannot be read whole is announced and shows no picture.

#include "framework/subwindow.h"
#include "store/fileinfo.h"

#include <QByteArray>
#include <QImage>
#include <QWidget>

class QGraphicsScene;
class QMenu;

namespace Ui {
class FormScreenPlayBack;
}

class FormScreenPlayBack : public QWidget, public SubWindow
{
    Q_OBJECT
public:
    explicit FormScreenPlayBack(QWidget *parent);
    FormScreenPlayBack(QWidget *parent, FILE_INFO file);
    ~FormScreenPlayBack() override;

    bool addToPicReport() override;

    // The decoded screenshot; null when it could not be read.
    QImage image() const { return screenImage; }
    QMenu *menu() const { return contextMenu; }

signals:
    void emit_closeingSubwindow_signals(int tabIndex);

private slots:
    void on_graphicsView_customContextMenuRequested(const QPoint &pos);
    void on_actionSavePic_triggered();
    void on_actionSavePicJpg_triggered();

private:
    void saveAs(QString *lastPath, const QString &filter, const QString &suffix, const char *format);

    Ui::FormScreenPlayBack *form;
    QGraphicsScene *scene = nullptr;
    QByteArray pixels;
    QMenu *contextMenu = nullptr;
    QImage screenImage;
};
