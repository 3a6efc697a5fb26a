#pragma once

#include "platform/Observation.h"

#include <QString>

#include <optional>

namespace lumrik {

// A request from elsewhere (a banner, another page) that the crypto page focus a coin; the serial
// changes with each request.
class WatchlistFocusRequest {
public:
    static WatchlistFocusRequest& shared();

    const std::optional<QString>& coinId() const { return m_coinId.get(); }
    int serial() const { return m_serial.get(); }
    void request(const QString& coinId)
    {
        m_coinId.set(coinId);
        m_serial.set(m_serial.peek() + 1);
    }

private:
    ObservationRegistrar m_registrar;
    Observed<std::optional<QString>> m_coinId{m_registrar};
    Observed<int> m_serial{m_registrar, 0};
};

} // namespace lumrik
