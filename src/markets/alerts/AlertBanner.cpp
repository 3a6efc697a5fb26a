/*
 * Turns one fired alert into its two announcements, the notch banner and the desktop message. from
 * freezes the firing into texts, notification and notificationBody word them for each channel, and
 * announceFiredAlert sends both.
 */
#include "markets/alerts/AlertBanner.h"

#include "markets/alerts/AlertNotifier.h"
#include "markets/data/CoinCatalog.h"
#include "notch/NotchNotificationCenter.h"

#include <QCoreApplication>

namespace lumrik {

AlertBanner AlertBanner::from(const FiredAlert& fired)
{
    const PriceAlert& alert = fired.alert;
    // The values follow the field order of AlertBanner. Several neighbours are strings, so a
    // swapped pair would still compile.
    return {QUuid::createUuid(),
            alert.coinId,
            alert.symbol,
            fired.imageURL,
            alert.direction,
            formatPrice(alert.currency, alert.targetPrice),
            formatPrice(alert.currency, fired.price)};
}

QString AlertBanner::subtitle() const
{
    return QCoreApplication::translate("AlertBanner", "Now %1").arg(priceText);
}

QString AlertBanner::notificationBody() const
{
    return QCoreApplication::translate("AlertBanner", "Now %1.").arg(priceText);
}

NotchNotification AlertBanner::notification() const
{
    NotchNotification notice(QStringLiteral("price:") + coinId);
    notice.icon = NotchNotification::CoinIcon{coinId, symbol, imageURL};
    notice.title = title();
    notice.subtitle = subtitle();
    notice.subtitleLineLimit = 1;
    // The arrow and its colour direction follow the side the alert watches, not the latest price
    // move.
    notice.mark = direction == PriceAlert::Direction::above
                      ? NotchNotification::Mark{QStringLiteral("arrow.up.right"), MarketDirection::up}
                      : NotchNotification::Mark{QStringLiteral("arrow.down.right"), MarketDirection::down};
    notice.showsCloseButton = true;
    notice.onTap = NotchNotification::OpenCoin{coinId};
    notice.duration = std::chrono::seconds(7);
    notice.pausesOnHover = true;
    notice.priority = NotchNotification::Priority::Normal;
    notice.sound = NotchNotification::Sound::Default;
    return notice;
}

// The banner is keyed by coin and the desktop message by alert: two alerts firing on one coin
// share a banner slot but keep separate desktop messages.
void announceFiredAlert(const FiredAlert& fired, NotchNotificationCenter& banners, AlertNotifier& notifier)
{
    const AlertBanner banner = AlertBanner::from(fired);
    banners.post(banner.notification());
    notifier.deliver(banner.title(), banner.notificationBody(), fired.alert.id, fired.alert.coinId);
}

} // namespace lumrik
