/*
 * Answers quote, chart and search requests from Yahoo, then from a relay where Yahoo gave no
 * usable answer. Each request first asks the backoff whether the host may be used, and reports the
 * outcome back to it, so chart and quote calls share one host's state. Quotes run in two stages
 * that fill one shared result: price batches and single charts from Yahoo, then relay requests for
 * the symbols still open. Both stages use the same limited runner for their per-symbol tasks.
 * Cancellation ends a request without trying the other source.
 */
#include "markets/stocks/StockDataRouter.h"

#include "markets/data/MarketEndpoints.h"
#include "net/MarketHTTPClient.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"

#include <QNetworkInformation>
#include <QNetworkReply>

#include <memory>

namespace lumrik {

namespace {

// `co_await currentCancellation()` inside a Task: the check its caller handed it.
struct CurrentCancellation {
    CancellationCheck check;
    // Not being ready forces await_suspend to run, which is where the coroutine's promise can be
    // reached. That function returns false, so the coroutine goes on at once with the check copied
    // out.
    bool await_ready() const noexcept { return false; }
    template <class Promise> bool await_suspend(std::coroutine_handle<Promise> running)
    {
        check = running.promise().cancelled;
        return false;
    }
    CancellationCheck await_resume() { return std::move(check); }
};

// Runs one task per symbol, at most StockDataRouter::kInFlight at a time, the next starting in list
// order as one ends. fold takes each answer as it arrives; false stops further starts and tells the
// tasks in flight that their answer is no longer wanted. Ends once every started task has ended.
template <class R> struct LimitedRun : std::enable_shared_from_this<LimitedRun<R>> {
    QStringList symbols;
    std::function<Task<R>(const QString&)> work;
    std::function<bool(const QString&, R&)> fold;
    // The cancellation check of the coroutine that started the run; it may be empty.
    CancellationCheck parent;
    // Resumes the waiting coroutine; it is null before run sets it and again once it has been
    // taken for the final call.
    std::function<void(bool)> done;
    qsizetype next = 0;
    int inFlight = 0;
    bool stopped = false;

    // Fills the free slots, and is called again by each task that ends. With 10 symbols and 4
    // slots, symbols 0 to 3 start at once and symbol 4 starts when any of those ends. An empty
    // list falls straight through to the finish.
    void launch()
    {
        while (!stopped && inFlight < StockDataRouter::kInFlight && next < symbols.size()) {
            const QString symbol = symbols.at(next++);
            // The slot is taken before the task starts, so if the task ends inside startTask, the
            // nested launch sees correct counts.
            ++inFlight;
            Task<R> task = work(symbol);
            // The callbacks hold the run by shared pointer, so it lives until its last task has
            // answered.
            auto self = this->shared_from_this();
            // A task counts as cancelled either when fold has stopped this run or when the caller
            // itself was cancelled.
            task.setCancellation([self] { return self->stopped || (self->parent && self->parent()); });
            startTask<R>(std::move(task), [self, symbol](R answer) {
                --self->inFlight;
                if (!self->fold(symbol, answer))
                    self->stopped = true;
                self->launch();
            });
        }
        // After a stop the loop starts nothing more, but the finish still waits for the count to
        // reach zero.
        if (inFlight == 0 && done) {
            // The callback is moved out and cleared before the call, so nested launches cannot
            // finish the run twice, nor does the run keep the waiting coroutine's callback.
            auto finished = std::move(done);
            done = nullptr;
            finished(true);
        }
    }

    static CallbackAwaitable<bool> run(std::shared_ptr<LimitedRun> state)
    {
        // The finish callback must be set before launch, since a run without symbols ends within
        // that call.
        return CallbackAwaitable<bool>([state](std::function<void(bool)> finished) {
            state->done = std::move(finished);
            state->launch();
        });
    }
};

// A 404 is treated as an answer about the symbol and not as a failure of the source.
bool isNotFound(const FetchError& error)
{
    return error.kind == FetchError::Kind::Market && error.market.kind == MarketDataError::Kind::BadRequest &&
           error.market.status == 404;
}

using QuoteAnswer = MarketResult<std::optional<StockQuoteUpdate>>; // nothing: the source does not know it

} // namespace

bool isOfflineStockError(const FetchError& error)
{
    // These two codes count as offline by themselves. Any other network error does so only if the
    // system reports a disconnected state; without a network information backend it does not.
    if (error.kind == FetchError::Kind::Network &&
        (error.networkCode == QNetworkReply::NetworkSessionFailedError ||
         error.networkCode == QNetworkReply::TemporaryNetworkFailureError))
        return true;
    if (error.kind != FetchError::Kind::Network)
        return false;
    const QNetworkInformation* information = QNetworkInformation::instance();
    return information && information->reachability() == QNetworkInformation::Reachability::Disconnected;
}

StockDataRouter::StockDataRouter(MarketHTTPClient& yahoo, StockRelayClient relay, YahooHosts hosts,
                                 const Clock& clock, std::function<double()> unitRandom,
                                 std::function<void(const QString&)> report)
    : m_yahoo(yahoo), m_relay(std::move(relay)), m_hosts(std::move(hosts)), m_clock(clock),
      m_backoff(std::move(unitRandom)), m_report(std::move(report))
{}

QList<QPair<QByteArray, QByteArray>> StockDataRouter::yahooHeaders()
{
    static constexpr char kUserAgent[] = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like "
                                         "Gecko) Chrome/131.0.0.0 Safari/537.36";
    return {{QByteArrayLiteral("User-Agent"), QByteArray(kUserAgent)},
            {QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")},
            {QByteArrayLiteral("Accept-Language"), QByteArrayLiteral("en-US,en;q=0.9")}};
}

void StockDataRouter::configureYahooClient(QtMarketHTTPClient& client)
{
    client.setHeaders(yahooHeaders());
    client.discardCookies();
}

// Passes a label on at most once in an hour, counted from the last time it was let through. After
// a report at 10:00 one at 10:59 is dropped, and one at 11:00 goes out. Labels are timed apart, so
// Yahoo failures don't hide relay failures.
void StockDataRouter::reportFailure(const QString& label)
{
    const QDateTime now = m_clock.now();
    const auto it = m_lastReported.constFind(label);
    if (it != m_lastReported.constEnd() && it->msecsTo(now) < 3600 * 1000)
        return;
    m_lastReported.insert(label, now);
    if (m_report)
        m_report(label);
}

void StockDataRouter::noteYahooFailure(const QString& host, const FetchError& error)
{
    // Only a rate limit error can carry a wait asked for by the server; for other errors the
    // backoff gets no hint.
    std::optional<double> hint;
    if (error.is(MarketDataError::Kind::RateLimited))
        hint = error.market.retryAfter;
    const double rest = m_backoff.recordFailure(host, hint, m_clock.now());
    qCCritical(log::stocks).noquote() << QStringLiteral("Yahoo (%1) failed: %2; resting %3 s")
                                             .arg(host, errorSummary(error))
                                             .arg(static_cast<qint64>(rest));
    if (!isOfflineStockError(error))
        reportFailure(QStringLiteral("stocks-yahoo"));
}

Task<MarketResult<StockQuotesResult>> StockDataRouter::quotes(QStringList quoteSymbols,
                                                              QStringList sparkSymbols)
{
    // The union keeps the quote symbols first and adds the price-only symbols that aren't among
    // them.
    QStringList symbols = quoteSymbols;
    for (const QString& symbol : sparkSymbols)
        if (!quoteSymbols.contains(symbol))
            symbols.append(symbol);
    // Shared by both stages, so answers that arrived before a Yahoo failure are kept and need not
    // be asked of the relay.
    auto result = std::make_shared<StockQuotesResult>();
    if (symbols.isEmpty())
        co_return *result;

    std::optional<FetchError> yahooError;
    const QString host = chartHost();
    if (m_backoff.mayAsk(host, m_clock.now())) {
        MarketResult<bool> yahoo = co_await yahooQuotes(quoteSymbols, sparkSymbols, result);
        if (yahoo) {
            m_backoff.recordSuccess(host);
        } else if (isCancellationError(yahoo.error())) {
            co_return unexpected(yahoo.error());
        } else {
            noteYahooFailure(host, yahoo.error());
            if (isOfflineStockError(yahoo.error()))
                co_return unexpected(yahoo.error());
            yahooError = yahoo.error();
        }
    }
    // The caller may have given up while Yahoo was answering; without this check the relay stage
    // would still begin.
    if (co_await taskIsCancelled())
        co_return unexpected(FetchError::cancelled());

    // A symbol Yahoo reported as unknown counts as answered. If A has a quote, B is in notFound
    // and C has nothing, only C goes to the relay.
    QStringList missing;
    for (const QString& symbol : symbols)
        if (!result->quotes.contains(symbol) && !result->sparks.contains(symbol) &&
            !result->notFound.contains(symbol))
            missing.append(symbol);
    if (!missing.isEmpty() && m_relay.isConfigured()) {
        MarketResult<bool> relay = co_await relayQuotes(missing, result);
        if (!relay) {
            if (isCancellationError(relay.error()))
                co_return unexpected(relay.error());
            reportFailure(QStringLiteral("stocks-relay"));
            qCCritical(log::stocks).noquote()
                << QStringLiteral("Stock relay failed: %1").arg(errorSummary(relay.error()));
            // Partial answers outrank the relay's error: it is returned only if neither stage
            // found anything.
            if (!result->isEmpty())
                co_return *result;
            co_return unexpected(relay.error());
        }
    }
    // Yahoo's error reaches the caller only when no symbol was answered, as when Yahoo failed at
    // once and no relay is configured. If the host was merely resting there is no error to give,
    // and the empty result is returned.
    if (result->isEmpty() && yahooError)
        co_return unexpected(*yahooError);
    co_return *result;
}

Task<MarketResult<bool>> StockDataRouter::yahooQuotes(QStringList quoteSymbols, QStringList sparkSymbols,
                                                      std::shared_ptr<StockQuotesResult> result)
{
    // Taken once, so all quotes of this stage are read against the same time, however long the
    // requests take.
    const QDateTime stageTime = m_clock.now();
    // Batches run one after another: 45 symbols make requests of 20, 20 and 5. A failing batch
    // ends the stage before any single quote is asked for, but earlier batches stay in the result.
    for (qsizetype from = 0; from < sparkSymbols.size(); from += kSparkBatch) {
        const QStringList batch = sparkSymbols.mid(from, kSparkBatch);
        const QUrl url = YahooFinance::sparkURL(m_hosts, batch);
        MarketResult<QByteArray> body = co_await fetchMarketData(url, m_yahoo, QStringLiteral("Yahoo spark"));
        if (!body)
            co_return unexpected(body.error());
        const auto updates = YahooFinance::sparkUpdates(*body);
        if (!updates)
            co_return marketFailure(updates.error());
        // Only symbols of this batch are taken over. One that the answer lacks is left open, not
        // marked unknown, so the relay can still be asked.
        for (const QString& symbol : batch)
            if (const auto it = updates->constFind(symbol); it != updates->constEnd())
                result->sparks.insert(symbol, *it);
    }
    if (quoteSymbols.isEmpty())
        co_return true;

    auto run = std::make_shared<LimitedRun<QuoteAnswer>>();
    run->symbols = quoteSymbols;
    CurrentCancellation current;
    run->parent = co_await current;
    run->work = [this, stageTime](const QString& symbol) -> Task<QuoteAnswer> {
        // The inner lambda captures nothing and takes its values as parameters, which are copied
        // into the coroutine's frame. Captures would live in the lambda object and a reference
        // could dangle once the coroutine suspends.
        return [](StockDataRouter* router, QString requested, QDateTime time) -> Task<QuoteAnswer> {
            const QUrl url = YahooFinance::chartURL(router->m_hosts, requested, TimeRange::OneDay);
            MarketResult<QByteArray> body =
                co_await fetchMarketData(url, router->m_yahoo, QStringLiteral("Yahoo chart"));
            if (!body) {
                // An empty answer lets the run go on to the other symbols; an error here would
                // stop it.
                if (isNotFound(body.error()))
                    co_return std::optional<StockQuoteUpdate>();
                co_return unexpected(body.error());
            }
            auto update = YahooFinance::quoteUpdate(*body, time);
            if (!update) {
                // The 404 can also come out of reading the body, even though the request itself
                // succeeded, and is handled alike.
                if (update.error() == MarketDataError::badRequest(404))
                    co_return std::optional<StockQuoteUpdate>();
                co_return marketFailure(update.error());
            }
            co_return std::optional<StockQuoteUpdate>(std::move(*update));
        }(this, symbol, stageTime);
    };
    std::optional<FetchError> failure;
    // Holding failure by reference works because the co_await below returns only after every
    // started task has passed through fold.
    run->fold = [result, &failure](const QString& symbol, QuoteAnswer& answer) {
        if (!answer) {
            // The first error is kept, so the errors of tasks cancelled because of it don't
            // replace it.
            if (!failure)
                failure = answer.error();
            return false;
        }
        if (*answer)
            result->quotes.insert(symbol, std::move(**answer));
        else
            result->notFound.insert(symbol);
        return true;
    };
    co_await LimitedRun<QuoteAnswer>::run(run);
    if (failure)
        co_return unexpected(*failure);
    co_return true;
}

// Asks the relay for each symbol by itself. Unlike the Yahoo stage, one failure doesn't stop the
// others: if the second of three symbols fails, the first and third are still stored, and the
// failure is returned at the end.
Task<MarketResult<bool>> StockDataRouter::relayQuotes(QStringList symbols,
                                                      std::shared_ptr<StockQuotesResult> result)
{
    const QDateTime stageTime = m_clock.now();
    auto run = std::make_shared<LimitedRun<QuoteAnswer>>();
    run->symbols = symbols;
    CurrentCancellation current;
    run->parent = co_await current;
    run->work = [this, stageTime](const QString& symbol) -> Task<QuoteAnswer> {
        return [](StockRelayClient* relay, QString requested, QDateTime time) -> Task<QuoteAnswer> {
            MarketResult<StockQuoteUpdate> update = co_await relay->quote(requested, time);
            if (!update) {
                if (isNotFound(update.error()))
                    co_return std::optional<StockQuoteUpdate>();
                co_return unexpected(update.error());
            }
            co_return std::optional<StockQuoteUpdate>(std::move(*update));
        }(&m_relay, symbol, stageTime);
    };
    std::optional<FetchError> failure;
    run->fold = [result, &failure](const QString& symbol, QuoteAnswer& answer) {
        if (!answer) {
            if (!failure)
                failure = answer.error();
        } else if (*answer) {
            result->quotes.insert(symbol, std::move(**answer));
        } else {
            result->notFound.insert(symbol);
        }
        return true; // every relay request runs to its end
    };
    co_await LimitedRun<QuoteAnswer>::run(run);
    if (failure)
        co_return unexpected(*failure);
    co_return true;
}

Task<MarketResult<std::vector<StockChartPoint>>> StockDataRouter::chart(QString symbol, TimeRange range)
{
    const QString host = chartHost();
    if (m_backoff.mayAsk(host, m_clock.now())) {
        const QUrl url = YahooFinance::chartURL(m_hosts, symbol, range);
        MarketResult<QByteArray> body = co_await fetchMarketData(url, m_yahoo, QStringLiteral("Yahoo chart"));
        std::optional<FetchError> error;
        if (body) {
            auto points = YahooFinance::chartPoints(*body);
            if (points) {
                m_backoff.recordSuccess(host);
                co_return std::move(*points);
            }
            error = FetchError::from(points.error());
        } else {
            error = body.error();
        }
        // An unknown symbol is final: the relay isn't asked and the host isn't put to rest for it.
        if (isNotFound(*error))
            co_return marketFailure(MarketDataError::chartUnavailable());
        // Neither error says anything about Yahoo itself, so the backoff stays untouched and the
        // relay isn't tried.
        if (isCancellationError(*error) || isOfflineStockError(*error))
            co_return unexpected(*error);
        noteYahooFailure(host, *error);
    }
    // Reached when Yahoo failed or its host is resting. Without a relay the caller sees the same
    // error as for a missing chart.
    if (!m_relay.isConfigured())
        co_return marketFailure(MarketDataError::chartUnavailable());
    MarketResult<std::vector<StockChartPoint>> relay = co_await m_relay.chart(symbol, range);
    if (relay)
        co_return relay;
    if (isNotFound(relay.error()))
        co_return marketFailure(MarketDataError::chartUnavailable());
    // A cancelled request isn't a relay failure and must not use up the hourly report.
    if (!isCancellationError(relay.error()))
        reportFailure(QStringLiteral("stocks-relay"));
    co_return relay;
}

Task<MarketResult<std::vector<StockSearchResult>>> StockDataRouter::search(QString query)
{
    const QString text = query.trimmed();
    if (text.isEmpty())
        co_return std::vector<StockSearchResult>();
    const QString host = searchHost();
    std::optional<FetchError> yahooError;
    if (m_backoff.mayAsk(host, m_clock.now())) {
        const QUrl url = YahooFinance::searchURL(m_hosts, text);
        MarketResult<QByteArray> body =
            co_await fetchMarketData(url, m_yahoo, QStringLiteral("Yahoo search"));
        std::optional<FetchError> error;
        if (body) {
            auto results = YahooFinance::searchResults(*body);
            if (results) {
                m_backoff.recordSuccess(host);
                co_return std::move(*results);
            }
            error = FetchError::from(results.error());
        } else {
            error = body.error();
        }
        if (isCancellationError(*error) || isOfflineStockError(*error))
            co_return unexpected(*error);
        noteYahooFailure(host, *error);
        // Kept for the case without a relay, where the caller gets Yahoo's own error.
        yahooError = error;
    }
    if (!m_relay.isConfigured()) {
        if (yahooError)
            co_return unexpected(*yahooError);
        // No request was sent at all here, since the host is resting and no relay is configured.
        co_return marketFailure(MarketDataError::unavailable(503));
    }
    // The relay gets at most the first 40 UTF-16 units of the text, while Yahoo was given all of
    // it.
    MarketResult<std::vector<StockSearchResult>> relay = co_await m_relay.search(text.left(40));
    co_return relay;
}

} // namespace lumrik
