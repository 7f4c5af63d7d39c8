// Draws the small pictures of the event tables at build time, and the
// resource file that names them as the delegate expects:
//   tarn_draweventpictures <out folder>   ->   <out>/eventpictures.qrc and its images
// A grey glyph on a light opaque background: a rising or falling step with an
// arrow head (swell, dip), followed by a wide or narrow open box (limit 100
// or 95), and a three-armed star (unbalance).
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QTextStream>
#include <cstdio>

namespace {

const QColor kGlyph(132, 132, 132);
const QColor kBackground(247, 239, 247);

QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kBackground);
    return image;
}

// The step of a swell (rising) or a dip (falling), 21 pixels wide.
void drawStep(QPainter &p, bool rising)
{
    const int low = 14, high = 4;
    const int from = rising ? low : high, to = rising ? high : low;
    p.drawPolyline(QPolygon({QPoint(1, from), QPoint(8, from), QPoint(8, to), QPoint(20, to)}));
    // The arrow head sits on the vertical part, pointing the way it goes.
    const int tip = rising ? high - 2 : low + 2, base = rising ? high + 3 : low - 3;
    p.setBrush(kGlyph);
    p.drawPolygon(QPolygon({QPoint(8, tip), QPoint(5, base), QPoint(11, base)}));
    p.setBrush(Qt::NoBrush);
}

// An open box (no top side) of `width` pixels after the step.
void drawBox(QPainter &p, int width)
{
    const int x0 = 23, x1 = 23 + width - 1;
    p.drawPolyline(QPolygon({QPoint(x0, 4), QPoint(x0, 14), QPoint(x1, 14), QPoint(x1, 4)}));
}

QImage step(bool rising, int boxWidth)
{
    const int w = boxWidth == 0 ? 23 : boxWidth == 15 ? 39 : 31;
    QImage image = blank(w, 18);
    QPainter p(&image);
    p.setPen(QPen(kGlyph, 1));
    drawStep(p, rising);
    if (boxWidth > 0)
        drawBox(p, boxWidth);
    return image;
}

QImage star()
{
    QImage image = blank(23, 19);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kGlyph, 2));
    const QPointF centre(11, 10);
    p.drawLine(centre, QPointF(11, 1));
    p.drawLine(centre, QPointF(3, 17));
    p.drawLine(centre, QPointF(19, 17));
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <out folder>\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    const struct
    {
        const char *name;
        QImage image;
    } pictures[] = {
        {"eventSwell", step(true, 0)},     {"eventDip", step(false, 0)},    {"eventUnbalance", star()},
        {"eventSwell100", step(true, 15)}, {"eventSwell95", step(true, 9)}, {"eventDip100", step(false, 15)},
        {"eventDip95", step(false, 9)},
    };
    QFile qrc(out + QStringLiteral("/eventpictures.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream s(&qrc);
    s << "<RCC>\n  <qresource prefix=\"/mainwindow/images\">\n";
    for (const auto &pic : pictures) {
        const QString file = QLatin1String(pic.name) + QStringLiteral(".png");
        if (!pic.image.save(out + QLatin1Char('/') + file, "PNG"))
            return 1;
        s << "    <file>" << file << "</file>\n";
    }
    s << "  </qresource>\n</RCC>\n";
    return 0;
}
