#pragma once

namespace lumrik {

// Quits every application, then sleeps the computer or its display.
class QuitAllService {
public:
    static QuitAllService& shared();
    // Starts once.
    void start();
    bool isStarted() const { return m_started; }

private:
    bool m_started = false;
};

} // namespace lumrik
