/*
 * Switches the bus's discovery and turns the adverts it emits into messages for one handler.
 * setWantsScan connects to the bus on first use and forwards only changes of the wish,
 * handleAdvert filters by signal, model and repetition, and shutDown ends the scan, disconnects
 * and forgets what was passed on.
 */
#include "activities/ProximityScanRadio.h"

#include "platform/BluetoothBus.h"
#include "platform/Clock.h"

namespace lumrik {

ProximityScanRadio::ProximityScanRadio(BluetoothBus& bus, Clock& clock, MessageHandler onMessage,
                                       QObject* parent)
    : QObject(parent), m_bus(bus), m_clock(clock), m_onMessage(std::move(onMessage))
{}

ProximityScanRadio::~ProximityScanRadio()
{
    if (m_wantsScan)
        m_bus.setDiscovering(false);
}

void ProximityScanRadio::setWantsScan(bool wanted, const QSet<int>& models)
{
    m_models = models;
    // The connection comes before discovery starts and outlasts pauses, during which handleAdvert
    // drops adverts by m_wantsScan.
    if (wanted && !m_listening) {
        connect(&m_bus, &BluetoothBus::appleAdvert, this, &ProximityScanRadio::handleAdvert);
        m_listening = true;
    }
    if (wanted == m_wantsScan)
        return;
    m_wantsScan = wanted;
    m_bus.setDiscovering(wanted);
}

void ProximityScanRadio::shutDown()
{
    setWantsScan(false, m_models);
    if (m_listening) {
        disconnect(&m_bus, &BluetoothBus::appleAdvert, this, &ProximityScanRadio::handleAdvert);
        m_listening = false;
    }
    m_lastPassed.clear();
}

void ProximityScanRadio::handleAdvert(const QByteArray& data, int rssi)
{
    if (!m_wantsScan || rssi < kWeakestRssi || rssi > -1)
        return;
    const auto message = ProximityPairingMessage::parseApplePayload(std::span(
        reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size())));
    if (!message || !m_models.contains(message->model))
        return;
    const double now = m_clock.uptime();
    const bool isNear = rssi >= kNearRssi;
    const auto last = m_lastPassed.constFind(message->model);
    // A dropped repeat does not renew the time: after a pass at 10.0, the same message at 10.4 is
    // dropped and at 11.0 passes. A changed message or crossing -60 passes at once.
    if (last != m_lastPassed.cend() && last->message == *message && last->isNear == isNear &&
        now - last->at < kRepeatWindow)
        return;
    m_lastPassed.insert(message->model, {*message, isNear, now});
    if (m_onMessage)
        m_onMessage(*message, rssi);
}

} // namespace lumrik
