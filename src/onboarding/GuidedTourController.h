#pragma once

#include "platform/Log.h"
#include "platform/SharedInstance.h"

#include <functional>

namespace lumrik {

// The in-notch guided tour; its model exists exactly while a tour runs.
class GuidedTourController {
public:
    static GuidedTourController& shared() { return sharedInstance<GuidedTourController>(); }
    bool hasModel() const { return m_running; }
    void setRunning(bool running) { m_running = running; }
    // Starts the tour at once, even when it was completed before. The tour's overlay comes with the tour
    // itself; until a starter is set, a request only counts.
    void start()
    {
        ++m_startCount;
        if (m_starter)
            m_starter();
    }
    int startCount() const { return m_startCount; }
    // Starts the tour unless it was completed before (the first-run window asks when it closes).
    void startIfNeeded()
    {
        ++m_startIfNeededCount;
        qCInfo(log::app) << "Guided tour: start asked" << (m_completed ? "(completed before)" : "");
        if (!m_completed)
            start();
    }
    int startIfNeededCount() const { return m_startIfNeededCount; }
    void setCompleted(bool completed) { m_completed = completed; }
    void setStarter(std::function<void()> starter) { m_starter = std::move(starter); }

private:
    bool m_running = false;
    int m_startCount = 0;
    int m_startIfNeededCount = 0;
    bool m_completed = false;
    std::function<void()> m_starter;
};

} // namespace lumrik
