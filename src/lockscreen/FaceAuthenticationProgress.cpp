/*
 * Decides frame by frame whether a scan goes on with a hint or ends in a match or a rejection.
 * observe() turns away frames that cannot be judged, scores the rest against the template and
 * passes them to trackBlink(), which looks for closed eyes between matched open ones. A match
 * needs three things together: two matches of one identity kind, a blink and enough attentive
 * frames. Counters and blink state carry over between calls, so frames must come in time order.
 * FaceAttentionProbe shares only isAttentive() with this and compares with no template.
 */
#include "lockscreen/FaceAuthenticationProgress.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace lumrik {

namespace {
// Longest time in seconds from one step of a blink to the next: open to closed, closed to closed,
// closed to open.
constexpr double kBlinkGap = 0.6;
}

// identity is worked out from the member faceTemplate, since the parameter has been moved from by
// then; this relies on faceTemplate being declared before identity.
FaceAuthenticationProgress::FaceAuthenticationProgress(FaceTemplate face,
                                                       std::optional<int> runningFaceprintRevision,
                                                       int requiredAttentive)
    : faceTemplate(std::move(face)),
      identity(faceTemplate.canUseFaceprint(runningFaceprintRevision) ? FaceIdentity::faceprint
                                                                      : FaceIdentity::featurePrint),
      requiredAttentiveFrames(requiredAttentive)
{}

// A frame without an eye openness is not attentive, while a missing pupil offset is let pass. The
// limits themselves still count as attentive.
bool FaceAuthenticationProgress::isAttentive(const FaceFrame& frame)
{
    return std::fabs(frame.yaw) <= 15 && std::fabs(frame.pitch) <= 12 && frame.eyeOpenness &&
           *frame.eyeOpenness >= 0.14f && (!frame.pupilOffset || *frame.pupilOffset <= 0.22f);
}

