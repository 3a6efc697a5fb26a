/*
 * Keeps a search panel in step with the converter model. The observer reruns rebuild(), which
 * reads the picking slot, the query and the results and refills the panel's list from scratch.
 * Input goes the other way, from the panel's callbacks and the row actions into the model, whose
 * changes then come back through the observer. Coins that need a price are gathered while the rows
 * are built and requested afterwards from a zero timer, and m_requested limits that to one request
 * per coin and opening.
 */
#include "markets/ui/CurrencyPickerOverlay.h"

#include "markets/ui/CurrencyIconView.h"

#include "markets/ui/NotchSearchPanel.h"

#include <QTimer>

namespace lumrik {

using Slot = ConverterViewModel::PickingSlot;

CurrencyPickerOverlay::CurrencyPickerOverlay(ConverterViewModel& model, QWidget* parent)
    : QWidget(parent), m_model(model), m_panel(new NotchSearchPanel(QString(), tr("Search currencies"), this))
{
    setFocusPolicy(Qt::NoFocus);
    m_panel->onQueryChanged = [this](const QString& query) { m_model.setSearchQuery(query); };
    m_panel->onClose = [this] { m_model.closePicker(); };
    // Return chooses nothing: the picker has no submit action.
    m_observer.follow([this] { rebuild(); });
}

CurrencyPickerOverlay::~CurrencyPickerOverlay() = default;

void CurrencyPickerOverlay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_panel->setGeometry(rect());
}

QString CurrencyPickerOverlay::accessoryFor(const ConvertibleCurrency& currency) const
{
    // With no slot being picked the marks come out as for the From side.
    const bool picksFrom = m_model.pickingSlot() != Slot::To;
    const ConvertibleCurrency& selected = picksFrom ? m_model.fromCurrency() : m_model.toCurrency();
    const ConvertibleCurrency& other = picksFrom ? m_model.toCurrency() : m_model.fromCurrency();
    // Tested first, so a currency that stands on both sides gets the check mark and not "swaps".
    if (currency.id == selected.id)
        return QStringLiteral("\u2713");
    if (currency.id == other.id)
        return tr("swaps");
    if (!m_model.needsQuote(currency))
        return {};
    // A coin without an entry counts as loading, so its row shows the ellipsis even before its
    // quote is requested.
    const auto quote = m_model.coinQuotes().value(currency.id, ConverterCoinQuote::loading());
    if (quote.state == ConverterCoinQuote::State::Loading)
        return QStringLiteral("\u2026");
    if (quote.state == ConverterCoinQuote::State::Unavailable)
        return tr("Price unavailable");
    return {};
}

void CurrencyPickerOverlay::rebuild()
{
    const Slot slot = m_model.pickingSlot();
    const bool open = slot != Slot::None;
    // Only opening and closing clear the set. Rebuilds while the user types, or a direct change
    // from one side to the other, keep it.
    if (open != m_isOpen) {
        m_isOpen = open;
        m_requested.clear();
    }
    const CurrencySearchResults results = m_model.searchResults();
    const bool searching = m_model.isSearchingOnline();
    m_panel->setQuery(m_model.searchQuery());
    m_panel->setSearching(searching);
    if (!open) {
        m_panel->clearList();
        return;
    }
    // The title is the side's badge text.
    m_panel->setTitle(slot == Slot::From ? tr("From") : tr("To"));

    m_panel->clearList();
    QList<ConvertibleCurrency> coinsToQuote;
    const auto addSection = [&](const QString& header, const QList<ConvertibleCurrency>& currencies) {
        if (currencies.isEmpty())
            return;
        m_panel->addSectionHeader(header);
        for (const ConvertibleCurrency& currency : currencies) {
            NotchSearchPanel::Row row;
            row.id = currency.id;
            row.symbol = currency.symbol;
            row.name = currency.name;
            if (currency.iconURL)
                row.imageAddress = currency.iconURL->toString();
            row.accessory = accessoryFor(currency);
            // Derived from the mark, so this literal and the one in accessoryFor() must stay the
            // same.
            row.isSelected = row.accessory == QStringLiteral("\u2713");
            // The currency is captured by value, because the loop's reference points into results,
            // which is gone when the panel paints or a row is chosen.
            row.avatar = [currency, selected = row.isSelected](QPainter& painter, const QRectF& rect) {
                CurrencyIconView::paint(painter, rect, currency,
                                        selected ? QColor(Qt::white) : QColor(255, 255, 255, 26), 1);
            };
            row.action = [this, currency] { m_model.pickCurrency(currency); };
            if (m_model.needsQuote(currency) && !m_requested.contains(currency.id))
                coinsToQuote.append(currency);
            m_panel->addRow(row);
        }
    };
    addSection(QStringLiteral("CRYPTO"), results.crypto);
    addSection(QStringLiteral("FIAT"), results.fiat);
    if (results.crypto.isEmpty() && results.fiat.isEmpty())
        m_panel->addMessage(searching ? tr("Searching\u2026") : tr("No results"));
    m_panel->finishList();
    if (!coinsToQuote.isEmpty())
        requestQuotes(coinsToQuote);
}

void CurrencyPickerOverlay::requestQuotes(const QList<ConvertibleCurrency>& coins)
{
    // Marked before the timer fires, so that a rebuild in between does not queue the same coins
    // again.
    for (const ConvertibleCurrency& coin : coins)
        m_requested.insert(coin.id);
    // Outside the observer's reading, which must not change what it reads.
    QTimer::singleShot(0, this, [this, coins] {
        // The picker may have been closed between the rebuild and this call; then no quote is
        // wanted.
        if (m_model.pickingSlot() == Slot::None)
            return;
        for (const ConvertibleCurrency& coin : coins)
            m_model.requestQuote(coin, false);
    });
}

} // namespace lumrik
