/*
 * Gives a self-drawn widget keyboard focus, a key press that runs its action, and a focus ring.
 * makeReachable() attaches an event filter that does the first two and asks for a repaint on focus
 * changes; the control's own paintEvent must call paintFocusRing() for the ring to appear.
 */
#include "onboarding/ui/OnboardingKeyboard.h"

#include "onboarding/ui/OnboardingStyle.h"

#include <QKeyEvent>
#include <QPainter>
#include <QVariant>
#include <QWidget>

namespace lumrik {

namespace {

// The filter is a child of the control it watches, so it lives exactly as long and nobody else has
// to delete it.
class KeyboardPress final : public QObject {
public:
    KeyboardPress(QWidget* control, std::function<void()> press, bool returnPresses)
        : QObject(control), m_press(std::move(press)), m_returnPresses(returnPresses)
    {
        // TabFocus leaves out click focus, so a mouse press does not take the keyboard from the
        // control that has it.
        control->setFocusPolicy(Qt::TabFocus);
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* control = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            control->update();
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool presses =
                key->key() == Qt::Key_Space ||
                (m_returnPresses && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter));
            // A press with a modifier, such as Shift+Space, is passed on untouched, and so is
            // Return when m_returnPresses is false; a parent may then use it.
            if (key->modifiers() == Qt::NoModifier && presses) {
                event->accept();
                if (m_press)
                    m_press();
                return true;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    std::function<void()> m_press;
    bool m_returnPresses;
};

} // namespace

void OnboardingKeyboard::makeReachable(QWidget* control, std::function<void()> press, bool returnPresses)
{
    new KeyboardPress(control, std::move(press), returnPresses);
}

void OnboardingKeyboard::paintFocusRing(QPainter& painter, const QWidget& control, const QRectF& rect,
                                        double radius)
{
    if (!control.hasFocus())
        return;
    // A window without the property gets rings; only a value that reads as false holds them back.
    if (const QVariant shown = control.window()->property(kRingsShownProperty);
        shown.isValid() && !shown.toBool())
        return;
    painter.save();
    // A control may paint itself faded; the ring is still drawn at full strength. Antialiasing is
    // left as the caller set it.
    painter.setOpacity(1);
    painter.setPen(QPen(onboardingWhite(0.85), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect, radius, radius);
    painter.restore();
}

} // namespace lumrik
