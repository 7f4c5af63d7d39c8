/*
 * Fills two folder edits through a shared chooser and shows the direction of a transfer as an
 * arrow; callers read the result through the form.
 */
#include "app/dialog.h"

#include "framework/uiprompt.h"
#include "ui_dialog.h"

namespace {

void chooseFolderInto(QWidget *parent, QLineEdit *edit)
{
    const QString folder = UiPrompt::getExistingDirectory(parent, QString(), QString());
    // An empty result leaves the path already in the edit as it was.
    if (!folder.isEmpty())
        edit->setText(folder);
}

} // namespace

Dialog::Dialog(QWidget *parent) : QDialog(parent), ui(new Ui_Dialog)
{
    ui->setupUi(this);
}

Dialog::~Dialog()
{
    delete ui;
}

void Dialog::setTransferDirection(int direction)
{
    if (direction == 0)
        ui->label_3->setText(QStringLiteral("===>"));
    else if (direction == 1)
        ui->label_3->setText(QStringLiteral("<==="));
}

void Dialog::on_pushButton_clicked()
{
    chooseFolderInto(this, ui->lineEdit);
}
void Dialog::on_pushButton_2_clicked()
{
    chooseFolderInto(this, ui->lineEdit_2);
}
