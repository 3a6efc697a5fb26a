/*
 * Runs the feedback form from opening to the thank-you state and back to an empty form. present
 * starts gathering diagnostics and publish stores the result; send checks the input and the
 * throttle, then posts at once or leaves a flag for publish to post later. The phase drives it
 * all: sending and sent block another send, while failed allows a retry with the text kept. A
 * generation number lets only the newest gathering publish.
 */
#include "support/FeedbackController.h"

#include "platform/Clock.h"
#include "platform/GraphemeCount.h"
#include "platform/Log.h"
#include "support/FeedbackSubmission.h"
#include "support/SupportTransport.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace lumrik {

namespace {
// Seconds the sent state stays visible before the form closes, then seconds until its fields are
// cleared: 1.8 in total after a successful reply.
constexpr double kCloseAfterSent = 1.4;
constexpr double kClearAfterClose = 0.4;

double secondsBetween(const QDateTime& from, const QDateTime& to)
{
    return static_cast<double>(from.msecsTo(to)) / 1000.0;
}
} // namespace

// Gives the longer of two waits, or none when sending is allowed. With a minimum interval of 30 s
// and a last send 10 s ago, the first is 20 s. If the window is also full, the oldest send in it
// must age out too. The code relies on sentAt being in sending order and leaves it unchanged.
std::optional<double> FeedbackSendThrottle::remainingWait(const QDateTime& now) const
{
    QList<QDateTime> recent;
    for (const QDateTime& time : sentAt)
        if (secondsBetween(time, now) < window)
            recent.append(time);
    if (recent.isEmpty())
        return std::nullopt;
    double wait = std::max(0.0, minimumInterval - secondsBetween(recent.last(), now));
    if (recent.size() >= maximumPerWindow)
        wait = std::max(wait, window - secondsBetween(recent.first(), now));
    if (wait > 0)
        return wait;
    return std::nullopt;
}

void FeedbackSendThrottle::record(const QDateTime& now)
{
    sentAt.append(now);
    // Drops times that no longer count, using the same limit as remainingWait, so the list does
    // not grow without end.
    sentAt.removeIf([&](const QDateTime& time) { return secondsBetween(time, now) >= window; });
}

