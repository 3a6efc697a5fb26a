#pragma once

#include "clipboard/IntelligenceModel.h"
#include "clipboard/LanguageModelSession.h"

#include <QLocale>

#include <memory>
#include <optional>
#include <vector>

namespace lumrik {

// The engine's model over a local language model runtime: turns a task into the instructions, prompt,
// options and answer schema of its kind, reads the answer back, and sorts the runtime's failures into what
// is worth asking again (transient), what gives no answer (logged) and what is passed on. One session per
// request, so no conversation history builds up; prewarm prepares the session of the next request's kind.
// No runtime ships with the program, so the program makes no client and offers nothing that needs one.
// GUI thread only.
class FoundationModelsClient : public IntelligenceModel {
public:
    explicit FoundationModelsClient(LanguageModel& model, QLocale locale = QLocale());

    Cancel respond(const IntelligenceTask& task, Done done) override;
    void prewarm(IntelligenceTask::Kind kind) override;
    void release() override;

    bool hasPrepared() const { return m_prepared.has_value(); }

    static QString instructions(IntelligenceTask::Kind kind);
    static GenerationOptions options(IntelligenceTask::Kind kind);
    static QString schema(IntelligenceTask::Kind kind);
    // The request's prompt; the weekday is named in locale's language.
    static QString prompt(const IntelligenceTask& task, const QLocale& locale);
    // The reason of a failure in log lines and transient errors; whether it is worth asking again.
    static QString reason(LanguageModelFailure::Case failure);
    static bool isTransient(LanguageModelFailure::Case failure);
    // The answer of a task of the kind read from the runtime's answer.
    static IntelligenceResult result(IntelligenceTask::Kind kind, const LanguageModelAnswer& answer);

private:
    struct Prepared {
        IntelligenceTask::Kind kind;
        std::unique_ptr<LanguageModelSession> session;
    };
    std::unique_ptr<LanguageModelSession> session(IntelligenceTask::Kind kind);

    // The sessions of requests, kept until the next request once they answered.
    struct Running {
        std::unique_ptr<LanguageModelSession> session;
        std::shared_ptr<bool> answered;
    };

    LanguageModel& m_model;
    QLocale m_locale;
    std::optional<Prepared> m_prepared;
    std::vector<Running> m_running;
};

} // namespace lumrik
