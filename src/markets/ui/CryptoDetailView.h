#pragma once

#include "markets/CryptoPrice.h"
#include "notch/ui/NotchPlaceholderView.h"

#include <QCoreApplication>

namespace lumrik {

// The page of one coin, as the notch shows it until the coin detail views are built: it names the
// page and the coin.
class CryptoDetailView final : public NotchPlaceholderView {
public:
    explicit CryptoDetailView(const CryptoPrice& crypto, QWidget* parent = nullptr)
        : NotchPlaceholderView(QCoreApplication::translate("CryptoDetailView", "Crypto"), crypto.symbol,
                               Style::Page, parent),
          m_coinId(crypto.coinId)
    {}
    const QString& coinId() const { return m_coinId; }

private:
    QString m_coinId;
};

} // namespace lumrik
