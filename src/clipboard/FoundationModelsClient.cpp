/*
 * Turns intelligence tasks into language model requests and the model's answers into results. The
 * task's kind selects the instructions, options and schema, and the same kind must later decode
 * the answer. respond uses the session that prewarm prepared if the kind fits, else a new one, and
 * keeps it in m_running while the answer is pending. result then sorts each answer into output,
 * nothing, or an error that is transient or final.
 */
#include "clipboard/FoundationModelsClient.h"

#include "clipboard/ClipboardInsight.h"
#include "platform/Log.h"

#include <QTimeZone>

namespace lumrik {

namespace {

using Case = LanguageModelFailure::Case;

// A date and time as the model reads and writes them: 2026-10-12T13:00:00 in the task's zone.
QString localDateTime(const QDateTime& moment, const QTimeZone& zone)
{
    // The text carries no offset, so whoever reads it back must apply the same zone.
    return moment.toTimeZone(zone).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

} // namespace

FoundationModelsClient::FoundationModelsClient(LanguageModel& model, QLocale locale)
    : m_model(model), m_locale(std::move(locale))
{}

// Given to a session when it is made, so a session can only serve the kind it was created for.
QString FoundationModelsClient::instructions(IntelligenceTask::Kind kind)
{
    if (kind == IntelligenceTask::Kind::EventDraft)
        return QStringLiteral(
            "You read a short text someone copied and pull out the calendar event in it, if any. "
            "Resolve relative dates such as \"tomorrow\" or \"next Friday\" from the current date "
            "given with the text. Keep the title short and in the text's language. Leave out "
            "anything the text does not say.");
    return QStringLiteral(
        "You summarize text someone copied, in the same language as the text. Write one or two "
        "plain sentences, at most 160 characters. Never add facts that are not in the text.");
}

GenerationOptions FoundationModelsClient::options(IntelligenceTask::Kind kind)
{
    return kind == IntelligenceTask::Kind::EventDraft ? GenerationOptions{0.1, 220}
                                                      : GenerationOptions{0.3, 120};
}

// Must stay paired with result, which reads the answer with fromGenerated of the same type.
QString FoundationModelsClient::schema(IntelligenceTask::Kind kind)
{
    return kind == IntelligenceTask::Kind::EventDraft ? ClipboardInsight::schema()
                                                      : ClipboardSummary::schema();
}

QString FoundationModelsClient::prompt(const IntelligenceTask& task, const QLocale& locale)
{
    if (task.kind == IntelligenceTask::Kind::Summary)
        return QStringLiteral("Summarize this text:\n\n") + task.text;
    // The weekday has to come from the task's zone: 22:30 UTC on a Sunday is already Monday in a
    // zone three hours ahead. Naming it gives the model a fixed point for phrases such as "next
    // Friday".
    const QDateTime now = task.now.toTimeZone(task.timeZone);
    QString prompt = QStringLiteral("Current date and time: ") + localDateTime(task.now, task.timeZone) +
                     QStringLiteral(" (") + locale.dayName(now.date().dayOfWeek(), QLocale::LongFormat) +
                     QStringLiteral(").\n");
    // Offered as a hint, and left out entirely when no date was detected.
    if (task.detectedStart)
        prompt += QStringLiteral("A date detector read the start as ") +
                  localDateTime(*task.detectedStart, task.timeZone) + QStringLiteral(".\n");
    return prompt + QStringLiteral("Text:\n") + task.text;
}

// Fixed wording without any of the copied text, so it can go into logs and errors.
QString FoundationModelsClient::reason(Case failure)
{
    switch (failure) {
    case Case::ContextWindowExceeded:
        return QStringLiteral("context window exceeded");
    case Case::AssetsUnavailable:
        return QStringLiteral("assets unavailable");
    case Case::GuardrailViolation:
        return QStringLiteral("guardrail");
    case Case::UnsupportedGuide:
        return QStringLiteral("unsupported guide");
    case Case::UnsupportedLanguageOrLocale:
        return QStringLiteral("unsupported language");
    case Case::DecodingFailure:
        return QStringLiteral("decoding failure");
    case Case::RateLimited:
        return QStringLiteral("rate limited");
    case Case::ConcurrentRequests:
        return QStringLiteral("concurrent requests");
    case Case::Refusal:
        return QStringLiteral("refusal");
    case Case::UnsupportedRequest:
        return QStringLiteral("unsupported request");
    case Case::Timeout:
        return QStringLiteral("timeout");
    case Case::Other:
        break;
    }
    return QStringLiteral("other");
}

// Conditions that can pass without a change to the request. result reports these as transient
// errors and the remaining failures as nothing found.
bool FoundationModelsClient::isTransient(Case failure)
{
    return failure == Case::AssetsUnavailable || failure == Case::RateLimited ||
           failure == Case::ConcurrentRequests || failure == Case::Timeout;
}

IntelligenceResult FoundationModelsClient::result(IntelligenceTask::Kind kind,
                                                  const LanguageModelAnswer& answer)
{
    if (const auto* error = std::get_if<IntelligenceError>(&answer))
        return *error;
    if (const auto* failure = std::get_if<LanguageModelFailure>(&answer)) {
        if (isTransient(failure->kind))
            return IntelligenceError{IntelligenceError::Kind::Transient, reason(failure->kind)};
        qCDebug(log::intelligence).noquote()
            << QStringLiteral("No answer (%1): %2")
                   .arg(intelligenceTaskKindName(kind), reason(failure->kind));
        // A refusal or guardrail stop is no error for the caller; it only leaves a debug line.
        return IntelligenceOutput{IntelligenceNothing{}};
    }
    // std::get throws on any other alternative, so both checks above must return first.
    const QJsonObject& content = std::get<QJsonObject>(answer);
    if (kind == IntelligenceTask::Kind::Summary) {
        const auto read = ClipboardSummary::fromGenerated(content);
        if (!read)
            return IntelligenceError{IntelligenceError::Kind::Failed, read.error()};
        const QString summary = read->summary.trimmed();
        // A summary of nothing but whitespace counts as nothing found.
        return summary.isEmpty() ? IntelligenceOutput{IntelligenceNothing{}} : IntelligenceOutput{summary};
    }
    const auto read = ClipboardInsight::fromGenerated(content);
    if (!read)
        return IntelligenceError{IntelligenceError::Kind::Failed, read.error()};
    IntelligenceInsight insight;
    insight.kind = read->kind;
    // The draft is optional; without one the insight still carries its kind.
    if (const auto& draft = read->eventDraft)
        insight.eventDraft =
            IntelligenceEventDraft{draft->title, draft->start, draft->end, draft->location, draft->url};
    return IntelligenceOutput{insight};
}

// Moves the prepared session out but leaves m_prepared set with an empty pointer, so callers must
// reset or replace it afterwards. The result can be null when the model makes no session.
std::unique_ptr<LanguageModelSession> FoundationModelsClient::session(IntelligenceTask::Kind kind)
{
    if (m_prepared && m_prepared->kind == kind)
        return std::move(m_prepared->session);
    return m_model.makeSession(instructions(kind));
}

IntelligenceModel::Cancel FoundationModelsClient::respond(const IntelligenceTask& task, Done done)
{
    // Sessions whose answer came are dropped here, never from inside their own answer.
    std::erase_if(m_running, [](const Running& running) { return *running.answered; });
    // Must come before the reset below, which would otherwise destroy the prepared session.
    std::unique_ptr<LanguageModelSession> used = session(task.kind);
    // A prepared session serves one request; one prepared for the other kind goes too.
    m_prepared.reset();
    if (!used) {
        // Here done runs before respond returns, and the caller gets an empty cancel function.
        done(IntelligenceError{IntelligenceError::Kind::Failed, QStringLiteral("no session")});
        return {};
    }
    const IntelligenceTask::Kind kind = task.kind;
    // Shared by the callback and the entry in m_running. The callback does not capture this, so it
    // reaches the client only through this flag.
    auto answered = std::make_shared<bool>(false);
    // Taken before the pointer is moved; the session itself stays at its address, even when
    // m_running reallocates.
    LanguageModelSession& running = *used;
    // Stored before the request starts, so the session is already owned when an answer arrives.
    m_running.push_back({std::move(used), answered});
    return running.respond(prompt(task, m_locale), schema(kind), options(kind),
                           [answered, kind, done = std::move(done)](const LanguageModelAnswer& answer) {
                               *answered = true;
                               done(result(kind, answer));
                           });
}

// Calling it again for the same kind warms the existing session once more; another kind replaces
// it. If no session can be made, whatever was prepared before stays.
void FoundationModelsClient::prewarm(IntelligenceTask::Kind kind)
{
    std::unique_ptr<LanguageModelSession> prepared = session(kind);
    if (!prepared)
        return;
    prepared->prewarm();
    m_prepared = Prepared{kind, std::move(prepared)};
}

// Drops only the prepared session; requests in m_running continue.
void FoundationModelsClient::release()
{
    m_prepared.reset();
}

} // namespace lumrik
