/*
 * Connects a search panel to an AddStockSearch and draws the search's state as rows or a message.
 * Typing, search results, loaded logos, focus changes and changes to the followed list all lead to
 * rebuild, which makes the whole list anew instead of patching rows. The search's own request to
 * close waits for the next turn of the event loop, while the panel's close control acts at once.
 * Either way the search is cancelled before the owner is told.
 */
#include "markets/pages/ui/AddStockSheet.h"

#include "markets/MarketLogos.h"
#include "markets/crypto/ui/NotchSearchPanel.h"
#include "markets/crypto/ui/StockLogoAvatar.h"
#include "markets/stocks/StockQuoteStore.h"
#include "settings/SettingsManager.h"

#include <QLineEdit>
#include <QTimer>

namespace lumrik {

// The search reads the followed symbols through a function, so it sees the setting's value at the
// time of asking. The zero timer lets the call that asked for the close return before the sheet
// goes; with the sheet as its context, the timer does nothing once the sheet is destroyed.
// settings and logos are held by reference and must outlive it.
AddStockSheet::AddStockSheet(StockQuoteStore& store, SettingsManager& settings, Scheduler& scheduler,
                             const MarketLogos& logos, std::function<void()> onClose, QWidget* parent)
    : QWidget(parent), m_onClose(std::move(onClose)), m_logos(logos),
      m_panel(
          new NotchSearchPanel(tr("Add stock"), tr("Name or symbol, like Apple or 0700.HK"), logos, this)),
      m_search(AddStockSearch::Environment{
          &store, store.source(), &scheduler, [&settings] { return settings.trackedStockSymbols.get(); },
          [this] { rebuild(); }, [this] { QTimer::singleShot(0, this, [this] { close(); }); }})
{
    setAccessibleName(tr("Add stock"));
    NotchSearchPanel::fill(this, m_panel);
    m_panel->onQueryChanged = [this](const QString& text) {
        m_search.setQuery(text);
        rebuild();
    };
    m_panel->onSubmit = [this] { m_search.submit(); };
    m_panel->onClose = [this] { close(); };
    // A logo can arrive after its row was drawn, so the rows are made again.
    connect(&logos.relay, &StockLogoStore::loaded, this, [this] { rebuild(); });
    // The first row is lit only while the field has the keyboard.
    m_panel->field()->installEventFilter(this);
    // The followed list may change while the sheet shows (a stock removed in Settings): rows, marks and the
    // full list follow it.
    m_observer.follow([this] { rebuild(); });
}

AddStockSheet::~AddStockSheet()
{
    // Destruction may come without close, so the search is stopped and the keyboard handed back
    // here as well.
    m_search.cancel();
    releaseKeyboard();
}

QLineEdit* AddStockSheet::field() const
{
    return m_panel->field();
}

void AddStockSheet::takeKeyboard()
{
    // A full list has its field switched off by rebuild, so the keyboard would have nowhere to
    // type.
    if (!m_search.isFull())
        m_panel->takeKeyboard();
}

void AddStockSheet::releaseKeyboard()
{
    m_panel->releaseKeyboard();
}

void AddStockSheet::close()
{
    m_search.cancel();
    if (m_onClose)
        m_onClose();
}

QString AddStockSheet::subtitle(const StockInfo& info)
{
    QStringList parts;
    for (const QString& part : {info.exchange, StockKinds::displayName(info.kind)}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(QStringLiteral(" · "));
}

bool AddStockSheet::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: it still goes on to the base class, and the field handles its
    // focus as usual.
    if (watched == m_panel->field() &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        rebuild();
    return QWidget::eventFilter(watched, event);
}

void AddStockSheet::rebuild()
{
    const bool full = m_search.isFull();
    // Set on each rebuild, so the field comes back on when a stock is removed and the list has
    // room again.
    m_panel->setSearchDisabled(full);
    m_panel->setSearching(m_search.state() == AddStockSearch::State::Searching);
    m_panel->clearList();
    // A message takes the place of the rows, even if the search holds results.
    if (const auto message = m_search.message()) {
        m_panel->addMessage(message->text, message->icon);
    } else {
        bool first = true;
        for (const StockSearchResult& result : m_search.results()) {
            const StockInfo& info = result.info;
            const bool followed = m_search.isFollowed(info.symbol);
            NotchSearchPanel::Row row;
            row.id = info.symbol;
            row.symbol = info.symbol;
            row.name = info.name;
            row.detail = subtitle(info);
            // The symbol is copied because painting outlives the loop; relay stays a reference
            // into the logos.
            row.avatar = [symbol = info.symbol, &relay = m_logos.relay](QPainter& painter,
                                                                        const QRectF& rect) {
                StockLogoAvatar::paintStock(painter, rect, symbol, true, relay);
            };
            row.isEnabled = !followed;
            // Only the first row can be lit, followed or not.
            row.isHighlighted = first && m_panel->field()->hasFocus();
            row.isListing = true;
            row.accessorySymbol = followed ? QStringLiteral("checkmark") : QStringLiteral("plus");
            //: The add-stock sheet's row as a screen reader reads it: the symbol, the name and the exchange
            row.accessibleName = tr("%1, %2, %3").arg(info.symbol, info.name, info.exchange);
            row.action = [this, result] {
                // Asked again at the click, since the stock may have been followed after this row
                // was built.
                if (!m_search.isFollowed(result.info.symbol))
                    m_search.add(result);
            };
            m_panel->addRow(row);
            first = false;
        }
    }
    m_panel->finishList();
}

} // namespace lumrik
