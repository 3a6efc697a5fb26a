#pragma once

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
    void setStarter(std::function<void()> starter) { m_starter = std::move(starter); }

private:
    bool m_running = false;
    int m_startCount = 0;
    std::function<void()> m_starter;
};

} // namespace lumrik
