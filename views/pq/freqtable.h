#pragma once
// The paged data list of a power-quality file's frequency records: the
// time, the frequency and its deviation, 600 records a page.

#include "store/records.h"
#include "views/common/recordviews.h"

class StandardItemModelForVAHTable;

class FreqTable : public RecordListView<FrequencyRecord>
{
    Q_OBJECT
public:
    static constexpr int kRecordsPerPage = 600;
    static constexpr int kTaskPart = 15; // a task keeps its frequency records here

    // The records of data part `part` (4 of a power-quality file, 15 of a task).
    FreqTable(QWidget *parent, int part, const FILE_INFO &file);
    ~FreqTable() override;

    bool addToPicReport() override;
    QString exportAllToExcel(QWidget *parent) override;

    // Clears the model and sets the three columns; returns 3.
    int initHeaderLabels();
    StandardItemModelForVAHTable *tableModel() const { return model; }
    QTableView *tableView() const { return view; }

public slots:
    void slot_sortByColumn(int column) { sortByColumn(column); }

private:
    void showRecords() override;
    static QStringList headerTexts();

    QTableView *view = nullptr;
    StandardItemModelForVAHTable *model = nullptr;
    HeaderWidthsShowingTexts widths;
};
