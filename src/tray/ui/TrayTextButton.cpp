/*
 * Draws a text capsule and runs its action on a click. Mouse presses drive the press style and
 * entering or leaving drives the hover tween; both only change numbers and ask for a repaint, and
 * paintEvent turns the numbers into the look. The action has two ways in, the mouse release and
 * the button announced to assistive technologies.
 */
#include "tray/ui/TrayTextButton.h"

#include "common/ui/NotchSymbol.h"
#include "common/ui/PaintedElementAccessible.h"
#include "common/ui/PressableStyle.h"
#include "tray/ui/TrayMotion.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace lumrik {

namespace {
QFont buttonFont()
{
    return notchBannerFont(11, QFont::DemiBold);
}
} // namespace

TrayTextButton::TrayTextButton(const QString& title, const QString& help, std::function<void()> action,
                               Clock& clock, Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_title(title), m_action(std::move(action)),
      m_press(TrayMotion::press(clock, scheduler, [this] { update(); })), m_hoverTween(clock, scheduler)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // A push button to assistive technologies and the notch's keyboard ring, whose press clicks it.
    announceAsButton(this, [this] {
        if (m_action)
            m_action();
    });
    setToolTip(help);
    setAccessibleName(title);
    setAccessibleDescription(help);
    setCursor(Qt::PointingHandCursor);
    resize(sizeHint());
}

// Defined here because the header only declares PressableStyle, and the unique pointer needs the
// whole type to delete it.
TrayTextButton::~TrayTextButton() = default;

QSize TrayTextButton::sizeHint() const
{
    // The title is centred, so the extra 18 leaves about 9 on each side: a text 31.2 wide gives 32
    // + 18 = 50.
    return {static_cast<int>(std::ceil(QFontMetricsF(buttonFont()).horizontalAdvance(m_title))) + 18,
            static_cast<int>(kHeight)};
}

void TrayTextButton::setReduceMotion(bool reduce)
{
    m_reduceMotion = reduce;
    m_press->setReduceMotion(reduce);
    if (reduce)
        m_press->finish();
}

double TrayTextButton::pressScale() const
{
    // Has to agree with paintEvent, which skips the style's scaling under reduced motion.
    return m_reduceMotion ? 1.0 : m_press->scale();
}

double TrayTextButton::pressOpacity() const
{
    return TrayMotion::pressedOpacity(*m_press);
}

void TrayTextButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Under reduced motion a press only dims the button.
    if (!m_reduceMotion)
        m_press->apply(painter, rect());
    painter.setOpacity(pressOpacity());
    QPainterPath capsule;
    capsule.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    // Hovering takes the fill from 0.08 to 0.14 and the text from 0.65 to 0.9; halfway they are
    // 0.11 and 0.775.
    painter.fillPath(capsule, QColor::fromRgbF(1, 1, 1, 0.08 + 0.06 * m_hoverAmount));
    painter.setFont(buttonFont());
    painter.setPen(QColor::fromRgbF(1, 1, 1, 0.65 + 0.25 * m_hoverAmount));
    painter.drawText(rect(), Qt::AlignCenter, m_title);
}

void TrayTextButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    m_press->setPressed(true);
    update();
}

void TrayTextButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    m_press->setPressed(false);
    update();
    // Letting go outside the button cancels the click. The pressed state is already cleared, so
    // the action finds the button at rest.
    if (rect().contains(event->position().toPoint()) && m_action)
        m_action();
}

void TrayTextButton::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    easeHover(1);
    QWidget::enterEvent(event);
}

void TrayTextButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    easeHover(0);
    QWidget::leaveEvent(event);
}

void TrayTextButton::easeHover(double target)
{
    const PageMotionCurve curve = TrayMotion::quick();
    // Starting from the amount shown now avoids a jump when the pointer leaves early: from 0.4
    // towards 0, half progress gives 0.2.
    const double from = m_hoverAmount;
    m_hoverTween.start(
        curve.settleTime(), [curve](double t) { return curve.progress(t); },
        [this, from, target](double progress) {
            m_hoverAmount = from + (target - from) * progress;
            update();
        });
}

} // namespace lumrik
