#pragma once

#include "platform/Observation.h"

#include <QString>
#include <QUuid>

#include <optional>

namespace lumrik {

// An accessory event shown in the closed notch.
struct AccessoryActivity {
    QUuid id;
    QString address; // the accessory's Bluetooth address
    QString name;
    bool operator==(const AccessoryActivity&) const = default;
};

// The accessory activity the closed notch shows now, if any; shared and observed (GUI thread). Timing
// and the Bluetooth events that fill it come with the accessory activities.
class AccessoryActivityCenter {
public:
    AccessoryActivityCenter() = default;
    AccessoryActivityCenter(const AccessoryActivityCenter&) = delete;
    AccessoryActivityCenter& operator=(const AccessoryActivityCenter&) = delete;
    static AccessoryActivityCenter& shared();

    const std::optional<AccessoryActivity>& current() const { return m_current.get(); }
    void setCurrent(std::optional<AccessoryActivity> activity) { m_current.set(std::move(activity)); }

private:
    ObservationRegistrar m_registrar;
    Observed<std::optional<AccessoryActivity>> m_current{m_registrar};
};

} // namespace lumrik
