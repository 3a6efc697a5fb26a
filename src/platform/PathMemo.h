#pragma once

#include <QPainterPath>

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace lumrik {

// The few painter paths drawn most recently, each by the numbers that made it (compared exactly, not
// fuzzily), so that a shape painted again and again is built once. Safe from any thread.
//
// One memo serves the whole program: it is reached from value types' const paint functions in every room
// (NotchOutline::path), which have no owner to hand one in, and it holds no clock, disk or setting a test
// could miss, so the platform layer makes it.
class PathMemo {
public:
    using Key = std::vector<double>;
    static constexpr int capacity = 6;

    static PathMemo& shared();

    // The path kept for key (now the most recent), else the one build makes (outside the lock), kept in
    // front; beyond the capacity the least recently used goes.
    QPainterPath path(const Key& key, const std::function<QPainterPath()>& build);
    // The kept keys, the most recently used first.
    std::vector<Key> keys() const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<Key, QPainterPath>> m_entries; // most recently used first
};

} // namespace lumrik
