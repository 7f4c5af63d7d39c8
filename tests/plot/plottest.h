#pragma once

// Offscreen plot helpers for the plot tests.

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>

#include <QImage>
#include <QTest>

// A plot that counts its replots.
class CountingPlot : public QwtPlot
{
public:
    int replots = 0;
    void replot() override
    {
        ++replots;
        QwtPlot::replot();
    }
};

inline void showPlot(QwtPlot *plot, int w = 800, int h = 300)
{
    plot->resize(w, h);
    plot->show();
    QVERIFY(QTest::qWaitForWindowExposed(plot));
    plot->replot();
}

inline QImage canvasImage(QwtPlot *plot)
{
    plot->replot();
    return plot->canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Canvas pixel of a plot coordinate.
inline QPoint canvasPoint(const QwtPlot *plot, double x, double y)
{
    return QPoint(qRound(plot->canvasMap(QwtPlot::xBottom).transform(x)),
                  qRound(plot->canvasMap(QwtPlot::yLeft).transform(y)));
}

// True when some pixel within r of p has colour near c (each channel within tol).
inline bool colourNear(const QImage &img, QPoint p, QColor c, int r = 2, int tol = 40)
{
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (!img.rect().contains(q))
                continue;
            const QColor got = img.pixelColor(q);
            if (qAbs(got.red() - c.red()) <= tol && qAbs(got.green() - c.green()) <= tol &&
                qAbs(got.blue() - c.blue()) <= tol)
                return true;
        }
    }
    return false;
}

// The colour of a line colour at alpha 150 over the black canvas.
inline QColor overBlack(QColor c, int alpha = 150)
{
    return QColor(c.red() * alpha / 255, c.green() * alpha / 255, c.blue() * alpha / 255);
}
