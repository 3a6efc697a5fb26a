#pragma once

#include "platform/Observation.h"
#include "platform/Scheduler.h"
#include "support/FeedbackDiagnostics.h"
#include "support/FeedbackKind.h"
#include "support/SupportAPIClient.h"
#include "support/SupportSystemInfo.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

class Clock;
class SupportTransport;
struct FeedbackSubmission;

// How often feedback may be sent: 30 s apart, at most five an hour. Successful sends only, in memory.
struct FeedbackSendThrottle {
    double minimumInterval = 30;
    int maximumPerWindow = 5;
    double window = 3600;
    QList<QDateTime> sentAt; // oldest first

    // Seconds still to wait before the next send, or none.
    std::optional<double> remainingWait(const QDateTime& now) const;
    void record(const QDateTime& now);
};

// Something with one "@", no blanks, and a dot inside the part after it; at most 254 characters.
bool isPlausibleEmail(const QString& text);

// The state and sender behind the feedback sheet: the form, the diagnostics snapshot gathered when the sheet
// opens, whether the form may be sent, the send throttle, and the outcome as a phase. GUI thread only.
class FeedbackController {
public:
    struct Phase {
        enum class Kind { failed, editing, sending, sent };
        Kind kind = Kind::editing;
        QString text; // failed only: shown to the user

        static Phase failedWith(QString message) { return {Kind::failed, std::move(message)}; }
        bool operator==(const Phase&) const = default;
    };

    struct Environment {
        // None: the transport's site when feedback is sent.
        std::optional<QString> baseURL;
        SupportSystemInfo system;
        // Asked once, the first time diagnostics are shown or sent (reading the machine's identity and
        // hashing it is no work for the start).
        std::function<std::optional<QString>()> deviceHash;
        Clock* clock = nullptr;
        Scheduler* scheduler = nullptr;
        // Reads the log lines and the camera state off the GUI thread and answers on it.
        std::function<void(std::function<void(FeedbackDiagnostics::Background)>)> gatherBackground;
        // The rest of the snapshot, on the GUI thread.
        std::function<FeedbackDiagnostics(const FeedbackDiagnostics::Background&)> collect;
    };

    // Feedback goes to the maker's site over transport.
    FeedbackController(SupportTransport& transport, Environment environment);
    static FeedbackController& shared();

    ObservationRegistrar registrar;
    Observed<bool> isPresented{registrar, false};
    Observed<FeedbackKind> kind{registrar, FeedbackKind::bug};
    Observed<QString> message{registrar};
    Observed<QString> email{registrar};
    Observed<bool> includeDiagnostics{registrar, true};
    Observed<Phase> phase{registrar};
    Observed<std::optional<FeedbackDiagnostics>> diagnostics{registrar};
    Observed<bool> isLoadingDiagnostics{registrar, false};

    const SupportSystemInfo& system() const { return m_env.system; }
    const std::optional<QString>& deviceHash() const;
    // The clock and scheduler of its timers, which the sheet's motion runs on too.
    Clock& clock() const { return *m_env.clock; }
    Scheduler& scheduler() const { return *m_env.scheduler; }

    // Opens the sheet (a form sent before starts empty) and gathers the diagnostics anew.
    void present();
    // The sheet closed, by whatever route: a failure shown returns to editing; the form stays.
    void dismiss();
    void reset();
    void loadDiagnostics();
    bool isEmailValid() const;
    bool canSend() const;
    FeedbackSubmission makeSubmission() const;
    void send();
    static QString failureMessage(const SupportAPIError& error);

    static constexpr int kMaxMessageCharacters = 2000;
    const FeedbackSendThrottle& throttle() const { return m_throttle; }

private:
    void publish(quint64 generation, const FeedbackDiagnostics::Background& background);
    void post();

    Environment m_env;
    std::unique_ptr<SupportAPIClient> m_client;
    FeedbackSendThrottle m_throttle;
    // The device hash once asked for.
    mutable std::optional<std::optional<QString>> m_deviceHash;
    quint64 m_generation = 0;
    bool m_gathering = false;
    // A send waiting for the snapshot being gathered.
    bool m_sendWaitsForDiagnostics = false;
    ScheduledTask m_closeTask;
    ScheduledTask m_clearTask;
    // Answers that arrive after the controller is gone find this expired.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace lumrik
