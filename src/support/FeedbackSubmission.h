#pragma once

#include "support/FeedbackDiagnostics.h"
#include "support/FeedbackKind.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace lumrik {

// The body of a feedback post. Every key is always written; an absent email, device hash or diagnostics
// as JSON null.
struct FeedbackSubmission {
    FeedbackKind type = FeedbackKind::bug;
    QString message;
    std::optional<QString> email;
    QString appVersion;
    QString osVersion;
    QString model;
    std::optional<QString> deviceHash;
    std::optional<FeedbackDiagnostics> diagnostics;

    QJsonObject toJson() const;
    QByteArray json() const;
};

} // namespace lumrik
