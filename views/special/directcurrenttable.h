#pragma once
// The paged list of a DC-charger test file: one row per test, the analyser's
// and the charger's voltage, current, energy and fee with their errors, the
// counters, the measuring point's texts, temperature and humidity.

#include "views/special/flatlistview.h"

namespace Ui {
class DirectCurrentTable;
}

class DirectCurrentTable : public FlatListView<DCChargerRecord>
{
    Q_OBJECT
public:
    static constexpr int kColumns = 23;

    // A DC-charger file keeps its tests in data part 1.
    DirectCurrentTable(QWidget *parent, const FILE_INFO &file);
    // Data part 12 is a task's DC-charger measurement.
    DirectCurrentTable(QWidget *parent, int part, const FILE_INFO &file);
    explicit DirectCurrentTable(QWidget *parent);
    ~DirectCurrentTable() override;

    void showDisplayOptions() override {}
    void showTrends() override {}
    void showPhaseVoltage() override {}
    bool addToPicReport() override;

public slots:
    void slot_sortByColumn(int column) { sortByColumn(column); }
    void slot_displayOptionChange() { loadPage(); }

private:
    void initView(QWidget *parent, const FILE_INFO &file);
    QVector<const FlatColumn *> shownColumns() const override;

    Ui::DirectCurrentTable *ui;
};
