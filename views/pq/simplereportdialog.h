#pragma once
// The report's header data, voltage level, capacities and folder, read back
// through the getters when the report is written.

#include <QDialog>
#include <QList>

#include <functional>

class QLineEdit;

namespace Ui {
class SimpleReportDialog;
}

class SimpleReportDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SimpleReportDialog(QWidget *parent = nullptr);
    ~SimpleReportDialog() override;

    QString measureLocale() const;
    QString measureTime() const;
    QString measureLine() const;
    QString volLevel() const;
    int volLevelIndex() const;
    bool isVolLevelAbove110kV() const { return volLevelIndex() > 5; }
    bool isVolLevel35kVOrAbove() const { return volLevelIndex() > 2; }
    bool isVolLevel220kV() const { return volLevelIndex() == 6; }
    QString pt() const;
    QString ct() const;
    QString working() const;
    QString measureUint() const;
    QString jzdlrl() const;
    QString zxdlrl() const;
    QString yhxyrl() const;
    QString gdsbrl() const;
    // The folder as typed, with a final "/" (an empty field gives "/").
    QString reportPath() const;

    void setMeasureLocale(const QString &text);
    void setMeasureTime(const QString &text);
    void setMeasureLine(const QString &text);
    void setVolLevel(const QString &text);
    void setPT(const QString &text);
    void setCT(const QString &text);
    void setWorking(const QString &text);
    void setMeasureUint(const QString &text);
    void setJzdlrl(const QString &text);
    void setZxdlrl(const QString &text);
    void setYhxyrl(const QString &text);
    void setGdsbrl(const QString &text);
    void setReportPath(const QString &text);

    // The reference short-circuit capacity shown for a level index.
    static QString referenceCapacity(int levelIndex);

    // Asked when OK is pressed: false keeps the dialog open as it is (the
    // report would replace a file the user chose to keep).
    void setAcceptCheck(std::function<bool()> check) { m_acceptCheck = std::move(check); }
    void accept() override;

private slots:
    void on_comboBoxVolLevel_currentIndexChanged(int index);
    void on_pushButton_clicked();
    void on_buttonBox_accepted() {}
    void on_buttonBox_rejected() {}

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The fields whose texts the program sets: the monitoring time, as wide
    // as its text within its row, and the capacities, each narrowed to show
    // its text whole.
    QList<QLineEdit *> fittedFields() const;
    void fitFields();
    Ui::SimpleReportDialog *ui;
    std::function<bool()> m_acceptCheck;
};
