/*
 * Draws a capsule-shaped button with two currency symbols and an arrow between them, and runs its
 * action on a left click or an accessible press. Two tweens write the appearance and hover levels
 * and request a repaint, while the press style keeps its own state; paintEvent combines all three.
 * A chip can fade in with appear and is retired with disappear, which disables it before fading it
 * out. The action may delete the chip, so nothing touches a member after calling it.
 */
#include "markets/converter/ui/RecentPairChip.h"

#include "common/FrameTween.h"
#include "common/ui/NotchSymbol.h"
#include "common/ui/PaintedElementAccessible.h"
#include "common/ui/PressableStyle.h"
#include "markets/converter/ConverterPageRules.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace lumrik {

namespace {

constexpr double kPadding = 9;
constexpr double kSpacing = 3;
constexpr double kArrowWidth = 7;
constexpr int kHeight = 15;

QFont chipFont()
{
    return notchBannerFont(9.5, QFont::DemiBold);
}

} // namespace

RecentPairChip::RecentPairChip(ConversionPair pair, std::function<void()> action, Clock& clock,
                               Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_pair(std::move(pair)), m_action(std::move(action)),
      m_tween(std::make_unique<FrameTween>(clock, scheduler)),
      m_hoverTween(std::make_unique<FrameTween>(clock, scheduler)),
      m_press(std::make_unique<PressableStyle>(kPressedScale, clock, scheduler, [this] { update(); }))
{
    setAttribute(Qt::WA_TranslucentBackground);
    // A click on the chip leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    // Reads m_pair because the pair parameter has already been moved from.
    setAccessibleName(tr("Recent pair: %1 to %2").arg(m_pair.fromSymbol, m_pair.toSymbol));
    // A button to assistive technologies and the notch's keyboard ring, pressed as a click presses it.
    announceAsButton(this, [this] {
        if (m_action)
            m_action(); // may delete this chip
    });
    resize(sizeHint());
}

// The fixed parts take 9 + 9 + 3 + 7 + 3 = 31 pixels. With symbols 20.2 and 18.5 wide the sum is
// 69.7, rounded up to 70 so the last symbol is not cut. paintEvent steps through the same widths,
// so both must change together.
QSize RecentPairChip::sizeHint() const
{
    const QFontMetricsF metrics(chipFont());
    const double width = kPadding * 2 + metrics.horizontalAdvance(m_pair.fromSymbol) + kSpacing +
                         kArrowWidth + kSpacing + metrics.horizontalAdvance(m_pair.toSymbol);
    return QSize(qCeil(width), kHeight);
}

// Defined here, where FrameTween and PressableStyle are complete types, as the unique_ptr members
// need for deletion.
RecentPairChip::~RecentPairChip() = default;

void RecentPairChip::appear(bool reduceMotion)
{
    m_reducedAppearance = reduceMotion;
    m_appearance = 0;
    const ConverterPageRules::Motion motion = ConverterPageRules::motion(0.32, 0.85, reduceMotion);
    m_tween->start(motion.duration, motion.curve, [this](double value) {
        m_appearance = value;
        update();
    });
}

void RecentPairChip::disappear(bool reduceMotion, std::function<void()> gone)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Neither the ring nor a screen reader presses a chip on its way out. The keyboard's focus, if it has
    // it, goes nowhere meanwhile (disabled, Qt would hand it to the next control, which a screen reader would
    // speak); the ring moves on once the chip is gone.
    if (hasFocus())
        clearFocus();
    setEnabled(false);
    setHovered(false);
    setPressed(false);
    m_reducedAppearance = reduceMotion;
    // A hidden chip has nothing to fade, so gone is called before this method returns. It may
    // delete the chip, hence the immediate return.
    if (!isVisible()) {
        m_tween->stop();
        m_appearance = 0;
        gone();
        return;
    }
    const ConverterPageRules::Motion motion = ConverterPageRules::motion(0.32, 0.85, reduceMotion);
    // Fades from the level reached so far, so a chip leaving halfway through its entrance does not
    // jump: from 0.6, a tween value of 0.5 gives 0.3.
    const double from = m_appearance;
    m_tween->start(
        motion.duration, motion.curve,
        [this, from](double value) {
            m_appearance = from * (1 - value);
            update();
        },
        std::move(gone));
}

void RecentPairChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_appearance < 1) {
        // Clamped because an opacity must lie in 0 … 1, whatever the motion's curve delivers.
        painter.setOpacity(std::clamp(m_appearance, 0.0, 1.0));
        if (!m_reducedAppearance) {
            const double scale = 0.9 + 0.1 * m_appearance;
            // Moves the origin to the centre and back so the chip scales about its middle; at
            // appearance 0.5 the scale is 0.95.
            painter.translate(rect().center());
            painter.scale(scale, scale);
            painter.translate(-rect().center());
        }
    }
    m_press->apply(painter, QRectF(rect()));
    const QRectF bounds = rect();
    painter.setPen(Qt::NoPen);
    // The white fill's alpha goes from 15 at rest to 28 when fully hovered.
    painter.setBrush(QColor(255, 255, 255, qRound(255 * (0.06 + 0.05 * m_hoverLevel))));
    painter.drawRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);

    const QFont font = chipFont();
    const QFontMetricsF metrics(font);
    const QColor text(255, 255, 255, qRound(255 * (0.55 + 0.25 * m_hoverLevel)));
    painter.setFont(font);
    painter.setPen(text);
    double x = kPadding;
    const double fromWidth = metrics.horizontalAdvance(m_pair.fromSymbol);
    // The extra pixel is slack for the text's box and does not shift what follows.
    painter.drawText(QRectF(x, 0, fromWidth + 1, bounds.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     m_pair.fromSymbol);
    x += fromWidth + kSpacing;

    // The arrow between the symbols.
    const double middle = bounds.height() / 2;
    QPainterPath arrow;
    arrow.moveTo(x + 0.5, middle);
    arrow.lineTo(x + kArrowWidth - 0.5, middle);
    // The head meets the shaft's tip at x + 6.5, its two strokes starting at x + 4, 2.5 above and
    // below the middle.
    arrow.moveTo(x + kArrowWidth - 3, middle - 2.5);
    arrow.lineTo(x + kArrowWidth - 0.5, middle);
    arrow.lineTo(x + kArrowWidth - 3, middle + 2.5);
    painter.setPen(
        QPen(QColor(255, 255, 255, qRound(255 * 0.35)), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arrow);
    x += kArrowWidth + kSpacing;

    painter.setPen(text);
    painter.drawText(QRectF(x, 0, bounds.width() - x, bounds.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     m_pair.toSymbol);
}

void RecentPairChip::setHovered(bool hovered)
{
    // An unchanged state must not restart the easing.
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    // The look eases to its new state from wherever it is.
    const double from = m_hoverLevel;
    const double to = hovered ? 1 : 0;
    m_hoverTween->start(
        kHoverDuration,
        [](double seconds) {
            // The curve receives seconds, not a fraction. It eases out: half the duration already
            // gives 1 - 0.5 * 0.5 = 0.75.
            const double x = std::clamp(seconds / kHoverDuration, 0.0, 1.0);
            return 1 - (1 - x) * (1 - x);
        },
        [this, from, to](double value) {
            m_hoverLevel = from + (to - from) * value;
            update();
        });
}

void RecentPairChip::setReduceMotion(bool reduceMotion)
{
    m_press->setReduceMotion(reduceMotion);
}

void RecentPairChip::setPressed(bool pressed)
{
    m_pressed = pressed;
    m_press->setPressed(pressed);
}

// Leaves out the widget's corners: at height 15 the radius is 7.5, and the point (0, 0) lies about
// 10.6 from the centre of the corner's arc.
bool RecentPairChip::hitsCapsule(const QPointF& point) const
{
    const QRectF bounds = rect();
    const double radius = bounds.height() / 2;
    QPainterPath capsule;
    capsule.addRoundedRect(bounds, radius, radius);
    return capsule.contains(point);
}

void RecentPairChip::enterEvent(QEnterEvent*)
{
    setHovered(true);
}

void RecentPairChip::leaveEvent(QEvent*)
{
    setPressed(false);
    setHovered(false);
}

void RecentPairChip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !hitsCapsule(event->position())) {
        // Ignored, the press passes on to the parent widget.
        event->ignore();
        return;
    }
    setPressed(true);
    event->accept();
}

void RecentPairChip::mouseReleaseEvent(QMouseEvent* event)
{
    // Worked out before setPressed(false) clears m_pressed. A release outside the capsule cancels
    // the click.
    const bool click = m_pressed && event->button() == Qt::LeftButton && hitsCapsule(event->position());
    setPressed(false);
    event->accept();
    if (click && m_action)
        m_action(); // may delete this chip
}

void RecentPairChip::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    setPressed(false);
    m_press->finish();
    m_tween->finish();
}

} // namespace lumrik
