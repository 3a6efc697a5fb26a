// The face analysis module's one exported function.

#include "lockscreen/analysis/FaceLandmarkAnalysis.h"

#ifndef LUMRIK_FACE_MODULE_BUILD_KEY
#error "the module is built with the build key of the program it belongs to"
#endif

namespace lumrik {
namespace {

std::unique_ptr<FaceAnalysisEngine> loadAnalysis(const QString& modelFolder, const QString& networkFolder,
                                                 FaceAnalysisProblem* problem)
{
    return FaceLandmarkAnalysis::load(modelFolder, networkFolder, problem);
}

std::unique_ptr<FacePrintEngine> loadPrint(const QString& networkFolder, FaceAnalysisProblem* problem)
{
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
