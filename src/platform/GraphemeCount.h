#pragma once

#include <QString>

#include <limits>

namespace lumrik {

// The user-perceived characters (extended grapheme clusters) of a text. Counting stops once it passes
// limit, so the answer is exact up to limit and limit + 1 for anything longer.
qsizetype graphemeCount(QStringView text, qsizetype limit = std::numeric_limits<qsizetype>::max() - 1);
// The first count user-perceived characters of text (all of it when it has fewer).
QString firstGraphemes(QStringView text, qsizetype count);
// The text without its last user-perceived character: an emoji, a flag or a letter with its marks goes
// whole, never half of a surrogate pair.
QString withoutLastGrapheme(QStringView text);

} // namespace lumrik
