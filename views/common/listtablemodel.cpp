#include "views/common/listtablemodel.h"

#include <QCoreApplication>
#include <QSignalBlocker>

#include <charconv>
#include <cmath>
#include <cstring>

StandardItemModelForVAHTable::StandardItemModelForVAHTable(QObject *parent) : QStandardItemModel(parent)
{
    setSortRole(SortRole);
}

StandardItemModelForVAHTable::~StandardItemModelForVAHTable() = default;

QVariant StandardItemModelForVAHTable::data(const QModelIndex &index, int role) const
{
    if (index.column() == 0 && role == Qt::ToolTipRole)
        return QCoreApplication::translate("QStandardItemModel", "电压电流频率数据列表");
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    return QStandardItemModel::data(index, role);
}

QVariant StandardItemModelForVAHTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    return QStandardItemModel::headerData(section, orientation, role);
}

namespace {
// A list cell. Its text is all it stores, as a bare item would; the flags
// (a plain item's: editable in place) and the number it stands for come
// from the cell itself, so a page fills at the cost of plain texts. A
// header click compares the texts, as plain text items do; the number
// goes to the exports (an edited text stands for itself).
// The text is a member, not an item role: a cell costs no role list
// unless another role is set on it. The next page refills the cell in
// place (refillListItem) instead of deleting it and making another.
class ListCell : public QStandardItem
{
public:
    static constexpr int Type = QStandardItem::UserType + 1;

    explicit ListCell(ListCellText &&cell) : m_cell(std::move(cell)) { writeNumber(m_cell); }

    int type() const override { return Type; }
    QVariant data(int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return m_cell.text;
        if (role == Qt::UserRole - 1) // where QStandardItem keeps its flags
            return int(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
                       Qt::ItemIsDropEnabled);
        if (role == m_cell.extraRole && role >= 0)
            return m_cell.extraValue;
        if (role == StandardItemModelForVAHTable::SortRole && !m_roles) // a set sort value wins
            return m_cell.number ? QVariant(m_cell.value) : QVariant(m_cell.text);
        if (!m_roles)
            return QVariant();
        const QVariant set = QStandardItem::data(role);
        if (set.isValid() || role != StandardItemModelForVAHTable::SortRole)
            return set;
        return m_cell.number ? QVariant(m_cell.value) : QVariant(m_cell.text);
    }
    void setData(const QVariant &value, int role) override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole) {
            if (role == m_cell.extraRole)
                m_cell.extraRole = -1; // the set value takes its place
            m_roles = true;
            QStandardItem::setData(value, role);
            return;
        }
        m_cell.text = value.toString();
        m_cell.number = false; // the text typed stands for no stored value
        emitDataChanged();
    }
    QStandardItem *clone() const override { return new ListCell(*this); }
    bool operator<(const QStandardItem &other) const override { return m_cell.text < other.text(); }

    // The next page's cell; roles set on this one go. Returns the length
    // of the text.
    int refill(ListCellText &&cell)
    {
        if (m_roles) {
            const QSignalBlocker silent(model());
            clearData();
            m_roles = false;
        }
        QString buffer = std::move(m_cell.text);
        m_cell = std::move(cell);
        if (writesNumber(m_cell))
            m_cell.text = std::move(buffer);
        writeNumber(m_cell);
        return m_cell.text.size();
    }

private:
    ListCell(const ListCell &other) = default;
    // Whether the cell's text is its number, written here.
    static bool writesNumber(const ListCellText &cell)
    {
        return cell.decimals >= 0 || cell.decimals == ListCellText::kGeneral;
    }
    // The text of a cell that has none yet, into the buffer it holds.
    static void writeNumber(ListCellText &cell)
    {
        if (cell.decimals == ListCellText::kGeneral)
            writeGeneralText(cell.text, cell.value);
        else if (cell.decimals >= 0)
            writeFixedText(cell.text, cell.value, cell.decimals);
    }

    ListCellText m_cell;
    bool m_roles = false; // a role other than the text was set
};
} // namespace

ListCellText textCell(const QString &text)
{
    ListCellText cell;
    cell.text = text;
    return cell;
}

ListCellText numberCell(double value)
{
    return fixedCell(value, 4);
}

ListCellText numberCell(double value, const QString &text)
{
    ListCellText cell;
    cell.text = text;
    cell.value = value;
    cell.number = true;
    return cell;
}

namespace {
// A number cell whose text is written from `value` (decimals or kGeneral).
ListCellText writtenCell(double value, int decimals)
{
    ListCellText cell;
    cell.value = value;
    cell.number = true;
    cell.decimals = decimals;
    return cell;
}
} // namespace

