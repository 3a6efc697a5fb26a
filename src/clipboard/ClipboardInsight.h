#pragma once

#include "clipboard/IntelligenceModel.h"
#include "platform/Expected.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace lumrik {

// The answer the model gives for a copied text: what it mainly is and, when it describes something that
// happens at a date or time, the event in it. Read from the model's generated content and written back to
// it with the same property names; schema() is the description shown to the model.
struct ClipboardInsight {
    // "event", "address", "foreignText", "longText", "code" or "other", in that order.
    using Kind = IntelligenceInsightKind;

    struct EventDraft {
        QString title;
        QString start;
        std::optional<QString> end;
        std::optional<QString> location;
        std::optional<QString> url;
        bool operator==(const EventDraft&) const = default;
    };

    Kind kind = Kind::Other;
    std::optional<EventDraft> eventDraft;
    bool operator==(const ClipboardInsight&) const = default;

    static QString schema();
    // Fails, naming what it could not read, on a missing required property, a value of the wrong type or a
    // kind outside the six.
    static Expected<ClipboardInsight, QString> fromGenerated(const QJsonObject& content);
    QJsonObject toGenerated() const;
};

// The answer to a summary request.
struct ClipboardSummary {
    QString summary;
    bool operator==(const ClipboardSummary&) const = default;

    static QString schema();
    static Expected<ClipboardSummary, QString> fromGenerated(const QJsonObject& content);
    QJsonObject toGenerated() const;
};

} // namespace lumrik
