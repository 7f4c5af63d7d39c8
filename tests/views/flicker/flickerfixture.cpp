/*
 * Builds flicker data files byte by byte and puts them in the fixture store. addFile forwards to
 * addFlicker, which creates the entry, then writes a data part per list from flickerRecords and
 * the ".SET" sibling. The numbers come from flickerFixtureValue, which the tests call again to
 * work out what a view or a workbook must show.
 */
#include "tests/views/flicker/flickerfixture.h"

#include "views/flicker/flickerdisplayoptionsdialog.h"

#include <QCheckBox>

double flickerFixtureValue(int list, int record, int phase)
{
    // Steps of 1/16 are exact in float. The value repeats after 160 records; list 1, record 3,
    // phase 2 gives 10 + 2 + 0.1875 + 0.5 = 12.6875.
    return 10.0 * list + phase + (record % 160) * 0.0625 + 0.5;
}

QByteArray flickerRecords(int list, int count, uint32_t flags)
{
    static const int kMinutes[3] = {1, 10, 120};
    const int size = list == 0 ? 28 : 32;
    QByteArray all;
    for (int i = 0; i < count; ++i) {
        ByteWriter w(size);
        for (int p = 0; p < 3; ++p)
            w.f32(4 * p, float(flickerFixtureValue(list, i, p)));
        if (list > 0)
            w.u32(12, flags);
        writeRecordTime(w, size - 8, fixtureTime(0).addSecs(60 * kMinutes[list] * i));
        all += w.bytes();
    }
    return all;
}

QSet<QString> allFlickerBoxes()
{
    QSet<QString> b;
    for (const char *list : {"1M", "10M", "2H"})
        for (const char *p : {"A", "B", "C"})
            b.insert(QStringLiteral("checkBox") + p + "Flicker" + list);
    return b;
}

void applyAndClose(FlickerDisplayOptionsDialog *d, const QSet<QString> &checked)
{
    for (QCheckBox *b : d->findChildren<QCheckBox *>())
        b->setChecked(checked.contains(b->objectName()));
    d->show();
    d->close();
}

FILE_INFO FlickerStore::addFlicker(int kind, const int (&parts)[3], int code, const int (&counts)[3],
                                   uint32_t size)
{
    FixtureEntry wanted;
    wanted.kind = kind;
    wanted.modified = "2018-09-13 10:20:30";
    wanted.size = size;
    FixtureEntry e = store().addEntry(wanted);
    if (kind == 1)
        store().writeContent(e, QByteArray(440, '\0'));
    // A count of 0 still writes a part, with no bytes in it; a negative count skips the write.
    for (int list = 0; list < 3; ++list)
        if (counts[list] >= 0)
            store().writeDataPart(e, parts[list], flickerRecords(list, counts[list]));
    store().writeSibling(e, "SET", setFile(code));
    return toFileInfo(e);
}

FILE_INFO FlickerStore::addFile(int code, int minutes, int pst, int plt)
{
    return addFlicker(13, {0, 1, 2}, code, {minutes, pst, plt});
}
