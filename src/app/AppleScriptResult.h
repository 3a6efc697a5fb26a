#pragma once

#include <QString>

#include <optional>

namespace lumrik {

// The classified outcome of one script run.
struct AppleScriptResult {
    enum class Kind {
        output,       // the interpreter exited with status 0; text holds its standard output
        failed,       // another exit status or no start; code (when the message ends with one) and message
        timedOut,     // the time limit passed before the run completed
        notPermitted, // the program may not control the target (script error -1743), or no interpreter
    };

    Kind kind = Kind::failed;
    QString text; // the output, or the trimmed error message
    std::optional<int> code;

    static AppleScriptResult output(QString text) { return {Kind::output, std::move(text), std::nullopt}; }
    static AppleScriptResult failed(std::optional<int> code, QString message)
    {
        return {Kind::failed, std::move(message), code};
    }
    static AppleScriptResult timedOut() { return {Kind::timedOut, {}, std::nullopt}; }
    static AppleScriptResult notPermitted() { return {Kind::notPermitted, {}, std::nullopt}; }

    // The classification of an interpreter's error text: trimmed, with the number in a final "(…)" as
    // its code; -1743 means not permitted.
    static AppleScriptResult fromErrorText(const QString& errorText);

    friend bool operator==(const AppleScriptResult&, const AppleScriptResult&) = default;
};

} // namespace lumrik
