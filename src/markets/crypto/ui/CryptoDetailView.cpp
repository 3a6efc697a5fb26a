#include "markets/crypto/ui/CryptoDetailView.h"

#include "markets/alerts/AlertNotifier.h"
#include "markets/alerts/PriceAlertCenter.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/alerts/ui/PriceAlertComposer.h"
#include "markets/crypto/CryptoPriceStore.h"
#include "markets/crypto/CryptoViewModel.h"
#include "settings/SettingsManager.h"

#include "common/ui/LayerLookEffect.h"
#include "common/ui/ListedChildrenAccessible.h"

#include <QAccessible>

namespace lumrik {

namespace {
constexpr int kInsetX = 16;
constexpr int kInsetY = 10;

// The page to assistive technologies: its child widgets, without an alert composer on its way out.
QAccessibleInterface* pageAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("lumrik::CryptoDetailView") || !object || !object->isWidgetType())
        return nullptr;
    return new ListedChildrenAccessible(static_cast<QWidget*>(object),
                                        [](QList<QAccessibleInterface*> children) { return children; });
}
} // namespace

CryptoDetailView::CryptoDetailView(const CryptoPrice& crypto, CryptoViewModel& viewModel,
                                   CryptoHeroBand::Services services, CoinAlertLinks alerts,
                                   std::function<void(bool)> isHoveringList,
                                   std::optional<CryptoWatchlistHost::Environment> watchlist, QWidget* parent)
    : QWidget(parent), m_crypto(crypto), m_viewModel(viewModel), m_isHoveringList(std::move(isHoveringList)),
      m_band(new CryptoHeroBand(
          crypto, viewModel, m_scrub, services, alerts.alerts, [this](int by) { step(by); }, this)),
      m_clock(services.clock), m_motion(services), m_alerts(std::move(alerts)),
      m_composer(*this, services.clock, services.scheduler, services.reduceMotion, [this] {
          // Behind an open add-coin sheet the band still takes no clicks.
          if (m_watchlist && m_watchlist->sheet())
              m_band->setAttribute(Qt::WA_TransparentForMouseEvents, true);
      })
{
    static const bool accessible = [] {
        QAccessible::installFactory(&pageAccessible);
        return true;
    }();
    (void)accessible;
    setAttribute(Qt::WA_TranslucentBackground);
    connect(m_band, &CryptoHeroBand::alertRequested, this, [this] { openAlertComposer(); });
    if (!watchlist)
        return;
    m_watchlist = new CryptoWatchlistHost(viewModel, *watchlist, this);
    m_watchlist->setReduceMotion(services.reduceMotion);
    // The band sits above the strip's layer so it keeps its clicks; the open sheet goes above both.
    m_band->raise();
    connect(m_watchlist, &CryptoWatchlistHost::sheetShown, this, [this](bool shown) {
        // Behind the sheet the band takes no clicks.
        m_band->setAttribute(Qt::WA_TransparentForMouseEvents, shown || m_composer.composer());
        if (shown)
            m_watchlist->raise();
    });
    connect(m_watchlist, &CryptoWatchlistHost::sheetPresence, this, [this](double presence) {
        // The band shrinks towards the page's top and dims with the strip as the sheet comes.
        LayerLookEffect::apply(m_band, OverlayPresentation::behindLook(presence), QPointF(width() / 2.0, 0));
        // A sheet that has left lies under the band again.
        if (presence <= 0 && !m_watchlist->sheet())
            m_band->raise();
        if (m_composer.composer())
            m_composer.composer()->raise();
    });
}

CryptoDetailView::~CryptoDetailView()
{
    // The band and its chart read the scrub state: they go first.
    delete m_band;
}

void CryptoDetailView::setCrypto(const CryptoPrice& crypto)
{
    // Another coin closes the composer of the last one, at once.
    if (crypto.coinId != m_crypto.coinId)
        m_composer.closeAtOnce();
    m_crypto = crypto;
    m_band->setCrypto(crypto);
}

int CryptoDetailView::currentIndex() const
{
    const auto& list = m_viewModel.store().cryptos();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].coinId == m_crypto.coinId)
            return static_cast<int>(i);
    }
    return 0;
}

void CryptoDetailView::step(int by)
{
    const auto& list = m_viewModel.store().cryptos();
    const int n = static_cast<int>(list.size());
    if (n == 0)
        return;
    const int i = ((currentIndex() + by) % n + n) % n;
    const CryptoPrice next = list[static_cast<size_t>(i)];
    m_viewModel.showCoin(next);
}

void CryptoDetailView::openAlertComposer()
{
    if (m_composer.composer())
        return;
    const QString currency =
        m_crypto.quoteCurrency.isEmpty() ? m_alerts.settings.cryptoCurrency() : m_crypto.quoteCurrency;
    PriceAlertComposer::Services services{m_alerts.alerts,       m_alerts.settings, m_clock,
                                          m_alerts.currentPrice, &m_motion.clock,   &m_motion.scheduler,
                                          m_motion.reduceMotion};
    m_composer.open(m_crypto, currency, services, m_band)
        ->followNotifications(m_alerts.notificationsAvailable);
}

void CryptoDetailView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A page that goes away takes its add-coin sheet with it; the composer stays.
    if (m_watchlist)
        m_watchlist->closeSheet(true);
}

void CryptoDetailView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_composer.layout();
    m_band->setGeometry(kInsetX, kInsetY, std::max(0, width() - 2 * kInsetX),
                        static_cast<int>(HeroBandRules::kHeight));
    if (m_watchlist)
        m_watchlist->setGeometry(rect());
}

void CryptoDetailView::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    if (m_isHoveringList)
        m_isHoveringList(true);
}

void CryptoDetailView::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (m_isHoveringList)
        m_isHoveringList(false);
}

} // namespace lumrik
