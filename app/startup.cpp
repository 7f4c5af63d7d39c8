/*
 * Runs the start steps in a fixed order: heap setting, language, view registration, then the
 * window, so translators and view classes are in place before any window code runs. A catalogue
 * that fails to load does not stop the start, as startProgram drops the result.
 */
#include "app/startup.h"

#include "app/mainwindow.h"
#include "app/shellresources.h"
#include "app/viewdispatch.h"
#include "framework/settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

bool installQtChinese(QTranslator *translator)
{
    if (!translator->load(QStringLiteral(":/qt_zh_CN")))
        return false;
    return QCoreApplication::installTranslator(translator);
}

} // namespace

// The caller must keep the translator alive, because QCoreApplication does not take ownership of
// it.
bool applyStartLanguage(QTranslator *qtChineseTranslator)
{
    initShellResources();
    const QString path = QString::fromLatin1(kLanguageFile);
    if (!QFile::exists(path))
        return installQtChinese(qtChineseTranslator);
    // A file that exists but cannot be read leaves Chinese without Qt's catalogue.
    if (!readStringFile(path, &uiLanguage))
        return false;
    if (uiLanguage == QLatin1String("chinese"))
        return installQtChinese(qtChineseTranslator);
    return false;
}

void keepFreedHeap()
{
#ifdef __GLIBC__
    // 32 << 20 is 33,554,432 bytes.
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
#endif
}

std::unique_ptr<MainWindow> startProgram(QTranslator *qtChineseTranslator)
{
    keepFreedHeap();
    applyStartLanguage(qtChineseTranslator);
    registerViews();
    auto window = std::make_unique<MainWindow>();
    window->showMaximized();
    return window;
}
