#pragma once

namespace lumrik {

// The music card shown on the lock screen.
class LockScreenMusicController {
public:
    static LockScreenMusicController& shared();
    // Starts once.
    void start();
    bool isStarted() const { return m_started; }

private:
    bool m_started = false;
};

} // namespace lumrik
