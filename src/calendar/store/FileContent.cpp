/*
 * Helpers shared by the calendar code: they tell whether the user declined an event, poll an
 * optional stop callback and read a colour.
 */
#include "calendar/store/FileContent.h"

namespace lumrik::calendarstore {

bool declinedBy(const std::vector<std::pair<QString, bool>>& attendees, const QStringList& ownAddresses)
{
    if (ownAddresses.isEmpty())
        return false;
    for (const auto& [address, declined] : attendees)
        if (ownAddresses.contains(address, Qt::CaseInsensitive))
            return declined;
    return false;
}

bool askedToStop(const std::function<bool()>& cancelled)
{
    return cancelled && cancelled();
}

std::optional<QColor> parseColor(QString text)
{
    text = text.trimmed();
    // "#11223344" has nine characters and is cut to "#112233"; other lengths, or a missing hash,
    // end in nullopt below.
    if (text.size() == 9 && text.startsWith(QLatin1Char('#')))
        text.truncate(7);
    if (text.size() != 7 || !text.startsWith(QLatin1Char('#')))
        return std::nullopt;
    const QColor color(text);
    return color.isValid() ? std::optional(color) : std::nullopt;
}

} // namespace lumrik::calendarstore
