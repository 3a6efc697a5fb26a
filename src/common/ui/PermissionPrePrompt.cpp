#include "common/ui/PermissionPrePrompt.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace lumrik {

namespace {

constexpr int kButtonHeight = 22;

QFont promptFont(int pixels, QFont::Weight weight)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

QColor white(double opacity)
{
    QColor colour(Qt::white);
    colour.setAlphaF(static_cast<float>(opacity));
    return colour;
}

} // namespace

PermissionPrePrompt::PermissionPrePrompt(Content content, QWidget* parent)
    : QWidget(parent), m_content(std::move(content))
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(m_content.title);
    setAccessibleDescription(m_content.message);
}

PermissionPrePrompt::Layout PermissionPrePrompt::layoutFor(int width) const
{
    const bool compact = m_content.size == Size::Compact;
    const int padX = compact ? 8 : 16;
    const int padY = compact ? 8 : 12;
    const int spacing = compact ? 9 : 14;
    const int iconSize = compact ? 18 : 28;
    Layout layout;
    layout.icon = QRect(padX, padY, iconSize, iconSize);
    const int left = padX + iconSize + spacing;
    const int textWidth = std::max(40, width - left - padX);
    int y = padY;
    const QFontMetrics titleMetrics(promptFont(compact ? 12 : 14, QFont::DemiBold));
    layout.title = QRect(left, y, textWidth, titleMetrics.height());
    y = layout.title.bottom() + 3;
    const QFontMetrics bodyMetrics(promptFont(compact ? 11 : 12, QFont::Normal));
    layout.message =
        bodyMetrics.boundingRect(QRect(left, y, textWidth, 1000), Qt::TextWordWrap, m_content.message);
    layout.message.setWidth(textWidth);
    y = layout.message.bottom() + 3;
    if (m_content.promise) {
        const QFontMetrics small(promptFont(10, QFont::Normal));
        layout.promise =
            small.boundingRect(QRect(left, y, textWidth, 1000), Qt::TextWordWrap, *m_content.promise);
        layout.promise.setWidth(textWidth);
        y = layout.promise.bottom() + 3;
    }
    y += 5;
    const QFontMetrics buttonMetrics(promptFont(11, QFont::DemiBold));
    const int proceedWidth = buttonMetrics.horizontalAdvance(m_content.continueTitle) + 24;
    const int notNowWidth = buttonMetrics.horizontalAdvance(m_content.notNowTitle) + 24;
    layout.proceed = QRect(width - padX - proceedWidth, y, proceedWidth, kButtonHeight);
    layout.notNow = QRect(layout.proceed.left() - 6 - notNowWidth, y, notNowWidth, kButtonHeight);
    layout.height = y + kButtonHeight + padY;
    return layout;
}

int PermissionPrePrompt::heightForWidth(int width) const
{
    return layoutFor(width).height;
}

QRect PermissionPrePrompt::continueButton() const
{
    return layoutFor(width()).proceed;
}

QRect PermissionPrePrompt::notNowButton() const
{
    return layoutFor(width()).notNow;
}

void PermissionPrePrompt::paintEvent(QPaintEvent*)
{
    const Layout layout = layoutFor(width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The symbol: a filled disc in the card's colour with a pointing tap mark.
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_content.color);
    painter.drawEllipse(QRectF(layout.icon).adjusted(1, 1, -1, -1));
    painter.setBrush(Qt::white);
    const QPointF c = QRectF(layout.icon).center();
    painter.drawEllipse(c, 2.5, 2.5);

    painter.setFont(promptFont(m_content.size == Size::Compact ? 12 : 14, QFont::DemiBold));
    painter.setPen(white(0.92));
    painter.drawText(layout.title, Qt::AlignLeft | Qt::AlignTop, m_content.title);
    painter.setFont(promptFont(m_content.size == Size::Compact ? 11 : 12, QFont::Normal));
    painter.setPen(white(0.6));
    painter.drawText(layout.message, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_content.message);
    if (m_content.promise) {
        painter.setFont(promptFont(10, QFont::Normal));
        painter.setPen(white(0.4));
        painter.drawText(layout.promise, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, *m_content.promise);
    }
    painter.setFont(promptFont(11, QFont::DemiBold));
    const auto pill = [&](const QRect& r, const QString& title, bool prominent) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(prominent ? QColor(0x0a, 0x84, 0xff) : white(0.12));
        painter.drawRoundedRect(QRectF(r), r.height() / 2.0, r.height() / 2.0);
        painter.setPen(prominent ? QColor(Qt::white) : white(0.85));
        painter.drawText(r, Qt::AlignCenter, title);
    };
    pill(layout.notNow, m_content.notNowTitle, false);
    pill(layout.proceed, m_content.continueTitle, true);
}

void PermissionPrePrompt::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const Layout layout = layoutFor(width());
    const QPoint point = event->position().toPoint();
    if (layout.proceed.contains(point) && m_content.onContinue)
        m_content.onContinue();
    else if (layout.notNow.contains(point) && m_content.onNotNow)
        m_content.onNotNow();
}

} // namespace lumrik
