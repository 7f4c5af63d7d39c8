#pragma once
// An empty form of the family, kept beside the others; nothing opens it.

#include <QWidget>

namespace Ui {
class VAHRealtimeValuesSheet;
}

class VAHRealtimeValuesSheet : public QWidget
{
    Q_OBJECT
public:
    explicit VAHRealtimeValuesSheet(QWidget *parent = nullptr);
    ~VAHRealtimeValuesSheet() override;

private:
    Ui::VAHRealtimeValuesSheet *ui;
};
