#pragma once

#include <QString>

namespace lumrik {

// Text that comes from outside (file names, player titles and artists, copied text, calendar titles, window
// titles, notice texts) made safe to show in one line among our own words.
namespace OutsideText {

// The most combining marks kept on one character (enough for every script's stacks; a pile of thousands
// would paint far above and below the line).
constexpr int kMaxCombiningMarks = 8;
// The most characters kept (the views elide long before).
constexpr int kMaxLength = 1000;

// The text as one isolated run (U+2068 … U+2069), so that nothing in it can reorder the words around it:
// embeddings and overrides (U+202A … U+202E) and the Hangul fillers (U+115F, U+1160, U+3164, U+FFA0:
// blanks as wide as a letter) are dropped, isolates inside are balanced (a stray closer
// dropped, those left open closed), line breaks and tabs are folded into one space, other control characters
// shown as their pictures ("␛", "␇"; U+FFFD for C1 controls and lone surrogates), combining marks bounded
// per character and the length bounded (with "…"). Empty stays empty.
QString forOneLine(const QString& text);

} // namespace OutsideText
} // namespace lumrik
