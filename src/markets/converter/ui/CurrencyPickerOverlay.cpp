/*
 * Keeps a search panel in step with the converter model: an observed pass reads the picking slot,
 * the query and the results, and builds the row list anew from them. Input goes the other way,
 * through the panel's callbacks and the row actions into the model. The pass also starts the check
 * mark's move and collects the coins that still need a price, which are requested once it has
 * returned. The slot last built for outlives the closing, so the list can still follow the choice
 * while the picker leaves.
 */
#include "markets/converter/ui/CurrencyPickerOverlay.h"

#include "markets/converter/ui/CurrencyIconView.h"

#include "common/ui/KeyboardRingElement.h"
#include "common/ui/NotchSymbol.h"
#include "markets/MarketLogos.h"
#include "markets/converter/ConverterPageRules.h"
#include "markets/crypto/ui/NotchSearchPanel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTimer>

namespace lumrik {

using Slot = ConverterViewModel::PickingSlot;

CurrencyPickerOverlay::CurrencyPickerOverlay(ConverterViewModel& model, Clock& clock, Scheduler& scheduler,
                                             const MarketLogos& logos, QWidget* parent)
    : QWidget(parent), m_model(model), m_logos(logos),
      m_panel(new NotchSearchPanel(QString(), tr("Search currencies"), logos, this)),
      m_checkTween(clock, scheduler)
{
    setFocusPolicy(Qt::NoFocus);
    // Open over the page, it holds the keyboard's ring as a dialog does: Tab goes round its field, Close and
    // the currencies, and the ring goes back to the search button once it has gone.
    setHoldsKeyboardRing(this);
    // Motion and callbacks are set before the observer starts to follow, so a pass finds the panel
    // ready.
    m_panel->setMotion(clock, scheduler);
    m_panel->onQueryChanged = [this](const QString& query) { m_model.setSearchQuery(query); };
    m_panel->onClose = [this] { m_model.closePicker(); };
    // Return in the field chooses nothing: the picker has no submit action (Down, then Return on a row,
    // chooses it).
    m_observer.follow([this] { rebuild(); });
}

CurrencyPickerOverlay::~CurrencyPickerOverlay() = default;

// A check already on its way keeps the duration and curve it started with, but paintCheck() reads
// the flag at each paint and drops the scaling at once.
void CurrencyPickerOverlay::setReduceMotion(bool reduceMotion)
{
    m_reduceMotion = reduceMotion;
    m_panel->setReduceMotion(reduceMotion);
}

void CurrencyPickerOverlay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_panel->setGeometry(rect());
}

// Uses the live slot. Once the picker has closed that is None, which the overload treats as From;
// rebuild() therefore passes its own slot.
QString CurrencyPickerOverlay::accessoryFor(const ConvertibleCurrency& currency) const
{
    return accessoryFor(currency, m_model.pickingSlot());
}

// The first match decides, so the check mark goes before "swaps". Picking To with dollars on the
// from side and euros on the to side, the euro row gets the check and the dollar row "swaps".
QString CurrencyPickerOverlay::accessoryFor(const ConvertibleCurrency& currency, Slot slot) const
{
    const bool picksFrom = slot != Slot::To;
    const ConvertibleCurrency& selected = picksFrom ? m_model.fromCurrency() : m_model.toCurrency();
    const ConvertibleCurrency& other = picksFrom ? m_model.toCurrency() : m_model.fromCurrency();
    if (currency.id == selected.id)
        return QStringLiteral("\u2713");
    if (currency.id == other.id)
        return tr("swaps");
    if (!m_model.needsQuote(currency))
        return {};
    // A coin without an entry counts as loading, so its row shows the ellipsis even before its
    // request has gone out.
    const auto quote = m_model.coinQuotes().value(currency.id, ConverterCoinQuote::loading());
    if (quote.state == ConverterCoinQuote::State::Loading)
        return QStringLiteral("\u2026");
    if (quote.state == ConverterCoinQuote::State::Unavailable)
        return tr("Price unavailable");
    return {};
}

