#include "markets/crypto/ui/CryptoDetailView.h"

#include "markets/alerts/AlertNotifier.h"
#include "markets/alerts/PriceAlertCenter.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/alerts/ui/PriceAlertComposer.h"
#include "markets/crypto/CryptoPriceStore.h"
#include "markets/crypto/CryptoViewModel.h"
#include "settings/SettingsManager.h"

#include <QGraphicsOpacityEffect>

namespace lumrik {

namespace {
constexpr int kInsetX = 16;
constexpr int kInsetY = 10;
} // namespace

CryptoDetailView::CryptoDetailView(const CryptoPrice& crypto, CryptoViewModel& viewModel,
                                   CryptoHeroBand::Services services, CoinAlertLinks alerts,
                                   std::function<void(bool)> isHoveringList,
                                   std::optional<CryptoWatchlistHost::Environment> watchlist, QWidget* parent)
    : QWidget(parent), m_crypto(crypto), m_viewModel(viewModel), m_isHoveringList(std::move(isHoveringList)),
      m_band(new CryptoHeroBand(
          crypto, viewModel, m_scrub, services, alerts.alerts, [this](int by) { step(by); }, this)),
      m_clock(services.clock), m_motion(services), m_alerts(std::move(alerts))
{
    setAttribute(Qt::WA_TranslucentBackground);
    connect(m_band, &CryptoHeroBand::alertRequested, this, [this] { openAlertComposer(); });
    if (!watchlist)
        return;
    m_watchlist = new CryptoWatchlistHost(viewModel, *watchlist, this);
    auto* dim = new QGraphicsOpacityEffect(m_band);
    dim->setOpacity(0.35);
    dim->setEnabled(false);
    m_band->setGraphicsEffect(dim);
    // The band sits above the strip's layer so it keeps its clicks; the open sheet goes above both.
    m_band->raise();
    connect(m_watchlist, &CryptoWatchlistHost::sheetShown, this, [this, dim](bool shown) {
        dim->setEnabled(shown);
        m_band->setAttribute(Qt::WA_TransparentForMouseEvents, shown);
        if (shown)
            m_watchlist->raise();
        else
            m_band->raise();
    });
}

CryptoDetailView::~CryptoDetailView()
{
    delete m_composer;
    // The band and its chart read the scrub state: they go first.
    delete m_band;
}

void CryptoDetailView::setCrypto(const CryptoPrice& crypto)
{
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
    if (m_composer)
        return;
    const QString currency =
        m_crypto.quoteCurrency.isEmpty() ? m_alerts.settings.cryptoCurrency() : m_crypto.quoteCurrency;
    PriceAlertComposer::Services services{m_alerts.alerts,       m_alerts.settings, m_clock,
                                          m_alerts.currentPrice, &m_motion.clock,   &m_motion.scheduler,
                                          m_motion.reduceMotion};
    m_composer = PriceAlertComposer::openOver(this, m_band, m_crypto, currency, services);
    m_composer->followNotifications(m_alerts.notificationsAvailable);
}

void CryptoDetailView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_composer)
        m_composer->setGeometry(rect());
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
