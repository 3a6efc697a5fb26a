/*
 * Checks the arithmetic that compares two faces and the saved face record that supplies its
 * samples. The matcher tests go from single distances to scores over several samples, then to the
 * quantile and the thresholds built on both. The template tests cover the record: which camera's
 * template applies, how a new enrolment or a learnt sample changes it, and which JSON documents it
 * accepts. They share no state and build their values in memory.
 */
#include "lockscreen/FaceTemplate.h"
#include "lockscreen/FaceCameraSelection.h"
#include "lockscreen/FaceMatcher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace lumrik;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

FaceSample sample(std::vector<float> print, std::vector<float> geometry = {1, 1},
                  std::optional<std::vector<float>> faceprint = std::nullopt)
{
    return {std::move(print), std::move(geometry), std::move(faceprint)};
}

// No model gives a template without a camera, which the tests below call legacy. The single sample
// and the fixed creation time keep templates equal apart from camera and revision.
FaceTemplate templateOf(std::optional<QString> model, FaceCameraKind kind = FaceCameraKind::external,
                        int revision = 1)
{
    FaceTemplate face;
    face.printRevision = revision;
    face.samples = {sample({0.f})};
    face.createdAt = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    if (model)
        face.camera = FaceTemplate::EnrolledCamera{*model, *model + QStringLiteral(" name"), kind};
    return face;
}

} // namespace

// A print distance is Euclidean. A geometry distance is the mean of relative differences, each
// divided by the mean size of its two values, with 0.001 as the smallest divisor so that two zeros
// do not give 0 / 0. A score takes the smallest of each over the samples, so its two figures can
// come from different samples.
TEST(FaceMatcherTest, DistancesAndScores)
{
    EXPECT_FLOAT_EQ(FaceMatcher::printDistance(std::vector<float>{0, 3}, std::vector<float>{4, 0}), 5);
    EXPECT_EQ(FaceMatcher::printDistance(std::vector<float>{1}, std::vector<float>{1, 2}), kInf);
    // Two empty prints have equal length, yet give infinity and not 0: otherwise a missing print
    // would count as a perfect match.
    EXPECT_EQ(FaceMatcher::printDistance({}, {}), kInf);
    // Longer prints are summed in blocks with a tail: every element counts once.
    for (const size_t length : {8u, 21u, 3776u}) {
        std::vector<float> a(length);
        std::vector<float> b(length, 0.25f);
        double sum = 0;
        for (size_t i = 0; i < length; ++i) {
            a[i] = 0.001f * static_cast<float>(i);
            // The reference is summed in double, to be more exact than the float result it judges.
            // The tolerance is a share of the expected distance, since that grows from about 0.7
            // to over 100 with the length.
            sum += (static_cast<double>(a[i]) - 0.25) * (static_cast<double>(a[i]) - 0.25);
        }
        EXPECT_NEAR(FaceMatcher::printDistance(a, b), std::sqrt(sum), 1e-4 * std::sqrt(sum)) << length;
    }
    // |1−3| / 2 and |0−0| / 0.001 over two values.
    EXPECT_FLOAT_EQ(FaceMatcher::geometryDistance(std::vector<float>{1, 0}, std::vector<float>{3, 0}), 0.5f);

    // No samples: both infinite.
    EXPECT_EQ(FaceMatcher::score(nullptr, std::vector<float>{1, 1}, {}, false),
              (FaceMatcher::Score{kInf, kInf}));
    const std::vector<FaceSample> samples{sample({0, 0}, {1, 1}),
                                          sample({3, 4}, {1, 2}, std::vector<float>{1, 0})};
    // Without an identity vector the print stays infinite; the geometry is still scored.
    EXPECT_EQ(FaceMatcher::score(nullptr, std::vector<float>{1, 1}, samples, false),
              (FaceMatcher::Score{kInf, 0}));
    const std::vector<float> print{3, 4};
    EXPECT_EQ(FaceMatcher::score(&print, std::vector<float>{1, 2}, samples, false),
              (FaceMatcher::Score{0, 0}));
    // With the face print a sample without one is skipped for the print, not for the geometry.
    const std::vector<float> faceprint{0, 0};
    // The last argument switches to the face print: {0, 0} against {1, 0} gives 1 from the second
    // sample, while the geometry {1, 1} meets the first sample exactly and gives 0.
    const auto withFaceprint = FaceMatcher::score(&faceprint, std::vector<float>{1, 1}, samples, true);
    EXPECT_FLOAT_EQ(withFaceprint.print, 1);
    EXPECT_FLOAT_EQ(withFaceprint.geometry, 0);
}

