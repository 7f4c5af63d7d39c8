#pragma once

#include <qwt_dial.h>
#include <qwt_round_scale_draw.h>

class QwtDialSimpleNeedle;

// Round scale of the phasor diagram: 0, 30, ..., 330 in plain digits.
class PhasorDiagramScaleDraw : public QwtRoundScaleDraw
{
public:
    QwtText label(double value) const override;
};

// Read-only dial with the voltage, current and (for wirings without a
// neutral) reference phasors of one record, placed by the wiring code.
// Angles are degrees relative to voltage A; lagging phasors turn clockwise.
class PhasorDiagram : public QwtDial
{
    Q_OBJECT

public:
    enum { NeedleCount = 9, AngleCount = 7 };

    explicit PhasorDiagram(QWidget *parent = nullptr);
    ~PhasorDiagram() override;

    // Angles in order: current A, B, C, voltage B, C and two kept unshown.
    void setPhasors(int wiringCode, float currentA, float currentB, float currentC, float voltageB,
                    float voltageC, float extra1, float extra2);
    // A record whose time stamp makes no date and time: none of its angles is drawn.
    void setUntimedPhasors(int wiringCode);

    // What setPhasors gave last: the wiring code (-1 before) and angle i.
    int phasorWiringCode() const { return wiringCode; }
    float phasorAngle(int i) const { return i >= 0 && i < AngleCount ? phasorAngles[i] : 0.0f; }

    static QPalette dialPalette(const QColor &base);
    // Drawn length of needle index on a dial of the given radius.
    static double needleLength(int index, double radius);

    void setNeedle(int index, QwtDialSimpleNeedle *needle);
    QwtDialSimpleNeedle *needle(int index);
    const QwtDialSimpleNeedle *needle(int index) const;
    double needleDirection(double angle) const;

protected:
    void drawNeedle(QPainter *painter, const QPointF &centre, double radius, double direction,
                    QPalette::ColorGroup group) const override;
    virtual void drawPhasorNeedle(QPainter *painter, int index, const QPointF &centre, double radius,
                                  double direction, QPalette::ColorGroup group) const;

private:
    QwtDialSimpleNeedle *needles[NeedleCount] = {};
    int wiringCode = -1;
    float phasorAngles[AngleCount] = {};
    double lineVoltageOffset = 330.0;
};
