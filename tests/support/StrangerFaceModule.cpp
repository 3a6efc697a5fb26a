// Stand-ins for the face analysis module that the program must refuse: one of another build (its entry names
// another build key), one without the entry at all.

#include "lockscreen/FaceAnalysisEngine.h"

#if LUMRIK_STRANGER_WITH_ENTRY
namespace {
const lumrik::FaceAnalysisModuleEntry kEntry{lumrik::kFaceAnalysisInterfaceVersion, "another build", nullptr,
                                             nullptr};
} // namespace

extern "C" __attribute__((visibility("default"))) const lumrik::FaceAnalysisModuleEntry*
lumrik_face_analysis_entry(int)
{
    return &kEntry;
}
#else
extern "C" __attribute__((visibility("default"))) int lumrik_something_else()
{
    return 1;
}
#endif