FaceScanStep FaceAuthenticationProgress::observe(const FaceFrame& frame)
{
    // A second face voids the evidence gathered so far, so matches of one person cannot be joined
    // with the blink of another. rejections and sawFace keep their values.
    if (frame.faceCount >= 2) {
        matches = 0;
        attentiveFrames = 0;
        matchesBy.clear();
        blink = {};
        lesson.reset();
    }
    // Frames without a time are placed as if they came at 15 a second: the fourth one (frameCount
    // 3) gets 0.2 s.
    const double t = frame.time ? *frame.time : static_cast<double>(frameCount) / 15.0;
    ++frameCount;

    const bool usable = frame.faceCount == 1 && frame.faceWidth >= 0.16f &&
                        FaceMatcher::withinPoseGate(frame.yaw, frame.pitch, faceTemplate.enrolledPitch) &&
                        frame.geometry;
    // An unusable frame breaks a blink in progress, because the face was out of sight for a
    // moment. A finished blink, the learnt open level and the match counts stay.
    if (!usable) {
        blink.anchor.reset();
        blink.closedAt.reset();
        blink.lastBox.reset();
        return FaceScanStep::of(sawFace ? FaceScanHint::scanning : FaceScanHint::lookAtScreen);
    }
    sawFace = true;
    // Chosen anew for each frame: a scan set to the face print falls back to `print` on a frame
    // that carries no face print.
    const bool useFaceprint = identity == FaceIdentity::faceprint && frame.faceprint;
    const FaceIdentity used = useFaceprint ? FaceIdentity::faceprint : FaceIdentity::featurePrint;
    const std::optional<std::vector<float>>& vector = useFaceprint ? frame.faceprint : frame.print;
    // Learnt samples count only with the face print; the enrolled ones are scored in place.
    const std::vector<FaceSample> withLearned =
        useFaceprint ? faceTemplate.matchingSamples(true) : std::vector<FaceSample>{};
    // The span only points at its samples, so withLearned has to live until the scoring is done.
    const std::span<const FaceSample> samples = useFaceprint
                                                    ? std::span<const FaceSample>(withLearned)
                                                    : std::span<const FaceSample>(faceTemplate.samples);
    const FaceMatcher::Score score =
        FaceMatcher::score(vector ? &*vector : nullptr, *frame.geometry, samples, useFaceprint);
    const float geometryLimit =
        useFaceprint ? 1.25f * faceTemplate.geometryThreshold : faceTemplate.geometryThreshold;

    bool matched = false;
    // A frame without a vector is neither a match nor a rejection; it can still move the blink
    // along.
    if (vector) {
        lastScore = score;
        const float printLimit = useFaceprint ? FaceMatcher::kFaceprintLimit : faceTemplate.printThreshold;
        matched = score.print <= printLimit && score.geometry <= geometryLimit; // NaN never matches
        if (!matched)
            ++rejections;
    }
    if (matched) {
        ++matches;
        ++matchesBy[used];
        const bool calm = std::fabs(frame.pitch) <= 12 && std::fabs(frame.yaw) <= 15 && frame.eyeOpenness &&
                          *frame.eyeOpenness >= 0.14f && (!frame.pupilOffset || *frame.pupilOffset <= 0.22f);
        const bool lit = frame.faceLight && frame.faceLight->level >= 0.12f &&
                         frame.faceLight->level <= 0.88f && frame.faceLight->contrast >= 0.03f;
        // A lesson is taken only from a calm, evenly lit frame that carries both vectors.
        if (useFaceprint && calm && lit && frame.print) {
            // Scored again without the learnt samples: a new lesson must be near the enrolled face
            // itself, or lessons could build on lessons and drift away from it.
            const FaceMatcher::Score enrolled =
                FaceMatcher::score(&*frame.faceprint, *frame.geometry, faceTemplate.samples, true);
            if (enrolled.print <= FaceMatcher::kFaceprintLimit && enrolled.geometry <= geometryLimit) {
                const float distance = score.print / FaceMatcher::kFaceprintLimit;
                // Keeps the matched frame farthest from the known samples, as a share of the
                // limit: 0.5 is too close to teach anything, 0.7 is kept, a later 0.65 does not
                // replace it and 0.8 does.
                if (distance >= 0.6f && (!lesson || distance > lesson->distance))
                    lesson = FaceLesson{FaceSample{*frame.print, *frame.geometry, frame.faceprint}, distance};
            }
        }
        if (isAttentive(frame))
            ++attentiveFrames;
    }
    trackBlink(frame, t, vector.has_value(), matched, score.geometry, geometryLimit);

    // Without a match, the 15th rejection ends the scan. Once there is a match, rejections no
    // longer end it here.
    if (matchesBy.empty())
        return rejections > 14 ? FaceScanStep::rejected() : FaceScanStep::of(FaceScanHint::scanning);
    // The kinds are not added up: one face print match and one `print` match give 1, which is
    // still short of the two needed.
    int most = 0;
    for (const auto& [kind, count] : matchesBy)
        most = std::max(most, count);
    if (most >= 2 && blink.didBlink && attentiveFrames >= requiredAttentiveFrames)
        return FaceScanStep::matched();
    if (most >= 2)
        return FaceScanStep::of(blink.didBlink ? FaceScanHint::lookAtScreen : FaceScanHint::blink);
    return FaceScanStep::of(FaceScanHint::scanning);
}

