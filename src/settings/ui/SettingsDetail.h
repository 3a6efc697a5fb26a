#pragma once

#include "common/FrameTween.h"
#include "platform/DesktopAccessibility.h"
#include "settings/SettingsSection.h"

#include <QWidget>

#include <functional>

class QLabel;
class QScrollArea;

namespace lumrik {

class Clock;

// The settings window's detail pane: the section's title and subtitle over its page, in a column at most
// 680 points wide, centred, scrolling when taller than the pane. A new section replaces the whole
// scroll view (it starts at the top) and fades in, rising 10 points unless the desktop reduces motion, on the
// clock and scheduler it is given, which it makes known to the pages it shows (SettingsMotion).
class SettingsDetail : public QWidget {
    Q_OBJECT
public:
    using PageFactory = std::function<QWidget*(SettingsSection, QWidget* parent)>;
    static constexpr int kMaximumColumnWidth = 680;

    SettingsDetail(Clock& clock, Scheduler& scheduler, PageFactory pages, QWidget* parent = nullptr);

    void showSection(SettingsSection section, bool animated);
    SettingsSection section() const { return m_section; }
    QString heading() const;
    QWidget* page() const { return m_page; }
    QScrollArea* scrollArea() const { return m_scroll; }
    bool isTransitioning() const { return m_transition.isRunning(); }
    // The last page's coming in: how long, and how far in it is t seconds after its start.
    const TweenMotion& transitionMotion() const { return m_motion; }

    // The desktop settings it follows (the desktop's own unless set).
    void setAccessibility(std::function<DesktopAccessibility()> accessibility)
    {
        m_accessibility = std::move(accessibility);
    }

private:
    PageFactory m_pages;
    SettingsSection m_section = SettingsSection::General;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_page = nullptr;
    QLabel* m_title = nullptr;
    std::function<DesktopAccessibility()> m_accessibility = &DesktopAccessibility::current;
    Clock& m_clock;
    Scheduler& m_scheduler;
    FrameTween m_transition;
    TweenMotion m_motion;
};

} // namespace lumrik
