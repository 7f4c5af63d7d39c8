#include "mainwindow.h"
#include "startup.h"
#include "viewdispatch.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Text fields of the analyser are decoded as GBK where they are read; the
    // locale codec stays the system's so file names with Chinese still open.
    QTranslator qtChineseTranslator;
    applyStartLanguage(&qtChineseTranslator);
    registerViews();
    MainWindow window;
    window.showMaximized();
    return app.exec();
}
