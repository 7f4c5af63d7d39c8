#pragma once
// A second form of the triggered-recording views that no view opens: an empty
// window with its title.

#include <QWidget>

namespace Ui {
class TriggerTable2;
}

class TriggerTable2 : public QWidget
{
    Q_OBJECT
public:
    explicit TriggerTable2(QWidget *parent = nullptr);
    ~TriggerTable2() override;

private:
    Ui::TriggerTable2 *ui;
};
