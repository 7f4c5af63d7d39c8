#pragma once
// Binds the controls of a setup form to fields of its blocks by a table, so
// loading, collecting and checking are one piece of code for every form.
//
// Opening and saving without an edit writes back the bytes that were read:
// a float shown with one decimal keeps its stored value unless its text was
// changed, and a stored combo index outside the list is kept as it was.

#include "store/fileinfo.h"

#include <QString>
#include <QVector>

class QIntValidator;
class QLineEdit;
class QObject;
class QWidget;
class MyDoubleValidator;

enum class Bind {
    Index,      // QComboBox <-> int32 item index
    Float1,     // QLineEdit <-> float32 shown with one decimal
    FloatExact, // QLineEdit <-> float32 shown with the decimals it needs (ratios)
    Int,        // QLineEdit <-> int32 in base 10
    Text,       // QLineEdit <-> GBK char[width], NUL-terminated
    Check,      // QCheckBox <-> int32 0/1
    Date,       // QDateEdit <-> char[width] "yyyy-MM-dd"
    Time,       // QTimeEdit <-> char[width] "hh:mm:ss"
};

struct FieldBinding
{
    const char *control; // object name of the control
    Bind kind;
    int block;     // index into the form's block list
    int offset;    // byte offset inside that block
    int width = 4; // bytes of the field (texts)
};

class FieldBinder
{
public:
    FieldBinder(QWidget *form, const FieldBinding *table, int count)
        : m_form(form), m_table(table), m_count(count)
    {
    }

    void load(const QVector<Block> &blocks) const;
    void collect(const QVector<Block> &blocks) const;
    // Limits the text fields to their byte width in GBK.
    void installTextLimits() const;

    static QString floatText(float value, Bind kind);

private:
    QWidget *control(const FieldBinding &b) const;
    template <class Fn> void forEachField(const QVector<Block> &blocks, Fn fn) const;
    QWidget *m_form;
    const FieldBinding *m_table;
    int m_count;
};

// Validators of the forms' number fields. They read numbers as the fields
// are parsed, in the C locale, whatever the user's locale.
MyDoubleValidator *newDoubleValidator(double bottom, double top, int decimals, QObject *parent);
QIntValidator *newIntValidator(int bottom, int top, QObject *parent);
QIntValidator *newIntValidator(QObject *parent); // any 32-bit integer
// Limits a line edit to texts whose GBK form fits `width` bytes with its NUL.
void limitGbkWidth(QLineEdit *edit, int width);
