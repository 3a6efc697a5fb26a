#pragma once

#include "platform/Observation.h"

#include <QObject>
#include <QVariant>

namespace lumrik {

class UserDefaults;

// The desktop's glass tint, 0…1, which the window backdrop lays over its layers as a dark tint. It is
// read from the settings store under "NSGlassTintAmount" and re-read on the GUI thread whenever the key
// changes or the glass effect is said to have changed. Missing or unreadable values read as 0 (no tint).
class SystemGlassAppearance : public QObject {
    Q_OBJECT
public:
    static QString tintAmountKey() { return QStringLiteral("NSGlassTintAmount"); }

    explicit SystemGlassAppearance(UserDefaults& defaults);
    static SystemGlassAppearance& shared();

    // Observed.
    double tintAmount() const { return m_tintAmount.get(); }
    // The glass effect changed: the tint is re-read on the next turn of the event loop.
    void onEffectChanged() { scheduleReload(); }

    // A stored value as a tint amount: numbers and decimal strings, clamped to 0…1; anything else 0.
    static double readTintAmount(const QVariant& value);

private:
    void scheduleReload();
    void reload();

    UserDefaults& m_defaults;
    ObservationRegistrar m_registrar;
    Observed<double> m_tintAmount{m_registrar, 0.0};
};

} // namespace lumrik
