#pragma once

#include "platform/ScreenCastWatch.h"

#include <atomic>
#include <memory>

namespace lumrik {

// Screen casts as the PipeWire server lists them: a registry listener on a thread loop of its own keeps
// the ids of the screen-cast nodes (see isScreenCastNode) and says "changed" on the GUI thread when the
// answer flips. Connects only while active; without a server it answers false.
class PipeWireScreenCastWatch final : public ScreenCastWatch {
    Q_OBJECT
public:
    explicit PipeWireScreenCastWatch(QObject* parent = nullptr);
    ~PipeWireScreenCastWatch() override;

    // Whether this build can talk to PipeWire at all.
    static bool isAvailable();

    void setActive(bool active) override;
    bool isActive() const override { return m_connection != nullptr; }
    bool isCasting() const override { return m_casting.load(); }

private:
    struct Connection;
    friend struct Connection;
    void castingChanged(bool casting);

    std::unique_ptr<Connection> m_connection;
    std::atomic<bool> m_casting{false};
};

} // namespace lumrik
