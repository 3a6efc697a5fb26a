#pragma once

#include "lockscreen/FaceFrame.h"
#include "lockscreen/FaceMatcher.h"
#include "lockscreen/FaceTemplate.h"

#include <map>

namespace lumrik {

enum class FaceScanHint { scanning, lookAtScreen, blink };

// The outcome of one frame of a scan: a hint, or a verdict.
struct FaceScanStep {
    enum class Kind { hint, matched, rejected };
    Kind kind = Kind::hint;
    FaceScanHint hint = FaceScanHint::scanning;
    bool operator==(const FaceScanStep&) const = default;
    static FaceScanStep of(FaceScanHint h) { return {Kind::hint, h}; }
    static FaceScanStep matched() { return {Kind::matched, FaceScanHint::scanning}; }
    static FaceScanStep rejected() { return {Kind::rejected, FaceScanHint::scanning}; }
};

// A blink bracketed by matched open-eye frames, with the face kept still.
struct BracketedBlink {
    std::optional<float> openLevel;
    int openSamples = 0;
    std::optional<double> anchor;
    std::optional<double> closedAt;
    std::optional<std::pair<std::pair<float, float>, float>> lastBox; // centre, width
    bool didBlink = false;
};

// Whether the face in front of the camera is the owner, looking and alive; fed one frame at a time.
struct FaceAuthenticationProgress {
    FaceTemplate faceTemplate;
    FaceIdentity identity = FaceIdentity::featurePrint;
    int requiredAttentiveFrames = 0;
    bool sawFace = false;
    int matches = 0;
    int rejections = 0;
    int attentiveFrames = 0;
    std::optional<FaceMatcher::Score> lastScore;
    BracketedBlink blink;
    int frameCount = 0;
    std::map<FaceIdentity, int> matchesBy;
    std::optional<FaceLesson> lesson;

    FaceAuthenticationProgress(FaceTemplate face, std::optional<int> runningFaceprintRevision,
                               int requiredAttentive);

    FaceScanStep observe(const FaceFrame& frame);

    static bool isAttentive(const FaceFrame& frame);

private:
    void trackBlink(const FaceFrame& frame, double t, bool hasVector, bool matched, float geometryScore,
                    float geometryLimit);
};

// The presence check before a scan: attention is two attentive frames.
struct FaceAttentionProbe {
    int attentiveFrames = 0;
    bool observe(const FaceFrame& frame);
};

} // namespace lumrik
