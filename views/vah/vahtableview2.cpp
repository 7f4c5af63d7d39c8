#include "views/vah/vahtableview2.h"

#include "framework/picreportelement.h"
#include "framework/plot/recordslider.h"
#include "framework/settings.h"
#include "framework/statusmessage.h"
#include "framework/vahdisplayoptionsdialog2.h"
#include "ui_vahtableview2.h"
#include "views/common/itemdelegates.h"
#include "views/common/pagedread.h"
#include "views/common/recordtime.h"
#include "views/common/viewconnect.h"

#include <array>

namespace {
// Table rows of the quantities, and the record field each shows.
struct BrowserRow
{
    int row;
    int field;
};
constexpr BrowserRow kBrowserRows[] = {{1, URms}, {2, UPk}, {3, UCF}, {6, IRms}, {7, IPk}, {8, ICF}};
constexpr int kFreqRow = 4;
const QString kAbsent = QStringLiteral("------");
} // namespace

VAHTableView2::VAHTableView2(QWidget *parent, const FILE_INFO &file)
    : QWidget(parent), ui(new Ui::VAHTableView2)
{
    showStatusMessage(parent, tr("正在打开电参量数据列表2,请稍后......"), 500);
    initView(parent, file);
}

VAHTableView2::VAHTableView2(QWidget *parent, bool fromTask, const FILE_INFO &file)
    : QWidget(parent), ui(new Ui::VAHTableView2)
{
    showStatusMessage(parent, tr("正在打开电参量数据列表2,请稍后......"), 500);
    setFromTask(fromTask);
    if (fromTask)
        partNumber = 0;
    initView(parent, file);
}

VAHTableView2::VAHTableView2(QWidget *parent) : QWidget(parent), ui(new Ui::VAHTableView2)
{
    showStatusMessage(parent, tr("正在打开电参量数据列表2,请稍后......"), 500);
    ui->setupUi(this);
}

void VAHTableView2::initView(QWidget *parent, const FILE_INFO &file)
{
    ui->setupUi(this);
    optionsDialog = new VAHDisplayOptionsDialog2(this);
    optionsDialog->setModal(true);
    delegate = new ItemDelegateForVAHTable2(this);
    for (QTableWidget *t : {ui->tableWidgetMax, ui->tableWidgetAvg, ui->tableWidgetMin})
        t->setItemDelegate(delegate);
    for (QTableWidget *t : {ui->tableWidgetMax, ui->tableWidgetAvg, ui->tableWidgetMin})
        t->setSpan(kFreqRow, 1, 1, 4);
    fullPageBytes = kRecordsPerPage * sizeof(VahRecord);
    setFileInfo(file, this, 2);
    setStorePath(parentPath());
    readSettings(storePath(), file, 0);
    readViewPage(readVahRecords, storePath(), this->file, records, 0, partNumber, fileBytes, pageBytes);

    connectViewToMainWindow(this, parent);
    connect(optionsDialog, &QDialog::rejected, this, &VAHTableView2::slot_displayOptionChange);
    connect(ui->Slider, &QwtSlider::valueChanged, this, &VAHTableView2::slot_valueChanged);
    setSliderRange(ui->Slider, records.size());
    slot_valueChanged(0);
}

VAHTableView2::~VAHTableView2()
{
    delete optionsDialog;
    emit emit_closeingSubwindow_signals(tabIndex());
    delete ui;
}

bool VAHTableView2::showPage(int p)
{
    if (!takeViewPage(readVahRecords, storePath(), file, p, partNumber, page, records, fileBytes, pageBytes))
        return false; // the record shown, the slider and the page stay together
    // Back to record 0 of the new page, so the slider and the record agree.
    const QSignalBlocker block(ui->Slider);
    setSliderRange(ui->Slider, records.size());
    ui->Slider->setValue(0);
    showRecord(0);
    return true;
}

void VAHTableView2::loadPage()
{
    showPage(page);
}

