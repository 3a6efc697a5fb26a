#pragma once

namespace lumrik {

// The music card of the lock screen, kept as a stand-in: nothing can be drawn above a Linux screen locker
// (there is no lock-screen space, see LockScreenSpace), so it never makes a card or backdrop window. The
// desktops' own lock screens show media controls where they have them; the lockScreenMusicEnabled setting
// stays, shown as unavailable.
class LockScreenMusicController {
public:
    static LockScreenMusicController& shared();
    // Starts once.
    void start();
    bool isStarted() const { return m_started; }
    // Whether a music card (or its backdrop) is on screen: never.
    bool showsCard() const { return false; }

private:
    bool m_started = false;
};

} // namespace lumrik
