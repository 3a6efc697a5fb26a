#include "common/LinkScanner.h"

#include <QRegularExpression>

namespace lumrik {

namespace {

const QRegularExpression& linkPattern()
{
    // A scheme followed by "//" (web and other hierarchical links), mailto:/tel: with their address, or a
    // bare www. host; the link runs to the next white space or angle bracket or quote.
    static const QRegularExpression pattern(
        QStringLiteral(R"((?:\b[A-Za-z][A-Za-z0-9+.\-]{1,31}://|\bmailto:|\btel:|\bwww\.)[^\s<>"]+)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Punctuation that ends a sentence or closes a bracket around the link rather than belonging to it.
qsizetype trimmedLength(const QString& text, qsizetype start, qsizetype length)
{
    while (length > 0) {
        const QChar last = text.at(start + length - 1);
        if (QStringLiteral(".,;:!?'").contains(last)) {
            --length;
            continue;
        }
        const auto closing = QStringLiteral(")]}").indexOf(last);
        if (closing >= 0) {
            const QChar opening = QStringLiteral("([{").at(closing);
            const QStringView body(text.constData() + start, length);
            if (body.count(opening) < body.count(last)) {
                --length;
                continue;
            }
        }
        break;
    }
    return length;
}

} // namespace

std::vector<LinkScanner::Match> LinkScanner::scan(const QString& text)
{
    std::vector<Match> matches;
    if (text.isEmpty())
        return matches;
    auto it = linkPattern().globalMatch(text);
    while (it.hasNext()) {
        const auto found = it.next();
        const qsizetype start = found.capturedStart();
        const qsizetype length = trimmedLength(text, start, found.capturedLength());
        QString raw = text.mid(start, length);
        if (raw.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
            raw.prepend(QLatin1String("http://"));
        QUrl url(raw, QUrl::TolerantMode);
        if (!url.isValid() || url.scheme().isEmpty())
            continue;
        const QString scheme = url.scheme().toLower();
        if (scheme != QLatin1String("mailto") && scheme != QLatin1String("tel") && url.host().isEmpty())
            continue;
        matches.push_back({std::move(url), start, length});
    }
    return matches;
}

} // namespace lumrik