ListCellText generalCell(double value)
{
    return writtenCell(value, ListCellText::kGeneral);
}

ListCellText fixedCell(double value, int decimals)
{
    return writtenCell(value, decimals);
}

ListCellText phaseCell(int code)
{
    ListCellText cell;
    cell.text = code >= 0 && code <= 9 ? QString(QChar(ushort('0' + code))) : QString::number(code);
    cell.value = code;
    cell.number = true;
    return cell;
}

QStandardItem *makeListItem(ListCellText &&cell)
{
    return new ListCell(std::move(cell));
}

int refillListItem(QStandardItem *item, ListCellText &&cell)
{
    if (!item || item->type() != ListCell::Type)
        return -1;
    return static_cast<ListCell *>(item)->refill(std::move(cell));
}

namespace {
// `text` (n characters, `decimals` + 1 decimals, the last a 5) rounded to
// `decimals` decimals away from zero; its new length. `text` has room for
// one more character.
int dropHalfAwayFromZero(char *text, int n, int decimals)
{
    n -= decimals == 0 ? 2 : 1; // the 5, and the point before it when no decimal stays
    int i = n - 1;
    for (; i >= 0 && text[i] != '-'; --i) {
        if (text[i] == '.')
            continue;
        if (text[i] != '9') {
            ++text[i];
            return n;
        }
        text[i] = '0';
    }
    // Every digit carried: a 1 goes before them.
    const int first = i + 1;
    std::memmove(text + first + 1, text + first, size_t(n - first));
    text[first] = '1';
    return n + 1;
}

// The characters of fixedText into `out`; their count, or -1 where
// QString::number must write them.
int fixedChars(char (&out)[64], double value, int decimals)
{
    if (!std::isfinite(value) || std::fabs(value) >= 1e15 || decimals < 0 || decimals > 17)
        return -1;
    // Most list values: the scaled value is within 2^-12 of the exact one,
    // so where it lies clear of a half its nearest integer is the text.
    static constexpr double kScale[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    if (decimals <= 8) {
        const double scaled = std::fabs(value) * kScale[decimals];
        if (scaled < 1099511627776.0) { // 2^40
            const double whole = std::floor(scaled);
            if (std::fabs(scaled - whole - 0.5) > 1e-3) {
                auto n = static_cast<unsigned long long>(scaled - whole > 0.5 ? whole + 1 : whole);
                char digits[24]; // last digit first
                int count = 0;
                for (; n > 0xffffffffULL; n /= 10)
                    digits[count++] = char('0' + n % 10);
                // Two digits at a time, in 32 bits.
                static constexpr char kPairs[] =
                    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                    "8081828384858687888990919293949596979899";
                auto m = static_cast<unsigned>(n);
                for (; m >= 100; m /= 100) {
                    const unsigned pair = (m % 100) * 2;
                    digits[count++] = kPairs[pair + 1];
                    digits[count++] = kPairs[pair];
                }
                if (m >= 10) {
                    digits[count++] = kPairs[m * 2 + 1];
                    digits[count++] = kPairs[m * 2];
                } else if (m > 0 || count == 0) {
                    digits[count++] = char('0' + m);
                }
                while (count <= decimals)
                    digits[count++] = '0';
                int at = 0;
                if (value < 0)
                    out[at++] = '-';
                for (int i = count - 1; i >= 0; --i) {
                    out[at++] = digits[i];
                    if (i == decimals && decimals > 0)
                        out[at++] = '.';
                }
                return at;
            }
        }
    }
    // A value half-way between two texts is written away from zero, as Qt
    // does; to_chars would round it to even. Such a value is an odd
    // multiple of 2^-(decimals + 1): its text with one more decimal is
    // exact and ends in 5.
    int exponent = 0;
    const double mantissa = std::frexp(value, &exponent); // value = mantissa * 2^exponent
    auto bits = static_cast<unsigned long long>(std::ldexp(std::fabs(mantissa), 53));
    int lowest = exponent - 53;
    while (bits != 0 && (bits & 1) == 0) {
        bits >>= 1;
        ++lowest;
    }
    const bool halfWay = bits != 0 && lowest == -(decimals + 1);
    const std::to_chars_result r = std::to_chars(out, out + sizeof out - 1, value, std::chars_format::fixed,
                                                 decimals + (halfWay ? 1 : 0));
    if (r.ec != std::errc())
        return -1;
    int n = int(r.ptr - out);
    if (halfWay)
        n = dropHalfAwayFromZero(out, n, decimals);
    if (value == 0 && out[0] == '-') // Qt writes no sign for a negative zero
        std::memmove(out, out + 1, size_t(--n));
    return n;
}

// The characters of generalText into `out`; their count, or -1 where
// QString::number must write them.
int generalChars(char (&out)[64], double value)
{
    if (value == 0) {
        out[0] = '0'; // either zero: Qt writes no sign
        return 1;
    }
    // Between 1e-4 and 1e5 the text is fixed notation of six significant
    // digits, trailing zeros dropped: fixedChars writes it, unless the
    // rounding reached another power of ten.
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e-4 && magnitude < 1e5) {
        const int n = fixedChars(out, value, 5 - int(std::floor(std::log10(magnitude))));
        int significant = 0, end = n;
        bool leading = true;
        for (int i = 0; i < n; ++i) {
            if (out[i] < '0' || out[i] > '9')
                continue;
            leading = leading && out[i] == '0';
            significant += leading ? 0 : 1;
        }
        if (n > 0 && significant == 6) {
            if (std::memchr(out, '.', size_t(n))) {
                while (out[end - 1] == '0')
                    --end;
                if (out[end - 1] == '.')
                    --end;
            }
            return end;
        }
    }
    // to_chars rounds a value half-way at the sixth digit to even, Qt away
    // from zero: where the value and its neighbour away from zero differ
    // in their text, Qt writes it.
    if (std::isfinite(value)) {
        char next[32];
        const auto a = std::to_chars(out, out + 32, value, std::chars_format::general, 6);
        const auto b =
            std::to_chars(next, next + sizeof next, std::nextafter(value, value < 0 ? -HUGE_VAL : HUGE_VAL),
                          std::chars_format::general, 6);
        const int n = int(a.ptr - out);
        if (a.ec == std::errc() && b.ec == std::errc() && n == int(b.ptr - next) &&
            std::memcmp(out, next, size_t(n)) == 0)
            return n;
    }
    return -1;
}

// `n` characters into `text`, in its own buffer where that is large enough
// and not shared.
void writeChars(QString &text, const char *chars, int n)
{
    if (!text.isDetached() || text.capacity() < n) {
        text = QString::fromLatin1(chars, n);
        return;
    }
    text.resize(n);
    QChar *out = text.data();
    for (int i = 0; i < n; ++i)
        out[i] = QLatin1Char(chars[i]);
}
} // namespace