// The quantile sorts the finite values and picks the one at index q × (n − 1), rounded to the
// nearest. It does not interpolate, so results can be compared exactly.
TEST(FaceMatcherTest, QuantileIndexes)
{
    struct Case {
        std::vector<float> values;
        float expected;
    };
    // In the fourth case infinity and NaN are dropped first: for {1, 2} the index 0.8 × 1 rounds
    // to 1, which gives 2. With no finite value left the result is 0.
    const Case cases[] = {
        {{5, 1, 4, 2, 3}, 4},          // 0.8 × 4 = 3.2 → index 3
        {{4, 1, 3, 2}, 3},             // 2.4 → index 2
        {{8, 7, 6, 5, 4, 3, 2, 1}, 7}, // 5.6 → index 6
        {{kInf, std::nanf(""), 2, 1}, 2},
        {{kInf, kInf}, 0},
        {{}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FaceMatcher::quantile(c.values, 0.8f), c.expected);
}

// Each sample's distance to its nearest neighbour is taken, then the 0.8 quantile of these times a
// factor, held between floor and cap. The first value of the pair is for prints, the second for
// geometry.
TEST(FaceMatcherTest, ThresholdsStayInTheirBands)
{
    const std::pair floors(FaceMatcher::kPrintThresholdFloor, FaceMatcher::kGeometryThresholdFloor);
    EXPECT_EQ(FaceMatcher::thresholds(std::vector<FaceSample>{sample({0})}), floors);
    // Identical samples: nearest distances 0, the floors.
    EXPECT_EQ(FaceMatcher::thresholds(std::vector<FaceSample>{sample({1, 2}), sample({1, 2})}), floors);
    // Prints of different lengths: no finite print distance, the print floor.
    const auto lengths =
        FaceMatcher::thresholds(std::vector<FaceSample>{sample({1}), sample({1, 2}), sample({1, 2, 3})});
    // Infinite distances drop out of the quantile, which is then 0 and rises to the floor. Let
    // through, they would end at the cap, the loosest threshold.
    EXPECT_EQ(lengths.first, FaceMatcher::kPrintThresholdFloor);
    // Spread samples: 1.3 × q80 and 2.8 × q80 inside the bands.
    const std::vector<FaceSample> spread{sample({0}, {1}), sample({0.33f}, {1.05f}), sample({0.66f}, {1.1f})};
    // Each nearest print is 0.33 away, so 1.3 × 0.33 = 0.429. The geometry distances are 0.0488,
    // 0.0465 and 0.0465; index 0.8 × 2 = 1.6 rounds to 2, the largest, and 2.8 × 0.0488 is about
    // 0.137.
    const auto [print, geometry] = FaceMatcher::thresholds(spread);
    EXPECT_NEAR(print, 1.3f * 0.33f, 1e-4);
    EXPECT_NEAR(geometry, 2.8f * (0.05f / 1.025f), 1e-4);
    // Before the limit these would be 1.3 × 2 = 2.6 and 2.8 × 1 = 2.8.
    const auto capped = FaceMatcher::thresholds(std::vector<FaceSample>{sample({0}, {1}), sample({2}, {3})});
    EXPECT_EQ(capped, std::pair(FaceMatcher::kPrintThresholdCap, FaceMatcher::kGeometryThresholdCap));
    // Another band: its own floors, factors and caps.
    const FaceMatcher::ThresholdBand band{.printFloor = 0.1f,
                                          .printCap = 0.6f,
                                          .printFactor = 1.5f,
                                          .geometryFloor = 0.01f,
                                          .geometryCap = 0.03f,
                                          .geometryFactor = 1};
    EXPECT_EQ(FaceMatcher::thresholds(std::vector<FaceSample>{sample({0})}, band), std::pair(0.1f, 0.01f));
    // 1.5 × 0.33 = 0.495 stays under the cap of 0.6, but 1 × 0.0488 exceeds 0.03 and is cut to it.
    const auto [bandPrint, bandGeometry] = FaceMatcher::thresholds(spread, band);
    EXPECT_NEAR(bandPrint, 1.5f * 0.33f, 1e-4);
    EXPECT_EQ(bandGeometry, 0.03f);
}

// The second argument of templateForCamera tells whether the computer has a built-in camera; it
// decides who may use the template without a camera.
TEST(FaceTemplateTest, TemplateForCamera)
{
    FaceTemplate saved = templateOf(QStringLiteral("046d:0825"));
    saved.otherCameras = std::vector{templateOf(std::nullopt), templateOf(QStringLiteral("Desk Camera"))};
    const FaceCameraDevice logitech{QStringLiteral("/dev/video2"), QStringLiteral("046d:0825"),
                                    QStringLiteral("Webcam"), FaceCameraKind::external};
    const FaceCameraDevice builtIn{QStringLiteral("/dev/video0"), QStringLiteral("04f2:b6dd"),
                                   QStringLiteral("Integrated"), FaceCameraKind::builtIn};
    const FaceCameraDevice stranger{QStringLiteral("/dev/video4"), QStringLiteral("1234:5678"),
                                    QStringLiteral("Other"), FaceCameraKind::external};
    const FaceCameraDevice byName{QStringLiteral("/dev/video6"), QString(), QStringLiteral("Desk Camera"),
                                  FaceCameraKind::external};
    EXPECT_EQ(saved.templateForCamera(logitech, true)->camera->model, QStringLiteral("046d:0825"));
    // The built-in camera, or any camera on a computer without one, gets the legacy template.
    EXPECT_FALSE(saved.templateForCamera(builtIn, true)->camera);
    EXPECT_FALSE(saved.templateForCamera(stranger, false)->camera);
    // With a built-in camera present the legacy template belongs to that one, so an unknown
    // external camera gets nothing.
    EXPECT_FALSE(saved.templateForCamera(stranger, true));
    // A camera without a model is looked up by its name.
    EXPECT_EQ(saved.templateForCamera(byName, true)->camera->model, QStringLiteral("Desk Camera"));
    EXPECT_EQ(saved.enrolledCameras(),
              (QStringList{QStringLiteral("046d:0825 name"), QStringLiteral("Desk Camera name")}));
}

TEST(FaceTemplateTest, FaceprintNeedsRevisionAndFourSamples)
{
    FaceTemplate face = templateOf(std::nullopt);
    face.faceprintRevision = 3;
    face.samples.assign(3, sample({0}, {1}, std::vector<float>{1}));
    EXPECT_FALSE(face.canUseFaceprint(3));
    face.samples.push_back(sample({0}, {1}, std::vector<float>{1}));
    EXPECT_TRUE(face.canUseFaceprint(3));
    EXPECT_FALSE(face.canUseFaceprint(4));
    EXPECT_FALSE(face.canUseFaceprint(std::nullopt));
}

// merging is called on the old face and takes the new one. The result is the new template, with up
// to three of the old ones in otherCameras, in their old order.
TEST(FaceTemplateTest, MergingKeepsOtherCameras)
{
    FaceTemplate saved = templateOf(QStringLiteral("A"));
    saved.otherCameras = std::vector{templateOf(QStringLiteral("B")), templateOf(QStringLiteral("C")),
                                     templateOf(QStringLiteral("D")),
                                     templateOf(QStringLiteral("E"), FaceCameraKind::external, 2)};
    const FaceTemplate newA = templateOf(QStringLiteral("A"));
    auto models = [](const FaceTemplate& face) {
        QStringList list;
        for (const FaceTemplate& other : face.otherCameras.value_or(std::vector<FaceTemplate>{}))
            list.append(other.camera ? other.camera->model : QStringLiteral("legacy"));
        return list;
    };
    // A replaces A; B, C and D stay, only the first three; E of another revision goes.
    EXPECT_EQ(models(saved.merging(newA, true)), (QStringList{u"B"_s, u"C"_s, u"D"_s}));
    // No old template has this model, so the former top-level A moves to the front of the list and
    // D, now fourth, falls out.
    const FaceTemplate newF = templateOf(QStringLiteral("F"));
    EXPECT_EQ(models(saved.merging(newF, true)), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    // A legacy template stands for the built-in camera: kept beside an external enrolment only when the
    // computer has one.
    const FaceTemplate legacy = templateOf(std::nullopt);
    EXPECT_EQ(models(legacy.merging(newF, true)), (QStringList{u"legacy"_s}));
    // When nothing is kept the list is absent, not empty.
    EXPECT_FALSE(legacy.merging(newF, false).otherCameras);
    EXPECT_FALSE(legacy.merging(templateOf(QStringLiteral("I"), FaceCameraKind::builtIn), true).otherCameras);
    // A new print revision keeps only the old templates of that revision.
    EXPECT_EQ(models(saved.merging(templateOf(QStringLiteral("A"), FaceCameraKind::external, 2), true)),
              (QStringList{u"E"_s}));
}

// learning finds the template by its camera key and returns a changed face. Enrolled samples stay
// as they were; learnt ones go to a separate list, oldest first.
TEST(FaceTemplateTest, LearningKeepsTheNewestSix)
{
    FaceTemplate saved = templateOf(QStringLiteral("A"));
    saved.otherCameras = std::vector{templateOf(QStringLiteral("B")), templateOf(std::nullopt)};
    std::optional<FaceTemplate> learnt = saved;
    // Seven lessons, 0 to 6, for a list of six: 0 falls off the front and 1 to 6 remain.
    for (int i = 0; i < 7; ++i)
        learnt = learnt->learning(sample({static_cast<float>(i)}), QStringLiteral("B"));
    const auto& list = *(*learnt->otherCameras)[0].learned;
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list.front().print, std::vector<float>{1});
    EXPECT_EQ(list.back().print, std::vector<float>{6});
    EXPECT_FALSE(learnt->learned);
    EXPECT_EQ(learnt->samples, saved.samples);
    EXPECT_TRUE(saved.learning(sample({1}), QStringLiteral("A"))->learned);
    // No key: the legacy template among the others.
    EXPECT_TRUE((*saved.learning(sample({1}), std::nullopt)->otherCameras)[1].learned);
    // An unknown camera yields no face at all rather than an unchanged one, so a caller can tell
    // that nothing was learnt.
    EXPECT_FALSE(saved.learning(sample({1}), QStringLiteral("Z")));
}

// The same bytes come back only with keys in alphabetical order, no spaces, and numbers in short
// form. A value such as 1.1 has no exact float, so writing it widened to double would add digits.
TEST(FaceTemplateTest, StoredFormRoundTripsByteExact)
{
    // print [1, -2.5] and faceprint [0.25] as little-endian floats; 2001-01-01 + 787654321.5 s.
    const QByteArray stored =
        R"({"camera":{"kind":"builtIn","model":"04f2:b6dd","name":"Integrated Camera"},"createdAt":787654321.5,)"
        R"("faceprintRevision":2,"geometryThreshold":0.05,"learned":[{"geometry":[0.3],"print":"AACAPw=="}],)"
        R"("otherCameras":[{"createdAt":-12.25,"geometryThreshold":0.07,"printRevision":1,"printThreshold":0.3,)"
        R"("samples":[],"version":1}],"printRevision":1,"printThreshold":0.31,)"
        R"("samples":[{"faceprint":"AACAPg==","geometry":[1.1,0.2,3],"print":"AACAPwAAIMA="}],"version":1})";
    const auto read = FaceTemplate::fromJson(stored);
    ASSERT_TRUE(read) << read.error().toStdString();
    EXPECT_EQ(read->samples[0].print, (std::vector<float>{1, -2.5f}));
    EXPECT_EQ(read->samples[0].faceprint, std::vector<float>{0.25f});
    EXPECT_EQ(read->samples[0].geometry, (std::vector<float>{1.1f, 0.2f, 3}));
    // The stored time counts seconds from 2001-01-01 UTC, fractions included: 787654321.5 s is
    // 787654321500 ms. The nested template's negative time lies before that date.
    EXPECT_EQ(read->createdAt, QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).addMSecs(787654321500));
    EXPECT_EQ(read->camera->kind, FaceCameraKind::builtIn);
    EXPECT_EQ(read->otherCameras->size(), 1u);
    EXPECT_EQ(read->toJson(), stored);

    // Optional keys may be missing; a required one may not.
    const QByteArray minimal =
        R"({"createdAt":0,"geometryThreshold":0.05,"printRevision":1,"printThreshold":0.22,"samples":[],"version":1})";
    const auto plain = FaceTemplate::fromJson(minimal);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->faceprintRevision || plain->learned || plain->camera || plain->otherCameras);
    EXPECT_EQ(plain->toJson(), minimal);
    EXPECT_FALSE(FaceTemplate::fromJson(QByteArray(minimal).replace(R"("createdAt":0,)", "")));
    // A key this build does not know, as a later build may add, is passed over.
    const auto later = FaceTemplate::fromJson(QByteArray(minimal).replace(
        R"("version":1})", R"("version":1,"enrolledPose":{"pitch":-28,"yaw":2}})"));
    ASSERT_TRUE(later);
    EXPECT_EQ(*later, *plain);
    // The enrolled pitch is kept and read back; a template without it reads as before.
    FaceTemplate pitched = *plain;
    pitched.enrolledPitch = -11.5f;
    const QByteArray withPitch = pitched.toJson();
    EXPECT_TRUE(withPitch.contains(R"("enrolledPitch":-11.5,)")) << withPitch.toStdString();
    const auto readPitched = FaceTemplate::fromJson(withPitch);
    ASSERT_TRUE(readPitched);
    EXPECT_EQ(*readPitched, pitched);
    // An optional key that is present must still have the right type: a string here fails the
    // whole document and is not treated as absent.
    EXPECT_FALSE(FaceTemplate::fromJson(QByteArray(withPitch).replace("-11.5", R"("-11.5")")));
}

