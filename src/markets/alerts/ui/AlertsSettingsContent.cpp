/*
 * Builds the price alert page: the master switch, a form for a new alert, and the list of stored
 * ones. Three observers keep it current, one each for the coin options, the form's price and
 * button, and the list. The form's state sits in members until addAlert turns it into an alert for
 * the store, while the row controls change the store directly and the list is then built anew from
 * it. The price shown comes from the alert center when that has one in the display currency,
 * otherwise from a quote fetched while the page is visible.
 */
#include "markets/alerts/ui/AlertsSettingsContent.h"

#include "markets/alerts/AlertListStatus.h"
#include "markets/alerts/PriceAlertCenter.h"
#include "markets/alerts/PriceAlertDraft.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/alerts/ui/AlertRepeatMenu.h"
#include "markets/data/CoinCatalog.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "settings/SettingsManager.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsMenuPicker.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsSegmentedPicker.h"
#include "settings/ui/SettingsStyle.h"
#include "settings/ui/SettingsSwitch.h"
#include "settings/ui/SettingsTextField.h"
#include "settings/ui/SettingsToggleRow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace lumrik {

namespace {

constexpr int kDividerInset = 56;
const QColor kOrange(255, 159, 10);
const QColor kRed(255, 69, 58);
const QColor kGrey(142, 142, 147);

QColor toneColor(AlertListStatus::Tone tone)
{
    switch (tone) {
    case AlertListStatus::Tone::rise:
        return QColor(104, 185, 134);
    case AlertListStatus::Tone::fall:
        return QColor(215, 104, 107);
    case AlertListStatus::Tone::grey:
        return kGrey;
    case AlertListStatus::Tone::white:
        break;
    }
    // White leaves the switch by break and ends here, so the function returns a colour for any
    // value, also one outside the enumerators.
    return Qt::white;
}

QLabel* note(const QString& text, qreal size, QFont::Weight weight, double opacity, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Plain text keeps Qt from detecting markup in the string, so characters such as < appear as
    // they are.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    SettingsStyle::styleText(label, size, weight, opacity);
    return label;
}

QWidget* row(const QString& title, QWidget* control)
{
    return new SettingsRow(QString(), Qt::white, title, std::nullopt, control);
}

} // namespace

