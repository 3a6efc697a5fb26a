// Meeting links are found in other people's invitations (the URL field, the location, the notes): any text
// gives at most one link of a known provider (a web link, or the provider's own app scheme), and the app
// address made from a web link is never a file or scheme-less address.
#include "calendar/CalendarMeetingLink.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<QByteArray> fields = bytes.split('\0');
    const auto field = [&fields](qsizetype i) -> std::optional<QString> {
        if (i >= fields.size())
            return std::nullopt;
        return QString::fromUtf8(fields.at(i));
    };
    std::optional<QUrl> url;
    if (const auto text = field(0))
        url = QUrl(*text);
    const auto link = lumrik::CalendarMeetingLink::find(url, field(1), field(2));
    if (!link)
        return 0;
    const QString scheme = link->url.scheme().toLower();
    if (scheme.isEmpty() || scheme == QLatin1String("file") || scheme == QLatin1String("javascript"))
        std::abort();
    if (const auto app = link->appURL();
        app && (app->scheme().isEmpty() || app->scheme() == QLatin1String("file")))
        std::abort();
    (void)lumrik::CalendarMeetingLink::secureURL(link->url);
    (void)lumrik::CalendarMeetingLink::reminderName(link->provider);
    return 0;
}
