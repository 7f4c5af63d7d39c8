/*
 * Moves values between form controls and raw block bytes as a table of bindings directs. load()
 * fills the controls and leaves on each widget the bytes it read and, for text and date controls,
 * the text it showed. collect() compares against these and writes the old bytes back where nothing
 * was changed. The memory lives in widget properties and not in the binder, so a binder can be a
 * short-lived value, made anew for each call. Both directions go through forEachField(), which
 * checks the control and the byte range first.
 */
#include "setup/fieldbinding.h"

#include "framework/mydoublevalidator.h"
#include "store/textfield.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QIntValidator>
#include <QLineEdit>
#include <QLocale>
#include <QTimeEdit>
#include <QValidator>
#include <cmath>
#include <cstring>

namespace {

const char *kLoadedText = "_tarnLoadedText";
const char *kLoadedRaw = "_tarnLoadedRaw";

// Refuses input whose GBK form does not fit a field of `width` bytes with its NUL.
class GbkWidthValidator : public QValidator
{
public:
    GbkWidthValidator(int width, QObject *parent) : QValidator(parent), m_width(width) {}
    State validate(QString &input, int &) const override
    {
        // A width of 16 leaves 15 bytes for text. Invalid makes the line edit refuse the
        // keystroke, where Intermediate would let it through.
        return gbkLength(input) <= m_width - 1 ? Acceptable : Invalid;
    }

private:
    int m_width;
};

// The address of a field inside its block, or null when the block index is out of range or the
// field would run past the block's end: offset 8 with width 4 needs a length of at least 12. The
// sign tests come first because the sum is compared unsigned.
char *fieldAt(const QVector<Block> &blocks, const FieldBinding &b)
{
    if (b.block < 0 || b.block >= blocks.size() || b.offset < 0 ||
        uint32_t(b.offset + b.width) > blocks[b.block].length)
        return nullptr;
    return blocks[b.block].data + b.offset;
}

// Empty for a widget that load() has not filled, which collect() recognises by the size.
QByteArray rawOf(QWidget *w)
{
    return w->property(kLoadedRaw).toByteArray();
}

} // namespace

QString FieldBinder::floatText(float value, Bind kind)
{
    const double v = double(value);
    // For 1.25, one decimal does not read back as the same float but two do, so the text is
    // "1.25". NaN and infinity skip the search. A value that six decimals cannot give back is
    // shown with six, and its bytes survive as long as the text is not edited.
    if (kind == Bind::FloatExact && std::isfinite(v)) {
        // The fewest decimals (up to six) that give back the same float.
        for (int decimals = 1; decimals <= 6; ++decimals) {
            const QString text = QLocale::c().toString(v, 'f', decimals);
            if (QLocale::c().toFloat(text) == value)
                return text;
        }
        return QLocale::c().toString(v, 'f', 6);
    }
    return QLocale::c().toString(v, 'f', 1);
}

// Searches by object name through all descendants; null when the form has no such control.
QWidget *FieldBinder::control(const FieldBinding &b) const
{
    return m_form->findChild<QWidget *>(QString::fromLatin1(b.control));
}

// Calls `fn` for the rows that have both a control and a field. Other rows are skipped silently,
// and their block bytes stay as they are.
template <class Fn> void FieldBinder::forEachField(const QVector<Block> &blocks, Fn fn) const
{
    for (int i = 0; i < m_count; ++i) {
        const FieldBinding &b = m_table[i];
        QWidget *w = control(b);
        char *field = fieldAt(blocks, b);
        if (w && field)
            fn(b, w, field);
    }
}

void FieldBinder::load(const QVector<Block> &blocks) const
{
    forEachField(blocks, [](const FieldBinding &b, QWidget *w, char *field) {
        const QByteArray raw(field, b.width);
        // A deep copy, taken before the control can round or reject the value.
        w->setProperty(kLoadedRaw, raw);
        int32_t i32;
        float f32;
        // Both copies take four bytes whatever the kind, so a binding's width must be at least 4.
        // memcpy also spares the field any alignment.
        std::memcpy(&i32, field, 4);
        std::memcpy(&f32, field, 4);
        switch (b.kind) {
        case Bind::Index:
            // An index the list lacks clears the selection; collect() takes -1 as the sign to
            // restore the stored number.
            if (auto *c = qobject_cast<QComboBox *>(w))
                c->setCurrentIndex(i32 >= 0 && i32 < c->count() ? i32 : -1);
            break;
        case Bind::Check:
            if (auto *c = qobject_cast<QCheckBox *>(w))
                c->setChecked(i32 != 0);
            break;
        case Bind::Date:
        case Bind::Time:
            // QDateEdit and QTimeEdit both derive from QDateTimeEdit, so one cast serves both
            // kinds.
            if (auto *e = qobject_cast<QDateTimeEdit *>(w)) {
                const QString text = latin1Field(field, b.width);
                if (b.kind == Bind::Date) {
                    const QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
                    if (d.isValid()) // a text that does not parse leaves the control as it was
                        e->setDate(d);
                } else {
                    const QTime t = QTime::fromString(text, QStringLiteral("hh:mm:ss"));
                    if (t.isValid())
                        e->setTime(t);
                }
                // The control's own text is remembered, not the field's: after a failed parse the
                // two differ, and collect() compares with what the control shows.
                e->setProperty(kLoadedText, e->text());
            }
            break;
        case Bind::Float1:
        case Bind::FloatExact:
        case Bind::Int:
        case Bind::Text:
            if (auto *e = qobject_cast<QLineEdit *>(w)) {
                QString text;
                if (b.kind == Bind::Int)
                    text = QString::number(i32);
                else if (b.kind == Bind::Text)
                    text = decodeGbkField(field, b.width);
                else
                    text = floatText(f32, b.kind);
                e->setText(text);
                e->setProperty(kLoadedText, text);
            }
            break;
        }
    });
}

