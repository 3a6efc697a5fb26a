#pragma once

#include "platform/Observation.h"

#include <QList>
#include <QWidget>

namespace lumrik {

struct MarketLogos;
class SettingsManager;

// The second page: the coins the notch follows, the display currency and the optional modules. Every
// control writes the setting at once; the page keeps no copy and follows the settings, so changes made in
// the settings window show here too.
class PersonalizePage : public QWidget {
    Q_OBJECT
public:
    // logos: the pictures of the coin chips.
    PersonalizePage(SettingsManager& settings, const MarketLogos& logos, QWidget* parent = nullptr);

    // The chips in grid order, the currency segments and the module switches (tests click them).
    QList<QWidget*> coinChips() const { return m_chips; }
    QList<QWidget*> currencySegments() const { return m_segments; }
    QList<QWidget*> moduleToggles() const { return m_modules; }

private:
    SettingsManager& m_settings;
    QList<QWidget*> m_chips;
    QList<QWidget*> m_segments;
    QList<QWidget*> m_modules;
    Observer m_observer;
};

} // namespace lumrik
