/*
 * Runs the event loop over the window startProgram builds; window and translator die before the
 * application.
 */
#include "app/mainwindow.h"
#include "app/startup.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTranslator qtChineseTranslator;
    const std::unique_ptr<MainWindow> window = startProgram(&qtChineseTranslator);
    return app.exec();
}
