/*
 * Decides when a price alert fires, words it for the user and converts it to and from JSON. The
 * first reading at or past the target makes advance mark the alert pending; a second one in time,
 * or confirm with another source's price, fires it. A one-time alert then turns inactive, while a
 * repeating one waits until the price has left the target and its cool-down is over. rearm starts
 * the cycle afresh. The caller passes in the current time, in seconds on the same scale as
 * triggeredAt.
 */
#include "markets/alerts/PriceAlert.h"

#include "markets/data/CoinCatalog.h"
#include "markets/data/CryptoPrice.h"

#include <QCoreApplication>
#include <QLocale>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

// A fraction of the target. AlertListStatus::resetText shows the same limits with its own factors,
// so the two must change together.
constexpr double kResetBand = 0.005;
constexpr double kSecondSourceTolerance = 0.0015;

// A price equal to the target counts as past it, in both directions.
bool crosses(PriceAlert::Direction direction, double price, double target)
{
    return direction == PriceAlert::Direction::above ? price >= target : price <= target;
}

// An optional number: absent (or null) is fine, another kind is not.
bool readOptionalNumber(const QJsonObject& object, const QString& key, std::optional<double>& out)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isDouble())
        return false;
    out = value.toDouble();
    return true;
}

} // namespace

const std::vector<double>& cooldownOptions()
{
    static const std::vector<double> options{900, 3600, 14400, 86400};
    return options;
}

double normalizedCooldown(double seconds)
{
    // Tested before the clamp because a NaN would pass through std::clamp unchanged.
    if (!std::isfinite(seconds))
        return PriceAlert::kDefaultCooldown;
    return std::clamp(seconds, PriceAlert::kMinCooldown, PriceAlert::kMaxCooldown);
}

QString cooldownText(double seconds)
{
    // Rounding to whole minutes comes first, so 3599 seconds count as 60 minutes and read as 1 h.
    const auto minutes = static_cast<qint64>(std::round(normalizedCooldown(seconds) / 60));
    if (minutes <= 59)
        return QCoreApplication::translate("PriceAlert", "%1 min").arg(minutes);
    const qint64 hours = minutes / 60;
    // Whole days from 1440 minutes on read as days, other lengths as hours: 2880 minutes give 2
    // days, 2160 give 36 h. Minutes beyond a full hour are dropped, so 90 read as 1 h.
    if (minutes < 1440 || hours % 24 != 0)
        return QCoreApplication::translate("PriceAlert", "%1 h").arg(hours);
    const int days = static_cast<int>(minutes / 1440);
    return QCoreApplication::translate("PriceAlert", "%n day(s)", nullptr, days);
}

std::vector<RepeatChoice> RepeatChoice::allChoices()
{
    std::vector<RepeatChoice> choices{once()};
    for (double seconds : cooldownOptions())
        choices.push_back(everyTime(seconds));
    return choices;
}

QString RepeatChoice::title() const
{
    // The cool-down is dereferenced just on the repeating branch; a one-time choice must not reach
    // it.
    return isOnce() ? QCoreApplication::translate("PriceAlert", "Once")
                    : QCoreApplication::translate("PriceAlert", "Every time, at most every %1")
                          .arg(cooldownText(*m_cooldown));
}

QString RepeatChoice::shortTitle() const
{
    return isOnce()
               ? QCoreApplication::translate("PriceAlert", "Once")
               : QCoreApplication::translate("PriceAlert", "Repeats · %1").arg(cooldownText(*m_cooldown));
}

