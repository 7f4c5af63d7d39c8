/*
 * Writes fixture files for each kind of paged list, opens them in a test's main window, and
 * inspects what the resulting table paints. Opening runs from record bytes through shapeRecords,
 * which fixes their number, time stamps and values, to addParts, which stores them beside a SET
 * file, and ends with a search of the window for the new view. The table kFamilies ties a family
 * to its row name, view class and record kind, so row building, page sizes and opening all read
 * from it. The painting checks stand apart: they work on any table and compare it with the
 * standard delegates.
 */
#include "tests/views/everyview/listfamilies.h"

#include "tests/support/paintrecorder.h"
#include "tests/views/dips/dipsfixture.h"
#include "tests/views/flicker/flickerfixture.h"
#include "tests/views/harmonics/harmonicsfixture.h"
#include "tests/views/interharmonics/interharmonicsfixture.h"
#include "tests/views/power/powerfixture.h"
#include "tests/views/pq/pqfixture.h"
#include "tests/views/trigger/triggerfixture.h"
#include "tests/views/unbalance/unbalancefixture.h"
#include "tests/views/vah/vahfixture.h"
#include "tests/views/wave/wavefixture.h"
#include "views/common/listtablemodel.h"
#include "views/common/narrowedtext.h"
#include "views/special/dnberrtable.h"

#include <QItemDelegate>
#include <QLabel>
#include <QPainter>
#include <QTableView>
#include <QtTest>
#include <algorithm>
#include <cstring>
#include <limits>

// The SET file is written even when `parts` is empty, so an entry can exist with no data part at
// all.
FILE_INFO addParts(ViewStore &s, int kind, const Parts &parts, const QByteArray &set)
{
    FixtureEntry e = s.store().addEntry(kind, "2018-09-13 10:20:30");
    if (kind == 1)
        s.store().writeContent(e, QByteArray(440, '\0')); // a task file
    for (const auto &p : parts)
        s.store().writeDataPart(e, p.first, p.second);
    s.store().writeSibling(e, "SET", set);
    return toFileInfo(e);
}

// Calls `record` with 0 to count - 1 in order and joins the results; a count of zero gives an
// empty array.
QByteArray repeated(int count, const std::function<QByteArray(int)> &record)
{
    QByteArray all;
    for (int i = 0; i < count; ++i)
        all += record(i);
    return all;
}

// Matches the exact class name, so a subclass with its own meta-object is passed over. Later
// matches replace earlier ones, in the order findChildren returns them.
SubWindow *lastViewOfClass(ViewStore &s, const QString &name)
{
    SubWindow *found = nullptr;
    for (QWidget *w : s.window()->findChildren<QWidget *>()) {
        if (QString::fromLatin1(w->metaObject()->className()) == name)
            found = dynamic_cast<SubWindow *>(w);
    }
    return found;
}

quint32 floatWords(float value)
{
    quint32 bits;
    // Copying the bytes keeps the bit pattern, where a cast would convert the number: 1.0f gives
    // 0x3f800000, not 1.
    std::memcpy(&bits, &value, 4);
    return bits;
}

QByteArray shapeRecords(QByteArray records, RecordKind kind, int count, const RecordWords &words)
{
    const RecordKindInfo &info = recordKindInfo(kind);
    const int size = int(info.size), stamp = int(info.timeStampOffset);
    const int bytes = size * count;
    // Brings the bytes to exactly `count` records: with records of 40 bytes and a count of 3, an
    // input of 100 bytes gains 20 zeros and one of 200 is cut to 120.
    records = records.left(bytes) + QByteArray(std::max(0, bytes - records.size()), '\0');
    // A scratch buffer laid out like `records`, so the same offsets serve both; only the eight
    // stamp bytes of each record are copied out of it.
    ByteWriter stamps(bytes);
    for (int i = 0; i < count; ++i) {
        writeRecordTime(stamps, i * size + stamp, fixtureTime(i));
        // An empty std::function throws when called, hence the test before the call.
        const std::optional<quint32> word = words ? words(i) : std::nullopt;
        // With a stamp at offset 8, the words at 8 and 12 are skipped and those at 0, 4, 16 and on
        // are set. Bytes left over after the last whole word keep their value.
        for (int at = 0; word && at + 4 <= size; at += 4)
            if (at < stamp || at >= stamp + 8)
                std::memcpy(records.data() + i * size + at, &*word, 4);
        // Copied after the words are set, so the stamp stands whatever the loop above wrote.
        std::memcpy(records.data() + i * size + stamp, stamps.bytes().constData() + i * size + stamp, 8);
    }
    return records;
}

