/*
 * Draws a dial with several needles, chosen by a wiring code. setPhasors stores the code and the
 * angles and asks for a repaint; drawNeedle then walks the table for that code, works out each
 * angle and passes it on to be drawn. The dial's own value does not steer the needles and serves
 * only to signal a change. The needles are created in the constructor and belong to this class.
 */
#include "framework/plot/phasordiagram.h"

#include "framework/plot/plotlook.h"

#include <qwt_dial_needle.h>
#include <qwt_scale_div.h>

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

// Needles 0-2 voltages, 3-5 currents (shorter), 6-8 references, each trio A, B, C.
struct NeedleLook
{
    int phase;
    int width;
};
// Indexed by needle number, so the order here must agree with the needle numbers in the wiring
// tables below.
constexpr NeedleLook kNeedles[PhasorDiagram::NeedleCount] = {{PlotPhaseA, 5}, {PlotPhaseB, 5}, {PlotPhaseC, 5},
                                                             {PlotPhaseA, 3}, {PlotPhaseB, 3}, {PlotPhaseC, 3},
                                                             {PlotPhaseA, 2}, {PlotPhaseB, 2}, {PlotPhaseC, 2}};

// One drawn needle: angle = base + phasorAngles[phasor] (none for -1),
// plus the line-voltage offset where asked.
struct NeedleAngle
{
    int needle;
    int phasor;
    double base;
    bool offset;
};
// Indices into phasorAngles, in the order in which setPhasors fills its array: IA is 0 and UC is
// 4. Change both together.
enum { IA, IB, IC, UB, UC };
// The references stand fixed at 0, 120 and 240, while the other six turn with the line-voltage
// offset. Entries are drawn in this order, so later needles lie over earlier ones.
constexpr NeedleAngle kLineWiring[] = {{6, -1, 0, false}, {7, -1, 120, false}, {8, -1, 240, false},
                                       {0, -1, 0, true},  {1, UB, 0, true},    {2, UC, 0, true},
                                       {3, IA, 0, true},  {4, IB, 0, true},    {5, IC, 0, true}};
// Without the offset, needle 0 is the fixed zero direction and the others are measured from it.
constexpr NeedleAngle kPhaseWiring[] = {{0, -1, 0, false}, {1, UB, 0, false}, {2, UC, 0, false},
                                        {3, IA, 0, false}, {4, IB, 0, false}, {5, IC, 0, false}};
constexpr NeedleAngle kSinglePhase[] = {{0, -1, 0, false}, {3, IA, 0, false}};
constexpr NeedleAngle kTwoPhase[] = {
    {0, -1, 0, false}, {1, UB, 0, false}, {3, IA, 0, false}, {4, IB, 0, false}};

struct WiringNeedles
{
    const NeedleAngle *begin;
    const NeedleAngle *end;
};

// An unknown code yields an empty range, which the drawing loop passes over. A new code needs a
// case here and a higher limit in drawNeedle.
WiringNeedles needlesOfWiring(int code)
{
    switch (code) {
    case 0:
    case 1:
    case 4:
    case 6:
        return {std::begin(kLineWiring), std::end(kLineWiring)};
    case 2:
    case 3:
    case 5:
        return {std::begin(kPhaseWiring), std::end(kPhaseWiring)};
    case 7:
    case 8:
        return {std::begin(kSinglePhase), std::end(kSinglePhase)};
    case 9:
        return {std::begin(kTwoPhase), std::end(kTwoPhase)};
    default:
        return {nullptr, nullptr};
    }
}

} // namespace

QwtText PhasorDiagramScaleDraw::label(double value) const
{
    return QwtText(QLocale().toString(qRound(value)));
}

PhasorDiagram::PhasorDiagram(QWidget *parent) : QwtDial(parent)
{
    for (int i = 0; i < NeedleCount; ++i) {
        const QColor base = phaseColor(kNeedles[i].phase);
        // The needle is made with a colour for itself and a darker one for its knob, both from its
        // phase.
        auto n = new QwtDialSimpleNeedle(QwtDialSimpleNeedle::Ray, true, base.darker(120), base);
        n->setWidth(kNeedles[i].width);
        setNeedle(i, n);
    }
    setWrapping(true);
    setReadOnly(true);
    setOrigin(0.0);
    setTotalSteps(360);

    auto draw = new PhasorDiagramScaleDraw;
    draw->setSpacing(8);
    draw->enableComponent(QwtAbstractScaleDraw::Backbone, false);
    draw->setTickLength(QwtScaleDiv::MinorTick, 2);
    draw->setTickLength(QwtScaleDiv::MediumTick, 4);
    draw->setTickLength(QwtScaleDiv::MajorTick, 8);
    draw->setPenWidth(1);
    setScaleDraw(draw);

    QList<double> major, minor;
    // Major ticks stand at 0, 30 and so on to 330, with minor ones every 6 degrees between them
    // (6, 12, 18, 24). 360 gets no tick since it falls on 0.
    for (int deg = 0; deg < 360; deg += 30) {
        major << deg;
        for (int m = 6; m < 30; m += 6)
            minor << deg + m;
    }
    setScale(QwtScaleDiv(0.0, 360.0, minor, QList<double>(), major));
}

