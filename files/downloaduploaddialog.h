#pragma once
// Copies stored files from the store of pane 1 into the store of pane 2.

#include "files/listfile.h"

#include <QDialog>

class QAbstractButton;
class QLineEdit;

namespace Ui {
class DownloadUploadDialog;
}

class DownloadUploadDialog : public QDialog, public ListFile
{
    Q_OBJECT
public:
    explicit DownloadUploadDialog(QWidget *parent = nullptr);
    ~DownloadUploadDialog() override;

    // 1: pane 1 is the PC, pane 2 the analyser; 2: the reverse.
    void setTransferMode(int mode);
    int transferMode() const { return mode; }
    QString pane1Folder() const { return folder1; }
    QString pane2Folder() const { return folder2; }
    // Opens and lists a store in a pane, as a browse that chose it would.
    void openPane(int pane, const QString &folder);

signals:
    void emit_openFile_signals(FILE_INFO file);

private slots:
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();
    void on_buttonBox_clicked(QAbstractButton *button);
    void on_buttonBox_2_clicked(QAbstractButton *button);
    void on_pushButton_clicked();
    void on_pushButton_4_clicked();
    void on_comboBox_activated(int index);
    void on_comboBox_2_activated(int index);
    void slot_sortByColumn(int column);
    void slot_sortByColumn2(int column);

private:
    struct Pane;
    Pane pane(int n);
    void browse(int n);
    void openEntry(int n);

    Ui::DownloadUploadDialog *form;
    MyStandardItemModel *model2;
    MyItemDelegate *delegate2;
    QList<FILE_INFO> files2;
    int mode = -1;
    QString folder1;
    QString folder2;
    QString listed1; // the stores the panes' tables list
    QString listed2;
};
