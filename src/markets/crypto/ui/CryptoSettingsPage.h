#pragma once

class QWidget;

namespace lumrik {

// The Crypto section of the settings window: the coin watchlist and the stocks. Registered with
// SettingsPages::add by the program at start; the window builds it when it first shows the section.
namespace CryptoSettingsPage {
QWidget* make(QWidget* parent);
}

} // namespace lumrik
