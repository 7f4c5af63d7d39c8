/*
 * Builds the modal dialog in which the quantities, statistics, phases, order range and percent
 * choices of a spectrum view are picked, and hands them out as one SpectrumOptions value. The
 * constructor runs setupForm, which creates and places the widgets, sets their texts, widens what
 * would be cut and connects the slots last. The widgets themselves hold the choice: the getters
 * read them and options() collects the getters. The slots keep the first order at or below the
 * last and, in single-quantity mode, one quantity ticked. The power and percent boxes exist only
 * if the form has them.
 */
#include "views/common/spectrumoptionsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <optional>

namespace {
// The phase band of a box, and its indicator drawn explicitly: a background
// on a QCheckBox otherwise turns the indicator into one black square whether
// ticked or not.
QString band(const char *rgba)
{
    // The gradient runs to 1.36 times the box width, so the colour is solid up to 0.495 x 1.36,
    // about 67% of the width, and gone from about 69%. The single arg() call fills both %1 places,
    // and its text must be the four numbers of an rgba colour.
    return QStringLiteral(
               "QCheckBox { background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1.36, "
               "y2:0, stop:0 rgba(%1), stop:0.495 rgba(%1), stop:0.505 rgba(0, 0, 0, 0), "
               "stop:1 rgba(0, 0, 0, 0)); }\n"
               "QCheckBox::indicator { width: 11px; height: 11px; border: 1px solid rgb(90, 90, 90); "
               "background-color: rgb(255, 255, 255); }\n"
               "QCheckBox::indicator:checked { image: url(:/mainwindow/images/checkMark.png); }")
        .arg(QLatin1String(rgba));
}

QCheckBox *box(QWidget *parent, const char *name, const QRect &at, bool checked)
{
    auto *b = new QCheckBox(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(at);
    b->setChecked(checked);
    return b;
}

void line(QWidget *parent, const char *name, const QRect &at)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(at);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
}

// The width is pinned at 39 pixels only until fitOrderRow raises both limits to what the items
// need.
QComboBox *orderCombo(QWidget *parent, const char *name)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setMinimumWidth(39);
    c->setMaximumWidth(39);
    return c;
}

QLabel *hLabel(QWidget *parent, const char *name, int width)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setMinimumWidth(width);
    l->setMaximumWidth(width);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// The width that shows the text of `w` whole: a combo's widest item, a
// check box's or radio button's text after its indicator, a button's text
// within its frame, a label's text; for a widget holding a grid, what its
// widgets need side by side. 0 for a widget without text.
int textWidth(const QWidget *w)
{
    // The order of the casts matters: a push button is also a QAbstractButton and has to be caught
    // before the check box and radio button case, which measures an indicator.
    const QStyle *style = w->style();
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->sizeHint().width();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->sizeHint().width();
    if (auto *b = qobject_cast<const QPushButton *>(w))
        return b->fontMetrics().horizontalAdvance(b->text()) +
               2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                    style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b));
    if (auto *b = qobject_cast<const QAbstractButton *>(w)) {
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        const QStyle::SubElement contents = qobject_cast<const QRadioButton *>(b)
                                                ? QStyle::SE_RadioButtonContents
                                                : QStyle::SE_CheckBoxContents;
        // The left edge of the contents is where the text starts after the indicator: a start of
        // 17 and a text 45 pixels wide give 62.
        return style->subElementRect(contents, &o, b).left() + b->fontMetrics().horizontalAdvance(b->text());
    }
    auto *grid = qobject_cast<const QGridLayout *>(w->layout());
    if (!grid || grid->count() == 0)
        return 0;
    const QMargins m = grid->contentsMargins();
    // The difference between the widget and its contents rectangle is the room a group box keeps
    // for its frame, which the grid's own margins do not include.
    int width = m.left() + m.right() + (w->width() - w->contentsRect().width());
    // The items are added up as if they all stood in one row, which holds for the grids built
    // here. Items needing 12 and 52 pixels without margins or spacing give 64; spacing counts from
    // the second item on.
    for (int i = 0; i < grid->count(); ++i) {
        if (const QWidget *item = grid->itemAt(i)->widget())
            width +=
                std::max(item->minimumWidth(), textWidth(item)) + (i > 0 ? grid->horizontalSpacing() : 0);
    }
    return width;
}

