/*
 * Draws a push button by hand and funnels mouse, keyboard and accessibility presses into one
 * stored action. The mouse path goes through setPressed, which drives the spring on the face, and
 * acts on release; keys and assistive tools go through trigger, which checks for itself that the
 * button may act. Measuring and painting depend on the same kind, text, busy flag and glow margin,
 * so a setter that changes one of these asks for a new layout and a repaint together. A change of
 * enabled state is eased in m_enabledAmount, from which the primary kind takes its colours and
 * glow.
 */
#include "onboarding/ui/OnboardingButton.h"

#include "common/ImageBlur.h"
#include "common/ui/DetailMotion.h"
#include "common/ui/PaintedElementAccessible.h"
#include "common/ui/PressableStyle.h"
#include "onboarding/ui/OnboardingKeyboard.h"
#include "onboarding/ui/OnboardingStyle.h"
#include "platform/Log.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace lumrik {

namespace {

constexpr double kCapsuleHeight = 38;
constexpr double kEnabledFade = 0.2;
// How far the blurred glow reaches past the capsule before it has faded out.
constexpr double kGlowReach = 2 * OnboardingButton::kGlowRadius;

// Both sizeHint and paintEvent take the font from here, so the measured width is that of the text
// drawn.
QFont fontFor(OnboardingButton::Kind kind)
{
    switch (kind) {
    case OnboardingButton::Kind::primary:
        return OnboardingStyle::font(14, QFont::DemiBold);
    case OnboardingButton::Kind::secondary:
        return OnboardingStyle::font(13, QFont::Medium);
    case OnboardingButton::Kind::allow:
    case OnboardingButton::Kind::openSettings:
        return OnboardingStyle::font(13, QFont::DemiBold);
    }
    return {};
}

// Qt offers a factory objects of other classes too, and null leaves those to the other factories.
// The class name, namespace included, must match before the static_cast is valid.
QAccessibleInterface* buttonAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("lumrik::OnboardingButton") || !object || !object->isWidgetType())
        return nullptr;
    auto* button = static_cast<OnboardingButton*>(object);
    return new SelfDrawnButtonAccessible(button, [button] { button->trigger(); });
}

} // namespace

OnboardingButton::OnboardingButton(Kind kind, const QString& text, std::function<void()> action, Clock& clock,
                                   Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_text(text), m_action(std::move(action)),
      m_enabledFade(clock, scheduler)
{
    // Before anything asks for the button's accessible interface (setting its name may, and it is kept).
    static const bool installed = [] {
        // The initialiser of a function-local static runs once, so the first button registers the
        // factory and later ones skip it.
        QAccessible::installFactory(&buttonAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    OnboardingKeyboard::makeReachable(
        this, [this] { trigger(); }, true);
    setAccessibleName(text);
    setCursor(Qt::PointingHandCursor);
    m_press = std::make_unique<PressableStyle>(0.96, clock, scheduler, [this] { update(); });
    if (kind == Kind::allow || kind == Kind::openSettings)
        m_press->setSpring(0.15, 0.85);
    // Layouts hold a fixed widget at its sizeHint, so whatever changes that hint has to call
    // updateGeometry.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_enabledAmount = isEnabled() ? 1 : 0;
}

OnboardingButton::~OnboardingButton() = default;

void OnboardingButton::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    // updateGeometry tells a surrounding layout that the hint changed; adjustSize resizes the
    // button itself where no layout does.
    updateGeometry();
    adjustSize();
    update();
}

void OnboardingButton::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    updateGeometry();
    adjustSize();
    update();
}

void OnboardingButton::setGlowMargin(int margin)
{
    if (margin == m_glowMargin)
        return;
    // A negative margin becomes 0. Kinds other than primary store the value too, but glowMargin()
    // reports 0 for them.
    m_glowMargin = std::max(margin, 0);
    updateGeometry();
    adjustSize();
    update();
}

void OnboardingButton::setReduceMotion(bool reduceMotion)
{
    m_reduceMotion = reduceMotion;
    m_press->setReduceMotion(reduceMotion);
}

// Painting and mouse hits both use this rectangle, so what is drawn is what can be pressed. With
// the default margin of 16 a primary button is 70 high, and its capsule starts at (70 - 38) / 2 =
// 16.
QRectF OnboardingButton::faceRect() const
{
    if (m_kind != Kind::primary)
        return QRectF(rect());
    // The capsule keeps its height in the middle of whatever height the layout gave.
    const double margin = glowMargin();
    const QRectF inner = QRectF(rect()).adjusted(margin, 0, -margin, 0);
    // A widget narrower than its two margins gets a width of 0 instead of a negative one.
    return {inner.left(), (height() - kCapsuleHeight) / 2, std::max(inner.width(), 0.0), kCapsuleHeight};
}

QSize OnboardingButton::sizeHint() const
{
    const QFontMetricsF metrics(fontFor(m_kind));
    // The extra 20 is the 14-wide spinner and the gap of 6 that paintEvent puts before the text.
    // An idle primary text 80.3 wide gives ceil(124.3) + 32 = 157.
    double width = metrics.horizontalAdvance(m_text) + (m_busy ? 20 : 0);
    switch (m_kind) {
    case Kind::primary: // room for the glow around the 38-unit capsule
        return QSize(qCeil(width + 44) + 2 * glowMargin(), qCeil(kCapsuleHeight) + 2 * glowMargin());
    case Kind::secondary:
        return QSize(qCeil(width + 20), 30);
    case Kind::allow:
    case Kind::openSettings:
        return QSize(qCeil(width + 32), 30);
    }
    return {};
}

// isVisibleTo(window()) asks whether the button or a parent below the window is hidden, so a
// button on a hidden page does nothing.
void OnboardingButton::trigger()
{
    if (isEnabled() && isVisibleTo(window()) && m_action)
        m_action();
}

void OnboardingButton::setPressed(bool pressed)
{
    m_pressed = pressed;
    m_press->setPressed(pressed);
    update();
}

void OnboardingButton::mousePressEvent(QMouseEvent* event)
{
    // The room left for the glow is not part of the button.
    if (event->button() != Qt::LeftButton || !faceRect().contains(event->position())) {
        // The base class ignores the event, which lets it travel on to the parent widget.
        QWidget::mousePressEvent(event);
        return;
    }
    setPressed(true);
    event->accept();
}

// Qt sends the release to the widget that took the press, even when the pointer has left it, so
// letting go outside the face cancels the click.
void OnboardingButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    setPressed(false);
    event->accept();
    if (faceRect().contains(event->position()) && m_action) {
        // The action comes last, after the press is undone and the event accepted, so nothing here
        // touches the button once it returns.
        m_action();
    }
}

