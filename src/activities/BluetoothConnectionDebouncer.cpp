/*
 * Remembers, per address, the latest connect, disconnect and showing, and answers from those times
 * whether another announcement is due. The two questions are independent: one looks at the last
 * disconnect, the other at the last showing and its battery. Both compare against the time the
 * caller passes in, so the answers depend on disconnects and showings having been recorded first.
 */
#include "activities/BluetoothConnectionDebouncer.h"

namespace lumrik {

bool BluetoothConnectionDebouncer::shouldAnnounceConnect(const QString& address, double now)
{
    // Stored before the decision, so a suppressed connect still counts as the latest one.
    m_lastConnect.insert(address, now);
    const auto disconnect = m_lastDisconnect.constFind(address);
    // With a disconnect at 100 s, a connect at 103 s gives false and one at 105 s gives true; an
    // address with no recorded disconnect passes.
    return disconnect == m_lastDisconnect.cend() || now - *disconnect >= kReconnectQuiet;
}

bool BluetoothConnectionDebouncer::allowsRepeat(const QString& address,
                                                const BluetoothAccessoryBattery& battery, double now) const
{
    const auto shown = m_lastShown.constFind(address);
    if (shown == m_lastShown.cend() || now - shown->at >= kRepeatAfter)
        return true;
    // Inside the 10 s window only the battery decides.
    return BluetoothAccessoryBattery::differsNotably(shown->battery, battery);
}

std::optional<double> BluetoothConnectionDebouncer::lastConnect(const QString& address) const
{
    const auto it = m_lastConnect.constFind(address);
    return it == m_lastConnect.cend() ? std::nullopt : std::optional<double>(*it);
}

std::optional<double> BluetoothConnectionDebouncer::lastDisconnect(const QString& address) const
{
    const auto it = m_lastDisconnect.constFind(address);
    return it == m_lastDisconnect.cend() ? std::nullopt : std::optional<double>(*it);
}

std::optional<BluetoothConnectionDebouncer::Shown>
BluetoothConnectionDebouncer::lastShown(const QString& address) const
{
    const auto it = m_lastShown.constFind(address);
    return it == m_lastShown.cend() ? std::nullopt : std::optional<Shown>(*it);
}

void BluetoothConnectionDebouncer::keepOnly(const QSet<QString>& addresses)
{
    const auto prune = [&addresses](auto& table) {
        // The erase call returns the next valid iterator, so the loop must not advance again after
        // it.
        for (auto it = table.begin(); it != table.end();)
            it = addresses.contains(it.key()) ? std::next(it) : table.erase(it);
    };
    prune(m_lastConnect);
    prune(m_lastDisconnect);
    prune(m_lastShown);
}

int BluetoothConnectionDebouncer::addressCount() const
{
    // An address can sit in one table only, so the union is counted, not the sum.
    QSet<QString> all;
    for (auto it = m_lastConnect.cbegin(); it != m_lastConnect.cend(); ++it)
        all.insert(it.key());
    for (auto it = m_lastDisconnect.cbegin(); it != m_lastDisconnect.cend(); ++it)
        all.insert(it.key());
    for (auto it = m_lastShown.cbegin(); it != m_lastShown.cend(); ++it)
        all.insert(it.key());
    return static_cast<int>(all.size());
}

} // namespace lumrik
