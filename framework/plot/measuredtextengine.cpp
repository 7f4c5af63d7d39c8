/*
 * Answers Qwt's questions about plain text from caches and asks QwtPlainTextEngine only on a miss.
 * Each query first passes keeps(); one that fails goes straight to the base class and leaves the
 * caches alone. This check also confines the unlocked static caches to the application's thread.
 */
#include "framework/plot/measuredtextengine.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QFont>
#include <QHash>
#include <QSizeF>
#include <QString>
#include <QThread>
#include <qwt_text.h>

namespace {

struct Measure
{
    QFont font;
    int flags;
    QString text;
    double width; // of heightForWidth; -1 for a size
    // The text and font, dearer to compare, come after the two numbers.
    bool operator==(const Measure &o) const
    {
        return flags == o.flags && width == o.width && text == o.text && font == o.font;
    }
};

uint qHash(const Measure &m, uint seed = 0)
{
    return ::qHash(m.text, seed) ^ ::qHash(m.font) ^ uint(m.flags) ^ ::qHash(m.width);
}

// Sizes are kept on the window's thread for fonts at the screen's resolution,
// as QwtText measures: equal fonts (which compare without their resolution)
// then measure alike.
bool keeps(const QFont &font)
{
    const auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    // QFont(font, device) shares the data of font if the resolution already fits the device and
    // makes its own otherwise, so isCopyOf is a test of the resolution.
    return app && QThread::currentThread() == app->thread() &&
           QFont(font, QApplication::desktop()).isCopyOf(font);
}

// A full cache starts again.
QHash<Measure, QSizeF> &sizes()
{
    static QHash<Measure, QSizeF> cache;
    // Clearing ends every iterator into the cache, so callers fetch the cache before they look up
    // and hold no iterator across calls.
    if (cache.size() > 4096)
        cache.clear();
    return cache;
}

struct Margins
{
    QFont font;
    double left, right, top, bottom;
};

} // namespace

void MeasuredTextEngine::install()
{
    // The static's initializer runs on the first call only, so repeated calls register no second
    // engine.
    static const bool installed = [] {
        // After the rich-text engine, before the plain one: every plain text.
        QwtText::setTextEngine(QwtText::OtherFormat, new MeasuredTextEngine);
        return true;
    }();
    Q_UNUSED(installed)
}

double MeasuredTextEngine::heightForWidth(const QFont &font, int flags, const QString &text,
                                          double width) const
{
    if (!keeps(font))
        return QwtPlainTextEngine::heightForWidth(font, flags, text, width);
    QHash<Measure, QSizeF> &cache = sizes();
    const Measure key{font, flags, text, width};
    auto it = cache.constFind(key);
    if (it == cache.constEnd())
        it = cache.insert(key, QSizeF(width, QwtPlainTextEngine::heightForWidth(font, flags, text, width)));
    return it->height();
}

QSizeF MeasuredTextEngine::textSize(const QFont &font, int flags, const QString &text) const
{
    if (!keeps(font))
        return QwtPlainTextEngine::textSize(font, flags, text);
    QHash<Measure, QSizeF> &cache = sizes();
    // Width -1 keeps a size apart from the heights that heightForWidth stores in the same cache
    // for the same text.
    const Measure key{font, flags, text, -1};
    auto it = cache.constFind(key);
    if (it == cache.constEnd())
        it = cache.insert(key, QwtPlainTextEngine::textSize(font, flags, text));
    return *it;
}

void MeasuredTextEngine::textMargins(const QFont &font, const QString &text, double &left, double &right,
                                     double &top, double &bottom) const
{
    if (!keeps(font)) {
        QwtPlainTextEngine::textMargins(font, text, left, right, top, bottom);
        return;
    }
    // The plain engine's margins come from the font alone.
    static QVector<Margins> known;
    // A linear search is enough: the list is emptied before it would pass 16 fonts.
    for (const Margins &m : qAsConst(known)) {
        if (m.font == font) {
            left = m.left, right = m.right, top = m.top, bottom = m.bottom;
            return;
        }
    }
    QwtPlainTextEngine::textMargins(font, text, left, right, top, bottom);
    if (known.size() >= 16)
        known.clear();
    known.append({font, left, right, top, bottom});
}
