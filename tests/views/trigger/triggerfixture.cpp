/*
 * Builds trigger records in which each float can be recomputed from its record, block and
 * quantity, and wraps them in store entries that a main window can open. triggerRecords fills the
 * blocks from triggerFixtureValue, and tests get the expected number from the same formula or, in
 * the views' order, through triggerFixtureStat. The store helpers pair the records with settings
 * for a wiring code, while the option helpers drive the dialog by object name.
 */
#include "tests/views/trigger/triggerfixture.h"

#include "views/trigger/triggerdisplayoptionsdialog.h"

#include <QCheckBox>
#include <cstring>

double triggerFixtureValue(int record, int block, int q)
{
    // The record term repeats after 160 records and stays below 10, so it can't reach the next
    // block's range: record 1200, block 2, quantity 18 gives 1800 + 20 + 5 + 1 = 1826.
    return 100.0 * q + 10.0 * block + (record % 160) * 0.0625 + 1.0;
}

double triggerFixtureStat(int record, int stat, int q)
{
    static const int kBlockOfStat[3] = {0, 2, 1};
    return triggerFixtureValue(record, kBlockOfStat[stat], q);
}

QByteArray triggerRecords(int count, int first)
{
    QByteArray all;
    all.reserve(count * 244);
    for (int i = first; i < first + count; ++i) {
        ByteWriter w(244);
        for (int block = 0; block < 3; ++block)
            for (int q = 0; q < 19; ++q)
                w.f32(76 * block + 4 * q, float(triggerFixtureValue(i, block, q)));
        writeRecordTime(w, 236, fixtureTime(i));
        all += w.bytes();
    }
    return all;
}

void setTriggerValue(QByteArray &records, int record, int block, int q, float v)
{
    // `record` counts from the start of the buffer, whatever `first` it was built with, and must
    // lie inside it.
    std::memcpy(records.data() + 244 * record + 76 * block + 4 * q, &v, 4);
}

QSet<QString> allTriggerBoxes()
{
    QSet<QString> b;
    for (const char *n : {"VtUn", "ItUn", "VoltTHD", "AmpTHD"})
        for (const char *p : {"A", "B", "C", "N"})
            b.insert(QStringLiteral("checkBox") + p + n);
    for (const char *n : {"Vneg", "Vzero", "Freq", "Max", "Avg", "Min"})
        b.insert(QStringLiteral("checkBox") + n);
    return b;
}

void applyAndClose(TriggerDisplayOptionsDialog *d, const QSet<QString> &checked)
{
    for (QCheckBox *b : d->findChildren<QCheckBox *>())
        b->setChecked(checked.contains(b->objectName()));
    d->show();
    d->close();
}

FILE_INFO TriggerStore::addFile(int code, int count, int setBytes)
{
    return addEntry(17, triggerRecords(count), setBytes > 0 ? setFile(code, 1.0f, setBytes) : QByteArray());
}

FILE_INFO TriggerStore::addFile(int code, const QByteArray &records)
{
    return addEntry(17, records, setFile(code));
}

FILE_INFO TriggerStore::addTask(int code, int count, bool part10)
{
    return ViewStore::addTask(triggerRecords(count), setFile(code), part10 ? 10 : 0);
}
