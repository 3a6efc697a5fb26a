#pragma once

#include "calendar/CalendarNewEvent.h"

#include <QWidget>

#include <functional>

class QLineEdit;

namespace lumrik {

// The calendar page's inline form for a new event: a "New Event" header with a close button, the title
// field, the hour it spans with quarter-hour steps, "Add", and the page's message in soft red. It holds
// no draft of its own: every edit goes straight to the page through edited.
class CalendarNewEventComposer : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(const CalendarNewEvent&)> edited;
        std::function<void()> add;
        std::function<void()> cancel;
    };
    explicit CalendarNewEventComposer(Actions actions, QWidget* parent = nullptr);

    // Shows the draft and the message (none hides the line); the field keeps its cursor while the text is
    // the same.
    void show(const CalendarNewEvent& draft, const std::optional<QString>& message);
    QLineEdit* titleField() const { return m_field; }
    CalendarNewEvent draft() const { return m_draft; }

    // Geometry in this widget's coordinates.
    static constexpr double kFieldTop = 24, kFieldHeight = 30, kRowTop = 62, kRowHeight = 24;
    QRectF closeRect() const;
    QRectF earlierRect() const;
    QRectF laterRect() const;
    QRectF addRect() const;
    QString spanText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Actions m_actions;
    QLineEdit* m_field;
    CalendarNewEvent m_draft;
    std::optional<QString> m_message;
};

} // namespace lumrik
