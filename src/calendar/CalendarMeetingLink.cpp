/*
 * Recognises meeting links in an event and converts them for opening in a browser or a meeting
 * app. find tries the event's fields in turn, detect decides on one URL from its scheme, host and
 * path, and secureURL prepares the address that is kept. From that stored link, appURL derives an
 * app address where one can be built, while isWebAddress and appScheme tell which kind of link it
 * already is. One table holds the provider names used for storage and for reminders.
 */
#include "calendar/CalendarMeetingLink.h"

#include "common/LinkScanner.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QUrlQuery>

#include <algorithm>

namespace lumrik {

namespace {

// Public web domains of the providers, as their invitations carry them.
const auto kZoomDomain = QStringLiteral("zoom.us");
const auto kZoomGovDomain = QStringLiteral("zoomgov.com");
const auto kMeetHost = QStringLiteral("meet.google.com");
const auto kTeamsWorkHost = QStringLiteral("teams.microsoft.com");
const auto kTeamsPersonalHost = QStringLiteral("teams.live.com");
const auto kTeamsGovHost = QStringLiteral("gov.teams.microsoft.us");
const auto kWebexDomain = QStringLiteral("webex.com");
const auto kFaceTimeHost = QStringLiteral("facetime.apple.com");

// The added dot makes the match end at a label: a subdomain of the domain passes, but a longer
// name that merely ends in the same letters does not. The comparison is case-sensitive, so host
// must be in lower case, as detect passes it.
bool isOrUnder(const QString& host, const QString& domain)
{
    return host == domain || host.endsWith(QLatin1Char('.') + domain);
}

bool startsWithAny(const QString& path, std::initializer_list<const char*> prefixes)
{
    for (const char* prefix : prefixes)
        if (path.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

bool containsAny(const QString& path, std::initializer_list<const char*> parts)
{
    for (const char* part : parts)
        if (path.contains(QLatin1String(part)))
            return true;
    return false;
}

std::optional<CalendarMeetingLink> firstInText(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    // Links that belong to no provider are passed over, so an agenda link ahead of the meeting
    // link does no harm. Among several meeting links the first in the text wins.
    for (const auto& match : LinkScanner::scan(*text))
        if (const auto provider = CalendarMeetingLink::detect(match.url))
            return CalendarMeetingLink{*provider, CalendarMeetingLink::secureURL(match.url)};
    return std::nullopt;
}

} // namespace

std::optional<CalendarMeetingLink::Provider> CalendarMeetingLink::detect(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    // An app scheme settles the provider on its own, without a look at host or path. Web links
    // have to match both, because the providers' sites also carry pages that are not meetings.
    if (scheme == QLatin1String("zoommtg") || scheme == QLatin1String("zoomus"))
        return Provider::Zoom;
    if (scheme == QLatin1String("msteams"))
        return Provider::Teams;
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return std::nullopt;
    // Decoded and in lower case, so the literals below must be lower case too; "/J/" then matches
    // "/j/".
    const QString path = url.path(QUrl::FullyDecoded).toLower();
    // Once the host matches, the path alone decides and no later provider is tried. More paths are
    // accepted here than appURL can convert: "/my/" counts as Zoom but has no app address.
    if (isOrUnder(host, kZoomDomain) || isOrUnder(host, kZoomGovDomain))
        return startsWithAny(path, {"/j/", "/my/", "/w/", "/wc/", "/s/"}) ? std::optional(Provider::Zoom)
                                                                          : std::nullopt;
    // A path of "/" alone is the start page; at least one more character is needed.
    if (host == kMeetHost)
        return path.size() >= 2 ? std::optional(Provider::GoogleMeet) : std::nullopt;
    if (host == kTeamsWorkHost || host == kTeamsPersonalHost || host == kTeamsGovHost)
        return path.contains(QLatin1String("meetup-join")) || path.startsWith(QLatin1String("/meet/"))
                   ? std::optional(Provider::Teams)
                   : std::nullopt;
    if (isOrUnder(host, kWebexDomain))
        return containsAny(path, {"j.php", "/meet/", "wbxmjs", "/join"}) ? std::optional(Provider::Webex)
                                                                         : std::nullopt;
    if (host == kFaceTimeHost)
        return path.startsWith(QLatin1String("/join")) ? std::optional(Provider::FaceTime) : std::nullopt;
    return std::nullopt;
}

namespace {

// Each provider's stored name and its name in a meeting reminder (not localized).
struct ProviderNames {
    CalendarMeetingLink::Provider provider;
    const char* raw;
    const char* reminder;
};

// Every provider needs a row, since namesOf relies on finding one. The second column is the stored
// form: changing an entry would leave values saved under the old name unrecognised by
// providerFromRawValue.
constexpr ProviderNames kProviderNames[] = {
    {CalendarMeetingLink::Provider::Zoom, "zoom", "Zoom"},
    {CalendarMeetingLink::Provider::GoogleMeet, "googleMeet", "Google Meet"},
    {CalendarMeetingLink::Provider::Teams, "teams", "Teams"},
    {CalendarMeetingLink::Provider::Webex, "webex", "Webex"},
    {CalendarMeetingLink::Provider::FaceTime, "faceTime", "FaceTime"},
};

// Dereferences the search result without comparing it to the end, so provider must be in the
// table.
const ProviderNames& namesOf(CalendarMeetingLink::Provider provider)
{
    return *std::find_if(std::begin(kProviderNames), std::end(kProviderNames),
                         [provider](const ProviderNames& names) { return names.provider == provider; });
}

} // namespace

QString CalendarMeetingLink::providerRawValue(Provider provider)
{
    return QString::fromLatin1(namesOf(provider).raw);
}

std::optional<CalendarMeetingLink::Provider> CalendarMeetingLink::providerFromRawValue(const QString& raw)
{
    // An exact, case-sensitive match: "googleMeet" is found, "GoogleMeet" gives nothing.
    for (const ProviderNames& names : kProviderNames)
        if (raw == QLatin1String(names.raw))
            return names.provider;
    return std::nullopt;
}

// Not interchangeable with CalendarListLayout::providerName, which says "Microsoft Teams" where
// this says "Teams".
QString CalendarMeetingLink::reminderName(Provider provider)
{
    return QString::fromLatin1(namesOf(provider).reminder);
}

std::optional<CalendarMeetingLink> CalendarMeetingLink::find(const std::optional<QUrl>& url,
                                                             const std::optional<QString>& location,
                                                             const std::optional<QString>& notes)
{
    // The event's own URL comes first, then the location, then the notes. A URL that is no meeting
    // link does not end the search.
    if (url)
        if (const auto provider = detect(*url))
            return CalendarMeetingLink{*provider, secureURL(*url)};
    if (auto link = firstInText(location))
        return link;
    return firstInText(notes);
}

QUrl CalendarMeetingLink::secureURL(const QUrl& url)
{
    // Only plain http is raised to https; app links and https links come back unchanged.
    if (url.scheme().toLower() != QLatin1String("http"))
        return url;
    QUrl secure = url;
    secure.setScheme(QStringLiteral("https"));
    return secure.isValid() ? secure : url;
}

std::optional<QUrl> CalendarMeetingLink::appURL() const
{
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    const QString host = url.host().toLower();
    // A link that already has an app scheme gets nothing here; appScheme covers that case.
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) || host.isEmpty())
        return std::nullopt;
    switch (provider) {
    case Provider::Zoom: {
        // Empty parts are skipped, so a doubled slash does not shift the pieces: the first is the
        // kind of link and the second the meeting number. Anything after them is ignored.
        const QStringList pieces = url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (pieces.size() < 2)
            return std::nullopt;
        const QString kind = pieces.at(0).toLower();
        const QString& number = pieces.at(1);
        // Only these two kinds carry a number that can be passed as confno; a "/wc/" or "/my/"
        // link has no app address.
        if (kind != QLatin1String("j") && kind != QLatin1String("w"))
            return std::nullopt;
        if (number.isEmpty() ||
            !std::all_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); }))
            return std::nullopt;
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("action"), QStringLiteral("join"));
        query.addQueryItem(QStringLiteral("confno"), number);
        // Only these two parameters are carried over and the rest are dropped. They are read in
        // encoded form, so that percent sequences in a value are not decoded on the way.
        for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyEncoded))
            if (name == QLatin1String("pwd") || name == QLatin1String("tk"))
                query.addQueryItem(name, value);
        QUrl app;
        app.setScheme(QStringLiteral("zoommtg"));
        // The host of the web link is kept. A path of "/j/123" with pwd=x becomes the path "/join"
        // with the query action=join&confno=123&pwd=x.
        app.setHost(host);
        app.setPath(QStringLiteral("/join"));
        app.setQuery(query);
        return app;
    }
    case Provider::Teams: {
        // The personal and government hosts are detected as Teams but get no app address.
        if (host != kTeamsWorkHost)
            return std::nullopt;
        // Path and query are taken encoded and joined as text, since the result has no host.
        // Strict parsing then refuses a malformed address instead of repairing it.
        QString text = QStringLiteral("msteams:") + url.path(QUrl::FullyEncoded);
        if (url.hasQuery())
            text += QLatin1Char('?') + url.query(QUrl::FullyEncoded);
        QUrl app(text, QUrl::StrictMode);
        return app.isValid() ? std::optional(app) : std::nullopt;
    }
    case Provider::Webex: {
        // Only the scheme changes; host, path and query stay as they are.
        QUrl app = url;
        app.setScheme(QStringLiteral("webex"));
        return app.isValid() ? std::optional(app) : std::nullopt;
    }
    // No app address is built for these two, which leaves the web link.
    case Provider::GoogleMeet:
    case Provider::FaceTime:
        return std::nullopt;
    }
    return std::nullopt;
}

