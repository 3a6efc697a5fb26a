#pragma once

#include "platform/SharedInstance.h"

namespace lumrik {

// The in-notch guided tour; its model exists exactly while a tour runs.
class GuidedTourController {
public:
    static GuidedTourController& shared() { return sharedInstance<GuidedTourController>(); }
    bool hasModel() const { return m_running; }
    void setRunning(bool running) { m_running = running; }

private:
    bool m_running = false;
};

} // namespace lumrik
