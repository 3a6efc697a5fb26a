#include "lockscreen/FaceAnalyzer.h"
#include "FacePortraits.h"
#include "lockscreen/FaceAuthenticationProgress.h"
#include "lockscreen/FaceMatcher.h"
#include "lockscreen/FaceTemplate.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <QThreadPool>

#include <gtest/gtest.h>

#include <cmath>

using namespace lumrik;
using namespace lumrik::test;

namespace {

// One analyser for the whole program: its model takes a while to load.
FaceAnalyzer& analyzer()
{
    static FaceAnalyzer shared;
    return shared;
}

class FaceAnalyzerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!LUMRIK_HAVE_FACE_UNLOCK)
            GTEST_SKIP() << "built without face unlock";
        if (!QFileInfo::exists(FaceAnalyzer::defaultModelFolder() + QStringLiteral("/") +
                               QLatin1String(FaceAnalyzer::kLandmarkModelFile)))
            GTEST_SKIP() << "no landmark model in /usr/share/dlib (libdlib-data)";
        if (!FaceDescriptorNetwork::check(FaceDescriptorNetwork::defaultFolder()).isEmpty())
            GTEST_SKIP() << "no face print network: run scripts/deps.sh";
        grace = portrait(QStringLiteral("grace_hopper.jpg"));
        astronaut = astronautHead();
        if (grace.isNull() || astronaut.isNull())
            GTEST_SKIP() << "portraits missing: run scripts/fetch_portraits.sh";
    }

    static FaceFrame analyse(const QImage& frame, bool identity = true)
    {
        return analyzer().analyze(lumaOfImage(frame), identity);
    }

    // The saved face made from the picture as the journeys' face template makes it: drawn at a few sizes,
    // places, tilts and lights.
    static FaceTemplate enrolled(const QImage& picture)
    {
        static const Placement enrolment[] = {
            {440, 0, 0, 0, 1},      {420, 12, -8, 0, 0.9},     {460, -15, 10, 0, 1.1},
            {430, 20, 5, 3, 1},     {450, -10, -12, -3, 0.85}, {410, 5, 15, 0, 1.05},
            {470, -20, 0, 2, 0.95}, {425, 8, -15, -2, 1},      {445, 0, 8, 0, 0.8}};
        FaceTemplate face;
        for (const Placement& placement : enrolment) {
            const FaceFrame frame = analyse(placed(picture, placement));
            if (frame.print && frame.geometry)
                face.samples.push_back({*frame.print, *frame.geometry, std::nullopt});
        }
        std::tie(face.printThreshold, face.geometryThreshold) = FaceMatcher::thresholds(face.samples);
        return face;
    }

    QImage grace;
    QImage astronaut;
};

} // namespace

TEST_F(FaceAnalyzerTest, EachPortraitShowsOneFrontalFace)
{
    for (const QImage* picture : {&grace, &astronaut}) {
        const FaceFrame frame = analyse(placed(*picture, {}));
        EXPECT_EQ(frame.faceCount, 1);
        EXPECT_GT(frame.faceWidth, 0.16f);
        EXPECT_LT(std::fabs(frame.yaw), 20);
        EXPECT_LT(std::fabs(frame.pitch), 20);
        ASSERT_TRUE(frame.eyeOpenness && frame.geometry && frame.faceLight && frame.faceCenter);
        EXPECT_GT(*frame.eyeOpenness, 0.2f);
        EXPECT_LT(*frame.eyeOpenness, 0.6f);
        EXPECT_EQ(frame.geometry->size(), 11u);
        EXPECT_GT(frame.faceLight->level, 0.3f);
        EXPECT_LT(frame.faceLight->level, 0.85f);
        EXPECT_GT(frame.faceLight->contrast, 0.03f);
        ASSERT_TRUE(frame.print);
        EXPECT_EQ(frame.print->size(), static_cast<size_t>(FaceDescriptorNetwork::kDescriptorSize));
        EXPECT_FALSE(frame.faceprint || frame.pupilOffset || frame.time);
        // Without identity (probe mode): the same frame without a print.
        EXPECT_FALSE(analyse(placed(*picture, {}), false).print);
    }
    // The whole astronaut picture: dlib's default threshold finds a weak second face in it, ours does not.
    EXPECT_EQ(analyse(placed(portrait(QStringLiteral("astronaut.png")), {.height = 480})).faceCount, 1);
    // A darker copy: less light.
    EXPECT_LT(analyse(placed(grace, {.light = 0.6})).faceLight->level,
              analyse(placed(grace, {})).faceLight->level - 0.1f);
}