// m_coin is worked out from m_services, so m_services has to be initialised first; the order in
// which the class declares the two decides that, not the order written here.
AlertsSettingsContent::AlertsSettingsContent(Services services, QWidget* parent)
    : QWidget(parent), m_services(std::move(services)),
      m_coin(initialCoin(m_services.settings.trackedCryptoIds(), m_services.customCoins))
{
    SettingsManager& settings = m_services.settings;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(22);

    // The master switch and the desktop's notifications.
    auto* top = new SettingsGroup(
        std::nullopt,
        tr("A crossing is confirmed by a second reading or a second exchange, so a brief spike doesn’t set "
           "an "
           "alert off. A one-time alert then stays in the list as triggered until you re-arm or delete it; a "
           "repeating one notifies again once the price has moved back and crossed again."));
    top->addRow(new SettingsToggleRow(
        QStringLiteral("bell.badge.fill"), kRed, tr("Price alerts"),
        tr("Notify me when a coin crosses a price"), [&settings] { return settings.priceAlertsEnabled(); },
        [&settings](bool on) { settings.priceAlertsEnabled.set(on); }));
    top->addRow(new SettingsDivider(kDividerInset));
    m_notification = note(tr("Checking…"), 12, QFont::Normal, 0.6, nullptr);
    top->addRow(new SettingsRow(QStringLiteral("bell"), kOrange, tr("System notifications"), std::nullopt,
                                m_notification));
    layout->addWidget(top);
    // Without this service the label stays at "Checking…".
    if (m_services.notificationsAvailable) {
        // The answer may come after the page is gone. The guarded pointer is then null and the
        // answer is dropped; the closure holds no pointer to the page itself.
        QPointer<QLabel> label = m_notification;
        m_services.notificationsAvailable([label](bool available) {
            if (!label)
                return;
            if (available) {
                label->setText(tr("On"));
                label->setStyleSheet(QStringLiteral("color: rgb(48, 209, 88); font-weight: 600;"));
            } else {
                label->setText(tr("No notification service is running"));
            }
        });
    }

    // The new-alert form.
    auto* form = new SettingsGroup(tr("New alert"));
    m_coinPicker = new SettingsMenuPicker(
        tr("Coin"), [this] { return QVariant(m_coin); },
        [this](const QVariant& v) { setCoin(v.toString()); });
    m_coinPicker->setObjectName(QStringLiteral("alertCoin"));
    form->addRow(row(tr("Coin"), m_coinPicker));
    form->addRow(new SettingsDivider(kDividerInset));
    // The direction travels through the picker as an int: the options below carry the enumerator's
    // value and the callback casts it back, so both ends must use the same cast.
    auto* direction = new SettingsSegmentedPicker(
        tr("When the price is"), [this] { return QVariant(static_cast<int>(m_direction)); },
        [this](const QVariant& v) { setDirection(static_cast<PriceAlert::Direction>(v.toInt())); });
    direction->setOptions({{PriceAlert::directionLabel(PriceAlert::Direction::above),
                            static_cast<int>(PriceAlert::Direction::above)},
                           {PriceAlert::directionLabel(PriceAlert::Direction::below),
                            static_cast<int>(PriceAlert::Direction::below)}});
    direction->setFixedWidth(170);
    form->addRow(row(tr("When the price is"), direction));
    form->addRow(new SettingsDivider(kDividerInset));
    auto* target = new QWidget;
    auto* targetLayout = new QHBoxLayout(target);
    targetLayout->setContentsMargins(0, 0, 0, 0);
    targetLayout->setSpacing(8);
    // Of the two callbacks, the first follows the text and the second calls addAlert directly. The
    // second does not look at whether the add button is enabled, which is why addAlert parses the
    // price again.
    m_field = new SettingsTextField(
        tr("Target price"), QStringLiteral("0"), false, false,
        [this](const QString& text) { setPriceText(text); }, [this] { addAlert(); }, target);
    m_field->setObjectName(QStringLiteral("alertTargetPrice"));
    m_field->setFixedWidth(150);
    targetLayout->addWidget(m_field);
    m_currencyLabel = note({}, 12, QFont::Bold, 0.6, target);
    targetLayout->addWidget(m_currencyLabel);
    m_targetRow = new SettingsRow(QString(), Qt::white, tr("Target price"), std::nullopt, target);
    form->addRow(m_targetRow);
    form->addRow(new SettingsDivider(kDividerInset));
    // The choice is only kept in m_repeat here; it reaches the store as part of the alert that
    // addAlert makes. It is not reset after an add, so the next alert starts with the same choice.
    form->addRow(row(tr("Repeat"), new AlertRepeatMenu([this] { return m_repeat; },
                                                       [this](const RepeatChoice& c) { m_repeat = c; })));
    form->addRow(new SettingsDivider(kDividerInset));
    auto* actions = new QWidget;
    auto* actionsLayout = new QHBoxLayout(actions);
    actionsLayout->setContentsMargins(16, 12, 16, 12);
    m_message = note({}, 12, QFont::Normal, 1, actions);
    m_message->setObjectName(QStringLiteral("alertFormMessage"));
    m_message->setStyleSheet(QStringLiteral("color: rgb(255, 159, 10);"));
    actionsLayout->addWidget(m_message);
    actionsLayout->addStretch(1);
    m_add = SettingsButtonStyle::make(tr("Add alert"), SettingsButtonStyle::Kind::Primary);
    m_add->setObjectName(QStringLiteral("addAlert"));
    connect(m_add, &QPushButton::clicked, this, [this] { addAlert(); });
    actionsLayout->addWidget(m_add);
    form->addRow(actions);
    layout->addWidget(form);

    // The stored alerts.
    auto* yours = new SettingsGroup(tr("Your alerts"));
    m_list = new QWidget;
    m_listLayout = new QVBoxLayout(m_list);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(0);
    yours->addRow(m_list);
    layout->addWidget(yours);
    layout->addStretch(1);

    // The observers are set up last because their functions use the picker, labels, button and
    // list layout created above. A tracked id that coinInfo does not know gets no option.
    m_coinsObserver.follow([this] {
        m_coinPicker->clear();
        for (const QString& id : m_services.settings.trackedCryptoIds()) {
            if (const auto info = coinInfo(id, m_services.customCoins))
                m_coinPicker->addOption(QStringLiteral("%1 (%2)").arg(info->name, info->symbol), info->id);
        }
    });
    m_formObserver.follow([this] { refreshForm(); });
    m_listObserver.follow([this] { refreshList(); });
}

