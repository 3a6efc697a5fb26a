/*
 * Turns typed text into a ranked list of stocks and coins and adds the chosen one to the user's
 * lists. A changed key restarts a pause; when it ends, a run asks both sides, gathers their
 * answers in a shared record and merges them once the last has landed. A generation counter ties
 * each run to the query that started it: raising it makes earlier runs end without touching the
 * object. The caller learns of changes through a callback and then reads the hits and the message.
 */
#include "markets/pages/AddMarketSearch.h"

#include "markets/crypto/MarketShelf.h"
#include "markets/crypto/WatchlistEditing.h"
#include "markets/crypto/WatchlistFocusRequest.h"
#include "markets/data/CoinCatalog.h"
#include "markets/data/CustomCoinStore.h"
#include "markets/stocks/StockDataSource.h"
#include "markets/stocks/StockQuoteStore.h"
#include "platform/Log.h"
#include "settings/SettingsManager.h"

#include <QCoreApplication>

namespace lumrik {

// The answers of one run, filled in as the two searches come back.
struct AddMarketSearch::Run {
    // The key the run was started with, so the answers are ranked against the text they were asked
    // for.
    QString key;
    int pending = 0;
    bool answered = false; // a side that was asked answered
    std::vector<StockSearchResult> stocks;
    QList<CoinSearchResult> coins;
};

AddMarketSearch::AddMarketSearch(Environment env) : m_env(std::move(env))
{}

// Drops the pause; answers still under way find the counter gone and stop before they use this
// object.
AddMarketSearch::~AddMarketSearch()
{
    cancel();
}

void AddMarketSearch::cancel()
{
    // A search already started is not stopped, but its answers no longer match the counter and are
    // ignored.
    ++*m_generation;
    m_pause.cancel();
}

void AddMarketSearch::notify()
{
    if (m_env.changed)
        m_env.changed();
}

QString AddMarketSearch::searchKey(const QString& query)
{
    QString key = query.trimmed();
    if (key.size() > kLongestQuery) {
        // Example: in a text of 150 units whose unit 99 is the first half of an emoji, the cut
        // moves from 100 to 99. The second trim removes a space left at the new end.
        qsizetype cut = kLongestQuery;
        if (key.at(cut - 1).isHighSurrogate())
            --cut;
        key = key.left(cut).trimmed();
    }
    return key;
}

void AddMarketSearch::setQuery(const QString& query)
{
    const QString key = searchKey(query);
    // Compared after trimming, so a space typed at the end neither restarts the pause nor drops a
    // running search.
    if (key == m_key)
        return;
    m_key = key;
    cancel();
    if (key.isEmpty()) {
        m_hits.clear();
        m_state = State::Idle;
        notify();
        return;
    }
    // Assigned after cancel() has dropped the earlier pause. Without a scheduler no search is
    // started.
    if (m_env.scheduler)
        m_pause = ScheduledTask(*m_env.scheduler, m_env.scheduler->schedule(kPause, [this] { runSearch(); }));
}

void AddMarketSearch::runSearch()
{
    m_state = State::Searching;
    notify();
    auto run = std::make_shared<Run>();
    run->key = m_key;
    const quint64 generation = *m_generation;
    // Weak, so a pending answer does not keep the counter alive; a failed lock means this object
    // is gone.
    std::weak_ptr<quint64> weak = m_generation;
    // Each answer lands in the run; the last one to come back ends it, unless the run was overtaken.
    const auto landed = [this, weak, generation, run] {
        if (--run->pending > 0)
            return;
        // Must come before the first use of a member: until here only the captured run is touched,
        // which is valid even after this object was destroyed.
        const auto current = weak.lock();
        if (!current || *current != generation)
            return;
        m_hits = MarketSearch::merge(run->key, run->stocks, run->coins, MarketShelf::builtInCoinIds());
        // One answered side is enough for Done; the list of a side that failed is simply empty.
        m_state = run->answered ? State::Done : State::Failed;
        qCDebug(log::stocks) << "Markets search done:" << m_hits.size() << "hits";
        notify();
    };

    StockSearch stockSearch = m_env.stockSearch;
    if (!stockSearch) {
        StockDataSource* source = m_env.stocks ? m_env.stocks->source() : nullptr;
        if (source)
            stockSearch = [source](QString query) { return source->search(std::move(query)); };
    }
    const CoinSearch& coinSearch = m_env.coinSearch;
    // Counted in code points, not UTF-16 units, so a single emoji is one character and asks no
    // coins. "B" asks only the stocks, "BT" both sides.
    const bool asksCoins = coinSearch && m_key.toUcs4().size() >= kShortestCoinQuery;

    // Both are counted before either starts: an answer at once must not end the run early.
    run->pending = (stockSearch ? 1 : 0) + (asksCoins ? 1 : 0);
    // Nobody to ask: the count is raised to 1 so that landed() brings it to 0 and ends the run the
    // normal way, as Failed because nothing answered.
    if (run->pending == 0) {
        ++run->pending;
        landed();
        return;
    }
    if (stockSearch) {
        startTask<MarketResult<std::vector<StockSearchResult>>>(
            stockSearch(m_key), [run, landed](MarketResult<std::vector<StockSearchResult>> answer) {
                if (answer) {
                    run->stocks = std::move(answer.value());
                    run->answered = true;
                }
                landed();
            });
    }
    if (asksCoins) {
        startTask<MarketResult<QList<CoinSearchResult>>>(
            coinSearch(m_key), [run, landed](MarketResult<QList<CoinSearchResult>> answer) {
                if (answer) {
                    run->coins = std::move(answer.value());
                    run->answered = true;
                }
                landed();
            });
    }
}

// With text in the field these are the hits of the last finished run, which stay up while the next
// one is on its way.
std::vector<MarketSearch::Hit> AddMarketSearch::shownHits() const
{
    if (!m_key.isEmpty())
        return m_hits;
    const QStringList followed = m_env.settings ? m_env.settings->trackedCryptoIds() : QStringList();
    std::vector<MarketSearch::Hit> popular;
    for (const CoinSearchResult& coin : unwatchedCoinMatches(QString(), builtInCoins(), followed)) {
        if (static_cast<int>(popular.size()) >= kPopularCount)
            break;
        popular.push_back(MarketSearch::Hit::ofCoin(coin, false));
    }
    return popular;
}

bool AddMarketSearch::isFollowed(const MarketSearch::Hit& hit) const
{
    if (!m_env.settings)
        return false;
    if (hit.isStock())
        return m_env.settings->trackedStockSymbols.get().contains(hit.stock->symbol);
    return m_env.settings->trackedCryptoIds().contains(hit.coin.id);
}

// Text only for an empty list. Idle with a key means the pause is still running before the first
// search, and that already reads as searching.
std::optional<AddMarketSearch::Message> AddMarketSearch::message() const
{
    if (!shownHits().empty())
        return std::nullopt;
    switch (m_state) {
    case State::Idle:
        if (m_key.isEmpty())
            return std::nullopt; // every popular coin is followed: nothing to say
        [[fallthrough]];
    case State::Searching:
        return Message{QCoreApplication::translate("AddMarketSheet", "Searching…"), {}};
    case State::Done:
        return Message{QCoreApplication::translate("AddMarketSheet", "Nothing matches “%1”.").arg(m_key),
                       QStringLiteral("magnifyingglass")};
    case State::Failed:
        return Message{QCoreApplication::translate(
                           "AddMarketSheet", "Search isn’t available right now. Try again in a moment."),
                       QStringLiteral("exclamationmark.circle")};
    }
    return std::nullopt;
}

// Nothing is selected or closed unless the item was really added. A coin also needs both the focus
// request and the custom-coin store; without them it is refused.
bool AddMarketSearch::add(const MarketSearch::Hit& hit)
{
    if (isFollowed(hit) || !m_env.settings)
        return false;
    if (hit.isStock()) {
        if (!m_env.stocks || !m_env.stocks->add(*hit.stock))
            return false;
    } else {
        // A DEX token is kept as a custom coin by the one add path, so its name survives a restart.
        if (!m_env.focus || !m_env.customCoins ||
            !addToWatchlist(hit.coin.id, hit.coin.name, hit.coin.symbol, *m_env.settings, *m_env.focus,
                            *m_env.customCoins))
            return false;
    }
    if (m_env.selection)
        m_env.selection->select(hit.id());
    cancel();
    // Called last, as the callback may destroy this object; no member is used after it.
    if (m_env.close)
        m_env.close();
    return true;
}

// Tries one hit only: if the add is refused, the next hit is not tried. The loop runs over its own
// copy of the list, so the hit stays valid while add() runs.
void AddMarketSearch::submit()
{
    for (const MarketSearch::Hit& hit : shownHits()) {
        if (!isFollowed(hit)) {
            add(hit);
            return;
        }
    }
}

} // namespace lumrik
