#include "lockscreen/FaceAnalysisModule.h"
#include "lockscreen/FaceAnalyzer.h"
#include "lockscreen/FaceDescriptorNetwork.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// Points the program at another module file for one test, and back at its own afterwards.
struct ModuleAt {
    explicit ModuleAt(const QString& file) { FaceAnalysisModule::setPathForTesting(file); }
    ~ModuleAt() { FaceAnalysisModule::setPathForTesting({}); }
};

LumaImage greyFrame()
{
    LumaImage frame;
    frame.width = 640;
    frame.height = 480;
    frame.pixels.assign(640 * 480, 128);
    return frame;
}

} // namespace

// The program's own module lies where the program looks for it, in the build tree as in the package.
TEST(FaceAnalysisModuleTest, TheBuiltModuleOpens)
{
    if (!LUMRIK_HAVE_FACE_UNLOCK)
        GTEST_SKIP() << "built without face unlock";
    EXPECT_TRUE(QFile::exists(FaceAnalysisModule::path())) << FaceAnalysisModule::path().toStdString();
#if defined(__x86_64__)
    // A processor with AVX2 gets the module built for it, built beside the other.
    if (__builtin_cpu_supports("avx2"))
        EXPECT_TRUE(FaceAnalysisModule::path().endsWith(QLatin1String("/x86-64-v3/liblumrik-face.so")))
            << FaceAnalysisModule::path().toStdString();
#endif
    FaceAnalysisProblem problem;
    const FaceAnalysisModuleEntry* entry = FaceAnalysisModule::open(&problem);
    ASSERT_NE(entry, nullptr) << problem.logged.toStdString();
    EXPECT_EQ(entry->interfaceVersion, kFaceAnalysisInterfaceVersion);
    EXPECT_TRUE(FaceAnalysisModule::check().isEmpty());
}

// A module that is missing, damaged, of another build or no module at all reads like a missing model: the
// Lock Screen page's reason names the file, the analyser gives empty frames and says why, and nothing
// crashes. Once the file is mended, the next look opens it.
TEST(FaceAnalysisModuleTest, RefusesModulesItCannotUse)
{
    if (!LUMRIK_HAVE_FACE_UNLOCK)
        GTEST_SKIP() << "built without face unlock";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The program's own module cut short, as by a full disk during an upgrade, and a file of noise.
    QFile own(FaceAnalysisModule::path());
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    const QString cut = folder.filePath(QStringLiteral("cut/liblumrik-face.so"));
    const QString noise = folder.filePath(QStringLiteral("liblumrik-face.so"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("cut")));
    for (const auto& [file, bytes] :
         {std::pair{cut, own.read(own.size() / 2)}, std::pair{noise, QByteArray("\x7f"
                                                                                "ELF\x02",
                                                                                5) +
                                                                         QByteArray(4096, '\x11')}}) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(bytes), bytes.size());
    }
    struct Case {
        const char* what;
        QString file;
        bool checkSeesIt; // before an open: only a missing file shows
        const char* logged;
    };
    const std::vector<Case> cases{
        {"missing", folder.filePath(QStringLiteral("nothing.so")), true, "no such file"},
        {"cut short", cut, false, "cut short"},
        {"noise", noise, false, "not a library"},
        {"of another build", QStringLiteral(LUMRIK_STRANGER_FACE_OTHER_BUILD), false, "another build"},
        {"not a face module", QStringLiteral(LUMRIK_STRANGER_FACE_NO_ENTRY), false,
         "not a face analysis module"},
    };
    for (const Case& c : cases) {
        const ModuleAt at(c.file);
        EXPECT_EQ(FaceAnalysisModule::check().isEmpty(), !c.checkSeesIt) << c.what;
        FaceAnalysisProblem problem;
        EXPECT_EQ(FaceAnalysisModule::open(&problem), nullptr) << c.what;
        EXPECT_TRUE(problem.shown.contains(QLatin1String("face analysis module"))) << c.what;
        EXPECT_TRUE(problem.shown.contains(c.file)) << c.what;
        EXPECT_TRUE(problem.logged.contains(QLatin1String(c.logged)))
            << c.what << problem.logged.toStdString();
        // After the open the page says so, whatever the kind of fault.
        EXPECT_EQ(FaceAnalysisModule::check(), problem.shown) << c.what;

        FaceAnalyzer analyzer;
        EXPECT_EQ(analyzer.analyze(greyFrame(), true), FaceFrame{}) << c.what;
        EXPECT_EQ(analyzer.loadProblem(), problem.shown) << c.what;
        QString networkProblem;
        if (FaceDescriptorNetwork::check(FaceDescriptorNetwork::defaultFolder()).isEmpty()) {
            EXPECT_EQ(FaceDescriptorNetwork::load(FaceDescriptorNetwork::defaultFolder(), &networkProblem),
                      nullptr);
            EXPECT_EQ(networkProblem, problem.shown) << c.what;
        }
    }
    // Back at the program's own module.
    FaceAnalysisProblem problem;
    EXPECT_NE(FaceAnalysisModule::open(&problem), nullptr) << problem.logged.toStdString();
}