// Picks the first watchlist entry that coinInfo knows. With the list {X, ETH}, where X is unknown,
// the result is the id found for ETH; an empty list, or one with no known id, gives BTC.
QString AlertsSettingsContent::initialCoin(const QStringList& watchlist, const CustomCoinStore& customCoins)
{
    for (const QString& id : watchlist) {
        if (const auto info = coinInfo(id, customCoins))
            return info->id;
    }
    return QStringLiteral("BTC");
}

void AlertsSettingsContent::setCoin(const QString& coinId)
{
    m_coin = coinId;
    // Called directly so that the price, the placeholder and the button follow the new coin at
    // once; it also queues a fetch when the page is visible.
    refreshForm();
}

// Nothing else in the form depends on the direction, so no refresh is needed; addAlert reads it
// when the alert is made.
void AlertsSettingsContent::setDirection(PriceAlert::Direction direction)
{
    m_direction = direction;
}

void AlertsSettingsContent::setPriceText(const QString& text)
{
    m_priceText = text;
    m_field->showValue(text);
    // The same condition stands in refreshForm, since the text changes here and the coin there.
    // Change both together, or the button's state will depend on which ran last.
    m_add->setEnabled(PriceAlertDraft::parseTargetPrice(m_priceText).has_value() && !m_coin.isEmpty());
}

std::optional<double> AlertsSettingsContent::centrePrice() const
{
    if (!m_services.center)
        return std::nullopt;
    const QString display = m_services.settings.cryptoCurrency().toUpper();
    // The center's prices are all in one currency. While it still holds USD prices and the display
    // currency is EUR, there is no price here, as a dollar amount would otherwise be shown as
    // euros.
    if (m_services.center->latestCurrency() != display)
        return std::nullopt;
    const auto& latest = m_services.center->latestPrices();
    const auto entry = latest.constFind(m_coin);
    if (entry == latest.constEnd())
        return std::nullopt;
    return entry->price;
}

// The center's price goes first. The fetched quote stays in m_quote after the coin or currency
// changes, so it counts only while both still match: a BTC quote in USD is ignored once ETH or EUR
// is chosen.
std::optional<double> AlertsSettingsContent::selectedCoinPrice() const
{
    if (const auto price = centrePrice())
        return price;
    if (m_quote && m_quote->coinId == m_coin &&
        m_quote->quoteCurrency.toUpper() == m_services.settings.cryptoCurrency().toUpper())
        return m_quote->price;
    return std::nullopt;
}

// Names what a quote is wanted for: coin BTC with display currency usd gives "BTC-USD".
// refreshForm compares it with m_quoteKey to see whether a new fetch is due.
QString AlertsSettingsContent::quoteKey() const
{
    return m_coin + QLatin1Char('-') + m_services.settings.cryptoCurrency().toUpper();
}

void AlertsSettingsContent::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    loadQuote();
}

void AlertsSettingsContent::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Dropping the token makes a running fetch count as cancelled and its answer be ignored. The
    // quote already received is kept, and clearing the key leaves no request on record while the
    // page is hidden.
    m_quoteFetch.reset();
    m_quoteKey.clear();
}