PriceAlert::Step PriceAlert::advance(double now, double price)
{
    // Written as a negation so that a NaN price is turned away along with zero and negative ones.
    if (!isActive || !(price > 0)) {
        clearPending();
        return Step::none;
    }
    if (awaitsReset) {
        clearPending();
        // The price has to move half a percent back from the target. Otherwise a price hovering
        // around it would fire again and again.
        const bool left = direction == Direction::above ? price <= targetPrice * (1 - kResetBand)
                                                        : price >= targetPrice * (1 + kResetBand);
        if (!left)
            return Step::none;
        awaitsReset = false;
        // The reading that resets the alert does nothing else, so firing again takes further
        // readings.
        return Step::reset;
    }
    // A reading on the other side discards the pending one, so a single price spike does not fire
    // the alert.
    if (!crosses(direction, price, targetPrice)) {
        clearPending();
        return Step::none;
    }
    if (repeatMode == RepeatMode::everyTime && triggeredAt) {
        // A firing dated after now (the clock was set back) counts as now, so the cool-down ends at most
        // its length after this reading.
        if (*triggeredAt > now)
            triggeredAt = now;
        // The cool-down runs from the firing, not from the reset. With 900 seconds and a firing at
        // 1000, a reading at 1899 is ignored and one at 1900 can become pending.
        if (now - *triggeredAt < cooldown) {
            clearPending();
            return Step::none;
        }
    }
    // A pending reading that is too old, or dated after now, does not confirm; the current reading
    // then replaces it as the pending one below.
    if (pendingSince && now >= *pendingSince && now - *pendingSince <= kConfirmationWindow) {
        triggeredAt = now;
        triggeredPrice = price;
        clearPending();
        if (repeatMode == RepeatMode::once)
            isActive = false;
        else
            awaitsReset = true;
        return Step::fired;
    }
    pendingSince = now;
    pendingPrice = price;
    return Step::pending;
}

// Fires a pending alert on the word of a second price instead of a second reading. On false the
// alert is left unchanged, so the next call of advance can still confirm it.
bool PriceAlert::confirm(double now, double secondPrice)
{
    if (!isActive || awaitsReset || !(secondPrice > 0) || !pendingSince || !pendingPrice ||
        now - *pendingSince > kConfirmationWindow)
        return false;
    // Sources differ slightly, so the second price may fall short of the target by 0.15 %: for a
    // target of 100, 99.85 is enough above and 100.15 below.
    const bool agrees = direction == Direction::above
                            ? secondPrice >= targetPrice * (1 - kSecondSourceTolerance)
                            : secondPrice <= targetPrice * (1 + kSecondSourceTolerance);
    if (!agrees)
        return false;
    triggeredAt = now;
    // Records the pending price, which did reach the target, not the second one, which may lie
    // just short of it.
    triggeredPrice = pendingPrice;
    clearPending();
    if (repeatMode == RepeatMode::once)
        isActive = false;
    else
        awaitsReset = true;
    return true;
}

void PriceAlert::rearm(std::optional<double> currentPrice)
{
    isActive = true;
    // Forgetting the last firing also ends its cool-down.
    triggeredAt.reset();
    triggeredPrice.reset();
    clearPending();
    // If the price is already past the target, the alert first waits for it to leave; otherwise it
    // would fire right after being switched on. With no known price it does not wait.
    awaitsReset = currentPrice && *currentPrice > 0 && crosses(direction, *currentPrice, targetPrice);
}

// Choosing once leaves the stored cool-down as it was. Neither choice touches the firing state, so
// a fired alert stays inactive until rearm.
void PriceAlert::applyRepeat(const RepeatChoice& choice)
{
    if (choice.isOnce()) {
        repeatMode = RepeatMode::once;
        return;
    }
    repeatMode = RepeatMode::everyTime;
    cooldown = normalizedCooldown(choice.cooldown());
}

QString PriceAlert::detailText(double now) const
{
    if (!triggeredAt)
        return {};
    const QLocale locale;
    const QDateTime hit = fromReferenceSeconds(*triggeredAt).toLocalTime();
    const QDateTime current = fromReferenceSeconds(now).toLocalTime();
    // A hit on the current local day shows its time alone; an earlier one gets the date in front.
    const QString time = hit.date() == current.date() ? locale.toString(hit.time(), QLocale::ShortFormat)
                                                      : locale.toString(hit, QStringLiteral("MMM d, ")) +
                                                            locale.toString(hit.time(), QLocale::ShortFormat);
    if (!triggeredPrice)
        return QCoreApplication::translate("PriceAlert", "Hit at %1").arg(time);
    return QCoreApplication::translate("PriceAlert", "Hit at %1 · %2")
        .arg(time, formatPrice(currency, *triggeredPrice));
}

QString PriceAlert::summaryText(const QString& symbol, const QString& target, Direction direction)
{
    // Both values go into one arg call, so a symbol that happens to contain "%2" is not filled
    // with the target.
    return (direction == Direction::above ? QCoreApplication::translate("PriceAlert", "%1 rises above %2")
                                          : QCoreApplication::translate("PriceAlert", "%1 falls below %2"))
        .arg(symbol, target);
}

