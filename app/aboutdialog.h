#pragma once
// The About box. A double click in its 4 x 4-pixel top-left corner opens the
// screenshot manager instead (emit_exportAllPic) and closes the box.

#include <QDialog>

class Ui_AboutDialog;

class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

signals:
    void emit_exportAllPic();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    Ui_AboutDialog *ui;
};
