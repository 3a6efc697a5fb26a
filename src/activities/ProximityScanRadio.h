#pragma once

#include "activities/ProximityPairingMessage.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <functional>

namespace lumrik {

class BluetoothBus;
class Clock;

// Low-energy discovery through the Bluetooth service, and the filter of what it hears: Apple proximity
// adverts of the wanted models within the signal window, each identical message at most once a second
// per nearness. The service sends only changed adverts; a device it drops takes nothing of ours with it.
class ProximityScanRadio : public QObject {
    Q_OBJECT
public:
    static constexpr int kWeakestRssi = -75;
    static constexpr int kNearRssi = -60;
    static constexpr double kRepeatWindow = 1.0;

    using MessageHandler = std::function<void(const ProximityPairingMessage&, int rssi)>;
    ProximityScanRadio(BluetoothBus& bus, Clock& clock, MessageHandler onMessage, QObject* parent = nullptr);
    ~ProximityScanRadio() override;

    virtual void setWantsScan(bool wanted, const QSet<int>& models);
    virtual void setModels(const QSet<int>& models) { m_models = models; }
    virtual void shutDown();

    bool wantsScan() const { return m_wantsScan; }
    const QSet<int>& models() const { return m_models; }
    // An advert's Apple manufacturer data (without the company identifier) and its signal strength.
    void handleAdvert(const QByteArray& data, int rssi);

private:
    struct Passed {
        ProximityPairingMessage message;
        bool isNear = false;
        double at = 0;
    };
    BluetoothBus& m_bus;
    Clock& m_clock;
    MessageHandler m_onMessage;
    bool m_wantsScan = false;
    bool m_listening = false;
    QSet<int> m_models;
    QHash<int, Passed> m_lastPassed;
};

} // namespace lumrik
