/*
 * Gathers the form's nine check boxes into one array, list by list, so that the snapshot is read
 * with two loops.
 */
#include "views/flicker/flickerdisplayoptionsdialog.h"

#include "ui_flickerdisplayoptionsdialog.h"
#include "views/common/checkboxgriddialog.h"

#include <algorithm>
#include <iterator>

FlickerDisplayOptionsDialog::FlickerDisplayOptionsDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::FlickerDisplayOptionsDialog)
{
    ui->setupUi(this);
    keepFormSize(this, size());
    // box() counts on this order: it takes 3 * list + phase, so phase 1 of list 1 is entry 4,
    // checkBoxBFlicker10M.
    QCheckBox *const inOrder[9] = {ui->checkBoxAFlicker1M,  ui->checkBoxBFlicker1M,  ui->checkBoxCFlicker1M,
                                   ui->checkBoxAFlicker10M, ui->checkBoxBFlicker10M, ui->checkBoxCFlicker10M,
                                   ui->checkBoxAFlicker2H,  ui->checkBoxBFlicker2H,  ui->checkBoxCFlicker2H};
    std::copy(std::begin(inOrder), std::end(inOrder), boxes);
}

FlickerDisplayOptionsDialog::~FlickerDisplayOptionsDialog()
{
    delete ui;
}

// setupUi connects this slot by its name, so renaming it breaks the link without a compile error.
void FlickerDisplayOptionsDialog::on_pushButton_clicked()
{
    close();
}

FlickerOptions FlickerDisplayOptionsDialog::options() const
{
    FlickerOptions o;
    for (int list = 0; list < 3; ++list)
        for (int phase = 0; phase < 3; ++phase)
            o.box[list][phase] = box(list, phase)->isChecked();
    return o;
}
