#include "lockscreen/FaceAnalysisModule.h"

#include "platform/Log.h"
#include "platform/ProgramModules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

#include <cstring>
#include <mutex>
#include <optional>

// The build the module and the program both belong to (CMake's LUMRIK_FACE_MODULE_BUILD_KEY).
#ifndef LUMRIK_FACE_MODULE_BUILD_KEY
#define LUMRIK_FACE_MODULE_BUILD_KEY ""
#endif

namespace lumrik {

namespace {

struct State {
    std::mutex mutex;
    QString pathForTesting;
    QString folderForTesting;
    std::optional<bool> avx2ForTesting;
    const FaceAnalysisModuleEntry* entry = nullptr;
    std::optional<FaceAnalysisProblem> problem; // of the last open that failed
};

State& state()
{
    static State shared;
    return shared;
}

QString unusable(const QString& path)
{
    return QCoreApplication::translate("FaceAnalysisModule",
                                       "The face analysis module is missing or damaged (%1)")
        .arg(path);
}

bool hasAvx2()
{
#if defined(__x86_64__) || defined(__i386__)
    // Also checks that the system saves the vector registers (XGETBV). The processor is read here, not
    // only by a constructor that may not have run yet.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

// The files to try, in order: the module built for AVX2 processors first when this is one and it was built
// (x86 only), then the baseline module, which every processor of this kind runs.
QStringList candidatesLocked(const State& s)
{
    if (!s.pathForTesting.isEmpty())
        return {s.pathForTesting};
    QString folder = s.folderForTesting;
    if (folder.isEmpty()) {
        folder = ProgramModules::folder();
        if (folder.isEmpty())
            return {QString()};
    }
    const QString baseline = folder + QLatin1Char('/') + QLatin1String(FaceAnalysisModule::kFileName);
    if (s.avx2ForTesting.value_or(hasAvx2())) {
        const QString faster =
            folder + QStringLiteral("/x86-64-v3/") + QLatin1String(FaceAnalysisModule::kFileName);
        if (QFileInfo(faster).isFile())
            return {faster, baseline};
    }
    return {baseline};
}

QString pathLocked(const State& s)
{
    return candidatesLocked(s).constFirst();
}

// Opens the file and takes its entry; the handle stays open for the run once the entry is taken.
const FaceAnalysisModuleEntry* openLocked(const QString& path, FaceAnalysisProblem* problem)
{
    const auto refuse = [&](const QString& detail) -> const FaceAnalysisModuleEntry* {
        *problem = {unusable(path), unusable(path) + QStringLiteral(": ") + detail};
        return nullptr;
    };
    if (!LUMRIK_HAVE_FACE_UNLOCK) {
        const QString missing =
            QCoreApplication::translate("FaceDescriptorNetwork", "Face Unlock is not in this build");
        *problem = {missing, missing};
        return nullptr;
    }
    const QFileInfo file(path);
    if (!QDir::isAbsolutePath(path) || !file.isFile())
        return refuse(QStringLiteral("no such file"));
    if (QString why; !ProgramModules::isWhole(path, &why))
        return refuse(why);
    // Bound at once, so that a library missing below it shows here and not in the middle of a look; local,
    // so that nothing of it is seen by libraries loaded later.
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return refuse(QString::fromLocal8Bit(dlerror()));
    const auto entryFunction =
        reinterpret_cast<FaceAnalysisEntryFunction>(dlsym(handle, kFaceAnalysisEntrySymbol));
    const FaceAnalysisModuleEntry* entry =
        entryFunction ? entryFunction(kFaceAnalysisInterfaceVersion) : nullptr;
    if (!entry || entry->interfaceVersion != kFaceAnalysisInterfaceVersion || !entry->buildKey ||
        std::strcmp(entry->buildKey, LUMRIK_FACE_MODULE_BUILD_KEY) != 0 || !entry->loadAnalysis ||
        !entry->loadPrint) {
        dlclose(handle);
        return refuse(entryFunction ? QStringLiteral("made for another build of Lumrik")
                                    : QStringLiteral("not a face analysis module"));
    }
    return entry;
}

} // namespace

QString FaceAnalysisModule::path()
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    return pathLocked(s);
}

void FaceAnalysisModule::setPathForTesting(const QString& file)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.pathForTesting = file;
    s.entry = nullptr; // the module opened before stays mapped; the next open reads the new file
    s.problem.reset();
}

void FaceAnalysisModule::setFolderForTesting(const QString& folder, std::optional<bool> avx2)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.folderForTesting = folder;
    s.avx2ForTesting = avx2;
    s.entry = nullptr;
    s.problem.reset();
}

const FaceAnalysisModuleEntry* FaceAnalysisModule::open(FaceAnalysisProblem* problem)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.entry)
        return s.entry;
    FaceAnalysisProblem why;
    // A module for AVX2 that does not open (a library missing below it, a damaged file) leaves the baseline
    // one: only when that fails too is there a problem to show, and it is the baseline module's.
    const QStringList files = candidatesLocked(s);
    for (const QString& file : files) {
        s.entry = openLocked(file, &why);
        if (s.entry) {
            qCInfo(log::faceUnlock).noquote() << "Face analysis module opened:" << log::escaped(file);
            break;
        }
        if (file != files.constLast())
            qCWarning(log::faceUnlock).noquote()
                << "Face analysis module for AVX2 unusable, trying the baseline one:"
                << log::escaped(why.logged);
    }
    if (s.entry) {
        s.problem.reset();
    } else {
        s.problem = why;
        qCWarning(log::faceUnlock).noquote() << log::escaped(why.logged);
        if (problem)
            *problem = why;
    }
    return s.entry;
}

QString FaceAnalysisModule::check()
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.entry)
        return {};
    if (s.problem)
        return s.problem->shown;
    const QString file = pathLocked(s);
    return !LUMRIK_HAVE_FACE_UNLOCK || (QDir::isAbsolutePath(file) && QFileInfo(file).isFile())
               ? QString()
               : unusable(file);
}

} // namespace lumrik