QByteArray withNonFiniteValues(QByteArray records, RecordKind kind, int count)
{
    // Record 0 and those from 3 on keep their values, which leaves ordinary records beside the odd
    // ones. A count below 3 drops the infinite record.
    return shapeRecords(std::move(records), kind, count, [](int i) -> std::optional<quint32> {
        if (i == 1)
            return 0xffffffffu;
        if (i == 2)
            return floatWords(std::numeric_limits<float>::infinity());
        return std::nullopt;
    });
}

namespace {

// `view` is compared with the meta-object's class name and must match it to the letter; `record`
// supplies the record size, the stamp offset and the page size.
struct FamilyInfo
{
    ListFamily family;
    const char *name;
    const char *view;
    RecordKind record;
};

// The order here is the order of the test rows. Two families share VAHTableView, so a view's class
// does not identify its family.
const FamilyInfo kFamilies[] = {
    {ListFamily::Vah, "vah", "VAHTableView", RecordKind::Vah},
    {ListFamily::Dips, "dips and swells", "DipSwellsTable", RecordKind::DipSwell},
    {ListFamily::Harmonics, "harmonics", "HarmoTable", RecordKind::Harmonic},
    {ListFamily::Interharmonics, "interharmonics", "HarmITable", RecordKind::Interharmonic},
    {ListFamily::Power, "power", "PowerEnergyTable", RecordKind::PowerEnergy},
    {ListFamily::Unbalance, "unbalance", "UnbalanceTable", RecordKind::Unbalance},
    {ListFamily::Flicker, "flicker", "FlickerTable", RecordKind::Flicker1M},
    {ListFamily::PqSummary, "power-quality summary", "PQSummaryTableView", RecordKind::PQSummary},
    {ListFamily::PqFrequency, "power-quality frequency", "FreqTable", RecordKind::Frequency},
    {ListFamily::Trigger, "trigger", "TriggerTable", RecordKind::Trigger},
    {ListFamily::Waveform, "waveform", "WaveTable", RecordKind::Wave},
    {ListFamily::DcCharger, "DC charger", "DirectCurrentTable", RecordKind::DCCharger},
    {ListFamily::CtRatio, "CT ratio", "CTBBTable", RecordKind::CTRatio},
    {ListFamily::MeterError, "meter error", "DnbErrTable", RecordKind::MeterError},
    {ListFamily::TaskVah, "task vah", "VAHTableView", RecordKind::Vah},
};

const FamilyInfo &infoOf(ListFamily family)
{
    for (const FamilyInfo &f : kFamilies)
        if (f.family == family)
            return f;
    // Each ListFamily value has a row above, so this is not reached for them; a value added
    // without a row would be handled as vah.
    return kFamilies[0];
}

// The fixture's records of the family's list.
QByteArray fixtureRecords(ListFamily family, int count, int code)
{
    // Only the vah, harmonic, interharmonic and waveform builders take the wiring code. For the
    // others openList puts it in the SET file alone.
    switch (family) {
    case ListFamily::Vah:
    case ListFamily::TaskVah:
        return vahRecords(code, count);
    case ListFamily::Dips:
        return dipsRecords(count);
    case ListFamily::Harmonics:
        return harmonicRecords(code, count);
    case ListFamily::Interharmonics:
        return interharmonicRecords(code, count);
    case ListFamily::Power:
        return powerRecords(count);
    case ListFamily::Unbalance:
        return unbalanceRecords(count);
    case ListFamily::Flicker:
        return flickerRecords(0, count);
    case ListFamily::PqSummary:
        return summaryRecords(count);
    case ListFamily::PqFrequency:
        return repeated(count, [](int i) { return frequencyRecord(50.0f, 0.01f, 0, fixtureTime(i)); });
    case ListFamily::Trigger:
        return triggerRecords(count);
    case ListFamily::Waveform:
        return waveRecords(code, count);
    default:
        return QByteArray(); // records of zeros, stamped
    }
}

} // namespace

QVector<QPair<ListFamily, QString>> listFamilies()
{
    QVector<QPair<ListFamily, QString>> all;
    for (const FamilyInfo &f : kFamilies)
        all.append({f.family, QString::fromLatin1(f.name)});
    return all;
}

