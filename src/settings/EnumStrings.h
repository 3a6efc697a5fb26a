#pragma once

#include <QLatin1String>
#include <QString>

#include <optional>

namespace lumrik {

// Raw strings of an enumeration: specialise with a table of {case, raw string}.
template <class E> struct EnumStrings;

template <class E> QString rawValue(E value)
{
    for (const auto& [item, raw] : EnumStrings<E>::table()) {
        if (item == value)
            return QString::fromLatin1(raw);
    }
    return {};
}

// Exact, case-sensitive match of a raw string; nothing when it names no case.
template <class E> std::optional<E> enumFromRaw(const QString& raw)
{
    for (const auto& [item, text] : EnumStrings<E>::table()) {
        if (raw == QLatin1String(text))
            return item;
    }
    return std::nullopt;
}

} // namespace lumrik
