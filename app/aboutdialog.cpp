/*
 * Builds the box's form and passes the corner double click to a parent able to answer it.
 */
#include "app/aboutdialog.h"

#include "app/shellresources.h"
#include "ui_aboutdialog.h"

#include <QMouseEvent>
#include <cmath>

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent), ui(new Ui_AboutDialog)
{
    initShellResources();
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // Looks the slot up by name first, so a parent of another class gets no connection and Qt
    // prints no warning about a missing slot.
    if (parent && parent->metaObject()->indexOfSlot("openExportAllPicForm()") >= 0)
        connect(this, SIGNAL(emit_exportAllPic()), parent, SLOT(openExportAllPicForm()));
}

AboutDialog::~AboutDialog()
{
    delete ui;
}

void AboutDialog::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Whole pixels, halves rounding up: 3.5 -> 4, -0.5 -> 0.
    const int x = int(std::floor(event->localPos().x() + 0.5));
    const int y = int(std::floor(event->localPos().y() + 0.5));
    if (x >= 0 && x <= 3 && y >= 0 && y <= 3) {
        emit emit_exportAllPic();
        close();
    }
}
