#pragma once

namespace lumrik {

// Arms face unlock at lock and scans on return.
class FaceUnlockCoordinator {
public:
    static FaceUnlockCoordinator& shared();
    // Starts once.
    void start();
    bool isStarted() const { return m_started; }

private:
    bool m_started = false;
};

} // namespace lumrik
