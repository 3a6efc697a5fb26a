#include "markets/crypto/PriceStoreLink.h"

#include "markets/crypto/CryptoPriceStore.h"
#include "markets/crypto/CryptoViewModel.h"
#include "settings/SettingsManager.h"

namespace lumrik {

PriceStoreLink::PriceStoreLink(CryptoViewModel& viewModel, SettingsManager& settings, Converter converter,
                               Scheduler* scheduler)
    : m_viewModel(viewModel), m_settings(settings), m_converter(std::move(converter)), m_scheduler(scheduler)
{}

PriceStoreLink::~PriceStoreLink()
{
    disappear();
}

void PriceStoreLink::update(bool pricesOnScreen)
{
    const bool appearing = !m_isShown;
    if (appearing) {
        m_isShown = true;
        m_onScreen.reset();
    }
    if (m_onScreen.changed(pricesOnScreen))
        m_viewModel.setOnScreen(pricesOnScreen);
    if (appearing)
        appear();
}

void PriceStoreLink::appear()
{
    // Only this view model's store counts.
    m_priceChanges.followChanges([this] { m_viewModel.store().priceChanges(); },
                                 [this] { syncConverter(true); });
    m_lastConverterSettings.reset();
    m_converterSettings.follow([this] {
        const std::pair<bool, bool> flags{m_settings.converterCryptoEnabled(),
                                          m_settings.converterFiatEnabled()};
        const bool isChange = m_lastConverterSettings && *m_lastConverterSettings != flags;
        m_lastConverterSettings = flags;
        if (isChange)
            syncConverter(false);
    });
    // The converter's first sync and rate request (which loads the network's TLS backend) wait until the
    // window has shown; the converter's label takes its values on the next turn.
    if (m_scheduler)
        m_appearanceSync =
            ScheduledTask(*m_scheduler, m_scheduler->schedule(0, [this] { syncConverter(true); }));
    else
        syncConverter(true);
}

void PriceStoreLink::syncConverter(bool refreshRates)
{
    if (m_converter.sync)
        m_converter.sync();
    // With the markets off the notch fetches no rates: the converter asks for its own while it is shown.
    if (refreshRates && m_settings.cryptoEnabled() && m_settings.converterEnabled() &&
        m_converter.refreshRatesIfNeeded)
        m_converter.refreshRatesIfNeeded();
}

void PriceStoreLink::disappear()
{
    if (!m_isShown)
        return;
    m_isShown = false;
    m_appearanceSync.cancel();
    m_priceChanges.stop();
    m_converterSettings.stop();
    // Attaches the store, removes this client and reschedules only when it was registered.
    m_viewModel.setOnScreen(false);
}

} // namespace lumrik
