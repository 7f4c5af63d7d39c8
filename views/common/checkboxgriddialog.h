#pragma once
// A display-options dialog that is a grid of check boxes with one OK button
// (generated from a table by views/common/forms/make_options_ui.py): the
// boxes are found by their stems (the object name without "checkBox"), and
// the button only closes the dialog, which rejects it.

#include <QDialog>
#include <QHash>
#include <QString>

class QCheckBox;
class QSize;

// Gives a generated grid dialog, which takes its fixed size from its layout,
// the fixed size `size` instead, larger only where its boxes need more.
void keepFormSize(QDialog *dialog, const QSize &size);

class CheckBoxGridDialog : public QDialog
{
    Q_OBJECT
public:
    // Whether the box "checkBox" + stem is ticked; false for no such box.
    bool isBoxChecked(const QString &stem) const;
    QCheckBox *box(const QString &stem) const { return m_boxes.value(stem); }

protected:
    explicit CheckBoxGridDialog(QWidget *parent);
    // After the form's setupUi: takes note of the boxes.
    void collectBoxes();

private slots:
    void on_pushButton_clicked();

private:
    QHash<QString, QCheckBox *> m_boxes;
};
