#include "tools/demoscreen.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace demo {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
const QColor kPhaseColour[4] = {QColor(255, 220, 0), QColor(0, 210, 0), QColor(255, 40, 40),
                                QColor(200, 200, 200)};
const char *const kPhaseName[4] = {"a", "b", "c", "n"};

// Text needs the font database of a GUI application; without one the
// screens keep their graphics only.
bool canDrawText()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

void drawFrame(QPainter &p, const QString &title, const QDateTime &when, double nominal)
{
    p.fillRect(0, 0, kWidth, kHeight, QColor(10, 14, 30));
    p.fillRect(0, 0, kWidth, 34, QColor(20, 60, 130));
    p.fillRect(0, kHeight - 30, kWidth, 30, QColor(30, 30, 40));
    if (!canDrawText())
        return;
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(18);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(12, 0, 400, 34), Qt::AlignVCenter | Qt::AlignLeft, title);
    f.setBold(false);
    f.setPixelSize(14);
    p.setFont(f);
    p.drawText(QRect(300, 0, 328, 34), Qt::AlignVCenter | Qt::AlignRight,
               when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    p.drawText(QRect(12, kHeight - 30, 616, 30), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("3φ %1V 50Hz   ▶ 记录中").arg(nominal));
}

void drawReadings(QPainter &p, const RecordMaker &m, double t)
{
    const Network &net = m.network();
    const bool text = canDrawText();
    QFont f = p.font();
    f.setPixelSize(20);
    p.setFont(f);
    for (int ph = 0; ph < 4; ++ph) {
        const int y = 60 + ph * 70;
        p.fillRect(20, y, 8, 50, kPhaseColour[ph]);
        const double u = net.voltage(ph, t), i = net.current(ph, t);
        // Level bars of voltage (against 250 V) and current (against the rated current).
        p.fillRect(300, y + 6, int(300 * std::min(u / 250.0, 1.0)), 14, kPhaseColour[ph].darker(130));
        p.fillRect(300, y + 30, int(300 * std::min(i / (net.nominalCurrent() * 1.2), 1.0)), 14,
                   kPhaseColour[ph].darker(160));
        if (!text)
            continue;
        p.setPen(kPhaseColour[ph]);
        p.drawText(40, y + 20,
                   QStringLiteral("U%1  %2 V").arg(QLatin1String(kPhaseName[ph])).arg(u, 0, 'f', 2));
        p.drawText(40, y + 46,
                   QStringLiteral("I%1  %2 A").arg(QLatin1String(kPhaseName[ph])).arg(i, 0, 'f', 2));
    }
    if (text) {
        p.setPen(Qt::white);
        p.drawText(40, 350, QStringLiteral("f  %1 Hz").arg(net.frequency(t), 0, 'f', 3));
        p.drawText(40, 385,
                   QStringLiteral("PF %1   THDu %2 %")
                       .arg(net.powerFactor(PhaseA, t), 0, 'f', 3)
                       .arg(net.uThd(PhaseA, t), 0, 'f', 2));
        p.drawText(40, 420, QStringLiteral("Pst %1").arg(net.pst(PhaseA, t), 0, 'f', 3));
    }
}

void drawHarmonicBars(QPainter &p, const RecordMaker &m, double t)
{
    const Network &net = m.network();
    const QRect plot(50, 60, 570, 360);
    p.setPen(QColor(90, 90, 110));
    for (int g = 0; g <= 5; ++g)
        p.drawLine(plot.left(), plot.bottom() - g * plot.height() / 5, plot.right(),
                   plot.bottom() - g * plot.height() / 5);
    const double u1 = net.uOrder(PhaseA, 1, t);
    const double full = 4.0; // percent at the top of the scale
    const int bars = 25;
    const int w = plot.width() / bars;
    for (int h = 2; h <= bars; ++h) {
        const double pct = 100 * net.uOrder(PhaseA, h, t) / u1;
        const int hgt = int(plot.height() * std::min(pct / full, 1.0));
        p.fillRect(plot.left() + (h - 1) * w + 2, plot.bottom() - hgt, w - 4, hgt,
                   h % 2 ? kPhaseColour[0] : QColor(0, 170, 255));
    }
    if (!canDrawText())
        return;
    QFont f = p.font();
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(Qt::white);
    for (int g = 0; g <= 5; ++g)
        p.drawText(10, plot.bottom() - g * plot.height() / 5 + 4,
                   QStringLiteral("%1%").arg(g * full / 5, 0, 'f', 1));
    for (int h = 2; h <= bars; h += 2)
        p.drawText(plot.left() + (h - 1) * w, plot.bottom() + 16, QString::number(h));
    f.setPixelSize(16);
    p.setFont(f);
    p.drawText(
        60, 84,
        QStringLiteral("Ua THD %1 %   H1 %2 V").arg(net.uThd(PhaseA, t), 0, 'f', 2).arg(u1, 0, 'f', 1));
}

void drawWaveforms(QPainter &p, const RecordMaker &m, double t)
{
    const double full = std::sqrt(2.0) * m.network().nominalVoltage() * 1.25;
    const QRect plot(30, 50, 590, 380);
    p.setPen(QColor(70, 70, 90));
    p.drawLine(plot.left(), plot.center().y(), plot.right(), plot.center().y());
    p.setRenderHint(QPainter::Antialiasing);
    for (int ph = 0; ph < 3; ++ph) {
        QPainterPath path;
        for (int x = 0; x <= plot.width(); ++x) {
            const double ts = t + 0.04 * x / plot.width(); // two cycles
            const QPointF pt(plot.left() + x,
                             plot.center().y() - m.sample(ph, false, ts) / full * plot.height() / 2);
            if (x == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        p.setPen(QPen(kPhaseColour[ph], 2));
        p.drawPath(path);
        if (canDrawText())
            p.drawText(plot.right() - 150 + 50 * ph, plot.top() + 16,
                       QStringLiteral("U%1").arg(QLatin1String(kPhaseName[ph])));
    }
}

} // namespace

QImage renderScreen(Screen screen, const RecordMaker &maker, double t)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    static const QString kTitles[] = {QStringLiteral("电压 电流 频率"), QStringLiteral("谐波 Ua"),
                                      QStringLiteral("波形")};
    drawFrame(p, kTitles[int(screen)], maker.timeAt(t), maker.network().nominalVoltage());
    switch (screen) {
    case Screen::Readings:
        drawReadings(p, maker, t);
        break;
    case Screen::HarmonicBars:
        drawHarmonicBars(p, maker, t);
        break;
    case Screen::Waveforms:
        drawWaveforms(p, maker, t);
        break;
    }
    return image;
}

QByteArray toRgb565(const QImage &image)
{
    QByteArray out(kWidth * kHeight * 2, '\0');
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const QRgb c = row[x];
            const uint16_t v = uint16_t((qRed(c) >> 3) << 11 | (qGreen(c) >> 2) << 5 | (qBlue(c) >> 3));
            const int off = 2 * (y * kWidth + x);
            out[off] = char(v & 0xff);
            out[off + 1] = char(v >> 8);
        }
    }
    return out;
}

} // namespace demo
