#pragma once
// A page with a five-column file table holding ten sample rows.

#include <QWidget>

class QStandardItemModel;
class MyItemDelegate;
class Ui_testForm;

class testForm : public QWidget
{
    Q_OBJECT
public:
    explicit testForm(QWidget *parent = nullptr);
    ~testForm() override;
    QStandardItemModel *model() const { return m_model; }

private:
    QStandardItemModel *m_model;
    MyItemDelegate *m_delegate;
    Ui_testForm *ui;
};
