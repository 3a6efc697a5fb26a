#pragma once

#include "calendar/CalendarNewEvent.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLineEdit;

namespace lumrik {

class CalendarPressEffect;
class Clock;
class Fader;
class RollingText;
class Scheduler;

// The calendar page's inline form for a new event: a "New Event" header with a close button, the title
// field, the hour it spans with quarter-hour steps, "Add", and the page's message in soft red. It holds
// no draft of its own: every edit goes straight to the page through edited. A step rolls the span's digits
// up on a spring (response 0.2 s, damping 0.85), the later step following the span's width; the message
// fades in and out on the form's spring (0.2 s, critically damped).
class CalendarNewEventComposer : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(const CalendarNewEvent&)> edited;
        std::function<void()> add;
        std::function<void()> cancel;
    };
    // The press feedback of its buttons and its motions run on the clock and scheduler.
    struct Motion {
        Clock& clock;
        Scheduler& frames;
        std::function<bool()> reduceMotion;
    };
    CalendarNewEventComposer(Actions actions, Motion motion, QWidget* parent = nullptr);
    ~CalendarNewEventComposer() override;

    // Shows the draft and the message (none hides the line); the field keeps its cursor while the text is
    // the same.
    void show(const CalendarNewEvent& draft, const std::optional<QString>& message);
    QLineEdit* titleField() const { return m_field; }
    CalendarNewEvent draft() const { return m_draft; }
    const std::optional<QString>& message() const { return m_message; }

    // Geometry in this widget's coordinates.
    static constexpr double kFieldTop = 24, kFieldHeight = 30, kRowTop = 62, kRowHeight = 24;
    QRectF closeRect() const;
    QRectF earlierRect() const;
    QRectF laterRect() const;
    QRectF addRect() const;
    QRectF headingRect() const;
    // The span between the two steps, and the message line under the form.
    QRectF timeRect() const;
    QRectF messageRect() const;
    QString spanText() const;
    // How far the span's roll to its text is (1 at rest), how much the message line shows (0 … 1) and where
    // the later step is drawn now (its place glides to laterRect()).
    double spanRoll() const;
    double messageOpacity() const;
    QRectF drawnLaterRect() const;
    static constexpr double kStepResponse = 0.2, kStepDamping = 0.85;
    static constexpr double kMessageResponse = 0.2, kMessageDamping = 1.0;

    // The time to assistive technologies: a spin box of this name whose value is the span, stepped by the
    // arrow keys while the keyboard's ring is on it (the page hands them over) and by its increase and
    // decrease actions.
    static QString timeName();
    // Moves the start by 15-minute steps, as the step buttons do.
    void step(int steps);
    void setTimeRinged(bool ringed);
    bool timeHasRing() const { return m_timeRinged; }
    // The time's place among the form's painted elements.
    static constexpr int kTimeElement = 3;

    // The composer's buttons, which answer a press like the page's.
    enum class Button { Close, Earlier, Later, Add };
    std::optional<Button> buttonAt(const QPointF& point) const;
    QRectF buttonRect(Button button) const;
    // What a button is called, and what its tooltip and a screen reader's hint say of it.
    static QString buttonName(Button button);
    static QString buttonHelp(Button button);
    // What a click on the button does.
    void activate(Button button);
    std::optional<Button> pressedButton() const;
    double buttonScale(Button button) const;
    double buttonOpacity(Button button) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Actions m_actions;
    std::function<bool()> m_reduceMotion;
    std::unique_ptr<CalendarPressEffect> m_press;
    std::optional<Button> m_pressStart;
    QLineEdit* m_field;
    CalendarNewEvent m_draft;
    std::optional<QString> m_message;
    // The message drawn, kept while it fades out.
    QString m_shownMessage;
    std::unique_ptr<Fader> m_messageOpacity;
    std::unique_ptr<RollingText> m_span;
    std::unique_ptr<Fader> m_laterShift;
    bool m_timeRinged = false;
};

} // namespace lumrik