TEST(FaceTemplateTest, HostileDocumentsAreUnreadable)
{
    const QByteArray base =
        R"({"createdAt":0,"geometryThreshold":0.05,"printRevision":1,"printThreshold":0.22,"samples":[SAMPLE],"version":1})";
    auto with = [&](const QByteArray& sampleText) { return QByteArray(base).replace("SAMPLE", sampleText); };
    const QByteArray good = with(R"({"geometry":[1],"print":"AACAPw=="})");
    // The unchanged document has to read first; otherwise the cases below could fail for a reason
    // they share.
    ASSERT_TRUE(FaceTemplate::fromJson(good));
    // A partial last element is ignored.
    EXPECT_EQ(FaceTemplate::fromJson(with(R"({"geometry":[1],"print":"AACAPwAA"})"))->samples[0].print,
              std::vector<float>{1});
    // The repeated parts test the limits on counts: 100 elements and a last one make 101 geometry
    // values, and likewise 101 samples. Another case nests other cameras inside another camera's
    // template, and the last is one byte over the document limit.
    const QByteArray hostile[] = {
        with(R"({"geometry":[1],"print":"AAC*Pw=="})"),     // not Base64
        with(R"({"geometry":[1],"print":"AADAfw=="})"),     // NaN
        with(R"({"geometry":["1"],"print":"AACAPw=="})"),   // a string for a number
        with(R"({"geometry":[1e300],"print":"AACAPw=="})"), // beyond a float
        with(R"({"geometry":1,"print":"AACAPw=="})"),       // not an array
        with(R"({"geometry":[1],"print":7})"),              // not a string
        with(R"({"geometry":[1],"print":"AACAPw==","faceprint":[1]})"),
        with(R"({"geometry":[1]})"), // missing print
        with(QByteArray(R"({"geometry":[)") + QByteArray("1,").repeated(100) + R"(1],"print":"AACAPw=="})"),
        QByteArray(good).replace(R"("version":1)", R"("version":1.5)"),
        QByteArray(good).replace(R"("version":1)", R"("version":"1")"),
        QByteArray(good).replace(R"("createdAt":0)", R"("createdAt":1e300)"),
        QByteArray(base).replace("[SAMPLE]", "{}"),
        with(QByteArray(R"({"geometry":[1],"print":""},)").repeated(100) + R"({"geometry":[1],"print":""})"),
        QByteArray(good).replace(R"("version":1})",
                                 R"("version":1,"camera":{"kind":"phone","model":"","name":""}})"),
        QByteArray(good).replace(R"("version":1})", R"("version":1,"otherCameras":[{"otherCameras":[]}]})"),
        "[]",
        "{",
        QByteArray(FaceTemplate::kMaxDocumentBytes + 1, ' '),
    };
    for (const QByteArray& document : hostile)
        EXPECT_FALSE(FaceTemplate::fromJson(document)) << document.left(200).toStdString();
}