void AlertsSettingsContent::loadQuote()
{
    // Cleared before the early return, so that a call that finds the page hidden does not block
    // later ones from being queued.
    m_quoteQueued = false;
    if (!isVisible())
        return;
    // Recorded even when no fetch follows, so refreshForm does not queue another call for the same
    // coin and currency.
    m_quoteKey = quoteKey();
    m_quoteFetch.reset();
    if (!m_services.fetchPrices || centrePrice())
        return;
    // The token's number means nothing; only its lifetime counts. Once this function returns,
    // m_quoteFetch is its only owner, so resetting or replacing that member expires the weak
    // pointers held by the cancellation check and the answer.
    auto fetch = std::make_shared<int>();
    m_quoteFetch = fetch;
    const QString coin = m_coin;
    const QString currency = m_services.settings.cryptoCurrency().toUpper();
    Task<MarketResult<QList<CryptoPrice>>> task = m_services.fetchPrices({coin}, currency);
    const std::weak_ptr<int> wanted = fetch;
    task.setCancellation([wanted] { return wanted.expired(); });
    QPointer<AlertsSettingsContent> self = this;
    startTask<MarketResult<QList<CryptoPrice>>>(
        std::move(task), [self, wanted, coin](MarketResult<QList<CryptoPrice>> answer) {
            // The page may have been destroyed, a newer request may have replaced this one, or the
            // fetch may have failed or come back empty. In each case the previous quote stays.
            if (!self || wanted.expired() || !answer || answer->isEmpty())
                return;
            if (answer->first().coinId != coin)
                return;
            self->m_quote = answer->first();
            // m_quoteKey already matches this request, so this refresh shows the price without
            // starting another fetch.
            self->refreshForm();
        });
}

// Makes an alert from the form and stores it unless the known price is already past the target.
// The early returns leave the text and any earlier message as they were.
void AlertsSettingsContent::addAlert()
{
    const std::optional<double> target = PriceAlertDraft::parseTargetPrice(m_priceText);
    if (!target)
        return;
    const std::optional<CoinInfo> coin = coinInfo(m_coin, m_services.customCoins);
    if (!coin)
        return;
    const QString display = m_services.settings.cryptoCurrency().toUpper();
    const PriceAlert alert = PriceAlertDraft::makeAlert(coin->id, coin->symbol, *target, display, m_direction,
                                                        m_repeat, referenceSeconds(m_services.clock.now()));
    // The order matters: the past check comes first, so such a target never reaches store.add.
    // With no known price the check is made with an empty value. The add itself happens in the
    // second condition, and an empty message from it means the alert was stored.
    if (auto past =
            AlertListStatus::alreadyPastMessage(coin->symbol, m_direction, *target, selectedCoinPrice())) {
        m_formMessage = past;
    } else if (auto refused = AlertListStatus::notAddedMessage(m_services.store.add(alert))) {
        m_formMessage = refused;
    } else {
        // A stored alert turns the master switch on if it was off, so adding one here also enables
        // price alerts as a whole.
        if (!m_services.settings.priceAlertsEnabled())
            m_services.settings.priceAlertsEnabled.set(true);
        m_formMessage.reset();
        // Goes through setPriceText so that the member, the field and the button change together.
        setPriceText(QString());
    }
    m_message->setText(m_formMessage.value_or(QString()));
}

void AlertsSettingsContent::refreshForm()
{
    if (isVisible() && quoteKey() != m_quoteKey) {
        // Another coin or display currency: fetch its price after this turn, outside any observation.
        m_quoteKey = quoteKey();
        m_quoteFetch.reset();
        // One queued call is enough for several changes in the same turn. Going from BTC to ETH to
        // SOL updates the key twice but queues loadQuote once, and that reads the coin and
        // currency as they are when it runs.
        if (!m_quoteQueued) {
            m_quoteQueued = true;
            QMetaObject::invokeMethod(this, &AlertsSettingsContent::loadQuote, Qt::QueuedConnection);
        }
    }
    const QString display = m_services.settings.cryptoCurrency().toUpper();
    const std::optional<double> price = selectedCoinPrice();
    m_currencyLabel->setText(display);
    m_targetRow->setSubtitle(price ? std::optional<QString>(tr("Now %1").arg(formatPrice(display, *price)))
                                   : std::nullopt);
    m_field->setPlaceholderText(price ? formatPrice(display, *price) : QStringLiteral("0"));
    m_add->setEnabled(PriceAlertDraft::parseTargetPrice(m_priceText).has_value() && !m_coin.isEmpty());
}

