#pragma once

namespace lumrik {

class CoinLogos;
class RemoteImageCache;
class StockLogoStore;

// The pictures the markets' views paint coins and stocks with: the logos that ship with the program, the
// coins' remote images and the relay's logos of stocks and of coins without one. Made by the composition
// root; the views that paint avatars keep it and hand it to the painters, and repaint on its loaded signals.
struct MarketLogos {
    CoinLogos& bundled;
    RemoteImageCache& images;
    StockLogoStore& relay;
};

} // namespace lumrik
