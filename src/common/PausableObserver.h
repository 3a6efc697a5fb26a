#pragma once

#include "platform/Observation.h"

#include <functional>
#include <memory>
#include <utility>

namespace lumrik {

// Follows what a view shows while it can be seen. While paused, the first change of what it read is only
// noted (nothing is read again and nothing more is followed); resume() reads again when something changed
// meanwhile, so a view hidden and shown again costs nothing when nothing changed in between.
class PausableObserver {
public:
    PausableObserver() = default;
    PausableObserver(const PausableObserver&) = delete;
    PausableObserver& operator=(const PausableObserver&) = delete;

    // Runs read now (or, when paused, at the next resume) and after every change of what it last read.
    void follow(std::function<void()> read)
    {
        m_read = std::move(read);
        m_missed = false;
        m_observer.follow([this] { run(); });
    }
    void pause() { m_paused = true; }
    void resume()
    {
        m_paused = false;
        if (std::exchange(m_missed, false))
            m_observer.follow([this] { run(); });
    }
    void stop()
    {
        m_observer.stop();
        m_missed = false;
    }
    bool isPaused() const { return m_paused; }

private:
    void run()
    {
        if (m_paused) {
            m_missed = true;
            return;
        }
        if (m_read)
            m_read();
    }

    std::function<void()> m_read;
    bool m_paused = false;
    bool m_missed = false;
    Observer m_observer;
};

} // namespace lumrik
