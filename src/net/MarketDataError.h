#pragma once

#include "platform/Expected.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace lumrik {

// The typed failure of a market-data operation. No display text of its own.
struct MarketDataError {
    enum class Kind { RateLimited, Blocked, Unavailable, BadRequest, BadResponse, ChartUnavailable };

    Kind kind = Kind::BadResponse;
    double retryAfter = 0; // seconds, RateLimited only
    int status = 0;        // HTTP status, Blocked, Unavailable and BadRequest only

    static MarketDataError rateLimited(double retryAfter) { return {Kind::RateLimited, retryAfter, 0}; }
    static MarketDataError blocked(int status) { return {Kind::Blocked, 0, status}; }
    static MarketDataError unavailable(int status) { return {Kind::Unavailable, 0, status}; }
    static MarketDataError badRequest(int status) { return {Kind::BadRequest, 0, status}; }
    static MarketDataError badResponse() { return {Kind::BadResponse, 0, 0}; }
    static MarketDataError chartUnavailable() { return {Kind::ChartUnavailable, 0, 0}; }

    bool operator==(const MarketDataError&) const = default;
    // "rateLimited(retryAfter: 12.0)", "blocked(status: 403)", "badResponse".
    QString description() const;
};

// Any failure of a market-data request: a MarketDataError, a transport failure of the network layer (with
// Qt's QNetworkReply::NetworkError code), our own time-out, a cancelled request, or an address that could
// not be formed.
struct FetchError {
    enum class Kind { Market, Network, TimedOut, Cancelled, BadURL };

    Kind kind = Kind::Market;
    MarketDataError market;
    int networkCode = 0;
    QString host; // the host that failed to answer (Network and TimedOut), when known

    static FetchError from(MarketDataError error) { return {Kind::Market, error, 0, {}}; }
    static FetchError network(int code) { return {Kind::Network, {}, code, {}}; }
    static FetchError timedOut() { return {Kind::TimedOut, {}, 0, {}}; }
    static FetchError cancelled() { return {Kind::Cancelled, {}, 0, {}}; }
    static FetchError badURL() { return {Kind::BadURL, {}, 0, {}}; }
    FetchError withHost(QString failingHost) const
    {
        FetchError copy = *this;
        copy.host = std::move(failingHost);
        return copy;
    }

    bool is(MarketDataError::Kind marketKind) const
    {
        return kind == Kind::Market && market.kind == marketKind;
    }
    bool operator==(const FetchError&) const = default;
};

template <class T> using MarketResult = Expected<T, FetchError>;

inline Unexpected<FetchError> marketFailure(MarketDataError error)
{
    return unexpected(FetchError::from(error));
}

// The error of an HTTP status and its "Retry-After" header text, or nothing for a 2xx status.
std::optional<MarketDataError> classifyMarketResponse(int status, const std::optional<QString>& retryAfter,
                                                      const QDateTime& now = QDateTime::currentDateTimeUtc());

bool isCancellationError(const FetchError& error);
// The network is missing: no connection, connection lost, host or name not found. Time-outs are not.
bool isOfflineError(const FetchError& error);
// A short text naming an error, for log lines.
QString errorSummary(const FetchError& error);

// A decimal number in text, whole text, no blanks; nothing for empty, unreadable or non-finite text.
std::optional<double> finiteNumber(const std::optional<QString>& text);

// How long an HTTP "Retry-After" value asks to wait from now: seconds (never negative), or nothing when
// the value is absent or is neither a number of seconds nor an HTTP date.
std::optional<double> parseRetryAfter(const std::optional<QString>& value, const QDateTime& now);

} // namespace lumrik