PhasorDiagram::~PhasorDiagram()
{
    // The pointers are cleared as they go, so needle() returns null instead of a deleted needle.
    for (QwtDialSimpleNeedle *&n : needles) {
        delete n;
        n = nullptr;
    }
}

void PhasorDiagram::setPhasors(int code, float currentA, float currentB, float currentC, float voltageB,
                               float voltageC, float extra1, float extra2)
{
    wiringCode = code;
    const float angles[AngleCount] = {currentA, currentB, currentC, voltageB, voltageC, extra1, extra2};
    std::copy(std::begin(angles), std::end(angles), phasorAngles);
    // Stepping the value by one, from 359 back to 0, makes it differ from the last one, so the
    // dial sees a change even when the angles are the same.
    setValue(std::fmod(value() + 1.0, 360.0));
    // The value may be clamped at the scale end; the new record must show anyway.
    update();
}

void PhasorDiagram::setUntimedPhasors(int code)
{
    // NaN marks an angle as absent, and drawNeedle skips it. Needles with no phasor stay: code 7
    // still shows needle 0, but not needle 3.
    const float none = std::numeric_limits<float>::quiet_NaN();
    setPhasors(code, none, none, none, none, none, none, none);
}

QPalette PhasorDiagram::dialPalette(const QColor &base)
{
    QPalette p;
    p.setColor(QPalette::All, QPalette::Base, base);
    p.setColor(QPalette::All, QPalette::Window, base.darker(150));
    p.setColor(QPalette::All, QPalette::Mid, base.darker(110));
    p.setColor(QPalette::All, QPalette::Light, base.lighter(170));
    p.setColor(QPalette::All, QPalette::Dark, base.darker(170));
    p.setColor(QPalette::All, QPalette::Text, base.darker(200).lighter(800));
    p.setColor(QPalette::All, QPalette::WindowText, base.darker(200));
    return p;
}

double PhasorDiagram::needleLength(int index, double radius)
{
    // Needles 3 to 5 are cut to a whole number: a radius of 100 gives 62.
    return index >= 3 && index <= 5 ? qRound(radius * 0.618) : radius;
}

void PhasorDiagram::setNeedle(int index, QwtDialSimpleNeedle *n)
{
    if (index < 0 || index >= NeedleCount)
        return;
    // Takes over n and deletes the needle it replaces; setting the same needle again must not
    // delete it. For an index out of range nothing is taken, and n stays with the caller.
    if (needles[index] != n)
        delete needles[index];
    needles[index] = n;
}

QwtDialSimpleNeedle *PhasorDiagram::needle(int index)
{
    return index >= 0 && index < NeedleCount ? needles[index] : nullptr;
}

const QwtDialSimpleNeedle *PhasorDiagram::needle(int index) const
{
    return index >= 0 && index < NeedleCount ? needles[index] : nullptr;
}

double PhasorDiagram::needleDirection(double angle) const
{
    // Reverses the sense of rotation and takes out the dial's origin: with origin 0, an angle of
    // 120 becomes direction 240.
    return 360.0 - angle - origin();
}

void PhasorDiagram::drawNeedle(QPainter *painter, const QPointF &centre, double radius, double,
                               QPalette::ColorGroup group) const
{
    // The cast turns a negative code into a large number, so one comparison rejects both ends.
    if (!scaleDraw() || unsigned(wiringCode) > 9)
        return;
    const WiringNeedles list = needlesOfWiring(wiringCode);
    for (const NeedleAngle *n = list.begin; n != list.end; ++n) {
        // With a base of 0, a phasor angle of 30 and a line-voltage offset of 30, an entry that
        // asks for the offset ends at 60.
        double angle = n->base + (n->phasor >= 0 ? phasorAngles[n->phasor] : 0.0);
        if (!std::isfinite(angle))
            continue; // an angle the record does not hold
        if (n->offset)
            angle += lineVoltageOffset;
        drawPhasorNeedle(painter, n->needle, centre, radius, needleDirection(angle), group);
    }
}

void PhasorDiagram::drawPhasorNeedle(QPainter *painter, int index, const QPointF &centre, double radius,
                                     double direction, QPalette::ColorGroup group) const
{
    // A slot may be empty, as setNeedle accepts null; it is then left undrawn.
    const QwtDialSimpleNeedle *n = needle(index);
    if (n)
        n->draw(painter, centre, needleLength(index, radius), direction, group);
}
