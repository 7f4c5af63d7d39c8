#include "framework/statusmessage.h"

#include <QMetaObject>
#include <QWidget>

bool showStatusMessage(QWidget *widget, const QString &text, int milliseconds)
{
    // Walk up the parent chain: a view under construction may not yet sit in
    // the MDI area, but its parent is the main window.
    for (QObject *o = widget; o; o = o->parent()) {
        const QMetaObject *meta = o->metaObject();
        if (meta->indexOfMethod("showStatusMessage(QString,int)") >= 0)
            return QMetaObject::invokeMethod(o, "showStatusMessage", Qt::DirectConnection,
                                             Q_ARG(QString, text), Q_ARG(int, milliseconds));
    }
    return false;
}
