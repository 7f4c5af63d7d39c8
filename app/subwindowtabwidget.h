#pragma once
// The empty page behind each tab of the main window's tab bar: it names the
// view the tab stands for and the MDI sub-window that holds it.

#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

class SubWindow;

class SubWindowTabWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SubWindowTabWidget(QWidget *parent = nullptr) : QWidget(parent) {}
    SubWindowTabWidget(QWidget *parent, SubWindow *view, QWidget *viewWidget, QMdiSubWindow *subWindow)
        : QWidget(parent), view(view), viewWidget(viewWidget), mdiSubWindow(subWindow)
    {
    }

    SubWindow *view = nullptr;
    QWidget *viewWidget = nullptr;           // the same object as `view`, for matching a signal's sender
    QPointer<QMdiSubWindow> mdiSubWindow;    // cleared when the sub-window is destroyed
};
