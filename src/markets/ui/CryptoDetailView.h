#pragma once

#include "markets/CryptoPrice.h"
#include "markets/ui/CryptoWatchlistHost.h"
#include "notch/ui/NotchPlaceholderView.h"

#include <QCoreApplication>
#include <QResizeEvent>

namespace lumrik {

// The page of one coin, as the notch shows it until the coin detail views are built: it names the page
// and the coin, with the watchlist's coin strip (and its add-coin sheet) along the bottom.
class CryptoDetailView final : public NotchPlaceholderView {
public:
    CryptoDetailView(const CryptoPrice& crypto, CryptoViewModel& viewModel,
                     CryptoWatchlistHost::Environment environment, QWidget* parent = nullptr)
        : NotchPlaceholderView(QCoreApplication::translate("CryptoDetailView", "Crypto"), crypto.symbol,
                               Style::Page, parent),
          m_coinId(crypto.coinId),
          m_watchlist(new CryptoWatchlistHost(viewModel, std::move(environment), this))
    {}
    const QString& coinId() const { return m_coinId; }
    CryptoWatchlistHost* watchlist() const { return m_watchlist; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        NotchPlaceholderView::resizeEvent(event);
        m_watchlist->setGeometry(rect());
    }

private:
    QString m_coinId;
    CryptoWatchlistHost* m_watchlist;
};

} // namespace lumrik
