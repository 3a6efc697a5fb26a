// The face analysis module's one exported function.

#include "lockscreen/analysis/FaceLandmarkAnalysis.h"

#include <dlfcn.h>

#include <mutex>

#ifndef LUMRIK_FACE_MODULE_BUILD_KEY
#error "the module is built with the build key of the program it belongs to"
#endif

namespace lumrik {
namespace {

// One analysis runs on one core: a threaded OpenBLAS (Debian's default build) would otherwise spread each of
// the network's small matrix products over every core and spin there, slower on a busy machine than one
// thread. Other BLAS libraries are left as they are.
void useOneBlasThread()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (const char* library : {"libopenblas.so.0", "libblas.so.3"}) {
            void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
            if (!handle)
                continue;
            using SetThreads = void (*)(int);
            const auto setThreads = reinterpret_cast<SetThreads>(dlsym(handle, "openblas_set_num_threads"));
            if (setThreads)
                setThreads(1);
            dlclose(handle); // NOLOAD: only the reference taken above
            if (setThreads)
                return;
        }
    });
}

std::unique_ptr<FaceAnalysisEngine> loadAnalysis(const QString& modelFolder, const QString& networkFolder,
                                                 FaceAnalysisProblem* problem)
{
    useOneBlasThread();
    return FaceLandmarkAnalysis::load(modelFolder, networkFolder, problem);
}

std::unique_ptr<FacePrintEngine> loadPrint(const QString& networkFolder, FaceAnalysisProblem* problem)
{
    useOneBlasThread();
    return FacePrintNetwork::load(networkFolder, problem);
}

constexpr FaceAnalysisModuleEntry kEntry{kFaceAnalysisInterfaceVersion, LUMRIK_FACE_MODULE_BUILD_KEY,
                                         &loadAnalysis, &loadPrint};

} // namespace
} // namespace lumrik

extern "C" __attribute__((visibility("default"))) const lumrik::FaceAnalysisModuleEntry*
lumrik_face_analysis_entry(int interfaceVersion)
{
    return interfaceVersion == lumrik::kFaceAnalysisInterfaceVersion ? &lumrik::kEntry : nullptr;
}