QString generalText(double value)
{
    char chars[64];
    const int n = generalChars(chars, value);
    return n < 0 ? QString::number(value) : QString::fromLatin1(chars, n);
}

void writeGeneralText(QString &text, double value)
{
    char chars[64];
    const int n = generalChars(chars, value);
    if (n < 0)
        text = QString::number(value);
    else
        writeChars(text, chars, n);
}

QString fixedText(double value, int decimals)
{
    char chars[64];
    const int n = fixedChars(chars, value, decimals);
    return n < 0 ? QString::number(value, 'f', decimals) : QString::fromLatin1(chars, n);
}

double fixedTextValue(double value, int decimals)
{
    char chars[64];
    const int n = fixedChars(chars, value, decimals);
    // The digits as one integer over 10^decimals: both exact, so the quotient
    // is the double nearest the text, as reading the text gives it.
    static constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    if (n > 0 && n <= 19 && decimals >= 0 && decimals <= 8) {
        unsigned long long digits = 0;
        for (int i = chars[0] == '-' ? 1 : 0; i < n; ++i)
            if (chars[i] != '.')
                digits = digits * 10 + unsigned(chars[i] - '0');
        if (digits < (1ULL << 53)) {
            const double v = double(digits) / kPowers[decimals];
            return chars[0] == '-' ? -v : v;
        }
    }
    return fixedText(value, decimals).toDouble();
}

void writeFixedText(QString &text, double value, int decimals)
{
    char chars[64];
    const int n = fixedChars(chars, value, decimals);
    if (n < 0)
        text = QString::number(value, 'f', decimals);
    else
        writeChars(text, chars, n);
}

QString valueText(double value)
{
    return fixedText(value, 4);
}

QString angleText(const QString &prefix, double degrees)
{
    return prefix + QString::number(degrees, 'f', 1) + QStringLiteral("°");
}

QStandardItem *makeTextItem(const QString &text)
{
    return makeListItem(textCell(text));
}

QStandardItem *makeNumberItem(double value)
{
    return makeListItem(numberCell(value));
}

QStandardItem *makeNumberItem(double value, const QString &text)
{
    return makeListItem(numberCell(value, text));
}

QStandardItem *makePhaseItem(int code)
{
    return makeListItem(phaseCell(code));
}
