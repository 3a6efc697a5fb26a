/*
 * Judges whether a copied text may have a suggestion banner now, later or not at all, and gives a
 * log reason for every answer but Show. decide only reads the conditions and the stored times;
 * record is what changes them, so both rate limits count only banners the caller has recorded.
 * Reasons to decline are tested before reasons to wait, so a text that is refused anyway is not
 * held back for a later try.
 */
#include "clipboard/ClipboardBannerGate.h"

namespace lumrik {

namespace {

// Whole seconds between two instants, the fraction dropped.
qint64 wholeSeconds(const QDateTime& from, const QDateTime& to)
{
    return from.msecsTo(to) / 1000;
}

} // namespace

ClipboardBannerGate::Decision ClipboardBannerGate::decide(size_t fingerprint,
                                                          const ClipboardBannerConditions& c,
                                                          const QDateTime& now) const
{
    using Kind = Decision::Kind;
    if (!c.suggestInNotch)
        return {Kind::Decline, QStringLiteral("Suggest in the notch is off")};
    if (c.screenShared)
        return {Kind::Decline,
                QStringLiteral("the screen is shared or recorded (Hide while screen sharing)")};
    if (c.pageOpen)
        return {Kind::Decline, QStringLiteral("the clipboard page is open (its chips show the suggestion)")};
    if (c.tourOrWelcomeUp)
        return {Kind::Decline, QStringLiteral("the guided tour or welcome window is up")};
    if (c.fullScreen)
        return {Kind::Decline, QStringLiteral("an app is full screen (Hide in full screen)")};
    if (c.ownCopy)
        return {Kind::Decline, QStringLiteral("Lumrik copied this itself")};
    if (c.newerCopy)
        return {Kind::Decline, QStringLiteral("a newer item was copied")};
    // Newest first; a fingerprint has one entry at most, so the search ends at the first match. At
    // 299,999 ms the text is declined with "299 s ago", at 300,000 ms it passes.
    for (auto it = posted.crbegin(); it != posted.crend(); ++it) {
        if (it->fingerprint != fingerprint)
            continue;
        if (it->date.msecsTo(now) < kPerTextSeconds * 1000)
            return {Kind::Decline,
                    QStringLiteral("this text had a banner %1 s ago").arg(wholeSeconds(it->date, now))};
        break;
    }
    if (c.otherBannerUp)
        return {Kind::Wait, QStringLiteral("another banner is on screen")};
    // Counts from the last banner of whatever text: 12 s after it the answer is Wait, from 20 s on
    // Show.
    if (lastPostedAt && lastPostedAt->msecsTo(now) < kBetweenBannersSeconds * 1000)
        return {Kind::Wait,
                QStringLiteral("a suggestion banner showed %1 s ago").arg(wholeSeconds(*lastPostedAt, now))};
    return {Kind::Show, {}};
}

void ClipboardBannerGate::record(size_t fingerprint, const QDateTime& now)
{
    lastPostedAt = now;
    // Dropping the old entry before appending keeps one per fingerprint and the list oldest first,
    // which the trim below relies on.
    posted.removeIf([fingerprint](const Posted& entry) { return entry.fingerprint == fingerprint; });
    posted.append(Posted{fingerprint, now});
    // With banners at least 20 s apart, the entry a 65th pushes out is at least 1,280 s old, well
    // past its 300 s.
    while (posted.size() > kMaxPosted)
        posted.removeFirst();
}

} // namespace lumrik
