#pragma once

#include <QString>

#include <optional>

namespace lumrik {

// The dominant language of a text with cld2: its top language when cld2 calls the reading reliable and
// gives it at least 75 % of the text; none for "un" (unknown), or when the program was built without cld2.
namespace LanguageIdentifier {

bool isAvailable();
std::optional<QString> identify(const QString& text);

} // namespace LanguageIdentifier

} // namespace lumrik
