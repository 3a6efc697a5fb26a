#pragma once

namespace lumrik {

// Fetches the signed remote configuration and notices.
class RemoteConfigController {
public:
    static RemoteConfigController& shared();
    // Starts its fetch loop once; with no vendor address it stays idle.
    void start();
    bool isStarted() const { return m_started; }

private:
    bool m_started = false;
};

} // namespace lumrik
