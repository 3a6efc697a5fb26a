/*
 * Turns a banner's kind into the action of its button and a log label, and explains in log words
 * why a suggestion got no banner. The kind is whichever alternative the variant holds, and the
 * label goes by its index. noBannerReason decides nothing itself: it walks through the likely
 * causes in order and returns the first that fits.
 */
#include "clipboard/ClipboardBannerKind.h"

namespace lumrik {

ClipboardAction ClipboardBannerKind::action() const
{
    if (std::holds_alternative<Event>(value))
        return ClipboardAction::AddToCalendar;
    if (std::holds_alternative<Translate>(value))
        return ClipboardAction::Translate;
    // TidyJSON and CleanLink both end here, as would an alternative added to the variant without a
    // test of its own.
    return ClipboardAction::Tidy;
}

QString ClipboardBannerKind::logLabel() const
{
    // The numbers follow the order of the alternatives in the variant, so reordering them there
    // means renumbering here.
    switch (value.index()) {
    case 0:
        return QStringLiteral("event");
    case 1:
        return QStringLiteral("translate");
    case 2:
        return QStringLiteral("tidyJSON");
    default:
        return QStringLiteral("cleanLink");
    }
}

QString ClipboardBannerKind::noBannerReason(const ClipboardSuggestion& suggestion, bool suggestionsAllowed,
                                            bool calendarAvailable)
{
    // Also guards the dereference of the analysis further down.
    if (suggestion.isImage || !suggestion.analysis)
        return QStringLiteral("not text");
    if (const std::optional<ClipboardEventDraft>& draft = suggestion.eventDraft) {
        if (!suggestionsAllowed)
            return QStringLiteral("Clipboard suggestions are off");
        if (!calendarAvailable)
            return QStringLiteral("no calendar access in this build");
        // A refined draft that is still all day passes this test and goes on to the title.
        if (draft->isAllDay && !draft->isRefined)
            return QStringLiteral("a day without a time, and the model did not read it");
        if (draft->title.isEmpty())
            return QStringLiteral("the event has no title");
        return QStringLiteral("nothing worth a banner");
    }
    const ClipboardTextAnalysis& analysis = *suggestion.analysis;
    if (analysis.looksLikeCode)
        return QStringLiteral("looks like code");
    // The same limit at which ClipboardEventDraft::make gives no draft: a dated text of 601
    // characters ends here.
    if (analysis.characterCount > ClipboardEventDraft::kMaxCharacters && analysis.date)
        return QStringLiteral("too long for one event (%1 characters)").arg(analysis.characterCount);
    if (!analysis.date && analysis.ignoredDates > 0)
        return QStringLiteral("its date is in the past or over a year ahead");
    return QStringLiteral("no date found, nothing else worth a banner");
}

} // namespace lumrik
