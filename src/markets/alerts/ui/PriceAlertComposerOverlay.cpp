/*
 * Runs the life of the card through two slots, one for the live composer and one for a card on its
 * way out. open() fills the live slot and starts the way in. The card's close callback leads to
 * dismiss(), which moves the card to the leaving slot and starts the way out. Both motions report
 * back through setPresence(), which applies each step to one card.
 */
#include "markets/alerts/ui/PriceAlertComposerOverlay.h"

#include "common/ui/ListedChildrenAccessible.h"
#include "platform/Log.h"

#include <QRectF>
#include <QWidget>

namespace lumrik {

PriceAlertComposerOverlay::PriceAlertComposerOverlay(QWidget& page, Clock& clock, Scheduler& scheduler,
                                                     bool reduceMotion, std::function<void()> closed)
    : m_page(page), m_closed(std::move(closed)),
      m_presentation(clock, scheduler, [this](double presence) { setPresence(presence); })
{
    m_presentation.setReduceMotion(reduceMotion);
}

PriceAlertComposerOverlay::~PriceAlertComposerOverlay()
{
    // Both cards are children of the page, so the page may have deleted them already; the
    // QPointers are null then and the deletes do nothing.
    delete m_composer;
    delete m_leaving;
}

PriceAlertComposer* PriceAlertComposerOverlay::open(CryptoPrice crypto, QString currencyCode,
                                                    PriceAlertComposer::Services services, QWidget* covered)
{
    // While a card shows, the call's arguments are ignored, the new covered widget included.
    if (m_composer)
        return m_composer;
    delete m_leaving;
    m_composer = new PriceAlertComposer(
        std::move(crypto), std::move(currencyCode), std::move(services), [this] { dismiss(); }, &m_page);
    m_covered = covered;
    if (covered)
        covered->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_composer->setGeometry(m_page.rect());
    m_composer->show();
    m_composer->raise();
    m_composer->open();
    m_presentation.presentLayer(true, nullptr, m_page.isVisible());
    return m_composer;
}

void PriceAlertComposerOverlay::closeAtOnce()
{
    if (!m_composer)
        return;
    // dismiss() reads this flag while close() runs, so it is lowered only afterwards.
    m_atOnce = true;
    m_composer->close();
    m_atOnce = false;
}

void PriceAlertComposerOverlay::dismiss()
{
    if (!m_composer)
        return;
    if (m_covered)
        m_covered->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // Not from inside the card's own click: it goes once it has left, taking no clicks meanwhile.
    m_composer->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    // Nor is it there for a screen reader any more.
    setLeftOutOfAccessibility(m_composer, true);
    // The slots change before the motion starts: setPresence() prefers m_composer, so the steps
    // out reach the leaving card only once that is null.
    m_leaving = m_composer;
    m_composer = nullptr;
    m_presentation.presentLayer(false, m_leaving, m_page.isVisible() && !m_atOnce);
    if (m_closed)
        m_closed();
}

void PriceAlertComposerOverlay::layout()
{
    for (PriceAlertComposer* composer : {m_composer.data(), m_leaving.data()}) {
        if (composer)
            composer->setGeometry(m_page.rect());
    }
}

void PriceAlertComposerOverlay::setPresence(double presence)
{
    PriceAlertComposer* composer = m_composer ? m_composer.data() : m_leaving.data();
    if (!composer)
        return;
    m_presentation.applyOverlayLook(composer, presence, QRectF(m_page.rect()), m_page.height());
    // When the card is at rest, shown or gone (journeys wait for it).
    if (presence >= 1 && m_composer)
        qCDebug(log::crypto) << "Alert composer shown";
    else if (presence <= 0 && !m_composer)
        qCDebug(log::crypto) << "Alert composer gone";
}

} // namespace lumrik
