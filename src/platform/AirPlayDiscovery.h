#pragma once

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace lumrik {

// One network speaker as a browse reports it.
struct AirPlayService {
    QString name;
    std::optional<QString> model;
    bool hasRaop = false;
    bool operator==(const AirPlayService&) const = default;
};

// Browses the local network for network speakers while started; signals come on the GUI thread.
class AirPlayDiscovery : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void start() = 0;
    virtual void stop() = 0;

Q_SIGNALS:
    // The whole current result set, each time it changes.
    void results(const std::vector<lumrik::AirPlayService>& services);
    void failed(const QString& reason);
    // The name under which this computer announces itself on the network, once known.
    void localHostName(const QString& name);
};

} // namespace lumrik
