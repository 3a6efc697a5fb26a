#pragma once

#include <QString>
#include <QUrl>

#include <vector>

namespace lumrik {

// Finds web, mail and telephone links in free text (event notes, locations, copied text): URLs with a
// scheme ("https://…", "mailto:…", "tel:…") and bare "www." addresses. Each match carries its range in
// UTF-16 code units. Trailing punctuation that usually closes a sentence or a bracket is not part of a link.
class LinkScanner {
public:
    struct Match {
        QUrl url;
        qsizetype start = 0;
        qsizetype length = 0;
    };

    // Every link in the text, in text order; nothing for an empty text.
    static std::vector<Match> scan(const QString& text);
};

} // namespace lumrik
