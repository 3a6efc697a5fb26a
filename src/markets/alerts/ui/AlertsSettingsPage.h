#pragma once

class QWidget;

namespace lumrik {

struct MarketServices;

// The Alerts section of the settings window: the price alerts and their notices. Registered with
// SettingsPages::add by the program at start; the window builds it when it first shows the section.
namespace AlertsSettingsPage {
QWidget* make(QWidget* parent, const MarketServices& markets);
}

} // namespace lumrik
