#include "common/OutsideText.h"

namespace lumrik::OutsideText {

namespace {
constexpr char32_t kFirstStrongIsolate = 0x2068;
constexpr char32_t kPopDirectionalIsolate = 0x2069;

bool isLineBreak(char32_t c)
{
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isEmbeddingOrOverride(char32_t c)
{
    return c >= 0x202A && c <= 0x202E;
}

bool isIsolateOpener(char32_t c)
{
    return c >= 0x2066 && c <= 0x2068;
}

bool isCombiningMark(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

// Hangul fillers: blank characters with a width of their own, which pad a name out of sight (a name of
// them shows as an empty space as wide as a banner). They stand for nothing on their own and are dropped.
bool isInvisibleFiller(char32_t c)
{
    return c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0;
}

// The picture of a C0 control or DEL ("␛" for ESC); U+FFFD for a C1 control.
char32_t visibleControl(char32_t c)
{
    if (c < 0x20)
        return 0x2400 + c;
    if (c == 0x7F)
        return 0x2421;
    return 0xFFFD;
}
} // namespace

QString forOneLine(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString shown;
    shown.reserve(std::min<qsizetype>(text.size(), kMaxLength) + 8);
    shown += QChar(char16_t(kFirstStrongIsolate));
    int openIsolates = 0;
    int marks = 0;
    int kept = 0;
    bool pendingSpace = false;
    bool cut = false;
    const auto append = [&](char32_t c) {
        if (pendingSpace) {
            shown += QLatin1Char(' ');
            ++kept;
            pendingSpace = false;
        }
        shown += QString::fromUcs4(&c, 1);
        ++kept;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (kept >= kMaxLength) {
            cut = true;
            break;
        }
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        } else if (QChar::isSurrogate(c)) {
            c = 0xFFFD;
        }

        if (isLineBreak(c) || c == 0x09) {
            // A run of breaks and tabs becomes one space (none at the very start).
            pendingSpace = kept > 0;
            marks = 0;
            continue;
        }
        if (isEmbeddingOrOverride(c) || isInvisibleFiller(c))
            continue;
        if (c == kPopDirectionalIsolate) {
            if (openIsolates == 0)
                continue;
            --openIsolates;
        } else if (isIsolateOpener(c)) {
            ++openIsolates;
        }
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            c = visibleControl(c);
        if (isCombiningMark(c)) {
            if (++marks > kMaxCombiningMarks)
                continue;
        } else {
            marks = 0;
        }
        append(c);
    }
    if (cut)
        shown += QChar(char16_t(0x2026));
    for (; openIsolates > 0; --openIsolates)
        shown += QChar(char16_t(kPopDirectionalIsolate));
    if (shown.size() == 1)
        return {};
    shown += QChar(char16_t(kPopDirectionalIsolate));
    return shown;
}

} // namespace lumrik::OutsideText
