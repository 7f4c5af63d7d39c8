// The main window's commands that create dialogs and pages: the file and
// transfer dialogs, the file-management pages and the small shell dialogs.

#include "aboutdialog.h"
#include "dataanalysistabwidget.h"
#include "downloaduploaddialog.h"
#include "filemanagement.h"
#include "generatereport.h"
#include "mainwindow.h"
#include "openfiledialog.h"
#include "ui_mainwindow.h"

#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {
// Category number of the category page -> type index; 22 and above stand for themselves.
constexpr int kCategoryTypeIndex[] = {19, 16, 5, 9, 8, 14, 21, 0, 3, 4, 11, 20, 7, 2, 13, 17, 18, 12, 1, 6, 10, 15};
} // namespace

int categoryTypeIndex(int category)
{
    const int known = int(sizeof kCategoryTypeIndex / sizeof kCategoryTypeIndex[0]);
    return category >= 0 && category < known ? kCategoryTypeIndex[category] : category;
}

void MainWindow::on_action_triggered()
{
    ensureStoreFolder();
    auto *dialog = new OpenFileDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose); // a new dialog for every command
    dialog->setWindowIcon(QIcon(QStringLiteral(":/mainwindow/images/open.png")));
    dialog->setWindowTitle(tr("打开文件"));
    dialog->setModal(true);
    dialog->show();
}

static void showTransferDialog(MainWindow *window, const QString &title, int mode)
{
    auto *dialog = new DownloadUploadDialog(window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/mainwindow/images/paste.png")));
    dialog->setWindowTitle(title);
    dialog->setTransferMode(mode);
    dialog->setModal(true);
    dialog->show();
}

void MainWindow::on_action_3_triggered()
{
    showTransferDialog(this, tr("上位机下载文件到设备"), 1);
}

void MainWindow::on_action_2_triggered()
{
    showTransferDialog(this, tr("设备向上位机上载文件"), 2);
}

void MainWindow::on_action_4_triggered()
{
    ensureStoreFolder();
    auto *page = new FileManagement(this, -1);
    addSubWindowMaximized(page, tr("文件管理(全部)"), page);
}

void MainWindow::on_action_5_triggered()
{
    auto *page = new FileManagementCategory(this);
    addSubWindowMaximized(page, tr("文件管理(分类)"), page);
}

void MainWindow::runningWidget(int category)
{
    ensureStoreFolder();
    auto *page = new FileManagement(this, categoryTypeIndex(category));
    addSubWindowMaximized(page, tr("文件管理(分类) | "), page);
}

void MainWindow::on_actionAbout_triggered()
{
    auto *about = new AboutDialog(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->show();
}

// Windows without a tab, added to the MDI area directly; no menu leads to them.
static void showUntabbed(QMdiArea *area, QWidget *widget)
{
    QMdiSubWindow *sub = area->addSubWindow(widget);
    sub->setWindowState(Qt::WindowMaximized);
    sub->show();
}

void MainWindow::on_action_6_triggered()
{
    showUntabbed(ui->mdiArea, new DataAnalysisTabWidget);
}

void MainWindow::on_action_7_triggered()
{
    showUntabbed(ui->mdiArea, new GenerateReport);
}
