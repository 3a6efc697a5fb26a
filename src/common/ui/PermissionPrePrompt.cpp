/*
 * Draws a permission prompt: a badge, a title, a message, an optional promise line and two
 * buttons, each either a control handed in or a pill painted here. layoutFor() works out every
 * rectangle from a width and the content, and nothing is cached. Painting, placing the controls,
 * testing clicks and the rect getters all call it with the current width, so they agree as long as
 * it measures text with the fonts paintEvent() draws with.
 */
#include "common/ui/PermissionPrePrompt.h"

#include "common/ui/NotchSymbol.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace lumrik {

namespace {

// The measures of the two sizes.
struct Measures {
    // The first values are pixels: the gap between badge and text, the outer margins, and the
    // badge's side and corner radius. title, message and promise are font sizes in points.
    int gap, padX, padY, badge, badgeRadius;
    qreal symbol;
    int lineSpacing;
    qreal title;
    QFont::Weight titleWeight;
    qreal message, promise;
    int buttonsAbove, pillHeight;
};

const Measures& measures(PermissionPrePrompt::Size size)
{
    // The values follow the order of the fields, so a field added or moved must be matched in both
    // rows. Text starts at 16 + 30 + 14 = 60 in the regular size and at 8 + 22 + 9 = 39 in the
    // compact one.
    static const Measures regular{14, 16, 12, 30, 9, 14, 3, 13.5, QFont::Medium, 12, 11.5, 8, 28};
    static const Measures compact{9, 8, 8, 22, 7, 11, 2, 12, QFont::DemiBold, 11, 10.5, 4, 22};
    return size == PermissionPrePrompt::Size::Compact ? compact : regular;
}

QFont promptFont(qreal points, QFont::Weight weight)
{
    QFont font;
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

QColor white(double opacity)
{
    QColor colour(Qt::white);
    colour.setAlphaF(static_cast<float>(opacity));
    return colour;
}

constexpr int kLockSide = 10;
constexpr int kPromiseTop = 2;
constexpr int kButtonSpacing = 8;

} // namespace

PermissionPrePrompt::PermissionPrePrompt(Content content, QWidget* parent)
    : QWidget(parent), m_content(std::move(content))
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(m_content.title);
    setAccessibleDescription(m_content.message);
    for (QWidget* control : {m_content.continueControl, m_content.notNowControl}) {
        if (control) {
            // Makes the prompt the control's parent, so the control is deleted with it.
            control->setParent(this);
            // Tab reaches it; a click leaves the keyboard where it was (the notch never takes it unasked).
            control->setFocusPolicy(Qt::TabFocus);
            // setParent() hides a widget, so it has to be shown again.
            control->show();
        }
    }
}

QSize PermissionPrePrompt::buttonSize(QWidget* control, const QString& title) const
{
    // A control handed in sets its own size; the title is then not measured.
    if (control)
        return control->sizeHint();
    const Measures& m = measures(m_content.size);
    // No title means no button: the width is 0, but the height stays so that the row keeps its
    // height.
    if (title.isEmpty())
        return {0, m.pillHeight};
    const QFontMetrics metrics(promptFont(11.5, QFont::DemiBold));
    // The 22 pixels are the room beside the title, 11 at each end. The font above must match the
    // one the pills are painted with.
    return {metrics.horizontalAdvance(title) + 22, m.pillHeight};
}

PermissionPrePrompt::Layout PermissionPrePrompt::layoutFor(int width) const
{
    const Measures& m = measures(m_content.size);
    Layout layout;
    layout.icon = QRect(m.padX, m.padY, m.badge, m.badge);
    const int left = m.padX + m.badge + m.gap;
    // At least 40 wide, so a very narrow prompt still has a column to wrap in. In the regular size
    // a width of 300 leaves 300 - 60 - 16 = 224, while a width of 100 would leave 24 and gets 40.
    const int textWidth = std::max(40, width - left - m.padX);
    int y = m.padY;
    const QFontMetrics titleMetrics(promptFont(m.title, m.titleWeight));
    layout.title =
        titleMetrics.boundingRect(QRect(left, y, textWidth, 10000), Qt::TextWordWrap, m_content.title);
    // boundingRect() may come back narrower than the column. Widening it again makes drawText()
    // wrap at the width that was measured.
    layout.title.setWidth(textWidth);
    // QRect::bottom() is the last row inside the rectangle, hence the 1 to reach the row beneath
    // it.
    y = layout.title.bottom() + 1 + m.lineSpacing;
    const QFontMetrics bodyMetrics(promptFont(m.message, QFont::Normal));
    layout.message =
        bodyMetrics.boundingRect(QRect(left, y, textWidth, 10000), Qt::TextWordWrap, m_content.message);
    layout.message.setWidth(textWidth);
    y = layout.message.bottom() + 1;
    if (m_content.promise) {
        y += m.lineSpacing + kPromiseTop;
        const QFontMetrics small(promptFont(m.promise, QFont::Medium));
        const int textLeft = left + kLockSide + 4;
        // Measured without the lock's side and the 4 pixels after it, the same 14 that
        // paintEvent() indents the text by; otherwise the wrapped lines could need more height
        // than reserved.
        QRect text = small.boundingRect(QRect(textLeft, y, textWidth - kLockSide - 4, 10000),
                                        Qt::TextWordWrap, *m_content.promise);
        layout.promise = QRect(left, y, textWidth, text.height());
        y = layout.promise.bottom() + 1;
    }
    y += m.buttonsAbove;
    const QSize proceed = buttonSize(m_content.continueControl, m_content.continueTitle);
    const QSize notNow = buttonSize(m_content.notNowControl, m_content.notNowTitle);
    // The taller button sets the row and the other is centred in it: beside a height of 28, one of
    // 22 starts 3 pixels lower.
    const int rowHeight = std::max(proceed.height(), notNow.height());
    // Placed from the right margin inwards. In the regular size at width 300, a proceed button 90
    // wide starts at 300 - 16 - 90 = 194, and a not now button 60 wide at 194 - 8 - 60 = 126.
    layout.proceed =
        QRect(QPoint(width - m.padX - proceed.width(), y + (rowHeight - proceed.height()) / 2), proceed);
    // Without a proceed button the spacing goes too, so the other button ends at the right margin.
    const int spacing = proceed.width() > 0 ? kButtonSpacing : 0;
    layout.notNow =
        QRect(QPoint(layout.proceed.left() - spacing - notNow.width(), y + (rowHeight - notNow.height()) / 2),
              notNow);
    layout.height = y + rowHeight + m.padY;
    return layout;
}

