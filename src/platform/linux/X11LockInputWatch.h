#pragma once

#include "platform/LockInputWatch.h"

#include <memory>

namespace lumrik {

// XInput 2 raw key events on the root window (delivered even while a screen locker holds the keyboard),
// read on a thread with an X connection of its own that exists only while watching. Each key is looked up
// once, on that thread, to tell Control and the other modifiers from ordinary keys; its code and symbol are
// dropped at once, never kept, passed on or logged. The idle time comes from the MIT-SCREEN-SAVER extension.
class X11LockInputWatch final : public LockInputWatch {
    Q_OBJECT
public:
    explicit X11LockInputWatch(QObject* parent = nullptr);
    ~X11LockInputWatch() override;

    void setWatching(bool watching) override;
    bool isWatching() const override { return m_worker != nullptr; }
    std::optional<double> idleSeconds() override;

private:
    struct Worker;
    struct Idle;
    void deliver(quint64 generation, bool key, int modifiers);

    std::unique_ptr<Worker> m_worker;
    std::unique_ptr<Idle> m_idle;
    quint64 m_generation = 0;
};

} // namespace lumrik
