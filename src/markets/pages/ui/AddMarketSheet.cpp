/*
 * Shows a search panel over the markets page and keeps its list in step with an AddMarketSearch.
 * Typed text goes from the panel into the search, and the search calls back when its results
 * change; both paths end in rebuild, which clears the list and fills it again from the search's
 * present state. Choosing a row hands its hit to the search, and closing cancels the search before
 * the owner is told.
 */
#include "markets/pages/ui/AddMarketSheet.h"

#include "markets/MarketLogos.h"
#include "markets/crypto/ui/NotchSearchPanel.h"
#include "markets/crypto/ui/StockLogoAvatar.h"

#include <QLineEdit>

namespace lumrik {

namespace {

// The search reports to the sheet that holds it.
AddMarketSearch::Environment reportingTo(AddMarketSearch::Environment environment,
                                         std::function<void()> changed, std::function<void()> close)
{
    // Both callbacks are replaced, whatever the caller had put in them.
    environment.changed = std::move(changed);
    environment.close = std::move(close);
    return environment;
}

} // namespace

// logos is kept by reference and must outlive the sheet. The panel is declared before the search,
// so it already exists when the search receives callbacks that reach it through rebuild.
AddMarketSheet::AddMarketSheet(AddMarketSearch::Environment environment, const MarketLogos& logos,
                               std::function<void()> onClose, QWidget* parent)
    : QWidget(parent), m_onClose(std::move(onClose)), m_logos(logos),
      m_panel(new NotchSearchPanel(tr("Add to Markets"), tr("Coin, stock, ETF or index"), logos, this)),
      m_search(reportingTo(
          std::move(environment), [this] { rebuild(); }, [this] { close(); }))
{
    NotchSearchPanel::fill(this, m_panel);
    m_panel->onQueryChanged = [this](const QString& text) {
        m_search.setQuery(text);
        rebuild(); // the highlight follows the text at once
    };
    m_panel->onSubmit = [this] { m_search.submit(); };
    m_panel->onClose = [this] { close(); };
    // Fills the list once before anything is typed, which is when the popular coins can show.
    rebuild();
}

AddMarketSheet::~AddMarketSheet()
{
    // Cancels while the panel and the other members still exist. onClose isn't called from here.
    m_search.cancel();
}

void AddMarketSheet::close()
{
    m_search.cancel();
    if (m_onClose)
        m_onClose();
}

QString AddMarketSheet::subtitle(const MarketSearch::Hit& hit)
{
    if (hit.isStock()) {
        QStringList parts;
        for (const QString& part : {hit.stock->exchange, StockKinds::displayName(hit.stock->kind)})
            if (!part.isEmpty())
                parts.append(part);
        return parts.join(QStringLiteral(" · "));
    }
    if (!hit.isDEX)
        //: Markets search: a coin listed on exchanges
        return tr("Coin");
    //: Markets search: a token that trades only on decentralized exchanges
    QString text = tr("DEX token");
    if (hit.coin.detail && !hit.coin.detail->isEmpty())
        text += QStringLiteral(" · ") + *hit.coin.detail;
    return text;
}

void AddMarketSheet::rebuild()
{
    // A list of its own, so the rows come from one state of the search even if that state changes
    // later.
    const std::vector<MarketSearch::Hit> shown = m_search.shownHits();
    // Depends on the search's key, not on the field's raw text; it decides both the "Popular"
    // header and the highlight.
    const bool typed = !m_search.key().isEmpty();
    m_panel->setSearching(m_search.state() == AddMarketSearch::State::Searching);
    m_panel->clearList();
    if (!shown.empty()) {
        if (!typed)
            m_panel->addSectionHeader(tr("Popular"));
        bool first = true;
        for (const MarketSearch::Hit& hit : shown) {
            const bool followed = m_search.isFollowed(hit);
            NotchSearchPanel::Row row;
            row.id = hit.id();
            row.symbol = hit.symbol();
            row.name = hit.name();
            row.detail = subtitle(hit);
            if (hit.isStock()) {
                // Painting happens after this loop has ended, so the symbol is captured by value;
                // relay belongs to the logos and is captured by reference.
                row.avatar = [symbol = hit.symbol(), &relay = m_logos.relay](QPainter& painter,
                                                                             const QRectF& rect) {
                    StockLogoAvatar::paintStock(painter, rect, symbol, true, relay);
                };
            } else {
                row.imageAddress = hit.coin.thumbURL;
            }
            row.isEnabled = !followed;
            row.isHighlighted = first && typed && m_panel->field()->hasFocus();
            row.isListing = true;
            row.accessorySymbol = followed ? QStringLiteral("checkmark") : QStringLiteral("plus");
            // The row as it is read aloud, such as "BTC, Bitcoin, Coin".
            QStringList heard{row.symbol, row.name};
            if (!row.detail->isEmpty())
                heard.append(*row.detail);
            row.accessibleName = heard.join(QStringLiteral(", "));
            // Holds a copy of the hit, because the list it came from ends with this call while the
            // row stays clickable.
            row.action = [this, hit] { m_search.add(hit); };
            m_panel->addRow(row);
            first = false;
        }
    } else if (const auto message = m_search.message()) {
        m_panel->addMessage(message->text, message->icon);
    }
    m_panel->finishList();
}

} // namespace lumrik