void AlertsSettingsContent::refreshList()
{
    // The keyboard on a row's control (its Delete button, say) stays in the list as the rows are built
    // again: the row now at that place takes it, or the form's price field once no alert is left. Hidden
    // with the keyboard, a row would hand it on down the window instead.
    int keyboardRow = -1;
    QWidget* focused = QApplication::focusWidget();
    if (focused && m_list->isAncestorOf(focused)) {
        const QList<SettingsRow*> rows = alertRows();
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows[i]->isAncestorOf(focused))
                keyboardRow = static_cast<int>(i);
        // Done before fillList hides the row, while the row's number is already known.
        focused->clearFocus();
    }
    fillList();
    if (keyboardRow < 0)
        return;
    const QList<SettingsRow*> rows = alertRows();
    QWidget* next = nullptr;
    // The row saying there are no alerts is a SettingsRow too, so the store is asked as well. With
    // three alerts, deleting the last gives min(2, 1) = 1, the new last row; deleting the first
    // gives 0, the row that moved up.
    if (!m_services.store.alerts().empty() && !rows.isEmpty())
        next = rows[std::min<qsizetype>(keyboardRow, rows.size() - 1)]->findChild<QPushButton*>(
            QStringLiteral("deleteAlert"));
    (next ? next : m_field)->setFocus(Qt::TabFocusReason);
}

