#pragma once
// Display options of the single-record browsers: which of the Max, Avg and
// Min tables to show.

#include <QDialog>

namespace Ui {
class VAHDisplayOptionsDialog2;
}

class VAHDisplayOptionsDialog2 : public QDialog
{
    Q_OBJECT
public:
    explicit VAHDisplayOptionsDialog2(QWidget *parent = nullptr);
    ~VAHDisplayOptionsDialog2() override;

    bool isMaxChecked() const;
    bool isAvgChecked() const;
    bool isMinChecked() const;

private:
    Ui::VAHDisplayOptionsDialog2 *ui;
};
