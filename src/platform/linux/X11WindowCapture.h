#pragma once

#include "platform/WindowCapture.h"

#include <QObject>
#include <QSize>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

struct xcb_connection_t;

namespace lumrik {

// Window pictures on X11, taken by a thread with its own connection: the window's contents read with
// GetImage and scaled down. With the Composite extension every top-level window is redirected off screen
// (automatically, so the display still paints them) while contents are kept, and a window hidden behind
// others reads whole. With the Damage extension each window taken is watched for drawing (one event once
// it has been drawn in, none after until it is taken again), so a kept picture of an unchanged window is
// not taken again.
class X11WindowCapture final : public WindowCapture {
public:
    X11WindowCapture();
    ~X11WindowCapture() override;
    bool isConnected() const { return m_connection != nullptr; }

    bool showsHiddenContents() const override { return m_hasComposite && m_keeping; }
    void keepContents(bool on) override;
    void start(const Request& request, Delivery deliver) override;
    void cancel() override;

private:
    struct Job {
        quint64 generation = 0;
        Request request;
    };
    void run();
    void take(const Job& job);
    // Reads the drawing reported since the last request (the capture thread's).
    void readDamage();

    // What the capture thread knows of a window it took: its drawing watch, the picture's size, and whether
    // it was drawn in (or its picture lost) since.
    struct Watched {
        quint32 damage = 0;
        QSize pixels;
        bool changed = true;
        // A digest of the contents the last picture delivered was made of (0: none delivered).
        size_t contents = 0;
        // Made in the last request, at the request of this (wire) sequence number.
        bool isNew = false;
        uint16_t madeAt = 0;
    };

    xcb_connection_t* m_connection = nullptr;
    quint32 m_root = 0;
    bool m_hasComposite = false;
    bool m_hasDamage = false;
    uint8_t m_damageEvent = 0;
    std::unordered_map<quint64, Watched> m_watched; // the capture thread's
    std::vector<quint64> m_lost;                    // pictures taken but never delivered, guarded by m_lock
    bool m_keeping = false;
    QObject m_context; // deliveries are queued to it, on the GUI thread
    Delivery m_deliver;
    std::atomic<quint64> m_generation{0};
    std::mutex m_lock; // guards m_job, m_quit and m_lost
    std::condition_variable m_wake;
    std::optional<Job> m_job;
    bool m_quit = false;
    std::thread m_thread;
};

} // namespace lumrik
