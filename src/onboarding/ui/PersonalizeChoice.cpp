/*
 * Runs and paints a capsule-shaped choice whose on state lives outside it, behind the m_isOn
 * callback. Clicks, Space and assistive actions all end in trigger(), which runs the action and
 * then follow(). follow() compares the callback's answer with m_target and moves m_amount, the
 * look that paintEvent() draws. A change made elsewhere shows only once the owner calls follow().
 * m_clicking, set while trigger() runs, decides whether the look may spring or must jump.
 */
#include "onboarding/ui/PersonalizeChoice.h"

#include "common/Spring.h"
#include "onboarding/ui/OnboardingStyle.h"
#include "platform/Log.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace lumrik {

namespace {

// A check box to assistive technologies (a radio button when it is one of several), checked while on;
// toggling it runs what a click runs.
class PersonalizeChoiceAccessible final : public QAccessibleWidget {
public:
    explicit PersonalizeChoiceAccessible(PersonalizeChoice* choice)
        : QAccessibleWidget(choice,
                            choice->isOneOfSeveral() ? QAccessible::RadioButton : QAccessible::CheckBox)
    {}
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        // Asked from the callback rather than from the look, so the answer is right even while the
        // spring is still moving.
        state.checked = choice()->isOn();
        return state;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        names.prepend(toggleAction());
        return names;
    }
    void doAction(const QString& name) override
    {
        // A choice that is one of several stays on when chosen again, as a click leaves it.
        if (name == toggleAction() || name == pressAction())
            choice()->trigger();
        else
            QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    PersonalizeChoice* choice() const { return static_cast<PersonalizeChoice*>(widget()); }
};

QAccessibleInterface* personalizeChoiceAccessible(const QString& className, QObject* object)
{
    // Qt asks with the object's own class name and then with those of its base classes, so a match
    // makes the cast valid. Null leaves the object to the other factories.
    if (className == QLatin1String("lumrik::PersonalizeChoice"))
        return new PersonalizeChoiceAccessible(static_cast<PersonalizeChoice*>(object));
    return nullptr;
}

} // namespace

PersonalizeChoice::PersonalizeChoice(std::function<bool()> isOn, std::function<void()> action,
                                     Painter painter, const QString& name, Kind kind, Clock& clock,
                                     Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_isOn(std::move(isOn)), m_action(std::move(action)), m_painter(std::move(painter)),
      m_tween(clock, scheduler), m_kind(kind)
{
    // Before anything asks for the choice's accessible interface.
    static const bool installed = [] {
        // The static's initializer runs once per process, with the first choice made.
        QAccessible::installFactory(&personalizeChoiceAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    // Twice the radius of 17 in paintBackground(), which makes the ends full half circles.
    setFixedHeight(34);
    setMinimumWidth(10);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches it; a click leaves the keyboard where it is.
    setFocusPolicy(Qt::TabFocus);
    setObjectName(name);
    setAccessibleName(name);
    // The callback must already work here: the look starts settled on its answer, without a
    // spring.
    m_target = m_isOn();
    m_amount = m_target ? 1 : 0;
}

void PersonalizeChoice::follow()
{
    const bool on = m_isOn();
    // An unchanged answer leaves a running spring alone, so calling this again for the same change
    // does no harm.
    if (on == m_target)
        return;
    m_target = on;
    if (QAccessible::isActive()) {
        // The bit names which state changed, not its new value; a reader gets that from state().
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
    const double to = on ? 1 : 0;
    if (!m_clicking || !m_springs || m_reduceMotion) {
        // A spring still running would overwrite the amount at its next frame, so it stops before
        // the jump.
        m_tween.stop();
        m_amount = to;
        update();
        return;
    }
    // From wherever the look is: a second click before the first has settled turns it back smoothly.
    const NotchAnimation curve = Spring{kResponse, kDampingFraction}.animation();
    // Turned back at 0.4, the look is at 0.4 + (0 - 0.4) * 0.5 = 0.2 when the curve reaches 0.5.
    const double from = m_amount;
    m_tween.start(
        curve.settleTime(), [curve](double t) { return curve.progress(t); },
        [this, from, to](double value) {
            m_amount = from + (to - from) * value;
            update();
        });
}

void PersonalizeChoice::trigger()
{
    // Set before the action, because changing the setting may already call follow() from inside
    // it. The call below then finds the target reached and does nothing.
    m_clicking = true;
    m_action();
    follow();
    m_clicking = false;
}

void PersonalizeChoice::paintBackground(QPainter& painter, const QRectF& rect, double onAmount)
{
    // The spring may overshoot, but colours and line width must stay between their two ends.
    const double on = std::clamp(onAmount, 0.0, 1.0);
    QColor onFill = onboardingAccent();
    onFill.setAlphaF(0.32f);
    const double line = 1 + 0.5 * on;
    // The border lies inside the edge.
    const QRectF edge = rect.adjusted(line / 2, line / 2, -line / 2, -line / 2);
    QPainterPath shape;
    // The radius shrinks with the inset: a line of 1 gives 16.5 on a 33-high edge, still exactly
    // half.
    shape.addRoundedRect(edge, 17 - line / 2, 17 - line / 2);
    painter.fillPath(shape, onboardingMix(onboardingWhite(0.07), onFill, on));
    painter.setPen(QPen(onboardingMix(onboardingWhite(0.08), onboardingAccent(), on), line));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

void PersonalizeChoice::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    paintBackground(painter, bounds, m_amount);
    m_painter(painter, bounds, m_amount);
    if (hasFocus()) {
        // Reached with Tab: a light ring just inside the edge.
        painter.setPen(QPen(onboardingWhite(0.6), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(bounds.adjusted(2.5, 2.5, -2.5, -2.5), 14.5, 14.5);
    }
    if (log::app().isDebugEnabled()) {
        const QPoint centre = mapToGlobal(rect().center());
        const QString place =
            QStringLiteral("Onboarding choice %1 at %2 %3").arg(objectName()).arg(centre.x()).arg(centre.y());
        // Repaints come with each frame of a spring; only a new place is logged.
        if (place != m_loggedPlace) {
            m_loggedPlace = place;
            qCDebug(log::app).noquote() << place;
        }
    }
}

void PersonalizeChoice::mousePressEvent(QMouseEvent* event)
{
    // An ignored press would go on to the parent widgets.
    event->accept();
}

void PersonalizeChoice::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // Letting go outside the capsule cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        trigger();
}

void PersonalizeChoice::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        // Holding Space toggles once; the repeats are swallowed.
        if (!event->isAutoRepeat())
            trigger();
        event->accept();
        return;
    }
    // The base class ignores the key, so it can travel up to the window, which handles Return and
    // the left arrow.
    QWidget::keyPressEvent(event);
}

} // namespace lumrik
