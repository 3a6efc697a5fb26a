#pragma once

namespace lumrik {

// Whether the program presents itself as a regular application (while one of its own windows is open) or
// as a status-bar accessory. Linux task bars list ordinary windows by themselves: this is bookkeeping.
class DockPresence {
public:
    enum class Policy { Accessory, Regular };

    static DockPresence& shared();
    // Applies the accessory policy; once.
    void start();
    bool isStarted() const { return m_started; }
    Policy policy() const { return m_policy; }

private:
    bool m_started = false;
    Policy m_policy = Policy::Accessory;
};

} // namespace lumrik
