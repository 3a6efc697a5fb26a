#pragma once

#include "clipboard/ClipboardEventDraft.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <optional>
#include <variant>

namespace lumrik {

// What the on-device language model is asked.
struct IntelligenceTask {
    enum class Kind { EventDraft, Summary };
    Kind kind = Kind::EventDraft;
    QString text;
    // Event readings only: the moment and zone relative dates resolve against, and the start the
    // program's own date detector found.
    QDateTime now;
    QTimeZone timeZone;
    std::optional<QDateTime> detectedStart;

    static IntelligenceTask eventDraft(QString text, QDateTime now, QTimeZone zone,
                                       std::optional<QDateTime> detectedStart = std::nullopt)
    {
        return {Kind::EventDraft, std::move(text), std::move(now), std::move(zone), std::move(detectedStart)};
    }
    static IntelligenceTask summary(QString text) { return {Kind::Summary, std::move(text), {}, {}, {}}; }
    bool operator==(const IntelligenceTask&) const = default;
};

// "eventDraft" or "summary": how log lines name a task.
QString intelligenceTaskKindName(IntelligenceTask::Kind kind);

// What a copied text mainly is.
enum class IntelligenceInsightKind { Event, Address, ForeignText, LongText, Code, Other };
QString intelligenceInsightKindName(IntelligenceInsightKind kind);
std::optional<IntelligenceInsightKind> intelligenceInsightKindFromName(const QString& name);

struct IntelligenceInsight {
    IntelligenceInsightKind kind = IntelligenceInsightKind::Other;
    std::optional<IntelligenceEventDraft> eventDraft;
    bool operator==(const IntelligenceInsight& other) const
    {
        if (kind != other.kind || eventDraft.has_value() != other.eventDraft.has_value())
            return false;
        if (!eventDraft)
            return true;
        const auto& a = *eventDraft;
        const auto& b = *other.eventDraft;
        return a.title == b.title && a.start == b.start && a.end == b.end && a.location == b.location &&
               a.url == b.url;
    }
};

// An answer: a reading, a summary, or nothing usable.
struct IntelligenceNothing {
    bool operator==(const IntelligenceNothing&) const = default;
};
using IntelligenceOutput = std::variant<IntelligenceInsight, QString, IntelligenceNothing>;

// Why a model request gave no answer.
struct IntelligenceError {
    enum class Kind {
        Transient, // may pass (busy, rate limited, not ready): worth asking again later
        Cancelled, // the request was cancelled
        Failed,    // anything else
    };
    Kind kind = Kind::Failed;
    // The reason of a transient failure, the type name of any other.
    QString reason;
};

using IntelligenceResult = std::variant<IntelligenceOutput, IntelligenceError>;

// The on-device language model. Every call is made and answered on the GUI thread.
class IntelligenceModel {
public:
    using Done = std::function<void(IntelligenceResult)>;
    // Cancels a running answer: the model then answers promptly with a Cancelled error.
    using Cancel = std::function<void()>;

    virtual ~IntelligenceModel() = default;
    // Starts an answer; done runs exactly once, never before respond returns.
    virtual Cancel respond(const IntelligenceTask& task, Done done) = 0;
    // Prepares what the next request of the kind needs.
    virtual void prewarm(IntelligenceTask::Kind kind) = 0;
    // Drops whatever prewarm prepared.
    virtual void release() = 0;
};

} // namespace lumrik
