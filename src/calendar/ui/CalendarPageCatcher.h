#pragma once

#include "calendar/CalendarPageInput.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace lumrik {

// The calendar page's key and scroll catcher: one application event filter while the page exists.
// The arrow keys and Escape reach onKey only while the page's window is the active window and the key went to
// a widget of that window with no Shift, Ctrl, Alt or Super held (the keypad flag does not count); a key
// the page used is consumed, every other one passes on. Sideways scrolls over the page become day steps
// through onStep; a scroll is never consumed.
class CalendarPageCatcher : public QObject {
    Q_OBJECT
public:
    CalendarPageCatcher(QWidget* page, std::function<bool(CalendarKey)> onKey,
                        std::function<void(int)> onStep, QObject* parent = nullptr);
    ~CalendarPageCatcher() override;

    // The key a press stands for, or nothing (modifiers other than the keypad flag block it).
    static std::optional<CalendarKey> keyFor(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_page;
    std::function<bool(CalendarKey)> m_onKey;
    std::function<void(int)> m_onStep;
    CalendarSwipeStepper m_stepper;
    struct WheelMark {
        quint64 timestamp = 0;
        QPointF position;
        QPoint angle;
        QPoint pixels;
        bool operator==(const WheelMark&) const = default;
    };
    WheelMark m_lastWheel;
};

} // namespace lumrik