// The height that shows the texts of the widgets that `w` holds in a grid
// whole (a group box keeps room for a title even without one); 0 for any
// other widget.
int textHeight(const QWidget *w)
{
    auto *grid = qobject_cast<const QGridLayout *>(w->layout());
    if (!grid || grid->count() == 0)
        return 0;
    const QMargins m = grid->contentsMargins();
    // With a single row the tallest font decides, so heights are compared and not added.
    int line = 0;
    for (int i = 0; i < grid->count(); ++i) {
        if (const QWidget *item = grid->itemAt(i)->widget())
            line = std::max(line, item->fontMetrics().height());
    }
    return line + m.top() + m.bottom() + (w->height() - w->contentsRect().height());
}

// The grid is installed as the layout of the new widget, which owns it. Zero margins and spacing
// let the items stand edge to edge, so the widget needs no more width than its items do.
QWidget *tightGridWidget(QWidget *parent, const char *name, const char *gridName, const QRect &at)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(at);
    auto *g = new QGridLayout(w);
    g->setObjectName(QLatin1String(gridName));
    g->setSpacing(0);
    g->setContentsMargins(0, 0, 0, 0);
    return w;
}
} // namespace

SpectrumOptionsDialog::SpectrumOptionsDialog(QWidget *parent, const SpectrumOptionsForm &form)
    : QDialog(parent), form(form)
{
    setupForm();
    setModal(true);
}

SpectrumOptionsDialog::~SpectrumOptionsDialog() = default;

// The form's object name doubles as the translation context, so a new name there loses the
// translations of the dialog's texts.
QString SpectrumOptionsDialog::text(const char *source) const
{
    return QCoreApplication::translate(form.objectName, source);
}

// Puts a widget of the order row either straight on the dialog at its own rectangle (in = 0) or
// into a column of a holder's grid, where the rectangle is ignored. 1 means `widget` and any other
// value `widget_2`, so both holders must exist before the first call. The cast relies on
// tightGridWidget having given each of them a QGridLayout.
void SpectrumOptionsDialog::place(QWidget *w, const SpectrumFormPlace &where)
{
    if (where.in == 0) {
        w->setParent(this);
        w->setGeometry(where.at);
        return;
    }
    QWidget *holder = where.in == 1 ? widget : widget_2;
    w->setParent(holder);
    static_cast<QGridLayout *>(holder->layout())->addWidget(w, 0, where.column);
}

