// Replot cost of a 2-curve trend plot (800x300, offscreen, rendered into a
// QImage) with 600 and with 600,000 points per curve, and closestPointX
// lookups on each. Prints "ratio: X" = replot(600,000) / replot(600).

#include "framework/plot/plotlook.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_renderer.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPoint>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct TrendPlot
{
    QwtPlot plot;
    QVector<double> x, y[2];
    QwtPlotCurve *curves[2] = {};

    // plain: Qwt's own curve, drawing every point (the reference).
    TrendPlot(int n, bool plain)
    {
        initTrendPlot(&plot, QwtText("V rms(V)"));
        const double t0 = 1536818709120.0; // record times, 1 s apart
        x.resize(n);
        for (int c = 0; c < 2; ++c)
            y[c].resize(n);
        // The same day of a voltage and a current at either resolution:
        // slow swings, measurement noise and a few short spikes.
        quint32 noise = 12345;
        const auto next = [&noise] {
            noise = noise * 1664525u + 1013904223u;
            return (noise >> 8) / double(1 << 24) - 0.5;
        };
        for (int i = 0; i < n; ++i) {
            const double u = double(i) / n;
            x[i] = t0 + 86400000.0 * u;
            y[0][i] =
                230 + 5 * std::sin(6 * M_PI * u) + 2 * next() + (i % std::max(1, n / 75) == n / 150 ? 40 : 0);
            y[1][i] = 10 + std::cos(4 * M_PI * u) + 0.4 * next();
        }
        const int colours[2] = {Qt::yellow, Qt::green};
        for (int c = 0; c < 2; ++c) {
            if (plain) {
                curves[c] = new QwtPlotCurve;
                curves[c]->setRenderHint(QwtPlotItem::RenderAntialiased, true);
                curves[c]->setPen(QColor(255, 255, 0, 150), 2);
                curves[c]->attach(&plot);
                curves[c]->setSamples(x, y[c]);
            } else {
                createCurve(&plot, curves[c], colours[c]);
                setCurveSamples(curves[c], x, y[c]);
            }
        }
        plot.resize(800, 300);
        setTimeAxisDivision(&plot, x);
    }
};

double medianMs(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Median time of one replot rendered into an 800x300 image.
double replotMs(TrendPlot &p, int rounds)
{
    QImage image(800, 300, QImage::Format_ARGB32_Premultiplied);
    QwtPlotRenderer renderer;
    std::vector<double> times;
    for (int r = 0; r < rounds + 2; ++r) {
        QElapsedTimer t;
        t.start();
        p.plot.replot();
        renderer.renderTo(&p.plot, image);
        if (r >= 2) // the first rounds warm caches up
            times.push_back(t.nsecsElapsed() / 1e6);
    }
    return medianMs(times);
}

// Mean time of one closestPointX lookup across the canvas, in microseconds.
double lookupUs(TrendPlot &p, int lookups, long *checksum)
{
    const int width = p.plot.canvas()->width();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < lookups; ++i) {
        double d = 0;
        *checksum += closestPointX(p.curves[i & 1], QPoint(i % width, 10), &d);
    }
    return t.nsecsElapsed() / 1e3 / lookups;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    long checksum = 0;

    TrendPlot small(600, false), large(600000, false);
    const double smallMs = replotMs(small, 40);
    const double largeMs = replotMs(large, 40);
    const double smallLookup = lookupUs(small, 20000, &checksum);
    const double largeLookup = lookupUs(large, 20000, &checksum);

    TrendPlot reference(600000, true);
    const double referenceMs = replotMs(reference, 5);
    const double referenceLookup = lookupUs(reference, 200, &checksum);

    std::printf("replot 2 x 600 points:                 %8.3f ms\n", smallMs);
    std::printf("replot 2 x 600,000 points:             %8.3f ms\n", largeMs);
    std::printf("  reference, every point drawn:        %8.3f ms\n", referenceMs);
    std::printf("closestPointX, 600 points:             %8.3f us\n", smallLookup);
    std::printf("closestPointX, 600,000 points:         %8.3f us\n", largeLookup);
    std::printf("  reference, linear scan:              %8.3f us\n", referenceLookup);
    std::printf("(checksum %ld)\n", checksum);
    std::printf("ratio: %.2f\n", largeMs / smallMs);
    return 0;
}
