/*
 * Receives what QPainter draws through a paint engine that only counts and records. The draw
 * functions reduce their shapes to single numbers and pass them to take(), which counts them and
 * those that are NaN or infinite. Text also leaves its string and box, mapped by the transform
 * that updateState() last stored. The results add up over the device's lifetime, since begin() and
 * end() reset nothing.
 */
#pragma once
// A paint device that draws nothing and counts the coordinates handed to
// its paint engine that are not finite numbers: a plot rendered onto it
// shows whether any NaN or infinity of its samples reached the painter. It
// also keeps the texts drawn, each with the box it takes on the device.
//
//   PaintRecorder r;
//   QPainter p(&r);
//   QwtPlotRenderer().render(plot, &p, QRectF(0, 0, 800, 300));
//   QCOMPARE(r.nonFinite(), 0);

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QTransform>
#include <QVector>
#include <cmath>

class PaintRecorder : public QPaintDevice
{
public:
    PaintRecorder(int width = 1000, int height = 600) : m_width(width), m_height(height) {}
    ~PaintRecorder() override = default;

    struct Text
    {
        QString text;
        QRectF box; // from the ascent to the descent, on the device
    };

    QPaintEngine *paintEngine() const override { return &m_engine; }
    // Coordinates that were not finite, and every coordinate drawn.
    int nonFinite() const { return m_engine.bad; }
    // Counts numbers, not shapes: a point adds 2, a line or a rectangle 4.
    int drawn() const { return m_engine.seen; }
    const QVector<Text> &texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return m_width;
        case PdmHeight:
            return m_height;
        case PdmWidthMM:
            // Four pixels to the millimetre, so the default width of 1000 reports 250 mm, close to
            // what the 96 dpi below give.
            return m_width / 4;
        case PdmHeightMM:
            return m_height / 4;
        case PdmNumColors:
            return 1 << 24;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        // Qt reads this metric as a fixed-point ratio, so 1.0 has to be returned multiplied by its
        // scale.
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    struct Engine : QPaintEngine
    {
        // With all features claimed, QPainter hands shapes over as they are instead of emulating
        // what an engine lacks, and leaves the transform to the engine. The counted coordinates
        // are therefore those before the transform.
        Engine() : QPaintEngine(AllFeatures) {}
        int bad = 0, seen = 0;
        QVector<Text> texts;
        QTransform transform;
        void take(double v)
        {
            ++seen;
            bad += !std::isfinite(v);
        }
        void take(const QPointF &p)
        {
            take(p.x());
            take(p.y());
        }
        void take(const QRectF &r)
        {
            take(r.topLeft());
            // The right and bottom edges are sums of position and size, so a width or height that
            // is not finite is counted too.
            take(r.bottomRight());
        }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &state) override
        {
            // The state carries valid values only for what its dirty flags name, so the transform
            // is kept from the last change.
            if (state.state() & DirtyTransform)
                transform = state.transform();
        }
        Type type() const override { return User; }
        void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &) override { take(r); }
        void drawImage(const QRectF &r, const QImage &, const QRectF &, Qt::ImageConversionFlags) override
        {
            take(r);
        }
        void drawTiledPixmap(const QRectF &r, const QPixmap &, const QPointF &) override { take(r); }
        void drawRects(const QRectF *rects, int n) override
        {
            for (int i = 0; i < n; ++i)
                take(rects[i]);
        }
        void drawLines(const QLineF *lines, int n) override
        {
            for (int i = 0; i < n; ++i) {
                take(lines[i].p1());
                take(lines[i].p2());
            }
        }
        void drawEllipse(const QRectF &r) override { take(r); }
        void drawPath(const QPainterPath &path) override
        {
            // The elements include the control points of curves, not only the points the path
            // passes through.
            for (int i = 0; i < path.elementCount(); ++i)
                take(QPointF(path.elementAt(i)));
        }
        void drawPoints(const QPointF *points, int n) override
        {
            for (int i = 0; i < n; ++i)
                take(points[i]);
        }
        void drawPolygon(const QPointF *points, int n, PolygonDrawMode) override
        {
            for (int i = 0; i < n; ++i)
                take(points[i]);
        }
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            take(p);
            // p lies on the baseline: at (10, 50) with ascent 12, descent 3 and width 40 the box
            // starts at (10, 38) and is 40 by 15. mapRect then gives the upright rectangle around
            // it, so text turned by 90 degrees gets a box 15 by 40.
            const QRectF box(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
            texts.append({item.text(), transform.mapRect(box)});
        }
    };
    // Mutable because paintEngine() is const in Qt's interface but must return an engine that can
    // be changed.
    mutable Engine m_engine;
    int m_width, m_height;
};
