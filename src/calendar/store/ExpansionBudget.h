#pragma once

#include "calendar/store/CalendarStore.h"
#include "calendar/store/FileContent.h"
#include "platform/Clock.h"

#include <QElapsedTimer>

#include <functional>

namespace lumrik::calendarstore {

// What expanding one file's repeat rules may cost, on the read's clock: each event's rule its own share of
// time, the file's rules together theirs, and the read's question whether to stop. It is asked before every
// step of a rule's iterator, so that no rule runs more than a step past it.
class ExpansionBudget {
public:
    ExpansionBudget(const std::function<bool()>* cancelled, const Clock* clock)
        : m_cancelled(cancelled), m_clock(clock)
    {
        if (!m_clock)
            m_timer.start();
        m_start = m_eventStart = now();
    }
    // One event's rule is expanded from here on.
    void beginEvent()
    {
        m_eventStart = now();
        m_eventCut = false;
    }
    // What the event's rule took so far, in seconds.
    double eventSeconds() const { return now() - m_eventStart; }
    // Whether the event's expansion is to stop here: the read was asked to stop, or the event's time or the
    // file's is spent.
    bool spent()
    {
        if (m_stopped || m_fileSpent) {
            m_eventCut = true;
            return true;
        }
        if (m_cancelled && askedToStop(*m_cancelled))
            m_stopped = true;
        if (!m_stopped) {
            const double at = now();
            m_fileSpent = at - m_start > CalendarStore::kExpansionMsPerFile / 1000.0;
            m_eventCut = m_eventCut || at - m_eventStart > CalendarStore::kExpansionMsPerEvent / 1000.0;
        }
        m_eventCut = m_eventCut || m_stopped || m_fileSpent;
        return m_eventCut;
    }
    // The event's expansion is cut short here.
    void cutEvent() { m_eventCut = true; }
    // Whether the budget cut the event's expansion short (not counting a read asked to stop).
    bool eventCut() const { return m_eventCut && !m_stopped; }
    bool stopped() const { return m_stopped; }
    // Whether the file's rules together ran out of their time.
    bool overran() const { return m_fileSpent && !m_stopped; }

private:
    double now() const
    {
        return m_clock ? m_clock->uptime() : static_cast<double>(m_timer.nsecsElapsed()) / 1e9;
    }

    const std::function<bool()>* m_cancelled;
    const Clock* m_clock;
    QElapsedTimer m_timer;
    double m_start = 0;
    double m_eventStart = 0;
    bool m_eventCut = false;
    bool m_fileSpent = false;
    bool m_stopped = false;
};

} // namespace lumrik::calendarstore
