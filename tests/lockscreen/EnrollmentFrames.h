#pragma once

#include "lockscreen/FaceAnalyzer.h"
#include "lockscreen/FaceEnrollmentProgress.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace lumrik::test {

// A usable frame looking in a head direction (x, y) = (−yaw, −pitch).
inline FaceFrame looking(float x, float y, float print = 0)
{
    FaceFrame frame;
    frame.faceCount = 1;
    frame.faceWidth = 0.3f;
    frame.yaw = -x;
    frame.pitch = -y;
    frame.eyeOpenness = 0.3f;
    frame.geometry = std::vector<float>(11, 1.0f);
    frame.print = std::vector<float>{print};
    return frame;
}

// A whole enrolment as head directions: straight ahead, twice around the circle slowly enough to stay
// smoothed, straight ahead again. look(x, y) gets each direction (the caller sets the progress's smoothed
// direction there, then feeds looking(x, y)).
inline void turnHeadAround(const std::function<void(float x, float y)>& look)
{
    const auto hold = [&](float radius, float degrees, int frames) {
        const float a = degrees * std::numbers::pi_v<float> / 180;
        for (int i = 0; i < frames; ++i)
            look(radius * std::cos(a), radius * std::sin(a) / 1.35f);
    };
    hold(0, 0, 6);
    for (int lap = 0; lap < 2; ++lap)
        for (int step = 0; step < 96; ++step)
            hold(12, 3.75f * static_cast<float>(step), 3);
    hold(0, 0, 12);
}

// An analyser that finds nothing: the enrolment tests feed the frames that matter themselves.
class IdleAnalyzer : public FaceAnalyzer {
public:
    void prepare() override {}
    void release() override {}
    FaceFrame analyze(const LumaImage&, bool) override { return {}; }
};

} // namespace lumrik::test
