/*
 * Fills byte arrays with records whose numbers come from one formula, wraps them as file or task
 * entries of the store, and operates the dialog and views that show them. The formula is callable
 * on its own, so an expected number can be computed the same way as the stored one. The byte
 * offsets used for filling and for patching a single value must stay the same.
 */
#include "tests/views/unbalance/unbalancefixture.h"

#include "framework/plot/canvaspicker.h"
#include "views/common/trendchart.h"
#include "views/unbalance/unbalancecolumns.h"
#include "views/unbalance/unbalancedisplayoptionsdialog.h"
#include "views/unbalance/unbalancetable.h"

#include <QCheckBox>
#include <QTableView>
#include <cstring>
#include <qwt_slider.h>

double unbalanceFixtureValue(int record, int stat, int q)
{
    // The record term stays below 10, so it cannot run into the next block, and it repeats after
    // 160 records. Record 161, block 1, quantity 2 gives 200 + 10 + 0.0625 + 1 = 211.0625.
    return 100.0 * q + 10.0 * stat + (record % 160) * 0.0625 + 1.0;
}

QByteArray unbalanceRecords(int count, int first)
{
    QByteArray all;
    all.reserve(count * 532);
    for (int i = first; i < first + count; ++i) {
        ByteWriter w(532);
        for (int stat = 0; stat < 3; ++stat)
            for (int q = 0; q < 43; ++q)
                w.f32(172 * stat + 4 * q, float(unbalanceFixtureValue(i, stat, q)));
        writeRecordTime(w, 524, fixtureTime(i));
        all += w.bytes();
    }
    return all;
}

void setUnbalanceValue(QByteArray &records, int record, int stat, int q, float v)
{
    // `record` counts from the start of the bytes, whatever record they begin with, and must lie
    // inside them. Record 1, block 2, quantity 3 lands at 532 + 344 + 12 = 888.
    std::memcpy(records.data() + 532 * record + 172 * stat + 4 * q, &v, 4);
}

QSet<QString> allUnbalanceBoxes()
{
    QSet<QString> b;
    for (const char *n : {"U",     "I",      "P",      "Q",      "UAng",   "IAng", "Cos", "Hz",  "PTot",
                          "QTot",  "PhaseA", "PhaseB", "PhaseC", "PhaseN", "Max",  "Avg", "Min", "UFund",
                          "IFund", "UMag",   "IMag",   "Unbaln", "Inbaln", "Pos",  "Neg", "Zero"})
        b.insert(QStringLiteral("checkBox") + n);
    return b;
}

QSet<QString> startUnbalanceBoxes()
{
    QSet<QString> b = allUnbalanceBoxes();
    b.remove("checkBoxUAng");
    b.remove("checkBoxIAng");
    return b;
}

void applyUnbalanceBoxes(UnbalanceDisplayOptionsDialog *d, const QSet<QString> &checked)
{
    for (QCheckBox *b : d->findChildren<QCheckBox *>())
        b->setChecked(checked.contains(b->objectName()));
}

void applyAndClose(UnbalanceDisplayOptionsDialog *d, const QSet<QString> &checked)
{
    applyUnbalanceBoxes(d, checked);
    // QDialog turns a close into a reject only while it is visible, so it is shown first.
    d->show();
    d->close();
}

FILE_INFO UnbalanceStore::addFile(int code, int count, int setBytes)
{
    return addEntry(12, unbalanceRecords(count), setBytes > 0 ? setFile(code, 1.0f, setBytes) : QByteArray());
}

FILE_INFO UnbalanceStore::addFile(int code, const QByteArray &records)
{
    return addEntry(12, records, setFile(code));
}

FILE_INFO UnbalanceStore::addTask(int code, int count, bool part5)
{
    return ViewStore::addTask(unbalanceRecords(count), setFile(code), part5 ? 5 : 4);
}

int unbalanceRowOfRecord(const QWidget *list, int record)
{
    const QAbstractItemModel *m = list->findChild<QTableView *>()->model();
    for (int row = 0; row < m->rowCount(); ++row)
        if (m->index(row, kIndexColumn).data(kRecordIndexRole).toInt() == record)
            return row;
    return -1;
}

void pickRecordOf(QWidget *view, int record)
{
    // The chart and the slider are looked for among the children, while the list is the view
    // itself.
    if (auto *chart = view->findChild<TrendChart *>())
        chart->picker(0)->setSelectedPoint(record);
    else if (auto *slider = view->findChild<QwtSlider *>())
        slider->setValue(record);
    else if (auto *list = qobject_cast<UnbalanceTable *>(view))
        list->slotRowClicked(unbalanceRowOfRecord(list, record));
}
