/*
 * Turns a stream of analysed frames into ring fill, face samples and a hint, and finally into a
 * template. The first six usable frames set the neutral direction; later frames are measured from
 * it as a radius and an angle, which drive both sample collection and the ring. Progress is kept
 * between frames, so observe() must see them in order.
 */
#include "lockscreen/FaceEnrollmentProgress.h"

#include "lockscreen/FaceMatcher.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace lumrik {

bool FaceEnrollmentProgress::ringIsFull() const
{
    // 45 of the 48 ticks are enough.
    return std::count_if(tickFill.begin(), tickFill.end(), [](float fill) { return fill >= 1.0f; }) > 44;
}

bool FaceEnrollmentProgress::isComplete() const
{
    return ringIsFull() && centerSamples.size() > 3 && sectorSamples.size() > 3;
}

void FaceEnrollmentProgress::observe(const FaceFrame& frame)
{
    if (isComplete())
        return;
    if (frame.faceCount != 1) {
        // Up to eight such frames leave the hint and the smoothing alone, so a short dropout goes
        // unnoticed. Only a frame with one wide enough face resets the count.
        if (++lostFrames >= 9) {
            hint = frame.faceCount >= 2 ? Hint::oneFace : Hint::positionFace;
            smoothed.reset();
        }
        return;
    }
    if (frame.faceWidth < 0.16f) {
        hint = Hint::moveCloser;
        return;
    }
    lostFrames = 0;
    std::pair<float, float> head{-frame.yaw, -frame.pitch};
    if (smoothed) {
        // Moves 45% of the way to the new reading: from 0 with readings of 10 it gives 4.5, then
        // about 6.98.
        head.first = smoothed->first + 0.45f * (head.first - smoothed->first);
        head.second = smoothed->second + 0.45f * (head.second - smoothed->second);
    }
    smoothed = head;

    if (!neutral) {
        calibration.push_back(head);
        if (calibration.size() >= 6) {
            float x = 0;
            float y = 0;
            for (const auto& [cx, cy] : calibration) {
                x += cx;
                y += cy;
            }
            const auto n = static_cast<float>(calibration.size());
            // The mean is kept within 12 either way, so a head turned far aside during calibration
            // can't become straight ahead.
            neutral = std::pair{std::clamp(x / n, -12.0f, 12.0f), std::clamp(y / n, -12.0f, 12.0f)};
        }
        // Calibration frames count as centre frames. If all pass the checks, the first and the
        // fourth each give a sample.
        collectSample(frame, 0, 0);
        hint = Hint::holdStill;
        return;
    }

    const float dx = head.first - neutral->first;
    // Vertical movement weighs more: a pitch change of about 6.7 reaches the same radius, 9, as a
    // yaw change of 9.
    const float dy = 1.35f * (head.second - neutral->second);
    const float radius = std::sqrt(dx * dx + dy * dy);
    float angle = std::atan2(dy, dx) * 180.0f / 3.1415925f;
    if (angle < 0)
        angle += 360.0f;
    collectSample(frame, radius, angle);
    fillRing(radius, angle);

    const float average = std::accumulate(tickFill.begin(), tickFill.end(), 0.0f) / kTicks;
    const size_t centres = centerSamples.size();
    const size_t sectors = sectorSamples.size();
    if (ringIsFull()) {
        if (centres > 3 && sectors > 3)
            hint = Hint::done;
        else if (centres > 3)
            hint = average >= 0.6f ? Hint::keepGoing : Hint::moveHead;
        else
            hint = Hint::holdStill;
    } else if (centres > 3) {
        hint = average >= 0.6f ? Hint::keepGoing : Hint::moveHead;
    } else {
        hint = average < 0.05f ? Hint::holdStill : (average >= 0.6f ? Hint::keepGoing : Hint::moveHead);
    }
}

std::optional<float> FaceEnrollmentProgress::enrolledPitch() const
{
    // The head direction's y is the negated pitch.
    return neutral ? std::optional(-neutral->second) : std::nullopt;
}

