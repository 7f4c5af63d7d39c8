#include "views/common/pagenumberlabel.h"

#include <QAbstractScrollArea>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

PageNumberLabel::PageNumberLabel(QWidget *parent) : QLabel(parent)
{
    setMargin(0);
    // Opaque: a new number repaints the label alone, not the table and
    // windows behind it.
    setAutoFillBackground(true);
}

namespace {

// The corner widget: its label fills it.
class CornerHolder : public QWidget
{
public:
    PageNumberLabel *label = new PageNumberLabel(this);

protected:
    void resizeEvent(QResizeEvent *) override { label->setGeometry(rect()); }
};

} // namespace

PageNumberLabel *PageNumberLabel::inCorner(QAbstractScrollArea *area)
{
    auto *holder = new CornerHolder;
    area->setCornerWidget(holder);
    return holder->label;
}

void PageNumberLabel::setPageText(const QString &text)
{
    m_text = text;
    fit();
}

void PageNumberLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fit();
}

void PageNumberLabel::fit()
{
    const QRect room = contentsRect();
    const QFont base = parentWidget() ? parentWidget()->font() : QFont();
    if (!(base == m_base) || base.resolve() != m_base.resolve()) {
        m_base = base;
        m_sized.clear();
    }
    // Each size's font is kept: a new font finds its font engine again,
    // which costs more than measuring the text.
    const auto fontAt = [this](int pixels) -> const QFont & {
        QFont &f = m_sized[pixels];
        if (f.pixelSize() != pixels) {
            f = m_base;
            f.setPixelSize(pixels);
        }
        return f;
    };
    int measuredSize = -1, textWidth = 0; // the text's width at the size measured last
    const auto widthAt = [&](int pixels) {
        if (measuredSize != pixels) {
            textWidth = QFontMetrics(fontAt(pixels)).horizontalAdvance(m_text);
            measuredSize = pixels;
        }
        return textWidth;
    };
    // Only a number wider than the corner is cut: a line higher than the
    // corner still shows its digits, at the parent's font.
    const auto tooBig = [&](int pixels) { return widthAt(pixels) > room.width(); };
    int size = QFontInfo(m_base).pixelSize();
    if (size > kSmallestPixelSize && tooBig(size)) {
        // A text scales with its size: the largest size that fits is
        // looked for from the size that should fit, not from the parent's
        // down (each size is a font engine of its own to find).
        const int full = size;
        const double wide = double(room.width()) / std::max(widthAt(full), 1);
        size = std::clamp(int(full * wide), kSmallestPixelSize, full - 1);
        while (size + 1 < full && !tooBig(size + 1))
            ++size;
        while (size > kSmallestPixelSize && tooBig(size))
            --size;
    }
    // The parent's own font while the number fits; a sized copy else.
    const QFont &f = size == QFontInfo(m_base).pixelSize() ? m_base : fontAt(size);
    setFont(f);
    const QFontMetrics metrics(f);
    const int width = std::max(widthAt(size), 1);
    m_scale = std::min(1.0, double(room.width()) / width);
    const bool elided = m_scale < kNarrowest;
    if (!elided) {
        setText(m_text);
    } else {
        m_scale = 1.0;
        setText(metrics.elidedText(m_text, Qt::ElideRight, room.width()));
    }
    // The whole number, where what is drawn is not plainly it.
    setToolTip(elided || m_scale < 1.0 ? m_text : QString());
    update();
}

void PageNumberLabel::paintEvent(QPaintEvent *event)
{
    if (m_scale >= 1.0) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QRect room = contentsRect();
    const int width = fontMetrics().horizontalAdvance(text());
    painter.translate(room.left(), 0);
    painter.scale(m_scale, 1.0);
    painter.drawText(QRect(0, room.top(), width, room.height()), int(alignment()), text());
}
