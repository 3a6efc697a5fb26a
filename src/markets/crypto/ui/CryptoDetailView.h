#pragma once

#include "common/ui/OverlayPresentation.h"
#include "markets/alerts/CoinAlertLinks.h"
#include "markets/alerts/ui/PriceAlertComposerOverlay.h"
#include "markets/crypto/ChartScrub.h"
#include "markets/crypto/ui/CryptoHeroBand.h"
#include "markets/crypto/ui/CryptoWatchlistHost.h"
#include "markets/data/CryptoPrice.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace lumrik {

class Clock;
class CryptoViewModel;

// The open crypto page for one coin: the hero band across the top (inset 16 left and right, 10 above),
// with the page's scrub state shared by its chart and price readout. The previous and next buttons step
// through the store's coins, wrapping at both ends. The pointer anywhere over the page counts as hovering
// the list. Given a watchlist environment, the coin strip runs along the bottom and its add-coin sheet is
// laid over the page, which shrinks towards its top, dims and ignores the pointer while the sheet is open.
// The band's bell lays the price alert composer over the page until the composer closes. Both come and go
// on the pages' spring, rising from below as they fade in (only fading under reduced motion); another coin
// closes the composer at once, and a page that goes away closes its sheet.
class CryptoDetailView : public QWidget {
    Q_OBJECT
public:
    CryptoDetailView(const CryptoPrice& crypto, CryptoViewModel& viewModel, CryptoHeroBand::Services services,
                     CoinAlertLinks alerts, std::function<void(bool)> isHoveringList = {},
                     std::optional<CryptoWatchlistHost::Environment> watchlist = std::nullopt,
                     QWidget* parent = nullptr);
    ~CryptoDetailView() override;

    const QString& coinId() const { return m_crypto.coinId; }
    void setCrypto(const CryptoPrice& crypto);
    // The shown coin's position in the store's list (0 when absent).
    int currentIndex() const;
    // Shows the coin d places on, wrapping; nothing with an empty list.
    void step(int by);

    CryptoHeroBand* band() const { return m_band; }
    CryptoWatchlistHost* watchlist() const { return m_watchlist; }
    ChartScrubState& scrub() { return m_scrub; }
    // Opens the alert composer for the shown coin (what the bell does); null while none is open.
    void openAlertComposer();
    PriceAlertComposer* alertComposer() const { return m_composer.composer(); }
    const OverlayPresentation& composerPresentation() const { return m_composer.presentation(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    CryptoPrice m_crypto;
    CryptoViewModel& m_viewModel;
    std::function<void(bool)> m_isHoveringList;
    ChartScrubState m_scrub;
    CryptoHeroBand* m_band;
    CryptoWatchlistHost* m_watchlist = nullptr;
    const Clock& m_clock;
    CryptoHeroBand::Services m_motion; // the frames the alert composer moves on
    CoinAlertLinks m_alerts;
    PriceAlertComposerOverlay m_composer;
};

} // namespace lumrik
