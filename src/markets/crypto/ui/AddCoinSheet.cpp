/*
 * Shows a search panel for adding a coin and keeps its list in step with the search and the
 * watchlist. Typed text goes to the search model, and rebuild() reads back its query, hits and
 * status. rows() decides what is offered; rebuild() and submit() both go through it, so Return
 * chooses by the same rule that fills the list. Clicks and Return end in add(), which closes the
 * sheet only when the coin was really added.
 */
#include "markets/crypto/ui/AddCoinSheet.h"

#include "common/ui/NotchSymbol.h"
#include "markets/crypto/WatchlistEditing.h"
#include "markets/crypto/ui/NotchSearchPanel.h"
#include "settings/SettingsManager.h"

#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace lumrik {

// The sheet owns its search model, but holds the settings, the focus request and the custom coins
// by reference, so these must outlive it.
AddCoinSheet::AddCoinSheet(SettingsManager& settings, WatchlistFocusRequest& focus,
                           CustomCoinStore& customCoins, Scheduler& scheduler, const MarketLogos& logos,
                           std::function<void()> onClose, WatchlistSearchModel::Search search,
                           QWidget* parent)
    : QWidget(parent), m_settings(settings), m_focus(focus), m_customCoins(customCoins),
      m_onClose(std::move(onClose)),
      m_search(std::make_unique<WatchlistSearchModel>(scheduler, std::move(search))),
      m_panel(new NotchSearchPanel(tr("Add coin"), tr("Add coin by name or symbol"), logos, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel);
    m_panel->onQueryChanged = [this](const QString& text) { m_search->setQuery(text); };
    m_panel->onSubmit = [this] { submit(); };
    m_panel->onClose = [this] {
        // Cancelled before the callback, so that no late answer changes the list of a closed
        // sheet.
        m_search->cancel();
        if (m_onClose)
            m_onClose();
    };
    // Comes last because rebuild() uses both the search and the panel.
    m_observer.follow([this] { rebuild(); });
}

AddCoinSheet::~AddCoinSheet()
{
    m_search->cancel();
}

QList<CoinSearchResult> AddCoinSheet::matches(const QString& query, const QList<CoinInfo>& table,
                                              const QStringList& watchlist)
{
    return unwatchedCoinMatches(query, table, watchlist);
}

QList<CoinSearchResult> AddCoinSheet::rows(const QString& query, const QList<CoinSearchResult>& results,
                                           const QStringList& watchlist)
{
    if (watchlist.size() >= kMaxWatchlistCoins)
        return {};
    const QString trimmed = query.trimmed();
    // The status plays no part: hits kept from the last query stay listed while the next search
    // runs. A single character, or a search without hits, falls through to the built-in coins.
    // Only the remote hits are cut to kMaxRows, and they may include watched coins.
    if (trimmed.toUcs4().size() >= WatchlistSearchModel::kShortestQuery && !results.isEmpty())
        return results.mid(0, kMaxRows);
    return matches(trimmed, builtInCoins(), watchlist);
}

QString AddCoinSheet::message(WatchlistSearchModel::Status status, const QString& trimmedQuery)
{
    switch (status) {
    case WatchlistSearchModel::Status::Searching:
        return tr("Searching\u2026");
    case WatchlistSearchModel::Status::Offline:
        return tr("You\u2019re offline. Search needs a connection.");
    case WatchlistSearchModel::Status::RateLimited:
        return tr("Search is busy, try again in a minute.");
    case WatchlistSearchModel::Status::Unavailable:
        return tr("Search isn\u2019t available right now. Try again in a moment.");
    // Idle gets here with a one-character query that no built-in coin matches; it shares the text
    // for no matches.
    case WatchlistSearchModel::Status::Idle:
    case WatchlistSearchModel::Status::Done:
    case WatchlistSearchModel::Status::NoMatches:
        break;
    }
    return tr("No coins match \u201c%1\u201d.").arg(trimmedQuery);
}

QString AddCoinSheet::messageIcon(WatchlistSearchModel::Status status)
{
    switch (status) {
    case WatchlistSearchModel::Status::Searching:
        return {};
    case WatchlistSearchModel::Status::Offline:
        return QStringLiteral("wifi.exclamationmark"); // the program's offline mark, as its charts show it
    case WatchlistSearchModel::Status::RateLimited:
        return QStringLiteral("hourglass");
    case WatchlistSearchModel::Status::Unavailable:
        return QStringLiteral("exclamationmark.circle");
    case WatchlistSearchModel::Status::Idle:
    case WatchlistSearchModel::Status::Done:
    case WatchlistSearchModel::Status::NoMatches:
        break;
    }
    return QStringLiteral("magnifyingglass");
}

