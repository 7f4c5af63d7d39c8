/*
 * Keeps a generated form's check boxes in a hash by stem, so lookups need no search of the
 * children. A box made after collectBoxes has run stays unknown and reads as unticked.
 */
#include "views/common/checkboxgriddialog.h"

#include <QCheckBox>
#include <QLayout>

void keepFormSize(QDialog *dialog, const QSize &size)
{
    QLayout *layout = dialog->layout();
    // Lifted first: a layout that fixes the dialog's size would go on imposing its own.
    layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    dialog->setFixedSize(size.expandedTo(layout->minimumSize()));
}

CheckBoxGridDialog::CheckBoxGridDialog(QWidget *parent) : QDialog(parent)
{
    setModal(true);
}

void CheckBoxGridDialog::collectBoxes()
{
    static const QString prefix = QStringLiteral("checkBox");
    for (QCheckBox *b : findChildren<QCheckBox *>())
        if (b->objectName().startsWith(prefix))
            m_boxes.insert(b->objectName().mid(prefix.size()), b);
}

bool CheckBoxGridDialog::isBoxChecked(const QString &stem) const
{
    const QCheckBox *b = m_boxes.value(stem);
    return b && b->isChecked();
}

void CheckBoxGridDialog::on_pushButton_clicked()
{
    close();
}
