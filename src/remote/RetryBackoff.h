#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace lumrik {

// The wait before the next try of something that failed: 15 minutes after the first failure, doubling
// after each further one up to a ceiling, spread by up to a tenth either way so that copies that failed
// together do not come back together. Also decides which failures are worth a line at the default level:
// the first of a run and each change of reason; the same reason again goes to the debug log only.
class RetryBackoff {
public:
    static constexpr double kFirstWait = 900;
    static constexpr double kSpread = 0.1;

    // ceiling in seconds; random gives a number in [0, 1) (QRandomGenerator when none).
    explicit RetryBackoff(double ceiling, std::function<double()> random = {});

    // Counts a failure and answers the wait before the next try, in seconds.
    double failed();
    // A success: the next failure waits the first wait again, and is worth a line.
    void succeeded();
    int failures() const { return m_failures; }

    // Whether a failure for reason deserves a line at the default level; remembers the reason.
    bool isNewReason(const QString& reason);

private:
    double m_ceiling;
    std::function<double()> m_random;
    int m_failures = 0;
    std::optional<QString> m_lastReason;
};

} // namespace lumrik