// A module for AVX2 that is there but does not open (a damaged file, a library missing below it) leaves the
// baseline module beside it, and nothing is reported; only when that one fails too is there a problem, and it
// names the baseline module. A processor without AVX2 goes to the baseline module at once.
TEST(FaceAnalysisModuleTest, AnAvx2ModuleThatDoesNotOpenLeavesTheBaselineOne)
{
    if (!LUMRIK_HAVE_FACE_UNLOCK)
        GTEST_SKIP() << "built without face unlock";
    // The program's baseline module, whichever of the two it opens itself.
    QDir own = QFileInfo(FaceAnalysisModule::path()).dir();
    if (own.dirName() == QLatin1String("x86-64-v3"))
        own.cdUp();
    QFile baseline(own.filePath(QLatin1String(FaceAnalysisModule::kFileName)));
    ASSERT_TRUE(baseline.open(QIODevice::ReadOnly)) << baseline.fileName().toStdString();
    const QByteArray working = baseline.readAll();
    const QByteArray damaged = working.left(working.size() / 3);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("x86-64-v3")));
    const QString faster = folder.filePath(QStringLiteral("x86-64-v3/liblumrik-face.so"));
    const QString plain = folder.filePath(QStringLiteral("liblumrik-face.so"));
    // A new file each time: a module once opened stays mapped, and rewriting it in place would pull its pages
    // from under the program.
    const auto write = [](const QString& file, const QByteArray& bytes) {
        QFile::remove(file);
        QFile out(file);
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    };
    ASSERT_TRUE(write(faster, damaged));

    struct Restore {
        ~Restore() { FaceAnalysisModule::setFolderForTesting({}); }
    } restore;
    struct Case {
        const char* what;
        bool avx2;
        QByteArray baselineBytes;
        bool opens;
    };
    const std::vector<Case> cases{
        {"AVX2 module damaged, baseline whole", true, working, true},
        {"both damaged", true, damaged, false},
        {"no AVX2: the baseline module alone", false, working, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(write(plain, c.baselineBytes)) << c.what;
        FaceAnalysisModule::setFolderForTesting(folder.path(), c.avx2);
        EXPECT_EQ(FaceAnalysisModule::path(), c.avx2 ? faster : plain) << c.what;
        FaceAnalysisProblem problem;
        const FaceAnalysisModuleEntry* entry = FaceAnalysisModule::open(&problem);
        EXPECT_EQ(entry != nullptr, c.opens) << c.what << problem.logged.toStdString();
        if (c.opens) {
            EXPECT_TRUE(problem.shown.isEmpty()) << c.what;
            EXPECT_TRUE(FaceAnalysisModule::check().isEmpty()) << c.what;
        } else {
            // The reason is the baseline module's: the one left to mend.
            EXPECT_TRUE(problem.shown.contains(plain)) << c.what;
            EXPECT_FALSE(problem.shown.contains(faster)) << c.what;
            EXPECT_TRUE(problem.logged.contains(QLatin1String("cut short"))) << c.what;
            EXPECT_EQ(FaceAnalysisModule::check(), problem.shown) << c.what;
        }
    }
}
