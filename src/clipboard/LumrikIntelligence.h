#pragma once

namespace lumrik {

// The on-device language model behind clipboard suggestions. This system has no such model: the facade
// reports it unavailable, and the suggestions that need no model stay on.
class LumrikIntelligence {
public:
    static LumrikIntelligence& shared();
    void start();
    bool isStarted() const { return m_started; }
    bool isModelAvailable() const { return false; }

private:
    bool m_started = false;
};

} // namespace lumrik