TEST_F(FaceAnalyzerTest, TwoFacesAndTinyFaces)
{
    const FaceFrame two = analyse(sideBySide(grace, astronaut));
    EXPECT_EQ(two.faceCount, 2);
    EXPECT_FALSE(two.print);
    // A face under 8 % of the frame's width: the empty frame.
    EXPECT_EQ(analyse(placed(grace, {.height = 100})), FaceFrame{});
    EXPECT_EQ(analyse(QImage(640, 480, QImage::Format_RGB32)), FaceFrame{});
    // Without the landmark model every frame is empty.
    FaceAnalyzer without(QStringLiteral("/nonexistent"));
    EXPECT_EQ(without.analyze(lumaOfImage(placed(grace, {})), true), FaceFrame{});
    EXPECT_TRUE(without.loadProblem().contains(QStringLiteral("/nonexistent")));
}

// Kept loaded (the program's analyser while face unlock is on), the models outlive the looks: a look's end
// leaves them and the next look starts with them, until keeping is switched off, which drops them at once.
TEST_F(FaceAnalyzerTest, KeptModelsStayUntilKeepingEnds)
{
    FaceAnalyzer kept;
    kept.keepLoaded(true);
    EXPECT_EQ(kept.analyze(lumaOfImage(placed(grace, {})), true).faceCount, 1);
    ASSERT_TRUE(kept.isLoaded());
    kept.release(); // the look ends
    EXPECT_TRUE(kept.isLoaded());
    kept.prepare(); // the next one starts: nothing to load
    EXPECT_TRUE(kept.isLoaded());
    EXPECT_TRUE(kept.analyze(lumaOfImage(placed(grace, {})), true).print);
    kept.keepLoaded(false);
    EXPECT_FALSE(kept.isLoaded());
    // Switched on again, the next look loads them afresh (the dropped ones freed meanwhile, off this thread).
    QThreadPool::globalInstance()->waitForDone();
    kept.keepLoaded(true);
    EXPECT_TRUE(kept.analyze(lumaOfImage(placed(grace, {})), true).print);
    EXPECT_TRUE(kept.isLoaded());
    kept.keepLoaded(false);
    // A model that could not be read is not kept: the next look tries again.
    FaceAnalyzer without(QStringLiteral("/nonexistent"));
    without.keepLoaded(true);
    EXPECT_EQ(without.analyze(lumaOfImage(placed(grace, {})), true), FaceFrame{});
    EXPECT_FALSE(without.loadProblem().isEmpty());
    without.release();
    EXPECT_TRUE(without.loadProblem().isEmpty());
}