void OnboardingButton::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        // A disabled widget gets no mouse events, so the release that would end this press may not
        // arrive.
        if (!isEnabled() && m_pressed)
            setPressed(false);
        // The new state eases out from the look shown now; unseen or under reduced motion it is there at
        // once.
        const double to = isEnabled() ? 1 : 0;
        if (m_reduceMotion || !isVisible()) {
            m_enabledFade.stop();
            m_enabledAmount = to;
        } else if (to != m_enabledAmount) {
            // Starting from the amount shown avoids a jump when the state flips during a fade:
            // from 0.4 towards 1, an eased value of 0.5 gives 0.4 + 0.6 * 0.5 = 0.7.
            const double from = m_enabledAmount;
            m_enabledFade.start(kEnabledFade, easeOutTiming(kEnabledFade), [this, from, to](double value) {
                m_enabledAmount = from + (to - from) * value;
                update();
            });
        }
        update();
    }
}

void OnboardingButton::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Jumping to the end means the button shows its settled look when it appears again.
    m_enabledFade.finish();
    m_loggedPlace.clear(); // shown again, it tells its place again
}

void OnboardingButton::paintEvent(QPaintEvent*)
{
    if (log::app().isDebugEnabled()) {
        // Where the button is on the screen (journeys press it), each time it has moved or changed.
        const QPoint centre = mapToGlobal(rect().center());
        const QString place =
            QStringLiteral("Onboarding button %1 at %2 %3").arg(m_text).arg(centre.x()).arg(centre.y());
        if (place != m_loggedPlace) {
            m_loggedPlace = place;
            qCDebug(log::app).noquote() << place;
        }
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool enabled = isEnabled();
    const double lit = std::clamp(m_enabledAmount, 0.0, 1.0);
    const QRectF bounds = faceRect();
    if (m_kind == Kind::primary && lit > 0) {
        // The glow stays inside the widget, rounded off like the capsule it surrounds.
        QPainterPath room;
        room.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
        // The clip is set before the press style touches the painter, so it stays fixed to the
        // widget while the face shrinks.
        painter.setClipPath(room);
        // The press style is applied again below for the face; the save and restore keep the two
        // from adding up.
        painter.save();
        m_press->apply(painter, bounds);
        paintGlow(painter, bounds, kGlowOpacity * lit);
        painter.restore();
        // The restore brings back a state in which the clip is still on, so it is switched off
        // before the face is drawn.
        painter.setClipping(false);
    }
    m_press->apply(painter, bounds);
    QPainterPath capsule;
    // Half a unit of inset keeps the 1-wide rim, which is centred on this path, inside the face.
    capsule.addRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), bounds.height() / 2, bounds.height() / 2);
    QColor text = onboardingWhite(enabled ? 1.0 : 0.45);
    switch (m_kind) {
    case Kind::primary: {
        text = onboardingWhite(0.45 + 0.55 * lit);
        painter.fillPath(capsule, onboardingMix(onboardingWhite(0.14), onboardingAccent(), lit));
        // The highlight along the top half of the rim.
        QLinearGradient highlight(bounds.topLeft(), QPointF(bounds.left(), bounds.center().y()));
        highlight.setColorAt(0, onboardingWhite(0.28 * lit));
        // Below the centre the gradient holds this last colour, so the lower half of the rim shows
        // no line.
        highlight.setColorAt(1, onboardingWhite(0));
        painter.setPen(QPen(QBrush(highlight), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(capsule);
        break;
    }
    case Kind::secondary:
        text = onboardingWhite(m_pressed ? 0.9 : 0.6);
        break;
    case Kind::allow:
        // This kind reads the enabled state itself, not the eased amount, so its fill switches at
        // once.
        painter.fillPath(capsule, enabled ? onboardingAccent() : onboardingWhite(0.12));
        break;
    case Kind::openSettings:
        painter.fillPath(capsule, onboardingWhite(0.12));
        break;
    }
    OnboardingKeyboard::paintFocusRing(painter, *this, bounds.adjusted(1, 1, -1, -1),
                                       bounds.height() / 2 - 1);
    painter.setFont(fontFor(m_kind));
    painter.setPen(text);
    QRectF textRect = bounds;
    if (m_busy) {
        const QFontMetricsF metrics(fontFor(m_kind));
        const double total = 20 + metrics.horizontalAdvance(m_text);
        // Spinner and text are centred as one block: a text 60 wide makes a total of 80, so the
        // spinner starts 40 left of the centre and the text 20 left of it.
        const QRectF spinner(bounds.center().x() - total / 2, bounds.center().y() - 7, 14, 14);
        painter.setPen(QPen(text, 2, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree; this starts at the top and runs three
        // quarters of the way round clockwise.
        painter.drawArc(spinner, 90 * 16, -270 * 16);
        painter.setPen(text);
        textRect.setLeft(spinner.right() + 6);
        painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, m_text);
        return;
    }
    painter.drawText(textRect, Qt::AlignCenter, m_text);
}

} // namespace lumrik

namespace lumrik {

void OnboardingButton::paintGlow(QPainter& painter, const QRectF& face, double opacity)
{
    // The capsule filled in the accent and blurred, made once per size and pixel ratio.
    const double ratio = devicePixelRatioF();
    const QSizeF key(face.width() * ratio, face.height() * ratio);
    // Opacity is not part of the key, since it is applied while drawing; a fade therefore reuses
    // the same image.
    if (key != m_glowKey || m_glow.isNull()) {
        // The added 24 on each side gives the blur room to run out: a 125 by 38 face needs 173 by
        // 86, doubled in pixels at a ratio of 2.
        const QSizeF area = face.size() + QSizeF(2 * kGlowReach, 2 * kGlowReach);
        QImage glow((area * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        glow.fill(Qt::transparent);
        {
            // The inner block ends this painter before the blur works on the image's pixels.
            QPainter shape(&glow);
            shape.setRenderHint(QPainter::Antialiasing);
            shape.scale(ratio, ratio);
            QPainterPath capsule;
            capsule.addRoundedRect(QRectF(QPointF(kGlowReach, kGlowReach), face.size()), face.height() / 2,
                                   face.height() / 2);
            shape.fillPath(capsule, onboardingAccent());
        }
        blurImage(glow, kGlowRadius * ratio);
        // Set after the blur, this makes drawImage show the image at its logical size.
        glow.setDevicePixelRatio(ratio);
        m_glow = glow;
        m_glowKey = key;
    }
    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    // The image begins 24 left of the face but 24 - 4 = 20 above it, which puts the glow slightly
    // low.
    painter.drawImage(face.topLeft() + QPointF(-kGlowReach, -kGlowReach + kGlowOffset), m_glow);
    painter.restore();
}

} // namespace lumrik
