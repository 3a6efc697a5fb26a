/*
 * Turns a widget's pointer events into hover and press amounts, keeps like amounts for the on
 * state and a symbol swap, and derives scale, opacity and colour from them. The event filter feeds
 * setHovering and setPressed; the setters move their amounts on tweens that repaint the button,
 * and the painting methods read the amounts as they stand. paintBackdrop goes before the symbol,
 * which is drawn on the painter it leaves scaled and dimmed. An accessibility factory finds the
 * face among a widget's direct children and presses it through click().
 */
#include "music/ui/MusicButtonFace.h"

#include "common/Easing.h"
#include "common/FrameTween.h"
#include "common/NotchAnimation.h"
#include "common/ui/PaintedElementAccessible.h"
#include "common/ui/ValueWidgetAccessible.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {
constexpr double kPressedScale = 0.86;
constexpr double kPressedOpacity = 0.7;
constexpr double kHoverHighlight = 0.08;
constexpr double kPressHighlight = 0.14;
constexpr double kOnBackdrop = 0.18;
constexpr double kOnSymbol = 0.95;
// A press springs in and back with a slight overshoot; with reduce motion it eases out over 0.12 s.
const NotchAnimation kPressSpring = NotchAnimation::spring(0.25, 0.65);
constexpr double kReducedPressSeconds = 0.12;
const NotchAnimation kHoverSpring = NotchAnimation::spring(0.15, 1.0);
const NotchAnimation kOnSpring = NotchAnimation::spring(0.2, 1.0);
// How small a swapped symbol is when it has just arrived or is about to vanish.
constexpr double kSwapSmallest = 0.5;

// Moves value from where it stands to target on tween (at once without one).
void animate(FrameTween* tween, QWidget& button, double& value, double target, double seconds,
             std::function<double(double)> curve)
{
    // Starting from the current value lets a change of mind midway carry on without a jump: turned
    // back at 0.4, the value is 0.2 halfway to 0.
    const double from = value;
    if (!tween) {
        value = target;
        button.update();
        return;
    }
    // The callback holds references, so button and value must stay valid while the tween runs. The
    // face declares its amounts before its tweens, so the tweens are destroyed first.
    tween->start(seconds, std::move(curve), [&button, &value, from, target](double progress) {
        value = from + (target - from) * progress;
        button.update();
    });
}

void animate(FrameTween* tween, QWidget& button, double& value, double target, const NotchAnimation& spring)
{
    animate(tween, button, value, target, spring.settleTime(),
            [spring](double seconds) { return spring.progress(seconds); });
}
} // namespace