void AddCoinSheet::rebuild()
{
    // The watchlist and the search's state are read before any branch, so each run reads the same
    // things whichever list or message it ends up showing.
    const QStringList watchlist = m_settings.trackedCryptoIds();
    const QString query = m_search->query();
    const QList<CoinSearchResult> results = m_search->results();
    const WatchlistSearchModel::Status status = m_search->status();
    const QString trimmed = query.trimmed();
    const bool full = watchlist.size() >= kMaxWatchlistCoins;
    // A full watchlist takes nothing more: the field is off until a coin goes.
    m_panel->setSearchDisabled(full);
    m_panel->setSearching(status == WatchlistSearchModel::Status::Searching);
    // The list is built anew on each run, and every path from here reaches finishList(), even the
    // one that adds nothing.
    m_panel->clearList();
    if (full) {
        m_panel->addMessage(watchlistFullMessage(), QStringLiteral("checkmark.circle"));
    } else if (const QList<CoinSearchResult> list = rows(query, results, watchlist); !list.isEmpty()) {
        if (trimmed.isEmpty())
            m_panel->addSectionHeader(tr("Popular"));
        bool first = true;
        for (const CoinSearchResult& coin : list) {
            // True only for remote hits, since the local matches leave watched coins out.
            const bool watched = watchlist.contains(coin.id);
            NotchSearchPanel::Row row;
            row.id = coin.id;
            row.symbol = coin.symbol;
            row.name = coin.name;
            row.detail = coin.detail;
            row.imageAddress = coin.thumbURL;
            // A watched coin's row stands chosen (its fill and ring; selected to a screen reader) and takes
            // no clicks.
            row.isSelected = watched;
            row.isEnabled = !watched;
            // Only the first row can be lit, and only while the field has the focus. When that row
            // is a watched coin none is lit, and Return takes the first unwatched coin further
            // down.
            row.isHighlighted = first && !trimmed.isEmpty() && !watched && m_panel->field()->hasFocus();
            // A check mark on a watched coin, else a plus, brighter while the row is lit; a screen reader
            // hears the row's name alone.
            const bool lit = row.isHighlighted;
            // Captures copies, as the painter is called after this loop's variables are gone.
            row.accessoryPainter = [watched, lit](QPainter& painter, const QRectF& rect, bool hovered) {
                const double opacity =
                    NotchSearchPanel::listingAccessoryOpacity(!watched, lit || hovered ? 1.0 : 0.0);
                NotchSymbol::paint(painter, rect,
                                   watched ? QStringLiteral("checkmark") : QStringLiteral("plus"),
                                   QColor::fromRgbF(1, 1, 1, static_cast<float>(opacity)), 11);
            };
            row.accessoryWidth = 14;
            // Keeps its own copy of the coin, because the list it comes from ends with this run.
            row.action = [this, coin] { add(coin); };
            m_panel->addRow(row);
            first = false;
        }
    } else if (!trimmed.isEmpty()) {
        // An empty query gets no message: when all built-in coins are watched and the list still
        // has room, the panel stays bare.
        m_panel->addMessage(message(status, trimmed), messageIcon(status));
    }
    m_panel->finishList();
}

void AddCoinSheet::add(const CoinSearchResult& coin)
{
    // Asks the settings again, because the watchlist may have changed since the row was made.
    if (m_settings.trackedCryptoIds().contains(coin.id))
        return;
    // A refusal, such as a full list, leaves the sheet open and the search running.
    if (!addToWatchlist(coin.id, coin.name, coin.symbol, m_settings, m_focus, m_customCoins))
        return;
    m_search->cancel();
    if (m_onClose)
        m_onClose();
}

void AddCoinSheet::submit()
{
    const QString trimmed = m_search->query().trimmed();
    // Return on a blank field adds nothing, although popular coins may be listed.
    if (trimmed.isEmpty())
        return;
    const QStringList watchlist = m_settings.trackedCryptoIds();
    // Skips watched coins: if the hits are a watched coin and then an unwatched one, Return adds
    // the second.
    for (const CoinSearchResult& coin : rows(trimmed, m_search->results(), watchlist)) {
        if (!watchlist.contains(coin.id)) {
            // Leaves the loop at once, so that one Return adds one coin and nothing more runs
            // after the sheet may have closed.
            add(coin);
            return;
        }
    }
}

} // namespace lumrik
