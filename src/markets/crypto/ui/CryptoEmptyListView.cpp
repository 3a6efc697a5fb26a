/*
 * Fills the crypto page with a short centred message while there is no coin to show. One followed
 * function turns the watchlist and the store's price flag into a State, and that state decides the
 * words, which child is visible and where things go. The text is painted by paintEvent while the
 * button and the spinner are child widgets placed by layoutChildren, so both methods work out the
 * same centred block. The button closes the notch and has the router ask for the settings window
 * after a delay.
 */
#include "markets/crypto/ui/CryptoEmptyListView.h"

#include "markets/crypto/CryptoPriceStore.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/crypto/ui/CryptoHeroBand.h"
#include "markets/crypto/ui/DetailGlyphs.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsRouter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPushButton>

namespace lumrik {

CryptoEmptyListView::CryptoEmptyListView(CryptoViewModel& viewModel, SettingsManager& settings,
                                         SettingsRouter& router, Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_settings(settings), m_router(router), m_scheduler(scheduler),
      m_add(new QPushButton(tr("Add coins"), this)), m_spinner(new ChartLoadingIndicator(scheduler, this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_add->setFocusPolicy(Qt::NoFocus);
    m_add->setFlat(true);
    m_add->setCursor(Qt::PointingHandCursor);
    m_add->setFont(DetailGlyphs::font(11, QFont::DemiBold));
    m_add->setStyleSheet(
        QStringLiteral("QPushButton { color: rgba(255,255,255,191); background: rgba(255,255,255,26);"
                       " border: none; border-radius: 11px; padding: 0 10px; }"));
    connect(m_add, &QPushButton::clicked, this, [this] { openCryptoSettings(); });
    m_observer.follow([this] {
        const State next =
            state(m_settings.trackedCryptoIds().isEmpty(), m_viewModel.store().pricesUnavailable());
        // Stored before the calls below, because layoutChildren and paintEvent both branch on it.
        m_state = next;
        m_add->setVisible(next == State::NoCoins);
        m_spinner->setVisible(next == State::Loading);
        layoutChildren();
        update();
    });
}

CryptoEmptyListView::~CryptoEmptyListView() = default;

CryptoEmptyListView::State CryptoEmptyListView::state(bool watchlistEmpty, bool pricesUnavailable)
{
    // An empty watchlist wins over missing prices: (true, true) gives NoCoins, (false, true)
    // Unavailable and (false, false) Loading.
    if (watchlistEmpty)
        return State::NoCoins;
    return pricesUnavailable ? State::Unavailable : State::Loading;
}

QString CryptoEmptyListView::title() const
{
    switch (m_state) {
    case State::NoCoins:
        return tr("No cryptocurrencies tracked");
    case State::Unavailable:
        // In the words of the offline notice and of the markets page.
        return QCoreApplication::translate("CryptoPriceStore", "Prices are offline");
    case State::Loading:
        break;
    }
    return tr("Loading prices\u2026");
}

QString CryptoEmptyListView::detail() const
{
    return m_state == State::Unavailable
               ? QCoreApplication::translate("CryptoPriceStore", "Lumrik will keep trying.")
               : QString();
}

void CryptoEmptyListView::openCryptoSettings()
{
    // The section is left on the router first, so it is already there when requestWindow runs 0.3
    // s later. The lambda holds a reference to the router, which has to outlive that delay.
    m_viewModel.collapse();
    m_router.setPendingSection(SettingsSection::Crypto);
    // Not tied to this view: closing the notch removes it before the settings open.
    m_scheduler.schedule(kOpenSettingsDelay, [&router = m_router] { router.requestWindow(); });
}

void CryptoEmptyListView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void CryptoEmptyListView::layoutChildren()
{
    const QFont titleFont = DetailGlyphs::font(12, QFont::DemiBold);
    const qreal line = QFontMetricsF(titleFont).height();
    // 20 is the stylesheet's padding of 10 on both sides, and the 1 makes up for the cast dropping
    // the fraction: a text 57.4 wide gives 78.4, cut to 78, which still holds the 77.4 needed.
    const int buttonWidth =
        static_cast<int>(QFontMetricsF(m_add->font()).horizontalAdvance(m_add->text()) + 20 + 1);
    const qreal total = line + 6 + 22;
    const qreal top = (height() - total) / 2;
    if (m_state == State::Loading) {
        m_spinner->setGeometry(width() / 2 - 10, static_cast<int>(top), 20, 20);
    } else {
        m_add->setGeometry((width() - buttonWidth) / 2, static_cast<int>(top + line + 6), buttonWidth, 22);
    }
}

void CryptoEmptyListView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont titleFont = DetailGlyphs::font(12, QFont::DemiBold);
    const QFont detailFont = DetailGlyphs::font(11, QFont::Medium);
    const qreal line = QFontMetricsF(titleFont).height();
    // Must match the sums in layoutChildren, or text and widgets drift apart. With a line of 15 in
    // a height of 143 the block is 43 tall and starts at 50: the button or the detail text sits at
    // 71, while the loading text sits at 76, 6 below the 20 px spinner.
    const qreal total = line + 6 + 22;
    const qreal top = (height() - total) / 2;
    if (m_state == State::Loading) {
        painter.setPen(QColor::fromRgbF(1, 1, 1, 0.45f));
        painter.setFont(detailFont);
        painter.drawText(QRectF(0, top + 26, width(), line), Qt::AlignCenter, title());
        return;
    }
    painter.setPen(QColor::fromRgbF(1, 1, 1, 0.7f));
    painter.setFont(titleFont);
    painter.drawText(QRectF(0, top, width(), line), Qt::AlignCenter, title());
    if (m_state == State::Unavailable) {
        painter.setPen(QColor::fromRgbF(1, 1, 1, 0.45f));
        painter.setFont(detailFont);
        painter.drawText(QRectF(0, top + line + 6, width(), line), Qt::AlignCenter, detail());
    }
}

} // namespace lumrik
