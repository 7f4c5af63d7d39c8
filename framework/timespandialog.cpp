/*
 * Lets the user pick all time or a start and end date-time in a modal dialog; the check box's
 * state alone decides whether the two editors are enabled.
 */
#include "framework/timespandialog.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QIcon>
#include <QLabel>

TimeSpanDialog::TimeSpanDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName("TimeSpanDialog");
    // The children sit at absolute positions without a layout, so the size is fixed to fit them.
    setFixedSize(378, 99);
    setWindowIcon(QIcon(":/mainwindow/images/checkedBox.png"));
    setWindowTitle(tr("时间范围"));

    dateTimeEdit = new QDateTimeEdit(this);
    dateTimeEdit->setObjectName("dateTimeEdit");
    dateTimeEdit->setGeometry(30, 23, 131, 22);
    dateTimeEdit_2 = new QDateTimeEdit(this);
    dateTimeEdit_2->setObjectName("dateTimeEdit_2");
    dateTimeEdit_2->setGeometry(220, 23, 131, 22);
    label = new QLabel("---", this);
    label->setObjectName("label");
    label->setGeometry(164, 25, 54, 20);
    label->setAlignment(Qt::AlignCenter);
    checkBox = new QCheckBox(tr("全部时间"), this);
    checkBox->setObjectName("checkBox");
    checkBox->setGeometry(30, 64, 71, 16);
    checkBox->setChecked(true);
    // The box was ticked before the connect below, so no signal reached the slot; without this
    // call both editors would start enabled.
    setTimeSelecterEnable(Qt::Checked);

    setModal(true);
    connect(checkBox, &QCheckBox::stateChanged, this, &TimeSpanDialog::setTimeSelecterEnable);
}

void TimeSpanDialog::setTimeSelecterEnable(int state)
{
    // Qt::Checked gives false, Qt::Unchecked gives true.
    const bool enable = state != Qt::Checked;
    dateTimeEdit->setEnabled(enable);
    dateTimeEdit_2->setEnabled(enable);
}

bool TimeSpanDialog::isAllTime() const
{
    return checkBox->isChecked();
}

// Disabled editors keep their values, so this returns a date-time even when isAllTime() is true;
// ask that first.
QDateTime TimeSpanDialog::startDateTime() const
{
    return dateTimeEdit->dateTime();
}

QDateTime TimeSpanDialog::endDateTime() const
{
    return dateTimeEdit_2->dateTime();
}