namespace {

// A button that stands for a level: a push button whose value is the level, which a screen reader's
// increase and decrease step while the button takes clicks.
class LevelButtonAccessible final : public ValueWidgetAccessible {
public:
    LevelButtonAccessible(QWidget* button, MusicButtonFace* face)
        : ValueWidgetAccessible(button, QAccessible::Button), m_face(face)
    {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.disabled = !widget()->isEnabled();
        applyKeyboardRing(widget(), state);
        return state;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled() && m_face && m_face->isInteractive())
            names = QStringList{pressAction(), increaseAction(), decreaseAction()} + names;
        return names;
    }
    void doAction(const QString& name) override
    {
        // Checked again here, since the button may have been disabled or lost its face after the
        // action names were read.
        if (!m_face || !widget()->isEnabled() || !m_face->isInteractive())
            return;
        if (name == pressAction())
            m_face->click();
        else if (name == increaseAction())
            m_face->accessibleLevel().step(1);
        else if (name == decreaseAction())
            m_face->accessibleLevel().step(-1);
        else
            QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    QVariant currentValue() const override { return m_face ? m_face->accessibleLevel().value() : 0.0; }
    void setCurrentValue(const QVariant&) override {} // stepped by increase and decrease
    QVariant maximumValue() const override { return 1.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 0.0; }

private:
    QString valueText() const override { return m_face ? m_face->accessibleLevel().text() : QString(); }

    // Guarded, because an accessible interface can still be held when the face is gone; the
    // methods then fall back to 0, empty text or no action.
    QPointer<MusicButtonFace> m_face;
};

// A button of the music page (a widget of the program's own with a face) as a push button, as a push button
// with a value when it stands for a level, or as a check box checked while on when it switches a mode.
QAccessibleInterface* faceButtonAccessible(const QString& className, QObject* object)
{
    // Qt offers a factory objects of many kinds; returning null leaves those without a face to
    // other factories.
    if (!className.startsWith(QLatin1String("lumrik::")) || !object || !object->isWidgetType())
        return nullptr;
    // The face is created as a child of its button, so looking at direct children only keeps a
    // container from being taken for a button inside it.
    auto* face = object->findChild<MusicButtonFace*>(QString(), Qt::FindDirectChildrenOnly);
    if (!face)
        return nullptr;
    // A level takes precedence over a mode switch. Only value is tested, so text and step have to
    // be set along with it.
    if (face->accessibleLevel().value)
        return new LevelButtonAccessible(static_cast<QWidget*>(object), face);
    QPointer<MusicButtonFace> pressed(face);
    const auto press = [pressed] {
        if (pressed)
            pressed->click();
    };
    if (!face->switchesMode())
        return new SelfDrawnButtonAccessible(static_cast<QWidget*>(object), press);
    return new SelfDrawnButtonAccessible(static_cast<QWidget*>(object), press,
                                         [pressed] { return pressed && pressed->isOn(); });
}

} // namespace

