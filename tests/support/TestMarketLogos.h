#pragma once

#include "markets/MarketLogos.h"
#include "markets/crypto/CoinLogos.h"
#include "markets/stocks/StockLogoStore.h"
#include "net/RemoteImageCache.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include <QString>
#include <QUrl>

namespace lumrik::test {

// The coin and stock pictures of a test's views: the logos that ship with the program, an image cache of
// its own and a relay logo store without a relay (so it fetches nothing), on a manual clock and scheduler.
struct TestMarketLogos {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    CoinLogos bundled;
    RemoteImageCache images{scheduler};
    StockLogoStore relay{QUrl(), QString(), clock, scheduler};
    MarketLogos logos{bundled, images, relay};

    operator const MarketLogos&() const { return logos; }
};

} // namespace lumrik::test
