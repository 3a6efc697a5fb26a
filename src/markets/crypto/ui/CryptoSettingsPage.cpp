#include "markets/crypto/ui/CryptoSettingsPage.h"

#include "markets/crypto/ui/WatchlistSettingsGroup.h"
#include "markets/stocks/ui/StocksSettingsContent.h"
#include "settings/SettingsManager.h"

#include <QVBoxLayout>

namespace lumrik {

QWidget* CryptoSettingsPage::make(QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new WatchlistSettingsGroup(SettingsManager::shared(), nullptr, {}, page));
    layout->addSpacing(22);
    layout->addWidget(
        new StocksSettingsContent(StocksSettingsContent::sharedServices(SettingsManager::shared()), page));
    layout->addStretch();
    return page;
}

} // namespace lumrik
