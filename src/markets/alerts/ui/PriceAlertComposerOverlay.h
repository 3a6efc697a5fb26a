#pragma once

#include "common/ui/OverlayPresentation.h"
#include "markets/alerts/ui/PriceAlertComposer.h"

#include <QPointer>

#include <functional>

class QWidget;

namespace lumrik {

class Clock;
class Scheduler;

// The price alert composer laid over the whole of a page, as the crypto, markets and stocks pages show it:
// it comes and goes on the pages' spring (fading in as it rises from below and grows from 0.98 about its
// bottom centre; only fading under reduced motion), one frame at a time on the notch's clock and scheduler.
// While it shows, the page's part under it takes no clicks. A closing card takes no clicks, is left out of
// what assistive technologies read of the page (whose interface lists its children through
// accessibleChildWidgets) and is hidden and deleted once it has gone; a page that is hidden, or closeAtOnce,
// ends it without motion. GUI thread only.
class PriceAlertComposerOverlay {
public:
    // closed: runs after the card was asked to go (the page's part under it takes clicks again by then).
    PriceAlertComposerOverlay(QWidget& page, Clock& clock, Scheduler& scheduler, bool reduceMotion,
                              std::function<void()> closed = {});
    ~PriceAlertComposerOverlay();
    PriceAlertComposerOverlay(const PriceAlertComposerOverlay&) = delete;
    PriceAlertComposerOverlay& operator=(const PriceAlertComposerOverlay&) = delete;

    // Makes a composer for crypto over the page and brings it in (nothing while one shows); a card still
    // leaving goes at once. covered (the page's band) takes no clicks while it shows.
    PriceAlertComposer* open(CryptoPrice crypto, QString currencyCode, PriceAlertComposer::Services services,
                             QWidget* covered);
    // Closes the card (as its own Close does) without its leaving motion.
    void closeAtOnce();
    // Fits the card, and one still leaving, to the page.
    void layout();

    PriceAlertComposer* composer() const { return m_composer; }
    const OverlayPresentation& presentation() const { return m_presentation; }

private:
    void dismiss();
    void setPresence(double presence);

    QWidget& m_page;
    std::function<void()> m_closed;
    QPointer<PriceAlertComposer> m_composer;
    QPointer<PriceAlertComposer> m_leaving;
    QPointer<QWidget> m_covered;
    OverlayPresentation m_presentation;
    bool m_atOnce = false;
};

} // namespace lumrik
