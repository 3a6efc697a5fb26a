#pragma once

#include "platform/WindowCapture.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

struct xcb_connection_t;

namespace lumrik {

// Window pictures on X11, taken by a thread with its own connection: the window's contents read with
// GetImage and scaled down. With the Composite extension every top-level window is redirected off screen
// (automatically, so the display still paints them) while contents are kept, and a window hidden behind
// others reads whole.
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

    xcb_connection_t* m_connection = nullptr;
    quint32 m_root = 0;
    bool m_hasComposite = false;
    bool m_keeping = false;
    QObject m_context; // deliveries are queued to it, on the GUI thread
    Delivery m_deliver;
    std::atomic<quint64> m_generation{0};
    std::mutex m_lock; // guards m_job and m_quit
    std::condition_variable m_wake;
    std::optional<Job> m_job;
    bool m_quit = false;
    std::thread m_thread;
};

} // namespace lumrik