bool isPlausibleEmail(const QString& text)
{
    const QString trimmed = text.trimmed();
    // The limit passed is one above the longest accepted address, enough to tell 254 from too
    // long.
    if (graphemeCount(trimmed, 255) > 254)
        return false;
    static const QRegularExpression pattern(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    return pattern.match(trimmed).hasMatch();
}

FeedbackController::FeedbackController(SupportTransport& transport, Environment environment)
    : m_env(std::move(environment)),
      m_client(m_env.baseURL ? std::make_unique<SupportAPIClient>(*m_env.baseURL, transport)
                             : std::make_unique<SupportAPIClient>(transport))
{}

void FeedbackController::present()
{
    // Reopening before the delayed clearing has run must not show the old thank-you state. An
    // unsent draft is kept.
    if (phase.peek().kind == Phase::Kind::sent)
        reset();
    isPresented.set(true);
    qCDebug(log::app) << "Feedback form opened";
    loadDiagnostics();
}

void FeedbackController::dismiss()
{
    isPresented.set(false);
    // Only the error is dropped; the message stays for the next opening. A send under way keeps
    // its phase.
    if (phase.peek().kind == Phase::Kind::failed)
        phase.set({});
}

void FeedbackController::reset()
{
    kind.set(FeedbackKind::bug);
    message.set({});
    email.set({});
    includeDiagnostics.set(true);
    phase.set({});
}

void FeedbackController::loadDiagnostics()
{
    // Each opening gathers anew and outdates the previous run. A send already waiting then goes
    // out with the newer result.
    const quint64 generation = ++m_generation;
    m_gathering = true;
    isLoadingDiagnostics.set(true);
    std::weak_ptr<int> alive = m_alive;
    m_env.gatherBackground([this, alive, generation](FeedbackDiagnostics::Background background) {
        if (!alive.expired())
            publish(generation, background);
    });
}

void FeedbackController::publish(quint64 generation, const FeedbackDiagnostics::Background& background)
{
    // A newer gathering replaced this one: it publishes.
    if (generation != m_generation)
        return;
    m_gathering = false;
    // Must be set before post below, because makeSubmission reads the diagnostics from here.
    diagnostics.set(m_env.collect(background));
    isLoadingDiagnostics.set(false);
    // exchange clears the flag as it reads it, so one waiting send posts once.
    if (std::exchange(m_sendWaitsForDiagnostics, false))
        post();
}

bool FeedbackController::isEmailValid() const
{
    const QString trimmed = email().trimmed();
    // The address is optional, so an empty or blank field is valid.
    return trimmed.isEmpty() || isPlausibleEmail(trimmed);
}

bool FeedbackController::canSend() const
{
    const Phase::Kind now = phase().kind;
    if (now == Phase::Kind::sending || now == Phase::Kind::sent)
        return false;
    // Blank text is refused after trimming, but the length is counted on the untrimmed text, so
    // surrounding spaces use up the limit.
    if (message().trimmed().isEmpty() ||
        graphemeCount(message(), kMaxMessageCharacters + 1) > kMaxMessageCharacters)
        return false;
    return isEmailValid();
}

FeedbackSubmission FeedbackController::makeSubmission() const
{
    FeedbackSubmission submission;
    submission.type = kind.peek();
    // The fields are read when posting, which may be later than send if diagnostics were awaited.
    // Cutting here keeps the length limit even if the text grew meanwhile.
    submission.message = firstGraphemes(message.peek().trimmed(), kMaxMessageCharacters);
    const QString address = email.peek().trimmed();
    if (!address.isEmpty())
        submission.email = address;
    submission.appVersion = m_env.system.appVersion;
    submission.osVersion = m_env.system.osVersion;
    submission.model = m_env.system.model;
    if (includeDiagnostics.peek())
        submission.diagnostics = diagnostics.peek();
    // The device hash never travels without diagnostics.
    if (submission.diagnostics)
        submission.deviceHash = deviceHash();
    return submission;
}

const std::optional<QString>& FeedbackController::deviceHash() const
{
    // The outer optional records that the lookup was made, the inner one its result. A missing
    // hash is remembered too and not looked up again.
    if (!m_deviceHash)
        m_deviceHash = m_env.deviceHash ? m_env.deviceHash() : std::nullopt;
    return *m_deviceHash;
}

void FeedbackController::send()
{
    if (!canSend())
        return;
    if (const auto wait = m_throttle.remainingWait(m_env.clock->now())) {
        // Rounded up so that 0.2 s reads as 1 second, not 0.
        const int seconds = static_cast<int>(std::ceil(*wait));
        phase.set(Phase::failedWith(QCoreApplication::translate(
            "FeedbackController", "You just sent feedback. Try again in %n seconds.", nullptr, seconds)));
        return;
    }
    // Set before any waiting, so canSend already refuses a second send while diagnostics are being
    // gathered.
    phase.set({Phase::Kind::sending, {}});
    if (includeDiagnostics.peek() && m_gathering) {
        m_sendWaitsForDiagnostics = true;
        return;
    }
    post();
}

void FeedbackController::post()
{
    std::weak_ptr<int> alive = m_alive;
    m_client->sendFeedback(makeSubmission(), [this, alive](std::optional<SupportAPIError> error) {
        if (alive.expired())
            return;
        if (error) {
            phase.set(Phase::failedWith(failureMessage(*error)));
            return;
        }
        // Only a successful send counts towards the throttle; after a failure the user may retry
        // at once.
        m_throttle.record(m_env.clock->now());
        qCDebug(log::app) << "Feedback sent";
        phase.set({Phase::Kind::sent, {}});
        m_closeTask = ScheduledTask(*m_env.scheduler, m_env.scheduler->schedule(kCloseAfterSent, [this] {
            // Another phase means the form was reopened and reset in the meantime, so it must not
            // be closed under the user.
            if (phase.peek().kind != Phase::Kind::sent)
                return;
            isPresented.set(false);
            m_clearTask = ScheduledTask(*m_env.scheduler, m_env.scheduler->schedule(kClearAfterClose, [this] {
                // If the form was opened again within the 0.4 s, present has already reset it, and
                // a second reset would wipe newly typed text.
                if (!isPresented.peek())
                    reset();
            }));
        }));
    });
}

QString FeedbackController::failureMessage(const SupportAPIError& error)
{
    // Rate limiting here is the server's answer; the form's own throttle has its own text in send.
    switch (error.kind) {
    case SupportAPIError::Kind::rateLimited:
        return QCoreApplication::translate(
            "FeedbackController", "Too many messages for now. Your message is kept; try again in a few "
                                  "minutes.");
    case SupportAPIError::Kind::rejected:
        return QCoreApplication::translate(
            "FeedbackController", "The message couldn’t be accepted. Try shortening it or switching off "
                                  "diagnostics.");
    case SupportAPIError::Kind::failed:
        return QCoreApplication::translate(
            "FeedbackController", "Couldn’t send right now. Your message is kept; try again in a moment.");
    case SupportAPIError::Kind::offline:
        return QCoreApplication::translate(
            "FeedbackController", "You seem to be offline. Your message is kept; try again when you’re "
                                  "connected.");
    }
    return {};
}

} // namespace lumrik