void VAHTableView2::pageUp()
{
    if (page > 0)
        showPage(page - 1);
}

void VAHTableView2::pageDown()
{
    if (records.size() >= kRecordsPerPage)
        showPage(page + 1);
}

void VAHTableView2::showDisplayOptions()
{
    if (optionsDialog)
        optionsDialog->show();
}

void VAHTableView2::showTrends()
{
    emit emit_viewFile_signals(file, 1, fromTask);
}

void VAHTableView2::slot_valueChanged(double value)
{
    if (records.isEmpty())
        return;
    const int index = int(value);
    if (index >= 0 && index < records.size())
        showRecord(index);
}

void VAHTableView2::slot_displayOptionChange()
{
    slot_valueChanged(ui->Slider->value());
}

QTableWidget *VAHTableView2::statTable(int stat) const
{
    QTableWidget *const tables[3] = {ui->tableWidgetMax, ui->tableWidgetAvg, ui->tableWidgetMin};
    return tables[stat];
}

void VAHTableView2::showRecord(int index)
{
    const VahRecord record = records.at(index);
    ui->TextLabelDateTime->setPlainText(recordTimeText(record.time, true));

    const bool shown[3] = {optionsDialog->isMaxChecked(), optionsDialog->isAvgChecked(),
                           optionsDialog->isMinChecked()};
    QLabel *const labels[3] = {ui->labelMax, ui->labelAvg, ui->labelMin};
    int n = 0;
    for (int s = 0; s < 3; ++s) {
        labels[s]->setVisible(shown[s]);
        statTable(s)->setVisible(shown[s]);
        n += shown[s];
    }
    if (n == 0)
        return;
    const int height = 299 + 296 * (n - 1); // 299, 595, 891
    ui->widget->setMinimumHeight(height);
    ui->widget->setMaximumHeight(height);
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (VAHTableView2::*)(const VahRecord &), 5>{
                             &VAHTableView2::showRecordWiring2, &VAHTableView2::showRecordWiring4,
                             &VAHTableView2::showRecordWiring8, &VAHTableView2::showRecordWiring7,
                             &VAHTableView2::showRecordWiring9},
                         record);
}

void VAHTableView2::showRecordWiring2(const VahRecord &r)
{
    showRecordOf(0, r);
}
void VAHTableView2::showRecordWiring4(const VahRecord &r)
{
    showRecordOf(1, r);
}
void VAHTableView2::showRecordWiring8(const VahRecord &r)
{
    showRecordOf(2, r);
}
void VAHTableView2::showRecordWiring7(const VahRecord &r)
{
    showRecordOf(3, r);
}
void VAHTableView2::showRecordWiring9(const VahRecord &r)
{
    showRecordOf(4, r);
}

void VAHTableView2::showRecordOf(int familyIndex, const VahRecord &record)
{
    const WiringFamilyLayout &family = kWiringFamilies[familyIndex];
    const VahRecordReader reader(family);
    for (int stat = 0; stat < 3; ++stat) {
        QTableWidget *table = statTable(stat);
        for (const BrowserRow &row : kBrowserRows) {
            for (int phase = 0; phase < 4; ++phase) {
                const QString text =
                    familyHasPhase(family, phase)
                        ? QString::number(reader.value(record, stat, phase, row.field), 'f', 4)
                        : kAbsent;
                setColouredCell(table, row.row, 1 + phase, text);
            }
        }
        setColouredCell(table, kFreqRow, 1,
                        QString::number(reader.value(record, stat, PhaseA, Freq), 'f', 4));
    }
}

bool VAHTableView2::addToPicReport()
{
    SubWindow::addToPicReport();
    auto *element = new PicReportElement;
    element->pixmap = ui->widget->grab();
    element->texts << windowTitle() << tr("接线方式: ") + wiringModeName(wiringCode());
    saveReportElement(element);
    delete element;
    return false;
}
