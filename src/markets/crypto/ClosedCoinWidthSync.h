#pragma once

#include "markets/data/CryptoPrice.h"
#include "notch/ClosedPillSides.h"
#include "notch/ValueWatch.h"
#include "platform/Observation.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace lumrik {

class CryptoViewModel;
class SettingsManager;
class StockQuoteStore;

// Keeps the measured widths of the closed notch's coin pill in the notch view's state: recomputed on
// appearance, when the change figure or the island style is switched, when prices or quotes update and
// when the closed-notch market settings change; written only when they differ. GUI thread only.
class ClosedCoinWidthSync {
public:
    // The leading and trailing widths the pill needs for items.
    using Measure = std::function<std::pair<double, double>(const std::vector<CryptoPrice>& items,
                                                            bool showsChange, bool isIsland)>;
    // Where the sides are kept (the notch view's state).
    struct Binding {
        std::function<std::optional<ClosedPillSides>()> get;
        std::function<void(const std::optional<ClosedPillSides>&)> set;
    };

    // stocks: the notch's stock store (none: no quotes are followed).
    ClosedCoinWidthSync(CryptoViewModel& viewModel, SettingsManager& settings, StockQuoteStore* stocks,
                        Measure measure, Binding sides);
    ~ClosedCoinWidthSync();
    ClosedCoinWidthSync(const ClosedCoinWidthSync&) = delete;
    ClosedCoinWidthSync& operator=(const ClosedCoinWidthSync&) = delete;

    // The values of one render; the first call is the view's appearance.
    void update(bool showsChange, bool isIsland);
    void disappear();

    // Absent without items, else both widths rounded up to whole points.
    static std::optional<ClosedPillSides> target(const std::vector<CryptoPrice>& items,
                                                 const Measure& measure, bool showsChange, bool isIsland);

private:
    void appear();
    void recompute();

    CryptoViewModel& m_viewModel;
    SettingsManager& m_settings;
    StockQuoteStore* m_stocks;
    Measure m_measure;
    Binding m_sides;
    bool m_isShown = false;
    bool m_showsChange = false;
    bool m_isIsland = false;
    ValueWatch<std::pair<bool, bool>> m_flags{false};
    ValueWatch<std::pair<bool, bool>> m_settingsFlags{false};
    Observer m_settingsObserver;
    Observer m_storeChanges;
};

} // namespace lumrik
