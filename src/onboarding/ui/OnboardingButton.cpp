#include "onboarding/ui/OnboardingButton.h"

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

namespace lumrik {

namespace {

constexpr int kShadow = 5;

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
    : QWidget(parent), m_kind(kind), m_text(text), m_action(std::move(action))
{
    // Before anything asks for the button's accessible interface (setting its name may, and it is kept).
    static const bool installed = [] {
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
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

OnboardingButton::~OnboardingButton() = default;

void OnboardingButton::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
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

QSize OnboardingButton::sizeHint() const
{
    const QFontMetricsF metrics(fontFor(m_kind));
    double width = metrics.horizontalAdvance(m_text) + (m_busy ? 20 : 0);
    switch (m_kind) {
    case Kind::primary: // room for the shadow around the 38-unit capsule
        return QSize(qCeil(width + 44) + 2 * kShadow, 38 + 2 * kShadow);
    case Kind::secondary:
        return QSize(qCeil(width + 20), 30);
    case Kind::allow:
    case Kind::openSettings:
        return QSize(qCeil(width + 32), 30);
    }
    return {};
}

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
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setPressed(true);
    event->accept();
}

void OnboardingButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    setPressed(false);
    event->accept();
    if (rect().contains(event->position().toPoint()) && m_action) {
        m_action();
    }
}

void OnboardingButton::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled() && m_pressed)
            setPressed(false);
        update();
    }
}

void OnboardingButton::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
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
    const QRectF bounds = m_kind == Kind::primary
                              ? QRectF(rect()).adjusted(kShadow, kShadow, -kShadow, -kShadow)
                              : QRectF(rect());
    m_press->apply(painter, bounds);
    QPainterPath capsule;
    capsule.addRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), bounds.height() / 2, bounds.height() / 2);
    QColor text = onboardingWhite(enabled ? 1.0 : 0.45);
    switch (m_kind) {
    case Kind::primary:
        if (enabled) {
            // The red shadow under the capsule, a little lower.
            for (int i = 1; i <= 3; ++i) {
                QColor shadow = onboardingAccent();
                shadow.setAlphaF(0.15f);
                const double grow = kShadow * i / 3.0;
                QPainterPath glow;
                glow.addRoundedRect(bounds.adjusted(-grow, -grow + 2, grow, grow), bounds.height() / 2 + grow,
                                    bounds.height() / 2 + grow);
                painter.fillPath(glow, shadow);
            }
        }
        painter.fillPath(capsule, enabled ? onboardingAccent() : onboardingWhite(0.14));
        if (enabled) {
            QLinearGradient highlight(bounds.topLeft(), QPointF(bounds.left(), bounds.center().y()));
            highlight.setColorAt(0, onboardingWhite(0.28));
            highlight.setColorAt(1, onboardingWhite(0));
            painter.setPen(QPen(QBrush(highlight), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(capsule);
        }
        break;
    case Kind::secondary:
        text = onboardingWhite(m_pressed ? 0.9 : 0.6);
        break;
    case Kind::allow:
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
        const QRectF spinner(bounds.center().x() - total / 2, bounds.center().y() - 7, 14, 14);
        painter.setPen(QPen(text, 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(spinner, 90 * 16, -270 * 16);
        painter.setPen(text);
        textRect.setLeft(spinner.right() + 6);
        painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, m_text);
        return;
    }
    painter.drawText(textRect, Qt::AlignCenter, m_text);
}

} // namespace lumrik
