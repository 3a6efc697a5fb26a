#pragma once

#include "markets/alerts/PriceAlert.h"
#include "notch/NotchNotification.h"

#include <QString>
#include <QUuid>

#include <optional>

namespace lumrik {

class AlertNotifier;
class NotchNotificationCenter;

// The notch banner of one firing.
struct AlertBanner {
    QUuid id;
    QString coinId;
    QString symbol;
    std::optional<QString> imageURL;
    PriceAlert::Direction direction = PriceAlert::Direction::above;
    QString targetText;
    QString priceText;

    bool operator==(const AlertBanner&) const = default;

    static AlertBanner from(const FiredAlert& fired);
    QString title() const { return PriceAlert::firedTitle(symbol, targetText, direction); }
    // "Now <price>".
    QString subtitle() const;
    // The desktop notification's body: the subtitle with a full stop.
    QString notificationBody() const;
    // Keyed "price:<coin>", so a newer firing on the coin replaces the one shown or waiting.
    NotchNotification notification() const;
};

// Posts the banner and hands the desktop notification (identified by the alert's id) to the notifier.
void announceFiredAlert(const FiredAlert& fired, NotchNotificationCenter& banners, AlertNotifier& notifier);

} // namespace lumrik