// Expects a usable frame. The open level is learnt from this face, so closed and open are judged
// relative to it and not by fixed values.
void FaceAuthenticationProgress::trackBlink(const FaceFrame& frame, double t, bool hasVector, bool matched,
                                            float geometryScore, float geometryLimit)
{
    BracketedBlink& b = blink;
    if (frame.faceCenter) {
        if (b.lastBox) {
            const auto& [centre, width] = *b.lastBox;
            const float moved =
                std::hypot(frame.faceCenter->first - centre.first, frame.faceCenter->second - centre.second);
            const float grew = std::fabs(frame.faceWidth - width) / std::max(0.01f, width);
            // A jump of the face ends the blink in progress, so a swapped face cannot complete it.
            // A width going from 0.20 to 0.25 grew by 0.25 and counts as a jump. The negated test
            // also catches a NaN distance.
            if (!(moved <= 0.08f) || grew > 0.2f) {
                b.anchor.reset();
                b.closedAt.reset();
            }
        }
        b.lastBox = std::pair{*frame.faceCenter, frame.faceWidth};
    }
    auto expire = [&] {
        if (b.closedAt && t - *b.closedAt > kBlinkGap) {
            b.closedAt.reset();
            b.anchor.reset();
        }
    };
    // Used when the face fails to match or a closing does not fit: the blink must then start again
    // from a matched open frame.
    auto clear = [&] {
        b.anchor.reset();
        b.closedAt.reset();
    };
    // A matched open frame ends a blink if the eyes were closed at most kBlinkGap ago, and is
    // itself the start of the next. Open at 1.00, closed at 1.10 and open at 1.25 makes a blink.
    auto openEvent = [&] {
        if (b.closedAt && t - *b.closedAt <= kBlinkGap)
            b.didBlink = true;
        b.anchor = t;
        b.closedAt.reset();
    };
    auto updateOpen = [&](float e) {
        float& o = *b.openLevel;
        // Rises fast and falls slowly, so half-closed eyes hardly lower the level: from 0.20, a
        // 0.30 lifts it to 0.25; from 0.30, a 0.20 lowers it only to 0.297.
        o = e > o ? 0.5f * o + 0.5f * e : 0.97f * o + 0.03f * e;
        ++b.openSamples;
    };
    // Unknown, NaN or zero openness is no proof of closed eyes, so the closing is forgotten while
    // the anchor stays.
    if (!frame.eyeOpenness || !std::isfinite(*frame.eyeOpenness) || !(*frame.eyeOpenness > 0)) {
        b.closedAt.reset();
        return;
    }
    const float e = *frame.eyeOpenness;
    // The first matched frame sets the level, whatever its openness; closings count only after a
    // second sample.
    if (!b.openLevel) {
        if (hasVector && !matched) {
            clear();
        } else if (!hasVector) {
            expire();
        } else {
            openEvent();
            b.openLevel = e;
            ++b.openSamples;
        }
        return;
    }
    const float o = *b.openLevel;
    // With a level of 0.30, below 0.18 is closed and above 0.246 is open; between them a matched
    // frame only adjusts the level.
    if (e < 0.6f * o) {
        const double reference = b.closedAt ? *b.closedAt : (b.anchor ? *b.anchor : t);
        // This branch comes before the match test because closed eyes may spoil the print. The
        // geometry must still fit within twice its limit, and a NaN score fails here.
        if (geometryScore <= 2 * geometryLimit && b.openSamples >= 2 && b.anchor &&
            t - reference <= kBlinkGap)
            b.closedAt = t;
        else
            clear();
    } else if (hasVector && !matched) {
        clear();
    } else if (!hasVector) {
        expire();
    } else if (e > 0.82f * o) {
        openEvent();
        updateOpen(e);
    } else {
        updateOpen(e);
    }
}

// The two frames need not follow each other: an inattentive or empty frame leaves the count, and
// only a second face clears it. After a true the count starts again.
bool FaceAttentionProbe::observe(const FaceFrame& frame)
{
    if (frame.faceCount >= 2) {
        attentiveFrames = 0;
        return false;
    }
    if (frame.faceCount == 1 && frame.faceWidth >= 0.16f && FaceAuthenticationProgress::isAttentive(frame))
        ++attentiveFrames;
    if (attentiveFrames >= 2) {
        attentiveFrames = 0;
        return true;
    }
    return false;
}

} // namespace lumrik
