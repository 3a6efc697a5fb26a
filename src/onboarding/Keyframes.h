#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace lumrik {

// One keyframe of a track: it lasts its duration and ends on its target.
//  - linear: straight there (or eased out);
//  - cubic: a cubic Hermite curve; a velocity left unset takes the Catmull-Rom tangent of the neighbours;
//  - spring: a damped spring towards the target (angular frequency 2π / springDuration, damping ratio
//    1 − bounce) for the keyframe's duration; the next keyframe goes on from where the spring got to;
//  - move: jumps to the target, taking no time.
struct Keyframe {
    enum class Kind { linear, cubic, spring, move };
    Kind kind = Kind::linear;
    double target = 0;
    double duration = 0;
    bool easeOut = false;
    std::optional<double> startVelocity;
    std::optional<double> endVelocity;
    double springDuration = 0;
    double bounce = 0;

    static Keyframe linear(double target, double duration, bool easeOut = false);
    static Keyframe cubic(double target, double duration, std::optional<double> startVelocity = std::nullopt,
                          std::optional<double> endVelocity = std::nullopt);
    static Keyframe spring(double target, double duration, double springDuration, double bounce,
                           std::optional<double> startVelocity = std::nullopt);
    static Keyframe move(double target);
};

// A value passing through keyframes in order from an initial value, holding the last one afterwards.
class KeyframeTrack {
public:
    KeyframeTrack(double initial, std::vector<Keyframe> keyframes);
    double duration() const { return m_times.back(); }
    double value(double time) const;

private:
    double segmentValue(std::size_t index, double local) const;

    std::vector<Keyframe> m_keyframes;
    std::vector<double> m_times;  // the start of each keyframe, then the end of the last
    std::vector<double> m_points; // the value at each of those times
    std::vector<double> m_tangents;
};

// Tracks over the fields of a value, all starting at time 0 and running side by side; a field without a
// track keeps its initial value. Its duration is the longest track's.
template <class Value> class KeyframeTimeline {
public:
    explicit KeyframeTimeline(Value initial) : m_initial(initial) {}

    void add(double Value::*field, std::vector<Keyframe> keyframes)
    {
        m_tracks.emplace_back(field, KeyframeTrack(m_initial.*field, std::move(keyframes)));
    }
    const Value& initial() const { return m_initial; }
    double duration() const
    {
        double longest = 0;
        for (const auto& track : m_tracks)
            longest = std::max(longest, track.second.duration());
        return longest;
    }
    Value value(double time) const
    {
        Value result = m_initial;
        for (const auto& [field, track] : m_tracks)
            result.*field = track.value(time);
        return result;
    }

private:
    Value m_initial;
    std::vector<std::pair<double Value::*, KeyframeTrack>> m_tracks;
};

} // namespace lumrik
