#pragma once
// A second power and energy list page whose form holds no widgets; nothing
// in the program builds it.

#include <QWidget>

namespace Ui {
class PowerEnergyTable2;
}

class PowerEnergyTable2 : public QWidget
{
    Q_OBJECT
public:
    explicit PowerEnergyTable2(QWidget *parent = nullptr);
    ~PowerEnergyTable2() override;

private:
    Ui::PowerEnergyTable2 *ui;
};
