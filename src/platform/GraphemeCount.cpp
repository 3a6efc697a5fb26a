#include "platform/GraphemeCount.h"

#include <QTextBoundaryFinder>

namespace lumrik {

namespace {

// Below U+0300 (the combining marks) no character joins its neighbours into one cluster, and the only pair
// that forms one is CR LF; such text, by far the most common, is counted without the boundary tables.
constexpr char16_t kFirstJoiningCharacter = 0x300;

} // namespace

qsizetype graphemeCount(QStringView text, qsizetype limit)
{
    qsizetype count = 0;
    qsizetype i = 0;
    for (; i < text.size() && text[i].unicode() < kFirstJoiningCharacter; ++i) {
        if (text[i] == u'\n' && i > 0 && text[i - 1] == u'\r')
            continue;
        if (++count > limit)
            return count;
    }
    if (i == text.size())
        return count;

    // The rest from the last boundary the simple scan is sure of: the start of the character before i
    // (a CR there pairs with nothing now, a LF is a boundary on both sides).
    qsizetype start = i;
    if (start > 0) {
        --start;
        --count;
        if (text[start] == u'\n' && start > 0 && text[start - 1] == u'\r')
            --start;
    }
    const QString rest = text.mid(start).toString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, rest);
    while (finder.toNextBoundary() > 0) {
        if (++count > limit)
            break;
    }
    return count;
}

} // namespace lumrik

namespace lumrik {

QString firstGraphemes(QStringView text, qsizetype count)
{
    if (count <= 0)
        return {};
    const QString whole = text.toString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, whole);
    qsizetype seen = 0;
    qsizetype at = 0;
    while ((at = finder.toNextBoundary()) > 0)
        if (++seen == count)
            return whole.left(at);
    return whole;
}

QString withoutLastGrapheme(QStringView text)
{
    const QString whole = text.toString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, whole);
    finder.toEnd();
    const qsizetype last = finder.toPreviousBoundary();
    return last > 0 ? whole.left(last) : QString();
}

} // namespace lumrik
