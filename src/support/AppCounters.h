#pragma once

#include <QStringList>

namespace lumrik {

class UserDefaults;

// Usage counters, sent with the user's consent.
class AppCounters {
public:
    explicit AppCounters(UserDefaults& defaults) : m_defaults(defaults) {}
    static AppCounters& shared();

    // Marks the counters started and counts "first_launch" once per installation.
    void start();
    bool isStarted() const { return m_started; }
    // Counters recorded in this process, oldest first.
    const QStringList& recorded() const { return m_recorded; }
    void record(const QString& counter);

private:
    UserDefaults& m_defaults;
    bool m_started = false;
    QStringList m_recorded;
};

} // namespace lumrik
