/*
 * Shows the closed notch's items one at a time, taking the next item on a timer and the shown coin
 * from the view model. refresh() is the path for changed data or looks: it picks the item, hands a
 * row to the ticker, names it for assistive technology and restarts the wait if the schedule
 * changed. The timed path runs from scheduleStep() to step(), which moves the rotation's place,
 * shows the row and then tells the view model. Both paths share that place, an index with the
 * item's id, so it survives a reordered list. A place once set wins over the view model's coin
 * until resume() drops it or a newly chosen coin moves it.
 */
#include "markets/crypto/ui/CompactCryptoView.h"

#include "common/MarketDirection.h"
#include "common/ui/NotchSymbol.h"
#include "markets/crypto/CryptoPriceStore.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/crypto/StalePrices.h"
#include "markets/crypto/ui/CoinTickerView.h"
#include "markets/data/CoinCatalog.h"
#include "settings/SettingsManager.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

// A coin chosen while the notch is closed takes the wings on a spring of response 0.45 s and damping 0.85.
const NotchAnimation kFocusSpring = NotchAnimation::spring(0.45, 0.85);

// The quiet mark the wings show while the prices are offline.
class OfflineMark final : public QWidget {
public:
    static constexpr double kSide = 16;
    explicit OfflineMark(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
        resize(static_cast<int>(kSide), static_cast<int>(kSide));
        // Starts hidden; refresh() decides from then on whether it shows.
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        NotchSymbol::paint(painter, rect(), QStringLiteral("wifi.exclamationmark"),
                           QColor::fromRgbF(1, 1, 1, 0.45f), 12);
    }
};

// Where the coin the view model shows stands among the closed notch's items, which mix coins and stocks in
// the user's order (the shown index counts the coins alone); nothing when it is not among them.
std::optional<int> shownItemIndex(const CryptoViewModel& viewModel, const std::vector<CryptoPrice>& items)
{
    const auto& coins = viewModel.store().cryptos();
    // The clamped index is used to subscript the list below, so an empty list has to leave first.
    if (coins.empty())
        return std::nullopt;
    const QString& shown = coins[static_cast<size_t>(viewModel.clampedShownIndex())].coinId;
    // Matched by id because the two lists count differently: with coins A, B and items S, A, B,
    // shown index 1 is coin B, which stands at item 2.
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const CryptoPrice& item) { return item.coinId == shown; });
    if (found == items.end())
        return std::nullopt;
    return static_cast<int>(found - items.begin());
}

} // namespace

