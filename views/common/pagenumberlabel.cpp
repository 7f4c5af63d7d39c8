#include "views/common/pagenumberlabel.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

PageNumberLabel::PageNumberLabel(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setMargin(0);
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
    const auto tooBig = [&] {
        const QFontMetrics m(f);
        return m.horizontalAdvance(m_text) > room.width() || m.height() > std::max(room.height(), 1);
    };
    while (size > kSmallestPixelSize && tooBig())
        f.setPixelSize(--size);
    setFont(f);
    const QFontMetrics metrics(f);
    const int width = std::max(metrics.horizontalAdvance(m_text), 1);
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
