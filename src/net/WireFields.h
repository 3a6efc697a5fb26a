#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace lumrik {

// Reads optional fields of a JSON object by the wire rules of the market-data providers: an absent key or
// a null value is none; a value of another type marks the whole record as unreadable (ok = false).
struct WireFields {
    bool ok = true;

    std::optional<QString> text(const QJsonObject& object, const char* key);
    std::optional<double> number(const QJsonObject& object, const char* key);
    // A JSON number with no fraction that fits a signed 64-bit integer.
    std::optional<qint64> integer(const QJsonObject& object, const char* key);
    std::optional<bool> boolean(const QJsonObject& object, const char* key);
    std::optional<QJsonObject> object(const QJsonObject& parent, const char* key);
};

} // namespace lumrik