void SpectrumOptionsDialog::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QLatin1String(form.objectName));
    resize(360, 160);
    setMinimumSize(360, 160);
    setMaximumSize(360, 160);
    setWindowIcon(QIcon(QStringLiteral(":/mainwindow/images/checkedBox.png")));

    checkBoxU = box(this, "checkBoxU", form.u, true);
    checkBoxI = box(this, "checkBoxI", form.i, true);
    // Without power no box is made, so every later use of checkBoxP tests the pointer first; the
    // percent box is treated the same way.
    if (form.hasPower)
        checkBoxP = box(this, "checkBoxP", form.p, true);
    line(this, "line", form.line);
    checkBoxMax = box(this, "checkBoxMax", form.max, true);
    checkBoxAvg = box(this, "checkBoxAvg", form.avg, true);
    checkBoxMin = box(this, "checkBoxMin", form.min, true);
    line(this, "line_2", form.line2);
    checkBoxA = box(this, "checkBoxA", form.a, true);
    checkBoxA->setStyleSheet(band("255, 255, 0, 255"));
    checkBoxB = box(this, "checkBoxB", form.b, true);
    checkBoxB->setStyleSheet(band("0, 255, 0, 255"));
    checkBoxC = box(this, "checkBoxC", form.c, true);
    checkBoxC->setStyleSheet(band("255, 0, 0, 255"));
    checkBoxN = box(this, "checkBoxN", form.n, false);
    // The cap also narrows a box whose rectangle in the form is wider than 41 pixels.
    for (QCheckBox *b : {checkBoxA, checkBoxB, checkBoxC, checkBoxN})
        b->setMaximumWidth(41);
    line(this, "line_3", form.line3);

    // The order row: "H" first order "~" "H" last order.
    widget = tightGridWidget(this, "widget", "gridLayout", form.widget);
    widget_2 = tightGridWidget(this, "widget_2", "gridLayout_2", form.widget2);
    label = hLabel(this, "label", form.hLabelWidth);
    place(label, form.label);
    comboBoxH1 = orderCombo(this, "comboBoxH1");
    place(comboBoxH1, form.comboBoxH1);
    label_3 = new QLabel(this);
    label_3->setObjectName("label_3");
    label_3->setMinimumWidth(15);
    label_3->setAlignment(Qt::AlignCenter);
    place(label_3, form.label3);
    label_2 = hLabel(this, "label_2", form.hLabelWidth);
    place(label_2, form.label2);
    comboBoxH2 = orderCombo(this, "comboBoxH2");
    place(comboBoxH2, form.comboBoxH2);

    groupBox = new QGroupBox(this);
    groupBox->setObjectName("groupBox");
    groupBox->setGeometry(form.groupBox);
    groupBox->setTitle(QString());
    auto *grid3 = new QGridLayout(groupBox);
    grid3->setObjectName("gridLayout_3");
    grid3->setVerticalSpacing(0);
    grid3->setContentsMargins(0, 0, 0, 0);
    // Both radio buttons have the group box as parent, which is what makes them exclusive: ticking
    // one clears the other.
    radioButtonF = new QRadioButton(groupBox);
    radioButtonF->setObjectName("radioButtonF");
    radioButtonF->setChecked(true);
    radioButtonR = new QRadioButton(groupBox);
    radioButtonR->setObjectName("radioButtonR");
    grid3->addWidget(radioButtonF, 0, 0);
    grid3->addWidget(radioButtonR, 0, 1);

    if (form.hasPercent)
        checkBox = box(this, "checkBox", form.percent, true);
    // No member keeps this button; retranslate finds it again by the object name "pushButton", so
    // the name must stay the same in both places.
    auto *button = new QPushButton(this);
    button->setObjectName("pushButton");
    button->setGeometry(form.button);

    // The texts and combo items have to be in place before fitOrderRow measures them. Filling the
    // combos also leaves both at index 0, so the last order is set afterwards, which makes the
    // opening range 0 to 30.
    retranslate();
    fitOrderRow();
    comboBoxH2->setCurrentIndex(30);
    // The slots by their widgets' names; a form without the power box has
    // no signal for its slot.
    connect(comboBoxH1, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SpectrumOptionsDialog::on_comboBoxH1_currentIndexChanged);
    connect(comboBoxH2, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SpectrumOptionsDialog::on_comboBoxH2_currentIndexChanged);
    connect(checkBoxU, &QCheckBox::clicked, this, &SpectrumOptionsDialog::on_checkBoxU_clicked);
    connect(checkBoxI, &QCheckBox::clicked, this, &SpectrumOptionsDialog::on_checkBoxI_clicked);
    if (checkBoxP)
        connect(checkBoxP, &QCheckBox::clicked, this, &SpectrumOptionsDialog::on_checkBoxP_clicked);
    connect(button, &QPushButton::clicked, this, &SpectrumOptionsDialog::on_pushButton_clicked);
}