// Rows come in the order of kFamilies, whatever the order of `families`; an empty list selects all
// of them.
void addListFamilyRows(const QVector<ListFamily> &families)
{
    QTest::addColumn<ListFamily>("family");
    for (const FamilyInfo &f : kFamilies)
        if (families.isEmpty() || families.contains(f.family))
            QTest::newRow(f.name) << f.family;
}

int listRecordsPerPage(ListFamily family)
{
    return recordKindInfo(infoOf(family).record).perPage;
}

SubWindow *openList(ViewStore &s, ListFamily family, const FamilyListFile &file)
{
    const FamilyInfo &info = infoOf(family);
    // Shaping comes after the fixture's builder, so values given by `words` replace the builder's
    // own, and an empty result becomes `count` stamped records of zeros.
    const QByteArray records =
        shapeRecords(fixtureRecords(family, file.count, file.code), info.record, file.count, file.words);
    // With the part missing this yields no parts at all, so the entry and its SET file are written
    // without data.
    const auto part = [&](int number, const QByteArray &bytes) {
        return file.partMissing ? Parts() : Parts{{number, bytes}};
    };
    const QByteArray set =
        family == ListFamily::Waveform ? waveSetFile(file.code, kFixtureFactors) : setFile(file.code);
    switch (family) {
    case ListFamily::Vah:
        s.window()->openingFile(addParts(s, 7, part(0, records), set));
        break;
    case ListFamily::Dips:
        s.window()->openingFile(addParts(s, 8, part(0, records), set));
        break;
    case ListFamily::Harmonics:
        s.window()->openingFile(addParts(s, 9, part(0, records), set));
        break;
    case ListFamily::Interharmonics:
        s.window()->openingFile(addParts(s, 10, part(0, records), set));
        break;
    case ListFamily::Power:
        s.window()->openingFile(addParts(s, 11, part(0, records), set));
        break;
    case ListFamily::Unbalance:
        s.window()->openingFile(addParts(s, 12, part(0, records), set));
        break;
    case ListFamily::Flicker:
        // Whole-number division sizes the longer intervals: 600 one-minute records give 60 and 5,
        // while the default 3 give none in either. Only part 0 went through shapeRecords, so
        // `words` does not reach parts 1 and 2.
        s.window()->openingFile(addParts(s, 13,
                                         part(0, records) + part(1, flickerRecords(1, file.count / 10)) +
                                             part(2, flickerRecords(2, file.count / 120)),
                                         set));
        break;
    case ListFamily::PqSummary:
        s.window()->openingFile(addParts(s, 15, part(0, records), set));
        break;
    case ListFamily::PqFrequency:
        // The same kind as the summary list; the records go into part 4 instead of part 0.
        s.window()->openingFile(addParts(s, 15, part(4, records), set));
        break;
    case ListFamily::Trigger:
        s.window()->openingFile(addParts(s, 17, part(0, records), set));
        break;
    case ListFamily::Waveform:
        s.window()->openingFile(addParts(s, 18, part(0, records), set));
        break;
    case ListFamily::DcCharger:
        s.window()->openingFile(addParts(s, 25, part(1, records), set));
        break;
    case ListFamily::CtRatio:
        s.window()->openingFile(addParts(s, 26, part(0, records), set));
        break;
    case ListFamily::MeterError:
        // Shares kind 25 with the DC charger list but uses part 0. The view is built directly, and
        // the search below finds it only as a descendant of the main window.
        new DnbErrTable(s.window(), addParts(s, 25, part(0, records), set));
        break;
    case ListFamily::TaskVah:
        // The entry has kind 1, so addParts also writes its task content; the 7 passed here is the
        // kind the plain vah list is stored under.
        s.window()->openingTaskMeasureFile(7, addParts(s, 1, part(0, records), set));
        break;
    }
    return lastViewOfClass(s, QString::fromLatin1(info.view));
}

QTableView *listTable(SubWindow *list)
{
    auto *widget = dynamic_cast<QWidget *>(list);
    if (!widget)
        return nullptr;
    // The 1-minute name is tried first, so a view that has both names yields its 1-minute table.
    for (const char *name : {"tableView1M", "tableView"})
        if (auto *table = widget->findChild<QTableView *>(name))
            return table;
    return nullptr;
}

QLabel *cornerLabel(const QTableView *table)
{
    // A null table or an absent corner widget ends in a null label, so listPageNumber can pass on
    // a null list.
    QWidget *corner = table ? table->cornerWidget() : nullptr;
    if (auto *label = qobject_cast<QLabel *>(corner))
        return label;
    return corner ? corner->findChild<QLabel *>() : nullptr;
}

