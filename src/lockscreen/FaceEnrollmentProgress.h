#pragma once

#include "lockscreen/FaceFrame.h"
#include "lockscreen/FaceTemplate.h"

#include <array>
#include <map>

namespace lumrik {

// One face enrolment, fed one analysed frame at a time: it learns where the head rests, fills a ring of 48
// ticks as the head turns around that direction, collects centre and sector samples, and picks the hint.
struct FaceEnrollmentProgress {
    enum class Hint { positionFace, moveCloser, oneFace, holdStill, moveHead, keepGoing, done };
    static constexpr int kTicks = 48;

    std::vector<FaceSample> centerSamples;   // at most 5
    std::map<int, FaceSample> sectorSamples; // sector 0…7 to its first sample
    std::array<float, kTicks> tickFill{};    // tick i at 7.5·i degrees
    Hint hint = Hint::positionFace;
    std::vector<std::pair<float, float>> calibration;
    std::optional<std::pair<float, float>> neutral;
    std::optional<std::pair<float, float>> smoothed;
    int lostFrames = 0;
    int framesSinceCenterSample = 0;

    void observe(const FaceFrame& frame);
    bool ringIsFull() const;
    bool isComplete() const;
    // The pitch of the neutral direction, once it is known: the pitch the owner holds as straight ahead.
    std::optional<float> enrolledPitch() const;
    // Nothing until complete; the caller sets the template's camera.
    std::optional<FaceTemplate> makeTemplate(int printRevision, std::optional<int> faceprintRevision,
                                             const QDateTime& createdAt) const;

private:
    void collectSample(const FaceFrame& frame, float radius, float angle);
    void fillRing(float radius, float angle);
};

} // namespace lumrik
