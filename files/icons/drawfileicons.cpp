// Draws the icons of the file tables and of the category page at build time,
// and the resource file that names them as the forms expect:
//   tarn_drawfileicons <out folder>   ->   <out>/fileicons.qrc and its images
#include "store/filekind.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <cmath>
#include <cstdio>

namespace {
// Selects the tile's colour; Measure also brings the wave on tall tiles.
enum Group { Setting, Measure, Event, Other };

// The colour group of each type index 0..26; the extension comes from the kind table.
const Group kTypeGroups[27] = {
    Measure, Other,   Measure, Measure, Measure, Setting, Other, Measure, Setting,
    Setting, Other,   Measure, Measure, Measure, Setting, Other, Setting, Measure,
    Measure, Setting, Measure, Measure, Event,   Other,   Other, Other,   Other,
};

// The category page's buttons by category number (the kind table says which
// kind each stands for): the resource names the form expects.
const char *const kCategoryNames[27] = {
    "1 任务.bmp",      "2 总设置.bmp",      "3 仪器设置.bmp",      "4 测量设置.bmp",
    "5 越限设置.bmp",  "6 记录设置.bmp",    "7 电压电流频率.bmp",  "8 骤升骤降.bmp",
    "9 谐波.bmp",      "10 间谐波.bmp",     "11 功率和电能.bmp",   "12 不平衡.bmp",
    "13 浪涌电流.bmp", "14 闪变.bmp",       "15 电能质量.bmp",     "16 瞬变.bmp",
    "17 触发录波.bmp", "18 自动录波.bmp",   "19 电能损耗计算.bmp", "20 逆变器效率.bmp",
    "21 电机效率.bmp", "22 截屏文件.bmp",   "23 事件文件.bmp",     "24 电能表误差检验.png",
    "25 CT变比.png",   "26 CT二次负荷.png", "27 PT二次负荷.png",
};

QColor colourOf(Group g)
{
    switch (g) {
    case Setting:
        return QColor(40, 100, 180);
    case Measure:
        return QColor(30, 140, 80);
    case Event:
        return QColor(200, 110, 20);
    case Other:
        // Other leaves the switch for the grey below, which also catches a value outside the enum.
        break;
    }
    return QColor(110, 110, 120);
}

// A rounded tile in the group's colour with the extension, and a wave for recordings.
QImage tile(int typeIndex, int w, int h, bool opaque)
{
    // typeIndex must be 0 to 26 and known to the kind table: neither the array access nor the
    // optional on the next line is checked.
    const Group group = kTypeGroups[typeIndex];
    const char *extension = fileKindInfo(*fileKindOfTypeIndex(typeIndex)).extension + 1;
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // Opaque tiles are saved as BMP without transparency, so the corners outside the rounded shape
    // need a real colour.
    image.fill(opaque ? QColor(220, 220, 220) : QColor(Qt::transparent));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colourOf(group));
    // The half pixel inset keeps the smoothed edge inside the image: at w = 30 the shape runs from
    // 0.5 to 29.5.
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), h / 5.0, h / 5.0);
    if (group == Measure && h >= 30) {
        QPainterPath wave;
        for (int x = 4; x <= w - 4; ++x) {
            // Two full waves between the margins: at w = 45 the angle runs from 0 at x = 4 to
            // 12.5664, or 4 pi, at x = 41. At h = 36 the curve swings 4.32 around 25.92, below the
            // middle of the text.
            const double y = h * 0.72 + h * 0.12 * std::sin((x - 4) * 6.2832 / (w - 8) * 2);
            // The first point has to be a move, or the path would start with a line from the
            // corner at 0,0.
            x == 4 ? wave.moveTo(x, y) : wave.lineTo(x, y);
        }
        p.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
        // Without this the path would be filled with the tile's colour as well as stroked.
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(h >= 30 ? 13 : 10);
    p.setFont(font);
    p.setPen(Qt::white);
    const QRect text = h >= 30 ? QRect(0, 2, w, h / 2 + 4) : QRect(0, 0, w, h);
    p.drawText(text, Qt::AlignCenter, QString::fromLatin1(extension));
    return image;
}
} // namespace

int main(int argc, char *argv[])
{
    // Must be set before the application object, which picks its platform plugin when constructed.
    // The offscreen one lets a build machine without a display draw text.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <out folder>\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // The result is not needed: if the folder could not be made, opening the file below fails and
    // the program returns 1.
    QDir().mkpath(out);
    QFile qrc(out + QStringLiteral("/fileicons.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream s(&qrc);
    // Set before any output, because the aliases of the category images contain Chinese
    // characters.
    s.setCodec("UTF-8");
    s << "<RCC>\n  <qresource prefix=\"/mainwindow/images\">\n";
    for (int n = 0; n < 27; ++n) {
        const QString file = QStringLiteral("type%1.png").arg(n, 2, 10, QLatin1Char('0'));
        if (!tile(n, 30, 18, false).save(out + QLatin1Char('/') + file, "PNG"))
            return 1;
        s << "    <file alias=\"picFileManagementType" << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'))
          << ".png\">" << file << "</file>\n";
    }
    for (int n = 0; n < 27; ++n) {
        const QString name = QString::fromUtf8(kCategoryNames[n]);
        const bool bmp = name.endsWith(QLatin1String(".bmp"));
        // Files on disk get plain names such as category1.bmp for n = 0; the name the form expects
        // appears only as the alias.
        const QString file = QStringLiteral("category%1.%2").arg(n + 1).arg(bmp ? "bmp" : "png");
        // Category numbers and type indexes are different orders, so the kind table translates
        // between them before the tile is drawn.
        const QImage image = tile(fileKindInfo(*fileKindOfCategory(n)).typeIndex, 45, 36, bmp);
        if (!(bmp ? image.convertToFormat(QImage::Format_RGB32) : image)
                 .save(out + QLatin1Char('/') + file, bmp ? "BMP" : "PNG"))
            return 1;
        s << "    <file alias=\"" << name << "\">" << file << "</file>\n";
    }
    s << "  </qresource>\n</RCC>\n";
    return s.status() == QTextStream::Ok ? 0 : 1;
}