QString PriceAlert::firedTitle(const QString& symbol, const QString& target, Direction direction)
{
    return (direction == Direction::above ? QCoreApplication::translate("PriceAlert", "%1 rose above %2")
                                          : QCoreApplication::translate("PriceAlert", "%1 fell below %2"))
        .arg(symbol, target);
}

QString PriceAlert::directionLabel(Direction direction)
{
    return direction == Direction::above ? QCoreApplication::translate("PriceAlert", "Above")
                                         : QCoreApplication::translate("PriceAlert", "Below");
}

// These words are stored and read back by fromJson, so unlike directionLabel they must stay
// untranslated and unchanged.
QString PriceAlert::directionKey(Direction direction)
{
    return direction == Direction::above ? QStringLiteral("above") : QStringLiteral("below");
}

// An unset firing time or price is left out. The pending reading is not written, so an alert read
// back needs a new first reading.
QJsonObject PriceAlert::toJson() const
{
    QJsonObject object{{QStringLiteral("id"), id},
                       {QStringLiteral("coinId"), coinId},
                       {QStringLiteral("symbol"), symbol},
                       {QStringLiteral("targetPrice"), targetPrice},
                       {QStringLiteral("currency"), currency},
                       {QStringLiteral("direction"), directionKey(direction)},
                       {QStringLiteral("isActive"), isActive},
                       {QStringLiteral("createdAt"), createdAt},
                       {QStringLiteral("repeatMode"), repeatMode == RepeatMode::once
                                                          ? QStringLiteral("once")
                                                          : QStringLiteral("everyTime")},
                       {QStringLiteral("cooldown"), cooldown},
                       {QStringLiteral("awaitsReset"), awaitsReset}};
    if (triggeredAt)
        object.insert(QStringLiteral("triggeredAt"), *triggeredAt);
    if (triggeredPrice)
        object.insert(QStringLiteral("triggeredPrice"), *triggeredPrice);
    return object;
}

// Missing or mistyped required members reject the whole alert. Members that may be absent get
// defaults, but a wrong kind of cooldown, awaitsReset or firing value rejects it too.
std::optional<PriceAlert> PriceAlert::fromJson(const QJsonObject& object)
{
    const auto member = [&](const char* key) { return object.value(QLatin1String(key)); };
    for (const char* key : {"id", "coinId", "symbol", "currency", "direction"}) {
        if (!member(key).isString())
            return std::nullopt;
    }
    if (!member("targetPrice").isDouble() || !member("createdAt").isDouble() || !member("isActive").isBool())
        return std::nullopt;
    PriceAlert alert;
    const QUuid uuid(member("id").toString());
    if (uuid.isNull())
        return std::nullopt;
    // One spelling for each UUID, upper case without braces, lets ids be compared as plain
    // strings.
    alert.id = uuid.toString(QUuid::WithoutBraces).toUpper();
    alert.coinId = member("coinId").toString();
    alert.symbol = member("symbol").toString();
    alert.targetPrice = member("targetPrice").toDouble();
    alert.currency = member("currency").toString();
    const QString direction = member("direction").toString();
    if (direction == QLatin1String("above"))
        alert.direction = Direction::above;
    else if (direction == QLatin1String("below"))
        alert.direction = Direction::below;
    else
        return std::nullopt;
    alert.isActive = member("isActive").toBool();
    alert.createdAt = member("createdAt").toDouble();
    if (!readOptionalNumber(object, QStringLiteral("triggeredAt"), alert.triggeredAt) ||
        !readOptionalNumber(object, QStringLiteral("triggeredPrice"), alert.triggeredPrice))
        return std::nullopt;
    // An absent or unknown mode reads as once, so it never makes an alert repeat.
    alert.repeatMode = member("repeatMode").toString() == QLatin1String("everyTime") ? RepeatMode::everyTime
                                                                                     : RepeatMode::once;
    std::optional<double> cooldown;
    if (!readOptionalNumber(object, QStringLiteral("cooldown"), cooldown))
        return std::nullopt;
    // A stored cool-down outside the allowed range is pulled into it, not rejected.
    alert.cooldown = normalizedCooldown(cooldown.value_or(kDefaultCooldown));
    const QJsonValue awaitsReset = member("awaitsReset");
    if (!awaitsReset.isUndefined() && !awaitsReset.isNull() && !awaitsReset.isBool())
        return std::nullopt;
    alert.awaitsReset = awaitsReset.toBool(false);
    return alert;
}

} // namespace lumrik