// The form's places cut some texts at this program's fonts (an order "30" or
// "THD" in a combo 39 pixels wide, "%f" in a group box 18 pixels high): a
// widget whose text would be cut gets the size it needs, the widgets right of
// it in its row move along by as much (and further where it would stand on
// the text left of it), and the dialog widens with them. Everything else
// keeps its place.
void SpectrumOptionsDialog::fitOrderRow()
{
    QHash<QWidget *, QRect> places; // before a combo's new width moves anything
    for (QWidget *w : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        places.insert(w, w->geometry());
    // The combo's maximum has to rise as well as its minimum, or it would stay 39 pixels wide
    // inside a widened holder.
    for (QComboBox *c : {comboBoxH1, comboBoxH2}) {
        const int width = std::max(39, c->sizeHint().width());
        c->setMinimumWidth(width);
        c->setMaximumWidth(width);
    }
    // Tops are grouped in bands of 20 pixels: 20 to 39 share key 1, while 40 starts the next row.
    // Widgets meant to move together must therefore have their tops in one band.
    QMap<int, QList<QWidget *>> rows; // the direct children by their top
    for (QWidget *w : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        rows[w->y() / 20].append(w);
    int right = 360;
    for (QList<QWidget *> &row : rows) {
        // The shift builds up from left to right, so the widgets must be visited in order of x.
        std::sort(row.begin(), row.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
        int shift = 0;
        std::optional<int> textEnd; // of a check box left of the widget
        for (QWidget *w : row) {
            // The form's rectangle is the base, not the live one, so the shift is applied once to
            // an unmoved position.
            const QRect at = places.value(w);
            // Not over that text (the form lets the OK button overlap the
            // percent box by a pixel, where the box's text may reach).
            if (textEnd)
                shift = std::max(shift, *textEnd - at.x());
            // For a holder this is the sum over its grid, so a combo that grew inside it pushes
            // the holder's right-hand neighbours along too.
            const int text = textWidth(w);
            const int width = std::max(at.width(), text);
            w->setGeometry(at.x() + shift, at.y(), width, std::max(at.height(), textHeight(w)));
            // A widget 39 pixels wide that needs 52 adds 13, so a neighbour at x 150 lands at 163.
            shift += width - at.width();
            textEnd.reset();
            // Only the widget directly after a check box is held clear of its text. If that text
            // ends at 262 and the next widget would stand at 259 with no shift yet, the shift
            // becomes 3.
            if (qobject_cast<QCheckBox *>(w))
                textEnd = w->x() + text;
            // QRect::right() is the last pixel inside the rectangle, hence the 1. As `right`
            // starts at 360, the dialog can grow here but never shrink.
            right = std::max(right, w->geometry().right() + 1);
        }
    }
    // Both limits move before the resize, which would otherwise be held to the fixed 360 pixels
    // set in setupForm.
    setMinimumSize(right, 160);
    setMaximumSize(right, 160);
    resize(right, 160);
}

// Sets every text and refills both order combos. The Chinese literals are the lookup keys of the
// translations, so editing one also cuts it off from its translated text. The refill puts both
// combos back to index 0; whoever calls this must set the range again, as setupForm does.
void SpectrumOptionsDialog::retranslate()
{
    setWindowTitle(text("显示选择"));
    checkBoxU->setText(text("电压"));
    checkBoxI->setText(text("电流"));
    if (checkBoxP)
        checkBoxP->setText(text("功率"));
    checkBoxMax->setText(text("最大"));
    checkBoxAvg->setText(text("平均"));
    checkBoxMin->setText(text("最小"));
    checkBoxA->setText("A");
    checkBoxB->setText("B");
    checkBoxC->setText("C");
    checkBoxN->setText("N");
    label->setText("H");
    label_2->setText("H");
    label_3->setText("~");
    radioButtonF->setText("%f");
    radioButtonR->setText("%r");
    if (checkBox)
        checkBox->setText(text("百分比"));
    findChild<QPushButton *>("pushButton")->setText(text("确定"));
    // The items start at 0 without gaps, so a combo's index is the order itself, and the optional
    // "THD" lands on index 51. The users of h1 and h2 depend on this.
    QStringList orders;
    for (int h = 0; h <= 50; ++h)
        orders << QString::number(h);
    if (form.thdItem)
        orders << "THD";
    for (QComboBox *c : {comboBoxH1, comboBoxH2}) {
        // Clearing and filling change the current index in between; blocked, those passing values
        // cannot reach the slots that tie the two combos together.
        const QSignalBlocker block(c);
        c->clear();
        c->addItems(orders);
    }
}

bool SpectrumOptionsDialog::isUChecked() const
{
    return checkBoxU->isChecked();
}
bool SpectrumOptionsDialog::isIChecked() const
{
    return checkBoxI->isChecked();
}
bool SpectrumOptionsDialog::isPChecked() const
{
    // A form without the power box reports power as not chosen.
    return checkBoxP && checkBoxP->isChecked();
}
bool SpectrumOptionsDialog::isMaxChecked() const
{
    return checkBoxMax->isChecked();
}
bool SpectrumOptionsDialog::isAvgChecked() const
{
    return checkBoxAvg->isChecked();
}
bool SpectrumOptionsDialog::isMinChecked() const
{
    return checkBoxMin->isChecked();
}
bool SpectrumOptionsDialog::isAChecked() const
{
    return checkBoxA->isChecked();
}
bool SpectrumOptionsDialog::isBChecked() const
{
    return checkBoxB->isChecked();
}
bool SpectrumOptionsDialog::isCChecked() const
{
    return checkBoxC->isChecked();
}
bool SpectrumOptionsDialog::isNChecked() const
{
    return checkBoxN->isChecked();
}
int SpectrumOptionsDialog::currentH1Index() const
{
    return comboBoxH1->currentIndex();
}
int SpectrumOptionsDialog::currentH2Index() const
{
    return comboBoxH2->currentIndex();
}
bool SpectrumOptionsDialog::isRadioButtonFChecked() const
{
    return radioButtonF->isChecked();
}
bool SpectrumOptionsDialog::isPercentChecked() const
{
    return checkBox && checkBox->isChecked();
}

// Takes a snapshot of the widgets, so later clicks do not alter a value already handed out. The
// array positions are fixed by the readers of SpectrumOptions: U, I, P; Max, Avg, Min; A, B, C, N.
// Both h1 and h2 are combo indexes and can be 51 where the form has the "THD" item.
SpectrumOptions SpectrumOptionsDialog::options() const
{
    SpectrumOptions o;
    o.quantity[0] = isUChecked();
    o.quantity[1] = isIChecked();
    o.quantity[2] = isPChecked();
    o.stat[0] = isMaxChecked();
    o.stat[1] = isAvgChecked();
    o.stat[2] = isMinChecked();
    o.phase[0] = isAChecked();
    o.phase[1] = isBChecked();
    o.phase[2] = isCChecked();
    o.phase[3] = isNChecked();
    o.h1 = currentH1Index();
    o.h2 = currentH2Index();
    o.percent = isPercentChecked();
    o.fundamentalBase = isRadioButtonFChecked();
    return o;
}

// Switching on hides the %f/%r choice, leaves only U ticked and clears percent. Switching off
// resets nothing but the flag: the group box stays hidden and the ticks stay as they are.
void SpectrumOptionsDialog::setSingleQuantityMode(bool on)
{
    singleQuantityMode = on;
    if (!on)
        return;
    groupBox->hide();
    pickQuantity(checkBoxU);
    if (checkBox)
        checkBox->setChecked(false);
}

// Hides the widgets for the last order, the percent base and the percent box, leaving one order to
// pick. Hidden widgets keep their values and options() still reports them: with the opening range,
// picking order 5 gives h1 = 5 and h2 = 30.
void SpectrumOptionsDialog::setTrendMode(bool on)
{
    trendMode = on;
    for (QWidget *w : {static_cast<QWidget *>(label_2), static_cast<QWidget *>(label_3),
                       static_cast<QWidget *>(comboBoxH2), static_cast<QWidget *>(groupBox)})
        w->setVisible(!on);
    if (checkBox)
        checkBox->setVisible(!on);
}

// setChecked does not emit clicked, the signal the quantity slots listen to, so changing the boxes
// here cannot call those slots again.
void SpectrumOptionsDialog::pickQuantity(QCheckBox *picked)
{
    for (QCheckBox *b : {checkBoxU, checkBoxI, checkBoxP}) {
        if (b)
            b->setChecked(b == picked);
    }
}

// Raising the first order past the last drags the last along: with 0 to 30, picking 35 gives 35 to
// 35. The other combo's slot then runs, finds the two equal and stops, so the pair cannot call
// each other endlessly.
void SpectrumOptionsDialog::on_comboBoxH1_currentIndexChanged(int index)
{
    if (comboBoxH2->currentIndex() < index)
        comboBoxH2->setCurrentIndex(index);
}

// The mirror case: with 10 to 30, picking 5 as the last order gives 5 to 5.
void SpectrumOptionsDialog::on_comboBoxH2_currentIndexChanged(int index)
{
    if (comboBoxH1->currentIndex() > index)
        comboBoxH1->setCurrentIndex(index);
}

// A click on the box that is already ticked has cleared it by the time this runs; picking it again
// restores the tick, so the last quantity cannot be switched off in this mode. Outside the mode
// the boxes are independent and may all be off.
void SpectrumOptionsDialog::on_checkBoxU_clicked(bool)
{
    if (singleQuantityMode)
        pickQuantity(checkBoxU);
}

void SpectrumOptionsDialog::on_checkBoxI_clicked(bool)
{
    if (singleQuantityMode)
        pickQuantity(checkBoxI);
}

void SpectrumOptionsDialog::on_checkBoxP_clicked(bool)
{
    if (singleQuantityMode)
        pickQuantity(checkBoxP);
}

// The getters read the widgets directly, so a choice counts from the click that made it. Closing
// applies nothing and restores nothing.
void SpectrumOptionsDialog::on_pushButton_clicked()
{
    close();
}
