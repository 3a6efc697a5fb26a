/*
 * Tests the face print network from its files to the distances between its outputs. The first test
 * puts missing or altered model files into a temporary folder and expects loading to refuse them
 * with a reason; it also runs on a machine with no model, using filler bytes of the right size.
 * The other two need the installed model and are skipped without it: one checks the shape and
 * repeatability of a descriptor, the other compares the descriptors of different people.
 */
#include "lockscreen/FaceDescriptorNetwork.h"
#include "FacePortraits.h"
#include "lockscreen/FaceAnalyzer.h"
#include "lockscreen/FaceMatcher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace lumrik;

namespace {

// Checks the written length too, because a short write would turn any case into the "cut short"
// one.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QString installed()
{
    return FaceDescriptorNetwork::defaultFolder();
}

// Gives an empty array if the file can't be opened, which the first test takes as the sign to use
// filler bytes.
QByteArray installedFile(const char* name)
{
    QFile file(installed() + QLatin1Char('/') + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A missing or damaged model is refused before any of it is used, with the reason the Lock Screen page shows;
// the analyser then gives empty frames, never a print of some other kind.
TEST(FaceDescriptorNetworkTest, RefusesMissingAndDamagedModels)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString base = folder.path() + QLatin1Char('/');
    const QString weights = base + QLatin1String(FaceDescriptorNetwork::kWeightsFile);
    const QString manifest = base + QLatin1String(FaceDescriptorNetwork::kManifestFile);
    const QByteArray realManifest = installedFile(FaceDescriptorNetwork::kManifestFile);
    const QByteArray realWeights = installedFile(FaceDescriptorNetwork::kWeightsFile);

    // A null array means the file is left out. An empty but non-null array would still be written,
    // as a file of no bytes.
    struct Case {
        const char* what;
        QByteArray manifest; // null: no file
        QByteArray weights;
        const char* reason;
    };
    // Filler has the exact expected length, so a refusal can't come from the size alone.
    QByteArray flipped =
        realWeights.isEmpty() ? QByteArray(FaceDescriptorNetwork::kWeightsBytes, '\0') : realWeights;
    // Flips the lowest bit of the middle byte. The length stays the same, so only a check of the
    // content can notice it.
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x01);
    const QByteArray manifestOrStandIn =
        realManifest.isEmpty() ? QByteArray(FaceDescriptorNetwork::kManifestBytes, ' ') : realManifest;
    // The manifest is judged before missing weights are reported. With the real manifest, absent
    // weights read "not installed"; with the filler one, the same case already stops at "damaged".
    const std::vector<Case> cases{
        {"nothing installed", {}, {}, "not installed"},
        {"weights missing", manifestOrStandIn, {}, realManifest.isEmpty() ? "damaged" : "not installed"},
        {"one bit changed", manifestOrStandIn, flipped, "damaged"},
        {"cut short", manifestOrStandIn, flipped.left(flipped.size() - 4), "damaged"},
        {"manifest changed", QByteArray(FaceDescriptorNetwork::kManifestBytes, '['), flipped, "damaged"},
    };
    for (const Case& c : cases) {
        // Both files go before each case, so that nothing from the previous one can stand in for a
        // file this case leaves out.
        QFile::remove(weights);
        QFile::remove(manifest);
        if (!c.manifest.isNull())
            writeFile(manifest, c.manifest);
        if (!c.weights.isNull())
            writeFile(weights, c.weights);
        QString problem;
        EXPECT_EQ(FaceDescriptorNetwork::load(folder.path(), &problem), nullptr) << c.what;
        EXPECT_TRUE(problem.contains(QLatin1String(c.reason))) << c.what << ": " << problem.toStdString();
        EXPECT_TRUE(problem.contains(folder.path())) << c.what;
        // check() must give the same text as load(), as callers can use it to ask for the problem
        // without keeping a network.
        EXPECT_EQ(FaceDescriptorNetwork::check(folder.path()), problem) << c.what;
    }

    // The folder still holds the files of the last case, the changed manifest among them, and the
    // analyser below is given that folder.
    if (!LUMRIK_HAVE_FACE_UNLOCK)
        return;
    // The analyser with a damaged network: frames are empty and it says why.
    FaceAnalyzer analyzer(FaceAnalyzer::defaultModelFolder(), folder.path());
    // The pixel buffer has to hold width × height bytes, here 640 × 480 = 307200.
    LumaImage frame;
    frame.width = 640;
    frame.height = 480;
    frame.pixels.assign(640 * 480, 128);
    EXPECT_EQ(analyzer.analyze(frame, true), FaceFrame{});
    EXPECT_FALSE(analyzer.loadProblem().isEmpty());
}

TEST(FaceDescriptorNetworkTest, DescribesAChipWithTheInstalledModel)
{
    if (!LUMRIK_HAVE_FACE_UNLOCK)
        GTEST_SKIP() << "built without face unlock";
    // An empty answer from check() means that the model can be used.
    if (!FaceDescriptorNetwork::check(installed()).isEmpty())
        GTEST_SKIP() << "no face print network: run scripts/deps.sh";
    const auto network = FaceDescriptorNetwork::load(installed());
    ASSERT_NE(network, nullptr);
    constexpr int kSide = FaceDescriptorNetwork::kChipSide;
    std::vector<unsigned char> chip(static_cast<size_t>(kSide * kSide));
    // A fixed, uneven pattern, the same on every run: x = 40, y = 0 gives 280 % 256 = 24.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            chip[static_cast<size_t>(y * kSide + x)] = static_cast<unsigned char>((x * 7 + y * 3) % 256);
    const std::vector<float> values = network->describe(chip);
    ASSERT_EQ(values.size(), static_cast<size_t>(FaceDescriptorNetwork::kDescriptorSize));
    // Sums the squares; the root is the vector's length. A descriptor of zeros would have the
    // right size but fail here.
    float norm = 0;
    for (float v : values)
        norm += v * v;
    EXPECT_GT(std::sqrt(norm), 0.1f);
    // The same chip gives the same values; a chip of another size gives none.
    EXPECT_EQ(network->describe(chip), values);
    // One pixel short of kSide × kSide, which must give an empty result rather than a read past
    // the end.
    chip.pop_back();
    EXPECT_TRUE(network->describe(chip).empty());
}

// Identity over many people: 30 faces of Labelled Faces in the Wild (tests/fixtures/portraits, 25 × 25 crops
// scaled to the chip), each enrolled as is and looked at again shifted and darker. Every look lies nearest
// its own face, and different people lie far apart. The crops are far coarser than a camera's faces, so this
// checks the network's port (a layer read in the wrong layout scrambles every distance), not its accuracy.
TEST(FaceDescriptorNetworkTest, TellsThirtyPeopleApart)
{
    if (!LUMRIK_HAVE_FACE_UNLOCK)
        GTEST_SKIP() << "built without face unlock";
    if (!FaceDescriptorNetwork::check(installed()).isEmpty())
        GTEST_SKIP() << "no face print network: run scripts/deps.sh";
    const std::vector<QImage> crops = test::lfwCrops();
    if (crops.empty())
        GTEST_SKIP() << "lfw_subset.npy missing: run scripts/fetch_portraits.sh";
    const auto network = FaceDescriptorNetwork::load(installed());
    ASSERT_NE(network, nullptr);
    constexpr int kSide = FaceDescriptorNetwork::kChipSide;
    // Makes a chip from a crop, moved sideways and dimmed. With shift 4, column 0 takes column 4,
    // and the last four columns repeat the edge because of the clamp. With light 0.8, a value of
    // 200 becomes 160. The cap at 255 keeps the cast in range if light is ever above 1.
    const auto chipOf = [&](const QImage& crop, int shift, double light) {
        QImage scaled = crop.scaled(kSide, kSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_Grayscale8);
        std::vector<unsigned char> chip(static_cast<size_t>(kSide * kSide));
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const int from = std::clamp(x + shift, 0, kSide - 1);
                chip[static_cast<size_t>(y * kSide + x)] =
                    static_cast<unsigned char>(std::min(255.0, scaled.constScanLine(y)[from] * light));
            }
        }
        return chip;
    };
    constexpr int kPeople = 30;
    std::vector<std::vector<float>> enrolled;
    // Reads crops 0 to 29, so a set that isn't empty must hold at least kPeople images.
    for (int i = 0; i < kPeople; ++i)
        enrolled.push_back(network->describe(chipOf(crops[static_cast<size_t>(i)], 0, 1.0)));
    int apart = 0;
    int pairs = 0;
    for (int i = 0; i < kPeople; ++i) {
        const std::vector<float> look = network->describe(chipOf(crops[static_cast<size_t>(i)], 4, 0.8));
        float own = FaceMatcher::printDistance(look, enrolled[static_cast<size_t>(i)]);
        // Starts at infinity so that the first other person always replaces it.
        float nearestOther = INFINITY;
        for (int j = 0; j < kPeople; ++j) {
            if (j == i)
                continue;
            nearestOther =
                std::min(nearestOther, FaceMatcher::printDistance(look, enrolled[static_cast<size_t>(j)]));
            // Counts each pair once, 30 × 29 / 2 = 435 in all, and compares the enrolled prints
            // rather than the altered look. The comparison adds 1 or 0 to apart.
            if (j > i) {
                ++pairs;
                apart += FaceMatcher::printDistance(enrolled[static_cast<size_t>(i)],
                                                    enrolled[static_cast<size_t>(j)]) >
                         FaceMatcher::kPrintThresholdCap;
            }
        }
        // Two separate demands: nearer to its own face than to anyone else's, and also below the
        // fixed floor.
        EXPECT_LT(own, nearestOther) << "face " << i;
        EXPECT_LT(own, FaceMatcher::kPrintThresholdFloor) << "face " << i;
    }
    // Integer division: 435 × 9 / 10 gives 391, so up to 44 pairs may lie closer than the cap.
    EXPECT_GE(apart, pairs * 9 / 10);
}
