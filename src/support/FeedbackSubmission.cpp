/*
 * Turns a submission into a JSON object and then into the compact bytes of the post.
 */
#include "support/FeedbackSubmission.h"

#include <QJsonDocument>

namespace lumrik {

QJsonObject FeedbackSubmission::toJson() const
{
    // Null means that no value was given: an email that is present but empty is written as an
    // empty string instead.
    return {
        {QStringLiteral("type"), feedbackKindRawValue(type)},
        {QStringLiteral("message"), message},
        {QStringLiteral("email"), email ? QJsonValue(*email) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("appVersion"), appVersion},
        {QStringLiteral("osVersion"), osVersion},
        {QStringLiteral("model"), model},
        {QStringLiteral("deviceHash"), deviceHash ? QJsonValue(*deviceHash) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("diagnostics"),
         diagnostics ? QJsonValue(diagnostics->toJson()) : QJsonValue(QJsonValue::Null)},
    };
}

QByteArray FeedbackSubmission::json() const
{
    return QJsonDocument(toJson()).toJson(QJsonDocument::Compact);
}

} // namespace lumrik
