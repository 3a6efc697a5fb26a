#include "lockscreen/FaceAuthenticationProgress.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// A template whose one sample has print {0} and geometry {1}: limits 0.3 and 0.1.
FaceTemplate owner(bool withFaceprints = false)
{
    FaceTemplate face;
    face.printRevision = 1;
    face.printThreshold = 0.3f;
    face.geometryThreshold = 0.1f;
    for (int i = 0; i < 4; ++i)
        face.samples.push_back(
            {{0}, {1}, withFaceprints ? std::optional(std::vector<float>{0}) : std::nullopt});
    if (withFaceprints)
        face.faceprintRevision = 7;
    return face;
}

// A usable, attentive frame whose print lies `print` from the owner's, with the eyes that open.
FaceFrame frame(float print, float eyes = 0.3f, std::optional<double> time = std::nullopt)
{
    FaceFrame f;
    f.faceCount = 1;
    f.faceWidth = 0.3f;
    f.eyeOpenness = eyes;
    f.geometry = std::vector<float>{1};
    f.print = std::vector<float>{print};
    f.faceCenter = std::pair{0.5f, 0.5f};
    f.time = time;
    return f;
}

FaceScanStep hint(FaceScanHint h)
{
    return FaceScanStep::of(h);
}

} // namespace

TEST(FaceAuthenticationProgressTest, HintsBeforeAndAfterAFace)
{
    FaceAuthenticationProgress progress(owner(), std::nullopt, 0);
    EXPECT_EQ(progress.observe(FaceFrame{}), hint(FaceScanHint::lookAtScreen));
    EXPECT_EQ(progress.observe(frame(0)), hint(FaceScanHint::scanning)); // one match
    EXPECT_EQ(progress.observe(FaceFrame{}), hint(FaceScanHint::scanning));
    EXPECT_EQ(progress.observe(frame(0)), hint(FaceScanHint::blink)); // two matches, no blink yet
    // Limits are inclusive; a print just beyond is a rejection.
    EXPECT_EQ(progress.observe(frame(0.3f)).kind, FaceScanStep::Kind::hint);
    EXPECT_EQ(progress.matches, 3);
    progress.observe(frame(0.31f));
    EXPECT_EQ(progress.rejections, 1);
}

TEST(FaceAuthenticationProgressTest, BlinkTimingDecides)
{
    struct Case {
        const char* name;
        std::vector<std::pair<double, float>> frames; // time, eye openness (all matched)
        bool blinked;
    };
    const Case cases[] = {
        {"quick blink", {{0, 0.3f}, {0.1, 0.3f}, {0.3, 0.1f}, {0.5, 0.3f}}, true},
        {"two closed frames", {{0, 0.3f}, {0.1, 0.3f}, {0.5, 0.1f}, {1.0, 0.1f}, {1.5, 0.3f}}, true},
        {"closed too long after the anchor", {{0, 0.3f}, {0.1, 0.3f}, {0.8, 0.1f}, {0.9, 0.3f}}, false},
        {"reopened too late", {{0, 0.3f}, {0.1, 0.3f}, {0.3, 0.1f}, {0.95, 0.3f}}, false},
        {"half shut neither closes nor opens", {{0, 0.3f}, {0.1, 0.3f}, {0.3, 0.2f}, {0.4, 0.3f}}, false},
        {"needs two open samples first", {{0, 0.3f}, {0.2, 0.1f}, {0.4, 0.3f}}, false},
    };
    for (const Case& c : cases) {
        FaceAuthenticationProgress progress(owner(), std::nullopt, 0);
        for (const auto& [time, eyes] : c.frames)
            progress.observe(frame(0, eyes, time));
        EXPECT_EQ(progress.blink.didBlink, c.blinked) << c.name;
    }
}

TEST(FaceAuthenticationProgressTest, MatchNeedsTwoMatchesABlinkAndAttention)
{
    // Without attentive frames required: two matches and a blink.
    FaceAuthenticationProgress quick(owner(), std::nullopt, 0);
    quick.observe(frame(0, 0.3f, 0));
    quick.observe(frame(0, 0.3f, 0.1));
    quick.observe(frame(0, 0.1f, 0.2));
    EXPECT_EQ(quick.observe(frame(0, 0.3f, 0.3)), FaceScanStep::matched());

    // With attention required but the head turned: look at the screen.
    FaceAuthenticationProgress turned(owner(), std::nullopt, 3);
    for (auto [t, eyes] : {std::pair{0.0, 0.3f}, {0.1, 0.3f}, {0.2, 0.1f}, {0.3, 0.3f}}) {
        FaceFrame f = frame(0, eyes, t);
        f.yaw = 20;
        turned.observe(f);
    }
    EXPECT_TRUE(turned.blink.didBlink);
    EXPECT_EQ(turned.observe(frame(0, 0.3f, 0.4)), hint(FaceScanHint::lookAtScreen));
    EXPECT_EQ(turned.observe(frame(0, 0.3f, 0.5)), hint(FaceScanHint::lookAtScreen));
    EXPECT_EQ(turned.observe(frame(0, 0.3f, 0.6)), FaceScanStep::matched());
}

TEST(FaceAuthenticationProgressTest, MovementCancelsABlink)
{
    for (auto [dx, width] : {std::pair{0.09f, 0.3f}, {0.0f, 0.37f}}) {
        FaceAuthenticationProgress progress(owner(), std::nullopt, 0);
        progress.observe(frame(0, 0.3f, 0));
        progress.observe(frame(0, 0.3f, 0.1));
        FaceFrame closed = frame(0, 0.1f, 0.2);
        closed.faceCenter->first += dx;
        closed.faceWidth = width;
        progress.observe(closed);
        progress.observe(frame(0, 0.3f, 0.3));
        EXPECT_FALSE(progress.blink.didBlink) << dx << " " << width;
    }
}

