#pragma once

#include "calendar/CalendarService.h"
#include "calendar/ui/CalendarAgendaPage.h"
#include "platform/Observation.h"

#include <QWidget>

#include <memory>

namespace lumrik {

class AccessibilityAnnouncer;
class CalendarPressEffect;
class Clock;
class Scheduler;
class UserDefaults;
class NotchSamples;
class NotchTourSamples;

// The calendar page of the open notch: the agenda while calendar folders can be read (or while the tour's
// or the share card's samples show), else the prompt that explains calendar folders and offers to choose
// them. It takes the size of the page area.
class CalendarNotchView : public QWidget {
    Q_OBJECT
public:
    struct Services {
        CalendarService& calendar;
        UserDefaults& defaults;
        Clock& clock;
        Scheduler& frames;
        AccessibilityAnnouncer& announcer;
        const NotchTourSamples& tour;
        const NotchSamples* samples = nullptr;
        std::function<CalendarSystem()> calendarSystem = &CalendarSystem::current;
        std::function<bool()> reduceMotion = &CalendarAgendaPage::desktopReducesMotion;
    };
    CalendarNotchView(double width, double height, Services services, QWidget* parent = nullptr);
    ~CalendarNotchView() override;

    bool showsAgenda() const;
    CalendarAgendaPage* agenda() const { return m_agenda; }
    // The prompt's texts for an access state, and whether it offers to choose folders.
    static QString headline(CalendarAccess access);
    static QString detail(CalendarAccess access);
    static std::optional<QString> buttonTitle(CalendarAccess access);
    CalendarAccess access() const;
    // What a click on the prompt's button does: asks for the calendar folders.
    void pressPromptButton();
    QRectF promptButtonRect() const;
    // Whether the prompt's button is held down, and its opacity now.
    bool isPromptButtonPressed() const;
    double promptButtonOpacity() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showAgendaOrPrompt();

    Services m_services;
    CalendarAgendaPage* m_agenda;
    std::unique_ptr<CalendarPressEffect> m_press;
    Observer m_observer;
};

} // namespace lumrik