void AlertsSettingsContent::fillList()
{
    // takeAt hands over the layout item but leaves the widget alive, so each is disposed of
    // separately. The widget is deleted later because this can run from a click on one of its own
    // buttons; hiding it takes it out of view until then.
    while (QLayoutItem* item = m_listLayout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const std::vector<PriceAlert>& alerts = m_services.store.alerts();
    if (alerts.empty()) {
        m_listLayout->addWidget(
            new SettingsRow(QStringLiteral("bell.slash"), kGrey, tr("No alerts yet"),
                            tr("Add one above or click the bell on a coin in your notch."), nullptr, m_list));
        return;
    }
    for (size_t i = 0; i < alerts.size(); ++i) {
        SettingsRow* shown = alertRow(alerts[i], m_list);
        qCDebug(log::settings).noquote()
            << "Alerts page lists:" << log::escaped(shown->title()) << "·" << log::escaped(shown->subtitle());
        m_listLayout->addWidget(shown);
        if (i + 1 < alerts.size())
            m_listLayout->addWidget(new SettingsDivider(kDividerInset, m_list));
    }
}

// Builds one row from the alert as it is now. The closures keep a copy of the id, not the
// reference, because the store's list can change before a button is pressed.
SettingsRow* AlertsSettingsContent::alertRow(const PriceAlert& alert, QWidget* parent)
{
    AlertListStatus::Inputs inputs;
    inputs.displayCurrency = m_services.settings.cryptoCurrency().toUpper();
    inputs.now = referenceSeconds(m_services.clock.now());
    // Without a center the latest price and the rates keep their defaults, and the status is made
    // from the time and display currency alone.
    if (m_services.center) {
        const auto& latest = m_services.center->latestPrices();
        if (const auto entry = latest.constFind(alert.coinId); entry != latest.constEnd())
            inputs.latest = *entry;
        inputs.rates = m_services.center->fxRates();
    }
    PriceAlertStore& store = m_services.store;
    PriceAlertCenter* center = m_services.center;
    const QString id = alert.id;
    // Looks the alert up by id when a control is used, so re-arming starts from the price at that
    // moment and not from the one at build time. It gives nothing when there is no center, the
    // alert is gone or no price is known.
    const auto currentPrice = [center, &store, id]() -> std::optional<double> {
        if (!center)
            return std::nullopt;
        for (const PriceAlert& a : store.alerts())
            if (a.id == id)
                if (const auto price = center->currentPrice(a))
                    return price->price;
        return std::nullopt;
    };

    auto* controls = new QWidget;
    auto* controlsLayout = new QHBoxLayout(controls);
    controlsLayout->setContentsMargins(0, 0, 0, 0);
    controlsLayout->setSpacing(12);
    const RepeatChoice repeat = alert.repeatChoice();
    controlsLayout->addWidget(
        new AlertRepeatMenu([repeat] { return repeat; },
                            [&store, id](const RepeatChoice& c) { store.setRepeat(id, c); }, controls));
    // A triggered alert gets a button, since the only step open to it besides deletion or a new
    // repeat choice is to be armed again; others get a switch between active and paused.
    if (alert.isTriggered()) {
        QPushButton* rearm = SettingsButtonStyle::make(tr("Re-arm"), SettingsButtonStyle::Kind::Secondary);
        rearm->setToolTip(tr("Arm this alert again"));
        connect(rearm, &QPushButton::clicked, this,
                [&store, id, currentPrice] { store.rearm(id, true, currentPrice()); });
        controlsLayout->addWidget(rearm);
    } else {
        auto* active = new SettingsSwitch(controls);
        active->setAccessibleName(tr("Active"));
        active->setChecked(alert.isActive);
        // clicked is emitted for a user's click but not for setChecked, so setting the switch from
        // code does not re-arm the alert.
        connect(active, &QAbstractButton::clicked, this, [&store, id, currentPrice](bool on) {
            if (on)
                store.rearm(id, true, currentPrice());
            else
                store.rearm(id, false, std::nullopt);
        });
        controlsLayout->addWidget(active);
    }
    auto* remove = new QPushButton(QStringLiteral("\U0001F5D1"), controls);
    // refreshList finds the button by this name to give it the keyboard after a rebuild; the two
    // strings must stay equal.
    remove->setObjectName(QStringLiteral("deleteAlert"));
    remove->setFlat(true);
    remove->setCursor(Qt::PointingHandCursor);
    remove->setToolTip(tr("Delete alert"));
    remove->setAccessibleName(tr("Delete alert"));
    remove->setStyleSheet(QStringLiteral("QPushButton { color: rgba(255,255,255,153);"
                                         " border: 1px solid transparent; border-radius: 6px;"
                                         " background: transparent; }"
                                         "QPushButton:focus { border-color: %1; }")
                              .arg(SettingsStyle::css(SettingsStyle::kFocusRing)));
    connect(remove, &QPushButton::clicked, this, [&store, id] { store.remove(id); });
    controlsLayout->addWidget(remove);

    const QString icon = alert.direction == PriceAlert::Direction::above ? QStringLiteral("arrow.up.right")
                                                                         : QStringLiteral("arrow.down.right");
    // The target is written in the alert's own currency, which can differ from the display
    // currency: an alert set in EUR keeps its euro target while the page shows USD.
    return new SettingsRow(
        icon, toneColor(AlertListStatus::iconTone(alert, m_services.settings.cryptoShowChange())),
        PriceAlert::summaryText(alert.symbol, formatPrice(alert.currency, alert.targetPrice),
                                alert.direction),
        AlertListStatus::statusText(alert, inputs), controls, parent);
}

QString AlertsSettingsContent::notificationText() const
{
    return m_notification->text();
}

// Dividers share the layout with the rows, so three alerts make five items and the cast keeps
// three. The index in the result therefore matches the alert's place in the store's list.
QList<SettingsRow*> AlertsSettingsContent::alertRows() const
{
    QList<SettingsRow*> rows;
    for (int i = 0; i < m_listLayout->count(); ++i)
        if (auto* r = qobject_cast<SettingsRow*>(m_listLayout->itemAt(i)->widget()))
            rows << r;
    return rows;
}

} // namespace lumrik
