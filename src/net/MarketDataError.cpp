/*
 * Sorts HTTP statuses, Retry-After texts and transport codes into typed failures and names those
 * failures for logs. classifyMarketResponse consults parseRetryAfter only for a 429, and
 * parseRetryAfter tries a number of seconds before an HTTP date. The functions keep no state, and
 * the current time comes in as an argument, so equal inputs give equal results.
 */
#include "net/MarketDataError.h"

#include "platform/CNumber.h"

#include <QLocale>
#include <QNetworkReply>
#include <QTimeZone>

#include <cmath>

namespace lumrik {

namespace {
QString shortestDouble(double value)
{
    // The shortest decimal form that reads back to the same value, with at least one digit after the point.
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    // A whole value such as 12 becomes "12.0", while 0.5 stays "0.5". The finiteness test keeps
    // the suffix off infinity and NaN.
    if (std::isfinite(value) && !text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}
bool isTrimmable(QChar c)
{
    // Covers Unicode space separators such as the no-break space, but not line breaks.
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

// Accepts just the form "Sun, 06 Nov 1994 08:49:37 GMT", or the same with UTC. The zone is cut off
// and checked by hand, and the C locale keeps the English day and month names independent of the
// user's settings.
std::optional<QDateTime> parseHttpDate(const QString& text)
{
    const int lastSpace = text.lastIndexOf(QLatin1Char(' '));
    if (lastSpace < 0)
        return std::nullopt;
    const QString zone = text.mid(lastSpace + 1);
    if (zone != QLatin1String("GMT") && zone != QLatin1String("UTC"))
        return std::nullopt;
    QDateTime date =
        QLocale::c().toDateTime(text.left(lastSpace), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss"));
    if (!date.isValid())
        return std::nullopt;
    // The parsed value is in local time. Setting the zone keeps the clock reading, so 08:49:37
    // becomes 08:49:37 UTC; a conversion would shift it by the local offset.
    date.setTimeZone(QTimeZone::utc());
    return date;
}

} // namespace

std::optional<double> parseRetryAfter(const std::optional<QString>& value, const QDateTime& now)
{
    if (!value)
        return std::nullopt;
    qsizetype begin = 0;
    qsizetype end = value->size();
    // end is exclusive. Text made only of blanks leaves begin equal to end, and the empty result
    // counts as absent.
    while (begin < end && isTrimmable(value->at(begin)))
        ++begin;
    while (end > begin && isTrimmable(value->at(end - 1)))
        --end;
    const QString text = value->mid(begin, end - begin);
    if (text.isEmpty())
        return std::nullopt;
    if (auto seconds = parseCNumber(text)) {
        // NaN needs its own test, because NaN < 0 is false and it would otherwise be returned as a
        // wait. "-5" gives 0.
        if (std::isnan(*seconds) || *seconds < 0)
            return 0.0;
        return *seconds;
    }
    if (auto date = parseHttpDate(text)) {
        // A date 30 seconds after now gives 30.0; one already past gives a negative difference,
        // which becomes 0.
        const double wait = static_cast<double>(now.msecsTo(*date)) / 1000.0;
        return wait < 0 ? 0.0 : wait;
    }
    return std::nullopt;
}

QString MarketDataError::description() const
{
    switch (kind) {
    case Kind::RateLimited:
        return QStringLiteral("rateLimited(retryAfter: %1)").arg(shortestDouble(retryAfter));
    case Kind::Blocked:
        return QStringLiteral("blocked(status: %1)").arg(status);
    case Kind::Unavailable:
        return QStringLiteral("unavailable(status: %1)").arg(status);
    case Kind::BadRequest:
        return QStringLiteral("badRequest(status: %1)").arg(status);
    case Kind::BadResponse:
        return QStringLiteral("badResponse");
    case Kind::ChartUnavailable:
        return QStringLiteral("chartUnavailable");
    }
    // Reached only if kind holds a value outside the enumerators; with no default above, compilers
    // can warn when a new one is not handled.
    return {};
}

std::optional<MarketDataError> classifyMarketResponse(int status, const std::optional<QString>& retryAfter,
                                                      const QDateTime& now)
{
    if (status >= 200 && status <= 299)
        return std::nullopt;
    if (status == 403 || status == 451)
        return MarketDataError::blocked(status);
    // A missing or unreadable header becomes 0, which callers cannot tell from a server asking for
    // no wait.
    if (status == 429)
        return MarketDataError::rateLimited(parseRetryAfter(retryAfter, now).value_or(0));
    if (status >= 500 && status <= 599)
        return MarketDataError::unavailable(status);
    // Takes whatever is left, not just 4xx: 404 lands here, and so does an unfollowed 302.
    return MarketDataError::badRequest(status);
}

bool isCancellationError(const FetchError& error)
{
    return error.kind == FetchError::Kind::Cancelled;
}

bool isOfflineError(const FetchError& error)
{
    // networkCode has meaning only for the Network kind; in the others it is 0 when built by the
    // factories.
    if (error.kind != FetchError::Kind::Network)
        return false;
    switch (error.networkCode) {
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return true;
    default:
        return false;
    }
}

QString errorSummary(const FetchError& error)
{
    switch (error.kind) {
    case FetchError::Kind::Market:
        return error.market.description();
    case FetchError::Kind::Network:
        // Gives Qt's numeric code, for example "NetworkError 3" for HostNotFoundError, and leaves
        // the host out.
        return QStringLiteral("NetworkError %1").arg(error.networkCode);
    case FetchError::Kind::TimedOut:
        return QStringLiteral("TimedOut");
    case FetchError::Kind::Cancelled:
        return QStringLiteral("Cancelled");
    case FetchError::Kind::BadURL:
        return QStringLiteral("BadURL");
    }
    return {};
}

std::optional<double> finiteNumber(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    const std::optional<double> value = parseCNumber(*text);
    // The parsed value is checked as well, so callers never receive NaN or infinity.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

} // namespace lumrik
