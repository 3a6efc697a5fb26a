#pragma once

#include "markets/converter/ConverterSettingsOptions.h"
#include "platform/Observation.h"

#include <QWidget>

namespace lumrik {

class CustomCoinStore;
class SettingsGroup;
class SettingsManager;
class SettingsMenuPicker;
class SettingsToggleRow;

// The Converter section of the settings window: the converter's switch, which kinds of currency it offers
// (one always stays on: each switch is disabled while the other kind is off) and the pair it starts with.
// The menus list the offered currencies and show the stored choice while it is among them, else a
// fallback that is never written. The page holds no state besides the fiat list, fixed when it is built.
class ConverterSettingsContent : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDividerInset = 56;

    // customCoins: the names of the tracked coins that are not built in.
    ConverterSettingsContent(SettingsManager& settings, const CustomCoinStore& customCoins,
                             QList<ConverterOption> fiatOptions, QWidget* parent = nullptr);

    SettingsToggleRow* cryptoRow() const { return m_crypto; }
    SettingsToggleRow* fiatRow() const { return m_fiat; }
    SettingsGroup* currenciesGroup() const { return m_currencies; }
    SettingsGroup* pairGroup() const { return m_pair; }
    // The menus as they are now (they are built again when the options change).
    SettingsMenuPicker* fromMenu() const;
    SettingsMenuPicker* toMenu() const;

    QList<ConverterOption> currencyOptions() const;
    QString fromSelection() const;
    QString toSelection() const;

private:
    QList<ConverterOption> coinOptions() const;

    SettingsManager& m_settings;
    const CustomCoinStore& m_customCoins;
    QList<ConverterOption> m_fiatOptions;
    SettingsToggleRow* m_crypto = nullptr;
    SettingsToggleRow* m_fiat = nullptr;
    SettingsGroup* m_currencies = nullptr;
    SettingsGroup* m_pair = nullptr;
    Observer m_observer;
};

namespace ConverterSettingsPage {
QWidget* make(QWidget* parent, SettingsManager& settings, const CustomCoinStore& customCoins);
}

} // namespace lumrik