int PermissionPrePrompt::heightForWidth(int width) const
{
    // Uses the width asked about, not the current one, so it can be called before the prompt is
    // resized.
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

QRect PermissionPrePrompt::badge() const
{
    return layoutFor(width()).icon;
}

QRect PermissionPrePrompt::promiseLine() const
{
    // A null rectangle when the content has no promise.
    return layoutFor(width()).promise;
}

QRect PermissionPrePrompt::messageRect() const
{
    return layoutFor(width()).message;
}

void PermissionPrePrompt::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const Layout layout = layoutFor(width());
    // Controls handed in get the same rectangles the painted pills would have.
    if (m_content.continueControl)
        m_content.continueControl->setGeometry(layout.proceed);
    if (m_content.notNowControl)
        m_content.notNowControl->setGeometry(layout.notNow);
}

void PermissionPrePrompt::paintEvent(QPaintEvent*)
{
    const Measures& m = measures(m_content.size);
    const Layout layout = layoutFor(width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The badge: the symbol in its colour on a rounded square of that colour at 18 %.
    QColor fill = m_content.color;
    fill.setAlphaF(0.18f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(layout.icon), m.badgeRadius, m.badgeRadius);
    NotchSymbol::paint(painter, QRectF(layout.icon), m_content.icon, m_content.color, m.symbol);

    painter.setFont(promptFont(m.title, m.titleWeight));
    painter.setPen(Qt::white);
    painter.drawText(layout.title, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_content.title);
    painter.setFont(promptFont(m.message, QFont::Normal));
    painter.setPen(white(0.6));
    painter.drawText(layout.message, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_content.message);
    if (m_content.promise) {
        painter.setFont(promptFont(m.promise, QFont::Medium));
        // One pixel below the top of the line.
        const QRectF lock(layout.promise.left(), layout.promise.top() + 1, kLockSide, kLockSide);
        NotchSymbol::paint(painter, lock, QStringLiteral("lock.fill"), white(0.5), kLockSide);
        painter.setPen(white(0.5));
        painter.drawText(layout.promise.adjusted(kLockSide + 4, 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, *m_content.promise);
    }
    painter.setFont(promptFont(11.5, QFont::DemiBold));
    const auto pill = [&](const QRect& r, const QString& title, bool prominent) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(prominent ? QColor(Qt::white) : white(0.12));
        // Half the height as the radius makes the ends full half circles.
        painter.drawRoundedRect(QRectF(r), r.height() / 2.0, r.height() / 2.0);
        painter.setPen(prominent ? QColor(Qt::black) : white(0.8));
        painter.drawText(r, Qt::AlignCenter, title);
    };
    // A control handed in paints itself, so no pill is drawn under it.
    if (!m_content.notNowControl)
        pill(layout.notNow, m_content.notNowTitle, false);
    if (!m_content.continueControl && !m_content.continueTitle.isEmpty())
        pill(layout.proceed, m_content.continueTitle, true);
}

void PermissionPrePrompt::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const Layout layout = layoutFor(width());
    const QPoint point = event->position().toPoint();
    // Only painted pills are answered here, since a control handed in runs its own action. A
    // button without a title has zero width and contains no point.
    if (!m_content.continueControl && layout.proceed.contains(point) && m_content.onContinue)
        m_content.onContinue();
    else if (!m_content.notNowControl && layout.notNow.contains(point) && m_content.onNotNow)
        m_content.onNotNow();
}

} // namespace lumrik
