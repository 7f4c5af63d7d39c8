#pragma once
// The paged list of a spectrum family (harmonics, interharmonics): one row
// per record and shown phase, one column per order, quantity and statistic
// of the options (spectrumcolumns.h), exported page by page or whole. The
// family gives its record, its reader (a value by statistic, phase,
// quantity and order), its list table and its fill and row writer per wiring family.

#include "views/common/itemdelegates.h"
#include "views/common/listcellvalue.h"
#include "views/common/listpage.h"
#include "views/common/listtablemodel.h"
#include "views/common/narrowedtext.h"
#include "views/common/recordtime.h"
#include "views/common/recordviews.h"
#include "views/common/spectrumcolumns.h"
#include "views/common/spectrumoptionsdialog.h"
#include "views/common/timecolumn.h"

#include <QHeaderView>
#include <QTableView>

template <class R, class Reader> class SpectrumListView : public RecordListView<R>
{
    using Base = RecordListView<R>;

public:
    StandardItemModelForVAHTable *tableModel() const { return model; }
    QTableView *tableView() const { return table; }
    const SpectrumListLayout &shownLayout() const { return shown; }

    QString exportPageToExcel(QWidget *, QStandardItemModel *) override
    {
        return model ? this->exportShownPage({model}, {}, QString(), pageNotes) : QString();
    }
    bool addToPicReport() override { return this->storePicture(table, this->windowTitle()); }

protected:
    SpectrumListView(QWidget *parent, const QString &openingText, typename Base::Reader reader,
                     const SpectrumListShape &shape, bool fromTask, int taskPart)
        : Base(parent, openingText, reader, recordKindInfo(R::kind).perPage, fromTask, taskPart), shape(shape)
    {
    }
    ~SpectrumListView() override
    {
        delete model;
        delete delegate;
    }

    // Takes the view's table and options dialog, titles the view as list
    // (view code 0), reads the settings and shows page 0. A list without
    // `siblings` asks the main window for no other view.
    void openList(QWidget *parent, QTableView *listTable, SpectrumOptionsDialog *dialog,
                  const FILE_INFO &file, bool siblings = true)
    {
        table = listTable;
        options = dialog;
        options->setSingleQuantityMode(true);
        this->attachOptions(options);
        delegate = new NarrowingDelegate<ItemDelegateForVAHTable>(0); // a whole time in 150 pixels
        model = new StandardItemModelForVAHTable;
        this->setListTable(table, model);
        this->sharePageReads();
        this->openRecords(file, 0);
        this->loadPage();
        this->connectToMainWindow(parent, siblings);
    }

    // The family's fill and row writer: each picks the function of the wiring family.
    virtual void fillFamilyRows() = 0;
    virtual void writeFamilyRows(const QVector<R> &records, const SpectrumListLayout &layout) = 0;

    SpectrumListLayout currentLayout() const
    {
        return spectrumListLayout(shape, options->options(), familyLayoutOf(this->wiringCode()),
                                  this->isUnityVoltageRatio());
    }

    // A fresh header of the current options; the number of columns.
    int headerLabels()
    {
        shown = spectrumListLayout(shape, options->options(), familyLayoutOf(this->wiringCode()),
                                   this->isUnityVoltageRatio());
        this->setHeader(shown.headers, shown.tips);
        table->setItemDelegate(delegate);
        table->setColumnWidth(0, kTimeColumnWidth);
        fitColumnToTexts(table, 1);
        return shown.headers.size();
    }

    void showRecords() override
    {
        if (headerLabels() <= 2)
            return;
        fillFamilyRows();
        fitColumnToTexts(table, 1);
        this->showPageNumber();
    }

    // The rows of the page for family `familyIndex` under the shown header.
    void fillPage(int familyIndex)
    {
        const Reader reader(kWiringFamilies[familyIndex]);
        const int columns = shown.headers.size();
        const int rows = this->records.size() * shown.rowPhases.size();
        fillListRows(model, rows, columns, [&](const auto &set) {
            int row = 0;
            for (const R &r : qAsConst(this->records)) { // no detach from a shared page
                const QString time = recordTimeText(r.time);
                for (int phase : shown.rowPhases) {
                    int column = 0;
                    set(row, column++, textCell(time));
                    set(row, column++, phaseCell(phase));
                    spectrumRowValues(reader, r, shown, phase,
                                      [&](double v) { set(row, column++, numberCell(v)); });
                    ++row;
                }
            }
        });
        table->setColumnWidth(0, kTimeColumnWidth);
    }

    // Every page from the first, with one snapshot of the options for the
    // header and every row; every phase of the family gets rows.
    QString exportAll()
    {
        const SpectrumListLayout layout = currentLayout();
        const bool writes = familyLayoutOf(this->wiringCode()) != nullptr;
        return this->exportRecordPages(layout.headers, writes,
                                       [&](const QVector<R> &page) { writeFamilyRows(page, layout); });
    }

    void writeRows(int familyIndex, const QVector<R> &recs, const SpectrumListLayout &layout)
    {
        static const QString kLetters[4] = {"A", "B", "C", "N"};
        const WiringFamilyLayout &family = kWiringFamilies[familyIndex];
        const Reader reader(family);
        QVector<ExcelValue> row;
        row.reserve(2 + layout.columns.size());
        for (const R &r : recs) {
            const QString time = recordTimeText(r.time);
            this->keepExcelRowsTogether(family.phaseCount); // a record's rows share a sheet
            for (int i = 0; i < family.phaseCount; ++i) {
                const int phase = family.phases[i];
                row.clear();
                row.append(ExcelValue(time));
                row.append(ExcelValue(kLetters[phase]));
                spectrumRowValues(reader, r, layout, phase,
                                  [&](double v) { row.append(ExcelValue(listCellValue(v))); });
                this->writeExcelRow(row);
            }
        }
    }

    const SpectrumListShape &shape;
    SpectrumOptionsDialog *options = nullptr;
    StandardItemModelForVAHTable *model = nullptr;
    ItemDelegateForVAHTable *delegate = nullptr;
    QTableView *table = nullptr;
    SpectrumListLayout shown;
    // What the page export says (the harmonic list: how it ended).
    SubWindow::PageExportNotes pageNotes = SubWindow::PageExportNotes::FailureOnly;
};
