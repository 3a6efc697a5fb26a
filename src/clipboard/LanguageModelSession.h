#pragma once

#include "clipboard/IntelligenceModel.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>
#include <variant>

namespace lumrik {

// What a local language model runtime gives the model client: sessions that follow an instruction text and
// answer one prompt with content shaped by a schema. No runtime ships with the program; one that plugs in
// implements these two interfaces.

// The options of one request.
struct GenerationOptions {
    double temperature = 0;
    int maximumResponseTokens = 0;
    bool operator==(const GenerationOptions&) const = default;
};

// Why a runtime gave no content.
struct LanguageModelFailure {
    enum class Case {
        ContextWindowExceeded,
        AssetsUnavailable,
        GuardrailViolation,
        UnsupportedGuide,
        UnsupportedLanguageOrLocale,
        DecodingFailure,
        RateLimited,
        ConcurrentRequests,
        Refusal,
        UnsupportedRequest,
        Timeout,
        Other,
    };
    Case kind = Case::Other;
};

// A runtime's answer: the generated content as a JSON object with the schema's property names, a failure
// of the model, or an error of the runtime itself (passed on as it is).
using LanguageModelAnswer = std::variant<QJsonObject, LanguageModelFailure, IntelligenceError>;

class LanguageModelSession {
public:
    using Done = std::function<void(LanguageModelAnswer)>;
    virtual ~LanguageModelSession() = default;
    // Loads what the session needs before its first prompt; answers nothing.
    virtual void prewarm() = 0;
    // Answers once, never before respond returns; the cancel makes the answer come promptly.
    virtual IntelligenceModel::Cancel respond(const QString& prompt, const QString& schema,
                                              const GenerationOptions& options, Done done) = 0;
};

class LanguageModel {
public:
    virtual ~LanguageModel() = default;
    // A fresh session without tools that follows the instructions; it keeps no history beyond itself.
    virtual std::unique_ptr<LanguageModelSession> makeSession(const QString& instructions) = 0;
};

} // namespace lumrik
