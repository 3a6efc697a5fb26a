#pragma once

#include "notch/ValueWatch.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <functional>
#include <utility>

namespace lumrik {

class CryptoViewModel;
class SettingsManager;

// Registers a notch view as an on-screen client of its price store while crypto prices are visible, and
// keeps the notch's converter in step with the prices. GUI thread only.
class PriceStoreLink {
public:
    // What the link does to the notch's converter model.
    struct Converter {
        std::function<void()> sync;                 // re-reads the prices of the view model
        std::function<void()> refreshRatesIfNeeded; // fetches exchange rates when they are old
    };

    // With a scheduler the appearance's converter sync and rate request wait for the event loop's next turn
    // (the notch's window shows first); without one they run at once.
    PriceStoreLink(CryptoViewModel& viewModel, SettingsManager& settings, Converter converter,
                   Scheduler* scheduler = nullptr);
    PriceStoreLink(const PriceStoreLink&) = delete;
    PriceStoreLink& operator=(const PriceStoreLink&) = delete;
    ~PriceStoreLink();

    // The value of one render; the first call is the view's appearance.
    void update(bool pricesOnScreen);
    // The view left the screen: withdraws the registration (the next update appears again).
    void disappear();

private:
    void appear();
    void syncConverter(bool refreshRates);

    CryptoViewModel& m_viewModel;
    SettingsManager& m_settings;
    Converter m_converter;
    Scheduler* m_scheduler;
    ScheduledTask m_appearanceSync;
    ValueWatch<bool> m_onScreen{true};
    bool m_isShown = false;
    Observer m_priceChanges;
    Observer m_converterSettings;
    std::optional<std::pair<bool, bool>> m_lastConverterSettings;
};

} // namespace lumrik