void FieldBinder::collect(const QVector<Block> &blocks) const
{
    forEachField(blocks, [](const FieldBinding &b, QWidget *w, char *field) {
        const QByteArray raw = rawOf(w);
        // False on a form that was never loaded; then each value comes from its control alone.
        const bool haveRaw = raw.size() == b.width;
        switch (b.kind) {
        case Bind::Index:
            if (auto *c = qobject_cast<QComboBox *>(w)) {
                int32_t v = c->currentIndex();
                // With three items and a stored 7, load() shows no selection and 7 is written back
                // here. Without loaded bytes -1 is stored.
                if (v < 0 && haveRaw)
                    std::memcpy(&v, raw.constData(), 4); // an index the list cannot show is kept
                std::memcpy(field, &v, 4);
            }
            break;
        case Bind::Check:
            if (auto *c = qobject_cast<QCheckBox *>(w)) {
                int32_t v = c->isChecked() ? 1 : 0;
                if (haveRaw) {
                    int32_t old;
                    std::memcpy(&old, raw.constData(), 4);
                    // Any nonzero number shows as ticked. A stored 5 stays 5 while the box is
                    // ticked and becomes 0 when it is cleared.
                    if ((old != 0) == c->isChecked())
                        v = old;
                }
                std::memcpy(field, &v, 4);
            }
            break;
        case Bind::Date:
        case Bind::Time:
            if (auto *e = qobject_cast<QDateTimeEdit *>(w)) {
                // An untouched control gives back all its bytes, including a text that did not
                // parse and whatever follows the NUL.
                if (haveRaw && e->text() == e->property(kLoadedText).toString()) {
                    std::memcpy(field, raw.constData(), b.width);
                    break;
                }
                // Zeroing first and copying at most width - 1 characters guarantees the closing
                // NUL. The text goes out in the control's display format, which must match the
                // format load() parses.
                std::memset(field, 0, b.width);
                const QByteArray text = e->text().toLatin1().left(b.width - 1);
                std::memcpy(field, text.constData(), text.size());
            }
            break;
        case Bind::Float1:
        case Bind::FloatExact:
        case Bind::Int:
        case Bind::Text:
            if (auto *e = qobject_cast<QLineEdit *>(w)) {
                // A stored 12.345 shown as "12.3" stays 12.345; parsing the text again would store
                // 12.3.
                if (haveRaw && e->text() == e->property(kLoadedText).toString()) {
                    std::memcpy(field, raw.constData(), b.width);
                    break;
                }
                bool ok = false;
                if (b.kind == Bind::Text) {
                    encodeGbkField(e->text(), field, b.width);
                } else if (b.kind == Bind::Int) {
                    int32_t v = QLocale::c().toInt(e->text().trimmed(), &ok);
                    // Text that is empty, malformed or beyond 32 bits is stored as 0.
                    v = ok ? v : 0;
                    std::memcpy(field, &v, 4);
                } else {
                    float v = QLocale::c().toFloat(e->text().trimmed(), &ok);
                    v = ok ? v : 0.0f;
                    std::memcpy(field, &v, 4);
                }
            }
            break;
        }
    });
}

void FieldBinder::installTextLimits() const
{
    for (int i = 0; i < m_count; ++i) {
        auto *e = qobject_cast<QLineEdit *>(control(m_table[i]));
        if (!e)
            continue;
        // Number fields get no validator here; the form sets theirs, with its own ranges.
        if (m_table[i].kind == Bind::Text)
            limitGbkWidth(e, m_table[i].width);
    }
}

void limitGbkWidth(QLineEdit *edit, int width)
{
    // setValidator() takes no ownership, so the edit is made the parent and deletes the validator
    // with itself.
    edit->setValidator(new GbkWidthValidator(width, edit));
}

MyDoubleValidator *newDoubleValidator(double bottom, double top, int decimals, QObject *parent)
{
    auto *v = new MyDoubleValidator(bottom, top, decimals, parent);
    // A validator otherwise follows the default locale and could accept a decimal comma, which
    // collect() does not read as one.
    v->setLocale(QLocale::c());
    return v;
}

QIntValidator *newIntValidator(int bottom, int top, QObject *parent)
{
    auto *v = new QIntValidator(bottom, top, parent);
    v->setLocale(QLocale::c());
    return v;
}

QIntValidator *newIntValidator(QObject *parent)
{
    auto *v = new QIntValidator(parent);
    v->setLocale(QLocale::c());
    return v;
}