TEST(FaceAuthenticationProgressTest, RejectionsAndTheTwoFaceReset)
{
    FaceAuthenticationProgress progress(owner(), std::nullopt, 0);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(progress.observe(frame(1)), hint(FaceScanHint::scanning));
    EXPECT_EQ(progress.observe(frame(1)), FaceScanStep::rejected());

    // One early match prevents the verdict, until a second face resets the evidence.
    FaceAuthenticationProgress early(owner(), std::nullopt, 0);
    early.observe(frame(0));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(early.observe(frame(1)).kind, FaceScanStep::Kind::hint);
    FaceFrame two = frame(0);
    two.faceCount = 2;
    early.observe(two);
    EXPECT_EQ(early.matches, 0);
    EXPECT_TRUE(early.matchesBy.empty());
    EXPECT_EQ(early.rejections, 20);
    EXPECT_EQ(early.observe(frame(1)), FaceScanStep::rejected());

    // A frame without an identity vector is neither a match nor a rejection.
    FaceAuthenticationProgress blind(owner(), std::nullopt, 0);
    FaceFrame noPrint = frame(0);
    noPrint.print.reset();
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(blind.observe(noPrint), hint(FaceScanHint::scanning));
    EXPECT_EQ(blind.matches + blind.rejections, 0);
}

TEST(FaceAuthenticationProgressTest, IdentitiesAreCountedApartAndLessonsNeedTheFaceprint)
{
    FaceAuthenticationProgress progress(owner(true), 7, 0);
    ASSERT_EQ(progress.identity, FaceIdentity::faceprint);
    FaceFrame byFaceprint = frame(0);
    byFaceprint.faceprint = std::vector<float>{0.36f}; // d = 0.8 of the limit
    byFaceprint.faceLight = FaceLight{0.5f, 0.1f};
    progress.observe(byFaceprint);
    progress.observe(frame(0)); // no face print: the feature print
    EXPECT_EQ(progress.matches, 2);
    EXPECT_EQ(progress.matchesBy.size(), 2u);
    ASSERT_TRUE(progress.lesson);
    EXPECT_NEAR(progress.lesson->distance, 0.8f, 1e-5);
    // A nearer match is no better lesson; a dim frame none at all.
    byFaceprint.faceprint = std::vector<float>{0.3f};
    progress.observe(byFaceprint);
    EXPECT_NEAR(progress.lesson->distance, 0.8f, 1e-5);
    byFaceprint.faceprint = std::vector<float>{0.4f};
    byFaceprint.faceLight = FaceLight{0.1f, 0.1f};
    progress.observe(byFaceprint);
    EXPECT_NEAR(progress.lesson->distance, 0.8f, 1e-5);

    // Without the running face-print revision the template's face prints stay unused.
    EXPECT_EQ(FaceAuthenticationProgress(owner(true), std::nullopt, 0).identity, FaceIdentity::featurePrint);
}

TEST(FaceAuthenticationProgressTest, FrameTimesDefaultToFifteenAFrame)
{
    FaceAuthenticationProgress progress(owner(), std::nullopt, 0);
    // 0, 1/15, 2/15 … : the closure at 2/15 and the reopening at 3/15 are within 0.6 s.
    for (float eyes : {0.3f, 0.3f, 0.1f, 0.3f})
        progress.observe(frame(0, eyes));
    EXPECT_TRUE(progress.blink.didBlink);
}

TEST(FaceAttentionProbeTest, TwoAttentiveFrames)
{
    FaceAttentionProbe probe;
    EXPECT_FALSE(probe.observe(frame(0)));
    FaceFrame away = frame(0);
    away.yaw = 30;
    EXPECT_FALSE(probe.observe(away)); // not attentive, the count stays
    EXPECT_TRUE(probe.observe(frame(0)));
    EXPECT_EQ(probe.attentiveFrames, 0);
    probe.observe(frame(0));
    FaceFrame two = frame(0);
    two.faceCount = 2;
    EXPECT_FALSE(probe.observe(two));
    EXPECT_FALSE(probe.observe(frame(0)));
}

TEST(FaceAuthenticationProgressTest, PoseGateFollowsTheEnrolledPitch)
{
    // A face whose pose reading points down even when it looks straight ahead: enrolled at a pitch of −12°
    // (the most the enrolment keeps), its frames count within 22° of that as well as of straight ahead.
    struct Case {
        std::optional<float> enrolledPitch;
        float yaw;
        float pitch;
        bool usable;
    };
    const Case cases[] = {
        {std::nullopt, 0, -22, true}, {std::nullopt, 0, -23, false}, // a template without the enrolled pitch
        {std::nullopt, 0, 22, true},  {-12.0f, 0, -34, true},        {-12.0f, 0, -35, false},
        {-12.0f, 0, 22, true},                                 // straight ahead is never refused for it
        {-12.0f, 0, 23, false},       {-30.0f, 0, -35, false}, // a stored pitch past ±12° is kept to it
        {-12.0f, 29, -30, false},     {-12.0f, 28, -30, true},       {std::nanf(""), 0, -23, false},
    };
    for (const Case& c : cases) {
        FaceTemplate face = owner();
        face.enrolledPitch = c.enrolledPitch;
        FaceAuthenticationProgress progress(face, std::nullopt, 0);
        FaceFrame f = frame(0);
        f.yaw = c.yaw;
        f.pitch = c.pitch;
        progress.observe(f);
        EXPECT_EQ(progress.matches == 1, c.usable)
            << c.enrolledPitch.value_or(0) << " " << c.yaw << " " << c.pitch;
    }
}
