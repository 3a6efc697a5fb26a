/*
 * Mirrors one settings key as an observed number: the constructor reads it at once, and later
 * change notices queue a fresh read through the event loop.
 */
#include "common/SystemGlassAppearance.h"

#include "platform/UserDefaults.h"

#include <QPointer>
#include <QTimer>

#include <cmath>

namespace lumrik {

SystemGlassAppearance::SystemGlassAppearance(UserDefaults& defaults) : m_defaults(defaults)
{
    m_tintAmount.set(readTintAmount(m_defaults.object(tintAmountKey())));
    connect(&m_defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == tintAmountKey())
            scheduleReload();
    });
}

double SystemGlassAppearance::readTintAmount(const QVariant& value)
{
    double amount = 0;
    if (UserDefaults::isNumber(value)) {
        amount = value.toDouble();
    } else if (value.typeId() == QMetaType::QString) {
        bool ok = false;
        amount = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            amount = 0;
    }
    // Text such as "nan" or "inf" converts without error, and NaN fails both range tests, so it is
    // caught here. "2.5" ends as 1, "-1" as 0.
    if (!std::isfinite(amount) || amount <= 0)
        return 0;
    return std::min(amount, 1.0);
}

void SystemGlassAppearance::scheduleReload()
{
    QTimer::singleShot(0, this, [this] { reload(); });
}

void SystemGlassAppearance::reload()
{
    m_tintAmount.set(readTintAmount(m_defaults.object(tintAmountKey())));
}

} // namespace lumrik
