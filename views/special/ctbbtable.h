#pragma once
// The paged list of a CT-ratio test file: one row per measurement, the
// time and the value columns chosen in the display options.

#include "views/special/flatlistview.h"

class CTBBDisplayOptionsDialog;
namespace Ui {
class CTBBTable;
}

class CTBBTable : public FlatListView<CTRatioRecord>
{
    Q_OBJECT
public:
    CTBBTable(QWidget *parent, const FILE_INFO &file);
    // Data part 12 is a task's CT-ratio measurement.
    CTBBTable(QWidget *parent, int part, const FILE_INFO &file);
    explicit CTBBTable(QWidget *parent);
    ~CTBBTable() override;

    void showTrends() override;
    void showPhaseVoltage() override;
    bool addToPicReport() override;

    // Every wiring family shows the same rows.
    void fillPageWiring2() { fillRows(); }
    void fillPageWiring4() { fillPageWiring2(); }
    void fillPageWiring8() { fillPageWiring2(); }
    void fillPageWiring7() { fillPageWiring2(); }
    void fillPageWiring9() { fillPageWiring2(); }

    CTBBDisplayOptionsDialog *displayOptions() const { return optionsDialog; }

public slots:
    void slot_sortByColumn(int column) { sortByColumn(column); }
    void slot_displayOptionChange() { loadPage(); }

private:
    void initView(QWidget *parent, const FILE_INFO &file);
    void optionsChanged() override { slot_displayOptionChange(); }
    QVector<const FlatColumn *> shownColumns() const override;
    bool fillsRows() const override;

    Ui::CTBBTable *ui;
    CTBBDisplayOptionsDialog *optionsDialog = nullptr;
};
