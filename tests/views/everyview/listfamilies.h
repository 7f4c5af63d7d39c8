#pragma once
// The paged list of every family, opened inside the store's main window on a
// fixture file the test shapes (its record count, wiring code and values),
// and what the tests of every view share: files of several parts, records
// whose values are set word by word, the last view of a class.

#include "tests/views/common/viewfixture.h"

#include "store/records.h"

#include <QPair>
#include <QVector>
#include <functional>
#include <optional>
#include <utility>

class QLabel;
class QTableView;
class SubWindow;

using Parts = QVector<QPair<int, QByteArray>>;

// An entry of `kind` with `parts` (part number, bytes) and `set` as its ".SET".
FILE_INFO addParts(ViewStore &s, int kind, const Parts &parts, const QByteArray &set);
QByteArray repeated(int count, const std::function<QByteArray(int)> &record);
// The last view of class `name` the store's main window holds, or null.
SubWindow *lastViewOfClass(ViewStore &s, const QString &name);

// The 32 bits of each value of record i, or none for the record as it was.
using RecordWords = std::function<std::optional<quint32>(int record)>;
// `records` of `kind` cut or padded with zeros to `count`, each stamped with
// its fixture time, every 4-byte word of record i outside the stamp set to
// words(i) where it gives one.
QByteArray shapeRecords(QByteArray records, RecordKind kind, int count, const RecordWords &words);
// Records 1 and 2 of values that are no finite number: every byte but the
// time stamp's 0xff (NaN as float and as double), then every word +infinity.
QByteArray withNonFiniteValues(QByteArray records, RecordKind kind, int count = 3);
// The words of the float `value`.
quint32 floatWords(float value);

enum class ListFamily {
    Vah,
    Dips,
    Harmonics,
    Interharmonics,
    Power,
    Unbalance,
    Flicker,
    PqSummary,
    PqFrequency,
    Trigger,
    Waveform,
    DcCharger,
    CtRatio,
    MeterError,
    TaskVah,
};
Q_DECLARE_METATYPE(ListFamily)

// The file a list is opened on: `count` records in its data part (the
// flicker list: in its 1-minute part, a tenth in the 10-minute part and a
// 120th in the 2-hour part), none when `partMissing`, of wiring code `code`,
// the values of its records set by `words` where it is given.
struct FamilyListFile
{
    FamilyListFile(int count = 3, int code = 2, RecordWords words = {})
        : count(count), code(code), words(std::move(words))
    {
    }
    int count;
    int code;
    RecordWords words;
    bool partMissing = false;
};

// Every list family with its name.
QVector<QPair<ListFamily, QString>> listFamilies();
// Data rows (column "family") of the list of every family (or of
// `families`), named after it.
void addListFamilyRows(const QVector<ListFamily> &families = {});
// Opens `family`'s file in the store's main window (the meter-error list,
// which no file opens, is built on it); the list view, or null.
SubWindow *openList(ViewStore &s, ListFamily family, const FamilyListFile &file = FamilyListFile());
// The list's table (the flicker list's 1-minute table) and the label of the
// page number in its corner.
QTableView *listTable(SubWindow *list);
QLabel *listPageNumber(SubWindow *list);
// The label in the corner of `table` (the corner widget, or in it).
QLabel *cornerLabel(const QTableView *table);
// What a recorder saw drawn inside `area`, its runs (a script each) in
// order; empty when some run reaches outside it. The cells of columns that
// fit come as glyph runs without a text, and are not looked at.
class PaintRecorder;
QString textsDrawnIn(const PaintRecorder &recorder, const QRect &area);
// Checks that `table` paints the cell at `index` narrowed to show its text
// whole: as the standard delegate of its look (QStyledItemDelegate or
// QItemDelegate) paints it narrowed to the cell (paintNarrowedCell), which
// draws the text whole inside the cell. Empty when so, else what differs.
class QModelIndex;
QString cellNarrowedWhole(QTableView *table, const QModelIndex &index);
// The records of a page of the list.
int listRecordsPerPage(ListFamily family);