// A 640-pixel frame is searched for faces on a smaller copy: its faces sit where the same frame at 480 pixels
// (searched at its own size) has them, one just wide enough to be matched gets a print, and one only the full
// frame shows is still counted.
TEST_F(FaceAnalyzerTest, SmallerSearchFindsTheSameFacesInPlace)
{
    for (int height : {440, 300}) {
        const QImage frame = placed(grace, {.height = height, .dx = 60, .dy = -30});
        const FaceFrame searchedSmaller = analyse(frame);
        const FaceFrame searchedWhole =
            analyse(frame.scaled(480, 360, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        ASSERT_EQ(searchedSmaller.faceCount, 1) << height;
        ASSERT_EQ(searchedWhole.faceCount, 1) << height;
        EXPECT_NEAR(searchedSmaller.faceWidth, searchedWhole.faceWidth, 0.12f * searchedWhole.faceWidth)
            << height;
        EXPECT_NEAR(searchedSmaller.faceCenter->first, searchedWhole.faceCenter->first, 0.03f) << height;
        EXPECT_NEAR(searchedSmaller.faceCenter->second, searchedWhole.faceCenter->second, 0.03f) << height;
    }
    const FaceFrame justWideEnough = analyse(placed(grace, {.height = 300}));
    EXPECT_GE(justWideEnough.faceWidth, 0.16f);
    EXPECT_LT(justWideEnough.faceWidth, 0.19f);
    EXPECT_TRUE(justWideEnough.print);
    const FaceFrame small = analyse(placed(grace, {.height = 190}));
    EXPECT_EQ(small.faceCount, 1);
    EXPECT_LT(small.faceWidth, 0.15f);
    EXPECT_FALSE(small.print);
}

TEST_F(FaceAnalyzerTest, JitteredCopiesMatchTheirOwnTemplateOnly)
{
    const std::vector<Placement> looks{{435, 3, 3, 1, 1}, {400, 30, -30, 0, 0.7}, {455, -25, 20, -1, 1.15}};
    auto matches = [&](const FaceTemplate& face, const QImage& frameImage) {
        const FaceFrame frame = analyse(frameImage);
        if (!frame.print || !frame.geometry)
            return false;
        const auto score = FaceMatcher::score(&*frame.print, *frame.geometry, face.samples, false);
        return score.print <= face.printThreshold && score.geometry <= face.geometryThreshold;
    };
    const FaceTemplate graceFace = enrolled(grace);
    const FaceTemplate astronautFace = enrolled(astronaut);
    for (const FaceTemplate* face : {&graceFace, &astronautFace}) {
        EXPECT_GE(face->samples.size(), 8u);
        EXPECT_GE(face->printThreshold, FaceMatcher::kPrintThresholdFloor);
        EXPECT_LE(face->printThreshold, FaceMatcher::kPrintThresholdCap);
    }
    for (const Placement& look : looks) {
        EXPECT_TRUE(matches(graceFace, placed(grace, look))) << look.height;
        EXPECT_TRUE(matches(astronautFace, placed(astronaut, look))) << look.height;
        EXPECT_FALSE(matches(graceFace, placed(astronaut, look))) << look.height;
        EXPECT_FALSE(matches(astronautFace, placed(grace, look))) << look.height;
    }
    // Rolled ±15°: the crop is levelled and still matches.
    for (double roll : {-15.0, 15.0})
        EXPECT_TRUE(matches(graceFace, placed(grace, {.roll = roll}))) << roll;
}

TEST_F(FaceAnalyzerTest, DetectorOnLabelledFacesInTheWild)
{
    const std::vector<QImage> crops = lfwCrops();
    if (crops.empty())
        GTEST_SKIP() << "lfw_subset.npy missing: run scripts/fetch_portraits.sh";
    int found[2] = {0, 0};
    for (size_t i = 0; i < crops.size(); ++i) {
        // Four times their size: dlib's detector looks for faces of 80 pixels and more.
        const QImage large = crops[i].scaled(100, 100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        found[i < 100 ? 0 : 1] += analyse(large.convertToFormat(QImage::Format_RGB32), false).faceCount > 0;
    }
    // Measured with this detector and threshold: 79 faces found, no other picture taken for one.
    EXPECT_GE(found[0], 70);
    EXPECT_LE(found[1], 3);
}

// The face-unlock journeys' camera blinks with the astronaut's painted lids: the shut picture reads as closed
// eyes by the scan's rule (under 0.6 of the open level) and still as her face in the same box, so open, open,
// open, shut, open at the camera's rate is a blink and the scan matches; the still picture never blinks.
TEST_F(FaceAnalyzerTest, PaintedLidsMakeABlinkTheScanAccepts)
{
    const FaceFrame open = analyse(placed(astronaut, kAstronautAtCamera));
    const FaceFrame closed = analyse(placed(astronautHeadEyesShut(), kAstronautAtCamera));
    EXPECT_TRUE(FaceAuthenticationProgress::isAttentive(open));
    ASSERT_TRUE(open.eyeOpenness && closed.eyeOpenness && closed.geometry);
    EXPECT_LT(*closed.eyeOpenness, 0.5f * *open.eyeOpenness);
    EXPECT_EQ(closed.faceCount, 1);
    EXPECT_NEAR(closed.faceWidth, open.faceWidth, 0.1f * open.faceWidth);

    const FaceTemplate face = enrolled(astronaut);
    auto scan = [&](const std::vector<const FaceFrame*>& frames) {
        FaceAuthenticationProgress progress(face, std::nullopt, 3);
        FaceScanStep step;
        for (size_t i = 0; i < frames.size() && step.kind == FaceScanStep::Kind::hint; ++i) {
            FaceFrame frame = *frames[i];
            frame.time = static_cast<double>(i) / 15;
            step = progress.observe(frame);
        }
        return step;
    };
    EXPECT_EQ(scan({&open, &open, &open, &closed, &open}), FaceScanStep::matched());
    // The still picture is asked to blink.
    EXPECT_EQ(scan({&open, &open, &open, &open, &open, &open}), FaceScanStep::of(FaceScanHint::blink));
}