MusicButtonFace::MusicButtonFace(QWidget& button, std::function<void()> clicked)
    : QObject(&button), m_button(button), m_clicked(std::move(clicked))
{
    // The static's initialiser runs once per process, so the first face installs the factory and
    // later ones do not add it again.
    static const bool installed = [] {
        QAccessible::installFactory(&faceButtonAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    // The highlight follows the pointer inside the square, on and off the circle.
    m_button.setMouseTracking(true);
    // The filter sees the button's events before the button does, and those it answers with true
    // never reach the button's own handlers.
    m_button.installEventFilter(this);
}

MusicButtonFace::~MusicButtonFace() = default;

void MusicButtonFace::setTiming(Clock& clock, Scheduler& scheduler)
{
    // Until this has run the tweens are null: animate() then sets amounts at once and
    // replaceSymbol() only repaints.
    m_hoverTween = std::make_unique<FrameTween>(clock, scheduler);
    m_pressTween = std::make_unique<FrameTween>(clock, scheduler);
    m_onTween = std::make_unique<FrameTween>(clock, scheduler);
    m_swapTween = std::make_unique<FrameTween>(clock, scheduler);
}

void MusicButtonFace::setReduceMotion(bool reduce)
{
    m_reduceMotion = reduce;
    m_button.update();
}

void MusicButtonFace::click()
{
    // Goes straight to the callback, without the pressed state or its animation.
    if (m_interactive && m_button.isEnabled() && m_clicked)
        m_clicked();
}

void MusicButtonFace::setInteractive(bool interactive)
{
    if (m_interactive == interactive)
        return;
    m_interactive = interactive;
    // Dropping the press here means a release that follows cannot click. Hover returns only with
    // the next enter or move event, even if the pointer is still over the circle.
    if (!interactive) {
        setPressed(false);
        setHovering(false);
    }
}

bool MusicButtonFace::hits(const QPointF& point) const
{
    // The rectangle is converted first because QRect's own centre is rounded to whole numbers. On
    // a 40 × 40 button the centre is (20, 20) and the radius 20: the point (2, 2) gives 648
    // against 400 and misses, while a point exactly on the rim counts.
    const QPointF centre = QRectF(m_button.rect()).center();
    const double radius = std::min(m_button.width(), m_button.height()) / 2.0;
    const QPointF offset = point - centre;
    return offset.x() * offset.x() + offset.y() * offset.y() <= radius * radius;
}

double MusicButtonFace::pressScale() const
{
    // Left unclamped so the spring's overshoot shows: a press of 0.5 gives 0.93, and -0.05 on the
    // way back gives 1.007.
    return m_reduceMotion ? 1.0 : 1 - (1 - kPressedScale) * m_press;
}

double MusicButtonFace::pressOpacity() const
{
    // Clamped, unlike the scale, because the overshoot would take the opacity past 1.
    return std::clamp(1 - (1 - kPressedOpacity) * m_press, 0.0, 1.0);
}

double MusicButtonFace::highlight() const
{
    // A press outshines the hover: the two blend as the press comes and goes.
    const double press = std::clamp(m_press, 0.0, 1.0);
    // Fully hovered and half pressed this is 0.14 × 0.5 + 0.08 × 0.5 = 0.11; fully pressed, the
    // hover adds nothing.
    return kPressHighlight * press + kHoverHighlight * std::clamp(m_hover, 0.0, 1.0) * (1 - press);
}

bool MusicButtonFace::isMoving() const
{
    for (const auto* tween : {m_hoverTween.get(), m_pressTween.get(), m_onTween.get(), m_swapTween.get()})
        if (tween && tween->isRunning())
            return true;
    return false;
}

void MusicButtonFace::replaceSymbol()
{
    // Without a tween the swap amount stays at 1, so the new symbol stands alone at once.
    if (!m_swapTween) {
        m_button.update();
        return;
    }
    // Reset before animate(), which takes the present value as its start. A swap during another
    // one therefore begins again from 0.
    m_swap = 0;
    animate(m_swapTween.get(), m_button, m_swap, 1, kOnSpring);
}

MusicButtonFace::SymbolLook MusicButtonFace::outgoingSymbol() const
{
    // Halfway through a swap both symbols have a scale of 0.75 and an opacity of 0.5. The clamp
    // keeps the two opacities adding up to 1.
    const double swap = std::clamp(m_swap, 0.0, 1.0);
    return {m_reduceMotion ? 1.0 : 1 - (1 - kSwapSmallest) * swap, 1 - swap};
}

MusicButtonFace::SymbolLook MusicButtonFace::incomingSymbol() const
{
    const double swap = std::clamp(m_swap, 0.0, 1.0);
    return {m_reduceMotion ? 1.0 : kSwapSmallest + (1 - kSwapSmallest) * swap, swap};
}

void MusicButtonFace::paintSymbols(QPainter& painter, const QRectF& box,
                                   const std::function<void(QPainter&, bool)>& draw) const
{
    const auto paintOne = [&](const SymbolLook& look, bool outgoing) {
        // Once a swap has settled, draw is no longer called for the old symbol.
        if (look.opacity <= 0)
            return;
        painter.save();
        painter.translate(box.center());
        painter.scale(look.scale, look.scale);
        painter.translate(-box.center());
        // Multiplied rather than set, so the dimming that paintBackdrop() put on the painter still
        // applies.
        painter.setOpacity(painter.opacity() * look.opacity);
        draw(painter, outgoing);
        painter.restore();
    };
    paintOne(outgoingSymbol(), true);
    paintOne(incomingSymbol(), false);
}

QColor MusicButtonFace::symbolColor(double offOpacity) const
{
    const QColor tint = m_tint.toRgb();
    // Each channel runs in a straight line from off to on: at 0.5 a tint red of 0.2 gives 0.6, and
    // an offOpacity of 0.6 gives an alpha of 0.775 for an opaque tint.
    const double on = std::clamp(m_onAmount, 0.0, 1.0);
    const auto mix = [on](double off, double onValue) {
        return static_cast<float>(off + (onValue - off) * on);
    };
    return QColor::fromRgbF(mix(1, tint.redF()), mix(1, tint.greenF()), mix(1, tint.blueF()),
                            mix(offOpacity, kOnSymbol * tint.alphaF()));
}

QRectF MusicButtonFace::paintBackdrop(QPainter& painter) const
{
    // The half point inset leaves room for the antialiased rim: a 40 point button gets a 39 point
    // disc.
    const QRectF box = QRectF(m_button.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The whole face (backdrop, highlight and symbol) shrinks about its centre and dims.
    const double scale = pressScale();
    painter.translate(box.center());
    painter.scale(scale, scale);
    painter.translate(-box.center());
    // Replaces the painter's opacity and, like the transform, is left in place for the symbol. A
    // caller that goes on to draw something else has to save and restore the painter itself.
    painter.setOpacity(pressOpacity());
    painter.setPen(Qt::NoPen);
    if (m_onAmount > 0) {
        QColor backdrop = m_tint;
        backdrop.setAlphaF(static_cast<float>(kOnBackdrop * std::min(m_onAmount, 1.0) * m_tint.alphaF()));
        painter.setBrush(backdrop);
        painter.drawEllipse(box);
    }
    if (const double light = highlight(); light > 0) {
        painter.setBrush(QColor::fromRgbF(1, 1, 1, static_cast<float>(light)));
        painter.drawEllipse(box);
    }
    return box;
}

void MusicButtonFace::setOn(bool on)
{
    if (m_on == on)
        return;
    // Stored before the accessibility event below, so a client that asks back at once reads the
    // new state.
    m_on = on;
    animate(m_onTween.get(), m_button, m_onAmount, on ? 1 : 0, kOnSpring);
    if (m_switchesMode && QAccessible::isActive()) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(&m_button, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void MusicButtonFace::setTint(const QColor& tint)
{
    if (m_tint == tint)
        return;
    m_tint = tint;
    m_button.update();
}

void MusicButtonFace::setHovering(bool hovering)
{
    // Moves within the circle arrive one after another; without this test each would restart the
    // spring.
    if (m_hovering == hovering)
        return;
    m_hovering = hovering;
    animate(m_hoverTween.get(), m_button, m_hover, hovering ? 1 : 0, kHoverSpring);
}

void MusicButtonFace::setPressed(bool pressed)
{
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    const double to = pressed ? 1 : 0;
    if (m_reduceMotion)
        animate(m_pressTween.get(), m_button, m_press, to, kReducedPressSeconds,
                [](double seconds) { return Easing::outCubic(seconds / kReducedPressSeconds); });
    else
        animate(m_pressTween.get(), m_button, m_press, to, kPressSpring);
}

bool MusicButtonFace::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_button)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        // Enter and move events are only observed: the filter returns false for them, so the
        // button still handles them.
        setHovering(m_interactive && hits(static_cast<QEnterEvent*>(event)->position()));
        break;
    case QEvent::MouseMove:
        setHovering(m_interactive && hits(static_cast<QMouseEvent*>(event)->position()));
        break;
    case QEvent::Leave:
    // A button can be hidden while held down; clearing the press keeps a later release from
    // clicking.
    case QEvent::Hide:
        setHovering(false);
        setPressed(false);
        break;
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so without this case the second of two
    // quick clicks would be lost.
    case QEvent::MouseButtonDblClick: {
        // Only the round face takes a press; the square's corners belong to what lies behind.
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_interactive || mouse->button() != Qt::LeftButton || !hits(mouse->position())) {
            // Returning true keeps the event from the button, and leaving it ignored lets Qt offer
            // it to the parent widget.
            mouse->ignore();
            return true;
        }
        mouse->accept();
        setPressed(true);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // Read before setPressed(false) clears the flag. A release counts only after a press on
        // the circle, so pressing, dragging off and letting go does nothing. Interactivity needs
        // no test here, since losing it already ended the press.
        const bool inside = m_pressed && hits(mouse->position());
        setPressed(false);
        if (inside && m_clicked)
            m_clicked();
        return true;
    }
    default:
        break;
    }
    return false;
}

} // namespace lumrik
