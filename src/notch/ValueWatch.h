#pragma once

#include "platform/Observation.h"

#include <functional>
#include <optional>
#include <utility>

namespace lumrik {

// Remembers the last value a view handed in and says whether a new one is a change. With the first
// value, the first value counts as a change (the watcher runs when the view appears); without it, the
// first value is only remembered.
template <class T> class ValueWatch {
public:
    explicit ValueWatch(bool withFirstValue) : m_withFirstValue(withFirstValue) {}

    // True when value differs from the last one (or is the first, with the first value).
    bool changed(const T& value)
    {
        if (!m_last) {
            m_last = value;
            return m_withFirstValue;
        }
        if (*m_last == value)
            return false;
        m_last = value;
        return true;
    }
    const std::optional<T>& last() const { return m_last; }
    // Forgets the last value: the next one counts as first again.
    void reset() { m_last.reset(); }

private:
    bool m_withFirstValue;
    std::optional<T> m_last;
};

// Runs work without letting an enclosing observation scope record what it reads.
inline void runUntracked(const std::function<void()>& work)
{
    ObservationHandle inner = withObservationTracking(work, {});
}

} // namespace lumrik
