#pragma once

#include <optional>

namespace lumrik {

// Writes the line of an event that others can repeat at will (a later start handing over, a caller
// refused) once per burst: the first event of a burst is written, those that follow within the quiet time
// of the one before are only counted, and the first line of the next burst can say how many were left out.
// A burst that never pauses still gets a line every ten minutes.
class LogBurst {
public:
    static constexpr double kQuietSeconds = 10;
    static constexpr double kLongestBurst = 600;

    explicit LogBurst(double quietSeconds = kQuietSeconds) : m_quiet(quietSeconds) {}

    // An event at uptime (seconds of a clock that never goes backwards): whether its line is written.
    bool admit(double uptime)
    {
        const bool opens = !m_last || uptime - *m_last >= m_quiet || uptime - m_opened >= kLongestBurst;
        m_last = uptime;
        if (opens) {
            m_opened = uptime;
            m_heldBack = m_pending;
            m_pending = 0;
        } else {
            ++m_pending;
        }
        return opens;
    }
    // How many lines the burst before the one just admitted left out.
    int heldBack() const { return m_heldBack; }

private:
    double m_quiet;
    std::optional<double> m_last;
    double m_opened = 0;
    int m_pending = 0;
    int m_heldBack = 0;
};

} // namespace lumrik