void FaceEnrollmentProgress::collectSample(const FaceFrame& frame, float radius, float angle)
{
    // An unknown eye openness passes; only a measured value below 0.14 rejects the frame. A
    // missing faceprint doesn't reject it either.
    if (frame.faceCount != 1 || frame.faceWidth < 0.16f ||
        !FaceMatcher::withinPoseGate(frame.yaw, frame.pitch, enrolledPitch()) || !frame.geometry ||
        !frame.print || (frame.eyeOpenness && *frame.eyeOpenness < 0.14f))
        return;
    FaceSample sample{*frame.print, *frame.geometry, frame.faceprint};
    if (radius < 10) {
        // Counts only frames that passed the checks above, so centre samples are at least three
        // such frames apart.
        ++framesSinceCenterSample;
        if (centerSamples.size() >= 5)
            return;
        if (centerSamples.empty() || framesSinceCenterSample >= 3) {
            centerSamples.push_back(std::move(sample));
            framesSinceCenterSample = 0;
        }
        return;
    }
    // Angle 100 gives sector 2. The remainder maps an angle that rounded up to exactly 360 back to
    // sector 0.
    const int sector = static_cast<int>(angle / 45.0f) % 8;
    // Keeps the first sample of a sector; later ones are dropped.
    sectorSamples.try_emplace(sector, std::move(sample));
}

void FaceEnrollmentProgress::fillRing(float radius, float angle)
{
    const float t = std::clamp((radius - 3.0f) / 6.0f, 0.0f, 1.0f);
    // A smooth step: radius 3 gives 0, radius 6 gives 0.5, and 9 or more gives 1.
    const float strength = t * t * (3.0f - 2.0f * t);
    if (!(strength > 0))
        return;
    for (int i = 0; i < kTicks; ++i) {
        float gap = std::fmod(std::fabs(angle - 7.5f * static_cast<float>(i)), 360.0f);
        // Takes the shorter way round: angle 350 is 10 from tick 0, not 350.
        gap = std::min(gap, 360.0f - gap);
        float level = strength;
        if (gap > 18.0f) {
            // Full strength up to 18 degrees from the tick, then a linear fade that reaches half
            // at 34 and nothing at 50.
            const float falloff = 1.0f - (gap - 18.0f) / 32.0f;
            if (falloff < 0)
                continue;
            level = falloff * strength;
            if (!(level > 0))
                continue;
        }
        // A level of 0.5 or more adds a little on every frame: at a steady 0.5 a tick goes 0.575,
        // 0.65 and is full on the seventh frame. A weaker level can't lift a tick above itself,
        // however long it lasts.
        const float bonus = level >= 0.5f ? 0.15f * level : 0.0f;
        tickFill[static_cast<size_t>(i)] =
            std::min(1.0f, std::max(tickFill[static_cast<size_t>(i)], level) + bonus);
    }
    // Closes the last gaps, at most three ticks, so a finished ring shows no holes.
    if (ringIsFull())
        tickFill.fill(1.0f);
}

std::optional<FaceTemplate> FaceEnrollmentProgress::makeTemplate(int printRevision,
                                                                 std::optional<int> faceprintRevision,
                                                                 const QDateTime& createdAt) const
{
    if (!ringIsFull() || centerSamples.size() < 4 || sectorSamples.size() < 4)
        return std::nullopt;
    FaceTemplate face;
    face.version = FaceTemplate::kCurrentVersion;
    face.printRevision = printRevision;
    face.samples = centerSamples;
    for (const auto& [sector, sample] : sectorSamples)
        face.samples.push_back(sample);
    std::tie(face.printThreshold, face.geometryThreshold) = FaceMatcher::thresholds(face.samples);
    const auto withFaceprint = std::count_if(face.samples.begin(), face.samples.end(),
                                             [](const FaceSample& s) { return s.faceprint.has_value(); });
    // With fewer than four faceprints the template's faceprint revision is left unset, though the
    // samples keep those they have.
    if (withFaceprint >= 4)
        face.faceprintRevision = faceprintRevision;
    face.createdAt = createdAt;
    face.enrolledPitch = enrolledPitch();
    return face;
}

} // namespace lumrik
