#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace lumrik {

// How the user wants an alert to repeat: once, or every time with at least a cool-down between firings.
class RepeatChoice {
public:
    static RepeatChoice once() { return RepeatChoice(std::nullopt); }
    static RepeatChoice everyTime(double cooldown) { return RepeatChoice(cooldown); }
    // Once, then every time with each cool-down option, in menu order.
    static std::vector<RepeatChoice> allChoices();

    bool isOnce() const { return !m_cooldown; }
    // The cool-down in seconds of an every-time choice, 0 for once.
    double cooldown() const { return m_cooldown.value_or(0); }
    // "Once", or "Every time, at most every <cool-down>".
    QString title() const;
    // "Once", or "Repeats · <cool-down>".
    QString shortTitle() const;

    bool operator==(const RepeatChoice& other) const
    {
        return isOnce() == other.isOnce() && (isOnce() || *m_cooldown == *other.m_cooldown);
    }

private:
    explicit RepeatChoice(std::optional<double> cooldown) : m_cooldown(cooldown) {}
    std::optional<double> m_cooldown;
};

// One price alert: a target on one asset in one currency, and the state every price reading drives.
// Times are seconds since 2001-01-01 00:00:00 UTC.
struct PriceAlert {
    enum class Direction { above, below };
    enum class RepeatMode { once, everyTime };
    // What one reading did.
    enum class Step { none, pending, fired, reset };

    PriceAlert() = default;
    PriceAlert(QString alertId, bool active = true, QString coin = {}, QString coinSymbol = {})
        : id(std::move(alertId)), isActive(active), coinId(std::move(coin)), symbol(std::move(coinSymbol))
    {}

    QString id; // a UUID, upper-case 8-4-4-4-12 hexadecimal text
    bool isActive = true;
    QString coinId;
    QString symbol;
    double targetPrice = 0;
    QString currency;
    Direction direction = Direction::above;
    double createdAt = 0;
    std::optional<double> triggeredAt;
    std::optional<double> triggeredPrice;
    RepeatMode repeatMode = RepeatMode::once;
    double cooldown = kDefaultCooldown;
    bool awaitsReset = false;
    // A first crossing reading that waits for a second one; never stored.
    std::optional<double> pendingSince;
    std::optional<double> pendingPrice;

    bool operator==(const PriceAlert&) const = default;

    static constexpr double kDefaultCooldown = 3600;
    static constexpr double kMinCooldown = 900;
    static constexpr double kMaxCooldown = 86400;
    static constexpr double kConfirmationWindow = 600;

    // One reading at time now of the price in the alert's currency.
    Step advance(double now, double price);
    // A second source's price for the pending crossing; true when the alert fired.
    bool confirm(double now, double secondPrice);
    // Arms the alert afresh; a current price already past the target makes it wait for the reset band.
    void rearm(std::optional<double> currentPrice);
    void applyRepeat(const RepeatChoice& choice);
    void clearPending()
    {
        pendingSince.reset();
        pendingPrice.reset();
    }

    // A one-time alert that fired.
    bool isTriggered() const { return repeatMode == RepeatMode::once && triggeredAt && !isActive; }
    RepeatChoice repeatChoice() const
    {
        return repeatMode == RepeatMode::once ? RepeatChoice::once() : RepeatChoice::everyTime(cooldown);
    }
    // "Hit at <time>[ · <price>]", empty before the first firing.
    QString detailText(double now) const;

    static QString summaryText(const QString& symbol, const QString& target, Direction direction);
    static QString firedTitle(const QString& symbol, const QString& target, Direction direction);
    static QString directionLabel(Direction direction);
    static QString directionKey(Direction direction);

    // The stored form, without the pending crossing.
    QJsonObject toJson() const;
    // Nothing when a required member is missing or of the wrong kind, the direction is neither "above" nor
    // "below", the id is no UUID, or "cooldown", "awaitsReset" or a trigger member has the wrong kind.
    static std::optional<PriceAlert> fromJson(const QJsonObject& object);
};

// An alert that fired, on its way to the banner and the desktop notification.
struct FiredAlert {
    PriceAlert alert; // right after firing
    double price = 0; // the firing price, in the alert's currency
    std::optional<QString> imageURL;
    bool operator==(const FiredAlert&) const = default;
};

// A first crossing reading that a second source may confirm.
struct PendingAlert {
    QString alertID;
    QString coinId;
    std::optional<double> unitsPerUSD; // alert-currency units per US dollar in the reading
    std::optional<QString> imageURL;
    bool operator==(const PendingAlert&) const = default;
};

// Infinite or NaN gives the default; anything else is clamped to the cool-down options' range.
double normalizedCooldown(double seconds);
// "15 min", "1 h", "4 h", "1 day", "2 days".
QString cooldownText(double seconds);
// 900, 3600, 14400 and 86400 seconds.
const std::vector<double>& cooldownOptions();

} // namespace lumrik
