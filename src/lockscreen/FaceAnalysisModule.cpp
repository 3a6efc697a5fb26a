#include "lockscreen/FaceAnalysisModule.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <mutex>
#include <optional>

// The module's folder relative to the program's (CMake's LUMRIK_FACE_MODULE_RELATIVE_DIR) and the build both
// belong to (LUMRIK_FACE_MODULE_BUILD_KEY).
#ifndef LUMRIK_FACE_MODULE_RELATIVE_DIR
#define LUMRIK_FACE_MODULE_RELATIVE_DIR "../lib/lumrik"
#endif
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
        // The running program's own folder (never the working directory: a relative path would load whatever
        // lies there).
        const QString program =
            QCoreApplication::instance()
                ? QCoreApplication::applicationDirPath()
                : QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
        if (!QDir::isAbsolutePath(program))
            return {QString()};
        folder = QDir::cleanPath(program + QLatin1Char('/') + QLatin1String(LUMRIK_FACE_MODULE_RELATIVE_DIR));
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

// Whether the file is whole: an ELF object of this word size whose segments and section table all lie within
// it (the loader refuses other machines itself). A cut-short library is mapped without complaint, and its
// code then faults when it runs.
bool isWhole(const QString& path, QString* why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = file.errorString();
        return false;
    }
    const qint64 size = file.size();
    ElfW(Ehdr) header{};
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
        *why = QStringLiteral("not a library");
        return false;
    }
    if (header.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) ||
        header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0 || header.e_phnum > 64) {
        *why = QStringLiteral("not a library of this kind of computer");
        return false;
    }
    const auto within = [size](quint64 offset, quint64 length) {
        return offset <= static_cast<quint64>(size) && length <= static_cast<quint64>(size) - offset;
    };
    if (!within(header.e_phoff, quint64{header.e_phnum} * sizeof(ElfW(Phdr))) ||
        !within(header.e_shoff, quint64{header.e_shnum} * header.e_shentsize) || !file.seek(header.e_phoff)) {
        *why = QStringLiteral("cut short");
        return false;
    }
    for (int i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment{};
        if (file.read(reinterpret_cast<char*>(&segment), sizeof segment) != sizeof segment ||
            (segment.p_type == PT_LOAD && !within(segment.p_offset, segment.p_filesz))) {
            *why = QStringLiteral("cut short");
            return false;
        }
    }
    return true;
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
    if (QString why; !isWhole(path, &why))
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
