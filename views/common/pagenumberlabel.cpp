#include "views/common/pagenumberlabel.h"

#include <QAbstractScrollArea>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

PageNumberLabel::PageNumberLabel(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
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
    setToolTip(text);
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
    QFont f = parentWidget() ? parentWidget()->font() : QFont();
    int size = QFontInfo(f).pixelSize();
    f.setPixelSize(size);
    int measuredSize = -1, textWidth = 0; // the text's width at the size measured last
    const auto widthAt = [&] {
        if (measuredSize != size) {
            textWidth = QFontMetrics(f).horizontalAdvance(m_text);
            measuredSize = size;
        }
        return textWidth;
    };
    const auto tooBig = [&] {
        return widthAt() > room.width() || QFontMetrics(f).height() > std::max(room.height(), 1);
    };
    while (size > kSmallestPixelSize && tooBig())
        f.setPixelSize(--size);
    setFont(f);
    const QFontMetrics metrics(f);
    const int width = std::max(widthAt(), 1);
    m_scale = std::min(1.0, double(room.width()) / width);
    if (m_scale >= kNarrowest) {
        setText(m_text);
    } else {
        m_scale = 1.0;
        setText(metrics.elidedText(m_text, Qt::ElideRight, room.width()));
    }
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
    painter.translate(room.left() + (room.width() - width * m_scale) / 2, 0);
    painter.scale(m_scale, 1.0);
    painter.drawText(QRect(0, room.top(), width, room.height()), Qt::AlignCenter, text());
}