void CurrencyPickerOverlay::rebuild()
{
    const Slot picking = m_model.pickingSlot();
    const bool open = picking != Slot::None;
    const bool listWasShown = m_shownSlot != Slot::None;
    // Opening and closing both empty the set, so a coin may be asked for again the next time the
    // picker opens.
    if (open != m_isOpen) {
        m_isOpen = open;
        m_requested.clear();
    }
    // Closed, the list stays as it was built while the picker leaves, following the choice just made;
    // once gone it is emptied and nothing more is read.
    if (!open && (!listWasShown || !isVisible())) {
        // With None stored, the next opening sees a list that was not shown, and its check appears
        // without a move.
        m_shownSlot = Slot::None;
        m_checkTween.finish();
        m_panel->clearList();
        m_panel->finishList();
        return;
    }
    // While the picker leaves, the model's slot is already None, so the slot of the last build
    // stands in and the marks stay on the right side.
    const Slot slot = open ? picking : m_shownSlot;
    m_shownSlot = slot;
    const CurrencySearchResults results = m_model.searchResults();
    const bool searching = open && m_model.isSearchingOnline();
    m_panel->setQuery(m_model.searchQuery());
    m_panel->setSearching(searching);
    // The title is the side's badge text.
    m_panel->setTitle(slot == Slot::From ? tr("From") : tr("To"));

    // Stays empty when the search leaves the side's own currency out of the results.
    QString checkedID;
    for (const auto* list : {&results.crypto, &results.fiat}) {
        for (const ConvertibleCurrency& currency : *list) {
            if (accessoryFor(currency, slot) == QStringLiteral("\u2713"))
                checkedID = currency.id;
        }
    }
    // Comes before the rows are made, as they look at m_leavingCheckID to find the one that loses
    // its mark.
    followCheck(checkedID, listWasShown);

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
            row.accessory = accessoryFor(currency, slot);
            // A price on its way turns a small spinner.
            row.accessorySpinner = row.accessory == QStringLiteral("\u2026");
            row.isSelected = currency.id == checkedID;
            if (row.isSelected) {
                // The level is read when the row is painted, so the tween only has to update the
                // panel and needs no rebuild.
                row.accessoryPainter = [this](QPainter& painter, const QRectF& rect, bool hovered) {
                    paintCheck(painter, rect, hovered, m_checkLevel);
                };
            } else if (currency.id == m_leavingCheckID && row.accessory.isEmpty()) {
                // The row keeps this painter after the move has ended, so it checks the tween and
                // then draws nothing.
                row.accessoryPainter = [this](QPainter& painter, const QRectF& rect, bool hovered) {
                    if (m_checkTween.isRunning())
                        paintCheck(painter, rect, hovered, 1 - m_checkLevel);
                };
            }
            // The currency is copied into the row's callbacks because the results are local to
            // this pass.
            row.ringedAvatar = [currency, &logos = m_logos](QPainter& painter, const QRectF& rect,
                                                            const QColor& ring) {
                CurrencyIconView::paint(painter, rect, currency, ring, 1, logos);
            };
            row.action = [this, currency] { m_model.pickCurrency(currency); };
            if (open && m_model.needsQuote(currency) && !m_requested.contains(currency.id))
                coinsToQuote.append(currency);
            m_panel->addRow(row);
        }
    };
    addSection(tr("Crypto"), results.crypto);
    addSection(tr("Fiat"), results.fiat);
    if (results.crypto.isEmpty() && results.fiat.isEmpty())
        m_panel->addMessage(searching ? tr("Searching\u2026") : tr("No results"));
    m_panel->finishList();
    if (!coinsToQuote.isEmpty())
        requestQuotes(coinsToQuote);
}

// An unchanged id returns early, so a rebuild caused by an arriving price does not restart a move
// under way.
void CurrencyPickerOverlay::followCheck(const QString& checkedID, bool listWasShown)
{
    if (checkedID == m_checkedID)
        return;
    const QString previous = m_checkedID;
    m_checkedID = checkedID;
    // A list that was not showing gets its mark at once.
    if (!listWasShown || !isVisible() || previous.isEmpty()) {
        m_checkTween.stop();
        m_leavingCheckID.clear();
        m_checkLevel = 1;
        return;
    }
    m_leavingCheckID = previous;
    m_checkLevel = 0;
    const ConverterPageRules::Motion motion = ConverterPageRules::motion(0.32, 0.85, m_reduceMotion);
    m_checkTween.start(
        motion.duration, motion.curve,
        [this](double value) {
            m_checkLevel = value;
            m_panel->update();
        },
        [this] { m_leavingCheckID.clear(); });
}

void CurrencyPickerOverlay::paintCheck(QPainter& painter, const QRectF& slot, bool hovered,
                                       double level) const
{
    // A leaving mark is given 1 - level, which drops below zero if the spring runs past its end.
    if (level <= 0)
        return;
    painter.save();
    const QFont font = notchBannerFont(11, QFont::Bold);
    painter.setFont(font);
    QColor ink(255, 255, 255, hovered ? 230 : 150);
    // Scales the resting alpha: an unhovered mark of 150 at level 0.5 comes to about 75. Above 1
    // the ink stays full while the scale may still grow.
    ink.setAlphaF(ink.alphaF() * static_cast<float>(std::min(level, 1.0)));
    painter.setPen(ink);
    // Right-aligned like the other marks, scaled about its own centre (from 0.5; a fade alone with reduce
    // motion).
    const QString mark = QStringLiteral("\u2713");
    const double width = QFontMetricsF(font).horizontalAdvance(mark);
    const QRectF box(slot.right() - width, slot.top(), width, slot.height());
    const double scale = m_reduceMotion ? 1 : 0.5 + 0.5 * level;
    painter.translate(box.center());
    painter.scale(scale, scale);
    painter.translate(-box.center());
    painter.drawText(box, Qt::AlignCenter, mark);
    painter.restore();
}

// The ids are marked before the timer fires, so a rebuild in between does not queue the same coins
// twice.
void CurrencyPickerOverlay::requestQuotes(const QList<ConvertibleCurrency>& coins)
{
    for (const ConvertibleCurrency& coin : coins)
        m_requested.insert(coin.id);
    // Outside the observer's reading, which must not change what it reads.
    QTimer::singleShot(0, this, [this, coins] {
        // The picker may have closed before the event loop got here; its prices are then not
        // needed.
        if (m_model.pickingSlot() == Slot::None)
            return;
        for (const ConvertibleCurrency& coin : coins)
            m_model.requestQuote(coin, false);
    });
}

} // namespace lumrik
