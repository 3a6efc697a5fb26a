#include "clipboard/ClipboardInsight.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

namespace lumrik {

namespace {

QString quoted(const QString& text)
{
    // A JSON string as the JSON writer escapes it.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

struct Property {
    QString name;
    QString schema; // the property's schema, already written
    bool required = true;
};

// An object schema written with its properties in their order (a JSON object would sort them).
QString objectSchema(const QString& title, const QString& description, const QList<Property>& properties)
{
    QStringList written;
    QStringList required;
    for (const Property& property : properties) {
        written << quoted(property.name) + QLatin1Char(':') + property.schema;
        if (property.required)
            required << quoted(property.name);
    }
    QString schema = QStringLiteral("{");
    if (!title.isEmpty())
        schema += QStringLiteral("\"title\":") + quoted(title) + QLatin1Char(',');
    if (!description.isEmpty())
        schema += QStringLiteral("\"description\":") + quoted(description) + QLatin1Char(',');
    return schema + QStringLiteral("\"type\":\"object\",\"properties\":{") + written.join(QLatin1Char(',')) +
           QStringLiteral("},\"required\":[") + required.join(QLatin1Char(',')) + QStringLiteral("]}");
}

QString stringSchema(const QString& description)
{
    return QStringLiteral("{\"description\":") + quoted(description) +
           QStringLiteral(",\"type\":\"string\"}");
}

constexpr IntelligenceInsightKind kKinds[] = {
    IntelligenceInsightKind::Event,    IntelligenceInsightKind::Address, IntelligenceInsightKind::ForeignText,
    IntelligenceInsightKind::LongText, IntelligenceInsightKind::Code,    IntelligenceInsightKind::Other,
};

QString describe(const QJsonValue& value)
{
    if (value.isString())
        return quoted(value.toString());
    if (value.isUndefined())
        return QStringLiteral("nothing");
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact))
        .mid(1)
        .chopped(1);
}

// A required text property, or why it cannot be read.
Expected<QString, QString> requiredText(const QJsonObject& content, const QString& name, const QString& type)
{
    const QJsonValue value = content.value(name);
    if (!value.isString())
        return unexpected(
            QStringLiteral("%1.%2: expected a text, found %3").arg(type, name, describe(value)));
    return value.toString();
}

// An optional text property: absent or null reads as none.
Expected<std::optional<QString>, QString> optionalText(const QJsonObject& content, const QString& name,
                                                       const QString& type)
{
    const QJsonValue value = content.value(name);
    if (value.isUndefined() || value.isNull())
        return std::optional<QString>();
    if (!value.isString())
        return unexpected(
            QStringLiteral("%1.%2: expected a text, found %3").arg(type, name, describe(value)));
    return std::optional<QString>(value.toString());
}

} // namespace

QString ClipboardInsight::schema()
{
    QStringList kinds;
    for (const IntelligenceInsightKind kind : kKinds)
        kinds << quoted(intelligenceInsightKindName(kind));
    const QString kindSchema = QStringLiteral("{\"description\":") +
                               quoted(QStringLiteral("What the text mainly is")) +
                               QStringLiteral(",\"type\":\"string\",\"enum\":[") +
                               kinds.join(QLatin1Char(',')) + QStringLiteral("]}");
    const QString draft = objectSchema(
        QStringLiteral("A calendar event described in the text"),
        QStringLiteral("The event, only if the text describes something happening at a date or time"),
        {{QStringLiteral("title"),
          stringSchema(
              QStringLiteral("A short event title in the text's language, such as \"Lunch with Alex\", "
                             "without the date, time or place"))},
         {QStringLiteral("start"),
          stringSchema(
              QStringLiteral("When it starts, as an ISO 8601 local date-time such as 2026-10-12T13:00:00"))},
         {QStringLiteral("end"),
          stringSchema(QStringLiteral("When it ends, as an ISO 8601 local date-time, only if the text says")),
          false},
         {QStringLiteral("location"),
          stringSchema(QStringLiteral("Where it happens, only if the text names a place or an address")),
          false},
         {QStringLiteral("url"),
          stringSchema(QStringLiteral("A meeting or web link from the text, only if there is one")), false}});
    return objectSchema(
        QStringLiteral("ClipboardInsight"),
        QStringLiteral("What a piece of copied text is, and the calendar event in it if there is one"),
        {{QStringLiteral("kind"), kindSchema}, {QStringLiteral("eventDraft"), draft, false}});
}

Expected<ClipboardInsight, QString> ClipboardInsight::fromGenerated(const QJsonObject& content)
{
    ClipboardInsight insight;
    const QJsonValue kind = content.value(QStringLiteral("kind"));
    const std::optional<IntelligenceInsightKind> named =
        kind.isString() ? intelligenceInsightKindFromName(kind.toString()) : std::nullopt;
    if (!named)
        return unexpected(QStringLiteral("Unexpected value %1 for Kind").arg(describe(kind)));
    insight.kind = *named;
    const QJsonValue draft = content.value(QStringLiteral("eventDraft"));
    if (draft.isUndefined() || draft.isNull())
        return insight;
    if (!draft.isObject())
        return unexpected(
            QStringLiteral("ClipboardInsight.eventDraft: expected an object, found %1").arg(describe(draft)));
    const QJsonObject fields = draft.toObject();
    const QString type = QStringLiteral("EventDraft");
    auto title = requiredText(fields, QStringLiteral("title"), type);
    auto start = requiredText(fields, QStringLiteral("start"), type);
    auto end = optionalText(fields, QStringLiteral("end"), type);
    auto location = optionalText(fields, QStringLiteral("location"), type);
    auto url = optionalText(fields, QStringLiteral("url"), type);
    for (const QString* failure :
         {title ? nullptr : &title.error(), start ? nullptr : &start.error(), end ? nullptr : &end.error(),
          location ? nullptr : &location.error(), url ? nullptr : &url.error()})
        if (failure)
            return unexpected(*failure);
    insight.eventDraft = EventDraft{*title, *start, *end, *location, *url};
    return insight;
}

QJsonObject ClipboardInsight::toGenerated() const
{
    QJsonObject content{{QStringLiteral("kind"), intelligenceInsightKindName(kind)}};
    if (eventDraft) {
        QJsonObject draft{{QStringLiteral("title"), eventDraft->title},
                          {QStringLiteral("start"), eventDraft->start}};
        if (eventDraft->end)
            draft.insert(QStringLiteral("end"), *eventDraft->end);
        if (eventDraft->location)
            draft.insert(QStringLiteral("location"), *eventDraft->location);
        if (eventDraft->url)
            draft.insert(QStringLiteral("url"), *eventDraft->url);
        content.insert(QStringLiteral("eventDraft"), draft);
    }
    return content;
}

QString ClipboardSummary::schema()
{
    return objectSchema(
        QStringLiteral("ClipboardSummary"), QStringLiteral("A short summary of a text"),
        {{QStringLiteral("summary"),
          stringSchema(QStringLiteral("One or two plain sentences in the text's language, at most 160 "
                                      "characters, with no preamble"))}});
}

Expected<ClipboardSummary, QString> ClipboardSummary::fromGenerated(const QJsonObject& content)
{
    auto summary = requiredText(content, QStringLiteral("summary"), QStringLiteral("ClipboardSummary"));
    if (!summary)
        return unexpected(summary.error());
    return ClipboardSummary{*summary};
}

QJsonObject ClipboardSummary::toGenerated() const
{
    return {{QStringLiteral("summary"), summary}};
}

} // namespace lumrik
