#pragma once

#include <QString>

namespace lumrik {

// The user-perceived characters (extended grapheme clusters) of a text.
qsizetype graphemeCount(const QString& text);

} // namespace lumrik