// The environment is moved into its member first, so the ticker is built from m_environment and
// not from the emptied parameter. The two observers are the last members declared and so the first
// destroyed, before the state their callbacks use. Ticker and mark belong to this widget as its
// children.
CompactCryptoView::CompactCryptoView(CryptoViewModel& viewModel, bool showsChange, Environment environment,
                                     QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_environment(std::move(environment)),
      m_showsChange(showsChange),
      m_ticker(new CoinTickerView(m_environment.clock, m_environment.scheduler, m_environment.logos, this)),
      m_offlineMark(new OfflineMark(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    m_isSuspended = sessionSuspended();
    m_activity.followChanges([this] { (void)sessionSuspended(); },
                             [this] {
                                 const bool suspended = sessionSuspended();
                                 // A notification that leaves the answer as it was must not
                                 // restart the wait, or the item shown would stay longer than its
                                 // interval.
                                 if (suspended == m_isSuspended)
                                     return;
                                 m_isSuspended = suspended;
                                 restartRotation();
                             });
    m_observer.follow([this] { refresh(); });
}

CompactCryptoView::~CompactCryptoView() = default;

bool CompactCryptoView::sessionSuspended() const
{
    // The function has to be set: calling an empty std::function throws.
    return m_environment.sessionSuspended();
}

// Measures every item, not just the one shown, so the widths stay the same while the rotation
// rolls. A widest symbol of 30.2 and a widest value of 41 give 32 and 42, so 38 and 50 beside a
// notch or 44 and 54 on an island. An empty list gives the insets alone.
std::pair<double, double> CompactCryptoView::width(const std::vector<CryptoPrice>& items, bool showsChange,
                                                   bool isIsland)
{
    const QFontMetricsF symbolMetrics(CompactCoinRow::symbolFont());
    const QFontMetricsF valueMetrics(CompactCoinRow::valueFont());
    double leading = 0;
    double trailing = 0;
    for (const CryptoPrice& item : items) {
        const QString symbol = item.symbol.isEmpty() ? item.coinId : item.symbol;
        leading = std::max(leading, std::ceil(symbolMetrics.horizontalAdvance(symbol)) + 1);
        trailing = std::max(
            trailing,
            std::ceil(valueMetrics.horizontalAdvance(CompactCoinRow::valueText(item, showsChange))) + 1);
    }
    if (isIsland)
        return {leading + 12, trailing + 12};
    return {leading + 6, trailing + 8};
}

QString CompactCryptoView::accessibilitySummary(const CryptoPrice& crypto, const QDateTime& now,
                                                const CustomCoinStore& customCoins)
{
    const auto info = coinInfo(crypto.coinId, customCoins);
    QString text = info ? info->name : crypto.symbol;
    text += QStringLiteral(", ") + formatPrice(crypto.quoteCurrency, crypto.price);
    text += QStringLiteral(", ") + accessibilityPercentChange(crypto.change, 1);
    // A stale price without a time is read out like a fresh one, since there is no age to tell.
    if (crypto.isStale && crypto.asOf)
        text += QStringLiteral(", ") + relativeAgeText(*crypto.asOf, now);
    return text;
}

void CompactCryptoView::speak(const std::optional<CryptoPrice>& shown)
{
    if (!shown) {
        // Clears the flag so that the next price sets the name again, even when its text is still
        // the first one kept.
        m_speaks = false;
        setAccessibleName(m_offlineMark->isVisibleTo(this)
                              ? QCoreApplication::translate("CryptoPriceStore", "Prices are offline")
                              : QString());
        return;
    }
    // A stale price's summary tells its age, which moves on; any other is built once for what it names.
    const auto info = coinInfo(shown->coinId, m_environment.customCoins);
    // The whole price, the coin's name and the locale form the key, so a renamed custom coin or
    // another locale gets a new text.
    Spoken spoken{*shown, info ? info->name : QString(), QLocale().name()};
    const auto kept = std::find_if(m_spoken.begin(), m_spoken.end(),
                                   [&spoken](const auto& entry) { return entry.first == spoken; });
    if (!shown->isStale && kept != m_spoken.end()) {
        if (m_speaks && kept == m_spoken.begin())
            return;
        // Moves the entry found to the front and keeps the order of the rest: A, B, C with C found
        // becomes C, A, B.
        std::rotate(m_spoken.begin(), kept, kept + 1);
    } else {
        // A stale price gets here even when its text is kept; the old entry goes first so that the
        // list holds no duplicate.
        if (kept != m_spoken.end())
            m_spoken.erase(kept);
        QString text =
            accessibilitySummary(*shown, QDateTime::currentDateTimeUtc(), m_environment.customCoins);
        m_spoken.insert(m_spoken.begin(), {std::move(spoken), std::move(text)});
        if (m_spoken.size() > kSpokenKept)
            m_spoken.pop_back();
    }
    m_speaks = true;
    setAccessibleName(m_spoken.front().second);
}

CoinRotation CompactCryptoView::rotation() const
{
    CoinRotation rotation;
    rotation.autoCycle = m_environment.settings.cryptoAutoCycle();
    rotation.interval = m_environment.settings.cryptoCycleInterval();
    // Counts the closed notch's items, stocks included, not the coins of the store.
    rotation.coinCount = static_cast<int>(m_viewModel.closedNotchItems().size());
    rotation.isSuspended = m_isSuspended || m_isTucked || m_isPaused;
    return rotation;
}

std::optional<CryptoPrice> CompactCryptoView::shownItem() const
{
    if (m_viewModel.presentation() == NotchPresentation::Expanded)
        return std::nullopt;
    const auto items = m_viewModel.closedNotchItems();
    if (items.empty())
        return std::nullopt;
    // The rotation's place comes first, then the view model's coin, then the first item.
    int index = tickerIndex(items).value_or(shownItemIndex(m_viewModel, items).value_or(0));
    // The place can outlive a shrunken list: index 3 with two items left falls back to 0.
    if (index < 0 || index >= static_cast<int>(items.size()))
        index = 0;
    return items[static_cast<size_t>(index)];
}

std::optional<int> CompactCryptoView::tickerIndex() const
{
    return tickerIndex(m_viewModel.closedNotchItems());
}

// Looks the item up by id before trusting the index. With index 1 on item B, a list reordered to
// B, A gives 0; a list without B gives 1 again, which may lie past the end, so callers check the
// range.
std::optional<int> CompactCryptoView::tickerIndex(const std::vector<CryptoPrice>& items) const
{
    if (!m_index)
        return std::nullopt;
    if (m_indexItem) {
        const auto found = std::find_if(items.begin(), items.end(),
                                        [&](const CryptoPrice& item) { return item.coinId == *m_indexItem; });
        if (found != items.end())
            return static_cast<int>(found - items.begin());
    }
    return m_index;
}

void CompactCryptoView::setTickerIndex(std::optional<int> index, const std::vector<CryptoPrice>& items)
{
    m_index = index;
    // The old id is dropped first: an empty or out-of-range index must not keep pointing at the
    // previous item.
    m_indexItem.reset();
    if (index && *index >= 0 && *index < static_cast<int>(items.size()))
        m_indexItem = items[static_cast<size_t>(*index)].coinId;
}

bool CompactCryptoView::showsOfflineMark() const
{
    return m_offlineMark->isVisibleTo(this);
}

void CompactCryptoView::placeOfflineMark()
{
    // Without a price the wings have nothing to hold: the mark stands at the centre of the closed notch.
    const double side = OfflineMark::kSide;
    // QWidget::width() is spelled out because the static width() of this class hides it. A view
    // 200 wide puts the mark at x = 92.
    m_offlineMark->move(static_cast<int>(std::round((QWidget::width() - side) / 2)),
                        static_cast<int>(std::round((height() - side) / 2)));
}

void CompactCryptoView::refresh()
{
    // Read under observation: the items, the presentation, both rotation settings, whether the prices are
    // offline, the coin the view model shows.
    const auto& cryptos = m_viewModel.store().cryptos();
    const std::optional<QString> modelCoin =
        cryptos.empty() ? std::nullopt
                        : std::optional(cryptos[static_cast<size_t>(m_viewModel.clampedShownIndex())].coinId);
    // Both coins must be known, so the first coin seen, or one that returns after an empty list,
    // does not count as chosen.
    const bool focused = m_modelCoin && modelCoin && modelCoin != m_modelCoin;
    m_modelCoin = modelCoin;
    // A coin chosen elsewhere (an alert's, one picked on a page) while the rotation has its own place: the
    // rotation goes on from the chosen coin.
    if (focused && m_index) {
        const std::vector<CryptoPrice> items = m_viewModel.closedNotchItems();
        // A chosen coin that is not among the closed notch's items leaves the rotation where it
        // was.
        if (const std::optional<int> chosen = shownItemIndex(m_viewModel, items))
            setTickerIndex(chosen, items);
    }
    const std::optional<CryptoPrice> shown = shownItem();
    const SettingsManager& settings = m_environment.settings;
    // Set before speak() below, which reads the mark's visibility to name the offline state.
    m_offlineMark->setVisible(!shown && m_viewModel.presentation() != NotchPresentation::Expanded &&
                              settings.cryptoEnabled() && settings.cryptoShowInClosedNotch() &&
                              m_viewModel.store().pricesUnavailable());
    placeOfflineMark();
    const CoinRotation schedule = rotation();
    std::optional<CompactCoinRow> row;
    if (shown)
        row = CompactCoinRow{*shown, m_showsChange, m_isIsland, m_fit, m_layout};
    std::optional<TickerMotion> motion;
    // Compares with the ticker's row before show() replaces it. Appearing or clearing takes the
    // short ease-out, even when a coin was chosen at the same time; a mere change of price gets no
    // motion.
    if (!m_reduceMotion && m_ticker->shownID().has_value() != row.has_value())
        motion = TickerMotion{0.25, true, 4, std::nullopt};
    else if (!m_reduceMotion && focused)
        motion = TickerMotion{0, false, 4, kFocusSpring};
    m_ticker->show(row, motion);
    speak(shown);
    // Restarts the wait just when the schedule differs. Otherwise prices arriving every 5 seconds
    // would keep a 10-second rotation from ever stepping. The flag lets the first refresh start it
    // even if the schedule equals a default one.
    if (!m_hasRotation || !(schedule == m_rotation)) {
        m_rotation = schedule;
        m_hasRotation = true;
        restartRotation();
    }
}

void CompactCryptoView::restartRotation()
{
    m_rotation = rotation();
    // The pending step is cancelled before a new one is set, so two chains of steps do not run
    // side by side.
    m_step.cancel();
    scheduleStep();
}

void CompactCryptoView::pause()
{
    m_isPaused = true;
    restartRotation();
}

void CompactCryptoView::resume()
{
    m_isPaused = false;
    // Dropping the place makes shownItem() fall back to the view model's coin. The pause flag is
    // cleared before this because refresh() reads the schedule through rotation().
    setTickerIndex(std::nullopt, {});
    refresh();
    // refresh() restarts the wait only for a changed schedule; this gives the item a full interval
    // in any case.
    restartRotation();
}

void CompactCryptoView::scheduleStep()
{
    if (!m_rotation.runs())
        return;
    // Each wait fires once and sets up the next after step(), so a step that returns early skips
    // its turn without ending the rotation. 2500 milliseconds become 2.5 seconds.
    m_step = ScheduledTask(m_environment.scheduler,
                           m_environment.scheduler.schedule(m_rotation.stepMilliseconds() / 1000.0, [this] {
                               step();
                               scheduleStep();
                           }));
}

void CompactCryptoView::step()
{
    // Asks for the session's state afresh instead of using m_isSuspended, as step() can also be
    // called directly.
    if (m_viewModel.presentation() != NotchPresentation::Collapsed || sessionSuspended())
        return;
    const auto items = m_viewModel.closedNotchItems();
    const std::optional<int> next = CoinRotation::nextIndex(
        tickerIndex(items), shownItemIndex(m_viewModel, items).value_or(0), static_cast<int>(items.size()));
    if (!next)
        return;
    // The place is stored before the view model is told at the end, so a refresh set off by that
    // call already finds this item as the current one.
    setTickerIndex(next, items);
    const CryptoPrice& item = items[static_cast<size_t>(*next)];
    std::optional<TickerMotion> motion;
    if (!m_reduceMotion)
        motion = TickerMotion{0.3, false, 4, std::nullopt};
    m_ticker->show(CompactCoinRow{item, m_showsChange, m_isIsland, m_fit, m_layout}, motion);
    speak(item);
    m_viewModel.openClosedNotchItem(*next);
}

void CompactCryptoView::setHousingWidth(double width)
{
    m_ticker->setHousingWidth(width);
}

// Like the three setters below, returns on an equal value and otherwise refreshes, because the
// value is part of the row handed to the ticker.
void CompactCryptoView::setShowsChange(bool showsChange)
{
    if (m_showsChange == showsChange)
        return;
    m_showsChange = showsChange;
    refresh();
}

void CompactCryptoView::setWingFit(ClosedWingFit fit)
{
    if (m_fit == fit)
        return;
    m_fit = fit;
    refresh();
}

void CompactCryptoView::setClosedLayout(const ClosedNotchLayout& layout)
{
    if (m_layout == layout)
        return;
    m_layout = layout;
    refresh();
}

void CompactCryptoView::setIsland(bool isIsland)
{
    if (m_isIsland == isIsland)
        return;
    m_isIsland = isIsland;
    refresh();
}

void CompactCryptoView::setTucked(bool tucked)
{
    if (m_isTucked == tucked)
        return;
    m_isTucked = tucked;
    // Tucking changes the schedule but nothing in the row, so no refresh is needed.
    restartRotation();
}

void CompactCryptoView::resizeEvent(QResizeEvent*)
{
    // No layout manages the children, so the ticker is stretched over the view and the mark
    // centred again by hand.
    m_ticker->setGeometry(rect());
    placeOfflineMark();
}

} // namespace lumrik