// False for app links such as msteams, even when they are valid and have a host.
bool CalendarMeetingLink::isWebAddress() const
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

// Looks at the stored link, not at what appURL would build, so "webex" is absent from the list.
// The scheme comes back in lower case, however the link spelled it.
std::optional<QString> CalendarMeetingLink::appScheme() const
{
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    // The meeting apps' schemes that detect() takes for links; no other scheme is handed to a handler.
    for (const char* app : {"zoommtg", "zoomus", "msteams"})
        if (scheme == QLatin1String(app))
            return scheme;
    return std::nullopt;
}

QString CalendarMeetingLink::openFailureText(OpenResult result)
{
    // Tested before inApp, because without xdg-open neither an app nor a browser can be reached
    // and advice about the app would mislead.
    if (result.outcome == AddressOpener::Outcome::didNotStart)
        return QCoreApplication::translate("CalendarMeetingLink",
                                           "Didn’t open: xdg-open is missing. Install xdg-utils");
    if (result.inApp)
        return QCoreApplication::translate(
            "CalendarMeetingLink", "Didn’t open: the meeting app didn’t start. Check that it is installed");
    return QCoreApplication::translate(
        "CalendarMeetingLink", "Didn’t open: choose a default web browser in your desktop’s settings");
}

bool CalendarMeetingLink::opensInApps(const UserDefaults& defaults)
{
    // Meetings open in apps unless the setting says otherwise; a missing value counts as yes.
    return defaults.boolValue(QStringLiteral("calendar.openMeetingsInApps")).value_or(true);
}

} // namespace lumrik
