#pragma once
// Choice of a span of time: all time, or a start and an end date-time.

#include <QDateTime>
#include <QDialog>

class QCheckBox;
class QDateTimeEdit;
class QLabel;

class TimeSpanDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TimeSpanDialog(QWidget *parent = nullptr);

    bool isAllTime() const;
    QDateTime startDateTime() const;
    QDateTime endDateTime() const;

public slots:
    void setTimeSelecterEnable(int state);

private:
    QDateTimeEdit *dateTimeEdit;
    QDateTimeEdit *dateTimeEdit_2;
    QLabel *label;
    QCheckBox *checkBox;
};