QLabel *listPageNumber(SubWindow *list)
{
    return cornerLabel(listTable(list));
}

QString textsDrawnIn(const PaintRecorder &recorder, const QRect &area)
{
    QVector<PaintRecorder::Text> runs;
    for (const PaintRecorder::Text &t : recorder.texts())
        if (!t.text.isEmpty() && area.contains(t.box.center().toPoint()))
            runs << t;
    // Runs are joined from left to right, whatever order they were painted in.
    std::sort(runs.begin(), runs.end(),
              [](const auto &a, const auto &b) { return a.box.left() < b.box.left(); });
    QString text;
    for (const PaintRecorder::Text &t : runs) {
        // QRect::right() is left + width - 1, hence the + 1: an area from 10 of width 50 has
        // right() 59, and a run may end at 60.
        if (t.box.left() < area.left() || t.box.right() > area.right() + 1)
            return QString();
        text += t.text;
    }
    return text;
}

namespace {

// Passes every paint on to the table's delegate, keeping the option of one cell.
class OptionSpy : public QStyledItemDelegate
{
public:
    OptionSpy(QAbstractItemDelegate *delegate, const QModelIndex &index) : delegate(delegate), index(index) {}
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &at) const override
    {
        if (at == index) {
            // Keeps the option as the view passed it, before the real delegate works on it, so the
            // cell can be painted again later under the same conditions.
            seen = option;
            kept = true;
        }
        delegate->paint(painter, option, at);
    }
    // Borrowed, not owned: the table's delegate must outlive the spy.
    QAbstractItemDelegate *delegate;
    QPersistentModelIndex index;
    mutable QStyleOptionViewItem seen;
    mutable bool kept = false;
};

} // namespace

QString cellNarrowedWhole(QTableView *table, const QModelIndex &index)
{
    QAbstractItemDelegate *delegate = table->itemDelegate();
    OptionSpy spy(delegate, index);
    // The view does not take ownership of a delegate, and the spy lives on the stack, so the real
    // one must be back in place before any return. grab() paints at once, so the option is
    // captured between the two calls.
    table->setItemDelegate(&spy);
    table->viewport()->grab();
    table->setItemDelegate(delegate);
    // Happens when the cell lies outside the visible part of the viewport, for instance scrolled
    // away.
    if (!spy.kept)
        return QStringLiteral("the cell was not painted");
    const QStyleOptionViewItem &option = spy.seen;
    QItemDelegate item;
    QStyledItemDelegate styled;
    // The two delegate classes draw differently, so the reference must be of the same base as the
    // table's own delegate.
    const QAbstractItemDelegate &standard = qobject_cast<QStyledItemDelegate *>(delegate)
                                                ? static_cast<const QAbstractItemDelegate &>(styled)
                                                : item;
    const QSize size = table->viewport()->size();
    bool narrowed = false;
    // The painter ends with each call, so the device is finished before it is compared or read.
    // Only the standard branch sets `narrowed`.
    const auto paint = [&](QPaintDevice *device, bool asTheTable) {
        QPainter painter(device);
        if (asTheTable)
            delegate->paint(&painter, option, index);
        else
            narrowed = paintNarrowedCell(&painter, option, index, [&](const QStyleOptionViewItem &o) {
                standard.paint(&painter, o, index);
            });
    };
    QImage shown(size, QImage::Format_ARGB32_Premultiplied), expected = shown;
    // Both images start from the same white, since a new QImage is uninitialised and pixels
    // outside the cell would otherwise differ.
    shown.fill(Qt::white);
    expected.fill(Qt::white);
    paint(&shown, true);
    paint(&expected, false);
    // A text that fits is reported as a failure too, because the comparison would then show
    // nothing about narrowing.
    if (!narrowed)
        return QStringLiteral("the text fits its cell of %1 pixels").arg(option.rect.width());
    // The recorder sees the standard paint, not the table's. That the table draws the text whole
    // follows only together with the image comparison below.
    PaintRecorder recorder(size.width(), size.height());
    paint(&recorder, false);
    const QString text = index.data().toString();
    if (textsDrawnIn(recorder, option.rect) != text)
        return QStringLiteral("narrowed, \"%1\" is drawn as \"%2\"")
            .arg(text, textsDrawnIn(recorder, option.rect));
    if (shown != expected)
        return QStringLiteral("the cell is not painted as the standard paint narrows it");
    return QString();
}
