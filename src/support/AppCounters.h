#pragma once

#include "platform/Observation.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

class Clock;
class SettingsManager;
class SupportTransport;
class UserDefaults;

// One anonymous usage counter: what happened, the program's version and one short label.
struct AppCounterEvent {
    enum class Name { firstLaunch, onboardingStep, fetchFailed };

    Name event = Name::firstLaunch;
    QString version;
    std::optional<QString> step;
    std::optional<QString> trigger;

    bool operator==(const AppCounterEvent&) const = default;

    static QString rawName(Name name);
    static std::optional<Name> nameFrom(const QString& raw);
    // The wire form: "event", "version" and, when present, "step" or "trigger".
    QByteArray json() const;
};

// A counter's request: the address and the JSON body (posted with a 5-second limit).
struct AppCounterRequest {
    QUrl url;
    QByteArray body;
    double timeoutSeconds = 5;
};

// Counts a handful of anonymous events at the maker's site while the user allows it: "first_launch" once per
// installation, one "onboarding_step" per page ever, and "fetch_failed" per data source at most once an hour.
// Nothing is queued on disk nor retried. Until the first-run window has shown the sharing switch the
// accepted counters wait in memory; they leave once it was shown with sharing on, and are dropped when
// sharing is off. GUI thread only, but for reportFetchFailed.
class AppCounters {
public:
    using Send = std::function<void(const AppCounterEvent&, std::function<void()> finished)>;

    struct Environment {
        UserDefaults* defaults = nullptr;
        std::function<bool()> isSharingOn;
        // The first-run window has shown the sharing switch.
        std::function<bool()> wasSharingOffered;
        std::optional<QString> version;
        // A maker site is configured (a source build has none and counts nothing for sending).
        bool hasSite = false;
        // Sends one counter and calls finished when the request ended, however it ended.
        Send send;
        const Clock* clock = nullptr;
    };

    explicit AppCounters(Environment environment);
    static AppCounters& shared();
    // The send of the program: each counter's request to the transport's site, its outcome logged.
    static Send sendingOver(SupportTransport& transport);
    // What waited for the sharing switch leaves (or is dropped) once it has been shown: follows the two
    // settings, later on the event loop.
    void followConsent(SettingsManager& settings);

    void start();
    bool isStarted() const { return m_started; }
    void recordOnboardingStep(const QString& step);
    void recordFetchFailed(const QString& source);
    // From any thread: records the failure in the program's counters, on the GUI thread.
    static void reportFetchFailed(const QString& source);
    // The older entry: "onboarding_step:<label>" or "fetch_failed:<label>"; a bare label counts as an
    // onboarding step.
    void record(const QString& counter);

    // True when a send was started (or, before the sharing switch was shown, kept for it).
    bool enqueue(AppCounterEvent event);
    // Sends what waited for the sharing switch, or drops it when sharing is off; call after either
    // setting changed.
    void consentChanged();

    int inFlight() const { return m_inFlight; }
    int waitingCount() const { return static_cast<int>(m_waiting.size()); }

    static bool isValidLabel(const QString& label);
    // The request for one counter at site; none without an https address.
    static std::optional<AppCounterRequest> makeRequest(const AppCounterEvent& event, const QString& site);

    static constexpr int kMaxInFlight = 4;
    static constexpr int kMaxWaiting = 16;

private:
    void startSend(const AppCounterEvent& event);
    void drainWaiting();
    QHash<QString, double>& fetchFailedSentAt();

    Environment m_env;
    bool m_started = false;
    int m_inFlight = 0;
    QList<AppCounterEvent> m_waiting;
    std::optional<QHash<QString, double>> m_fetchFailedSentAt;
    Observer m_consent;
    // A consent change queued for the event loop finds this expired once the counters are gone.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace lumrik
