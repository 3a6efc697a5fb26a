#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace lumrik {

// One crash log of the program, as the crash handler writes it: a JSON header line and a JSON body. Only what
// finds the fault is kept: the faulting thread's first 40 frames, the objects they run in, the exception
// and termination reasons; every text goes through scrubHomePaths. Pure functions, any thread.
struct IPSCrashReport {
    std::optional<QString> bundleIdentifier;
    std::optional<QString> appName;
    std::optional<QString> appVersion;
    std::optional<QString> build;
    std::optional<QString> osVersion;
    std::optional<QDateTime> occurredAt;
    QJsonObject payload;

    // The log of this program (bundle identifier, else application name) with bug type "309", or none.
    static std::optional<IPSCrashReport> parse(const QByteArray& bytes, const QString& bundleIdentifier,
                                               const QString& appName);
    // "2024-05-01 10:20:30.12 +0200" (also without or with four fraction digits) as UTC.
    static std::optional<QDateTime> parseTimestamp(const QString& text);
    static std::optional<QJsonObject> summarize(const QJsonObject& body);
};

// Every string of a JSON value through scrubHomePaths; keys and other values as they were.
QJsonValue scrubPayload(const QJsonValue& value);

} // namespace lumrik
