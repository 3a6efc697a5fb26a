#pragma once

#include "platform/AddressOpener.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace lumrik {

class UserDefaults;

// An online-meeting link found in an event: who hosts it and the link itself (http upgraded to https).
struct CalendarMeetingLink {
    enum class Provider { Zoom, GoogleMeet, Teams, Webex, FaceTime };

    Provider provider = Provider::Zoom;
    QUrl url;

    bool operator==(const CalendarMeetingLink&) const = default;

    static std::optional<Provider> detect(const QUrl& url);
    static QString providerRawValue(Provider provider);
    static std::optional<Provider> providerFromRawValue(const QString& raw);
    // The provider's name in a meeting reminder.
    static QString reminderName(Provider provider);

    // The first recognised link of the event's URL field, then of links in its location, then its notes.
    static std::optional<CalendarMeetingLink> find(const std::optional<QUrl>& url,
                                                   const std::optional<QString>& location,
                                                   const std::optional<QString>& notes);
    static QUrl secureURL(const QUrl& url);
    // An https (or http) address with a host: the desktop's browser opens it.
    bool isWebAddress() const;
    // The scheme of a link that is a meeting app's own address (zoommtg:, zoomus:, msteams:), lower case;
    // only the desktop's handler of that scheme opens it. Nothing for a web address or any other link.
    std::optional<QString> appScheme() const;
    // The address that opens the meeting in the provider's desktop application (zoommtg:, msteams:,
    // webex:), or nothing.
    std::optional<QUrl> appURL() const;

    // "calendar.openMeetingsInApps": missing or not a Boolean counts as true.
    static bool opensInApps(const UserDefaults& defaults);
    // How opening a meeting ended: the opener's outcome, and whether the address was the meeting app's
    // own (its scheme's handler took it) rather than a web address for the browser.
    struct OpenResult {
        AddressOpener::Outcome outcome = AddressOpener::Outcome::opened;
        bool inApp = false;
        bool operator==(const OpenResult&) const = default;
    };
    // What failed when a meeting did not open, and what to do: where the user pressed Join.
    static QString openFailureText(OpenResult result);
};

} // namespace lumrik
