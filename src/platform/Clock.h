#pragma once

#include <QDateTime>
#include <QElapsedTimer>

namespace lumrik {

// Wall time and process uptime, injected into every service that times its work.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Seconds since an arbitrary fixed start; never goes backwards.
    virtual double uptime() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock() { m_timer.start(); }
    static SystemClock& shared();
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
    double uptime() const override { return static_cast<double>(m_timer.nsecsElapsed()) / 1e9; }

private:
    QElapsedTimer m_timer;
};

// A clock that moves only when told to; for tests.
class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC))
        : m_start(std::move(start))
    {}
    QDateTime now() const override { return m_start.addMSecs(static_cast<qint64>(m_elapsed * 1000.0)); }
    double uptime() const override { return m_elapsed; }
    void advance(double seconds) { m_elapsed += seconds; }
    void setNow(const QDateTime& now) { m_start = now.addMSecs(-static_cast<qint64>(m_elapsed * 1000.0)); }

private:
    QDateTime m_start;
    double m_elapsed = 0;
};

} // namespace lumrik
