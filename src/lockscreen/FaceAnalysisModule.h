#pragma once

#include "lockscreen/FaceAnalysisEngine.h"

#include <QString>

#include <optional>

namespace lumrik {

// The face analysis module (liblumrik-face.so), opened on first need and kept for the rest of the run: the
// C++ runtime marks dlib's and OpenCV's libraries as never unloaded once they are in, and the loader keeps
// the module mapped even when its last handle is closed, so closing it gives back nothing. What stays after
// face unlock is switched off (about 2 MB: the libraries' written pages and static data, the BLAS work
// buffer) is small against the models' 140 MB, which FaceAnalyzer gives back. The module lies in the
// program's private library folder, found from the folder of the running program by the same relative path in
// the build tree and the installed package; a processor with AVX2 gets the module built for it, from the
// folder's x86-64-v3/, when that is there and opens, and the baseline module otherwise.
class FaceAnalysisModule {
public:
    // The module's entry: opened, checked to be of this interface version and this build. Nothing when it is
    // missing, cannot be loaded or belongs to another build; problem then tells why. Blocking (the loader
    // maps a dozen libraries: tens of milliseconds), any thread.
    static const FaceAnalysisModuleEntry* open(FaceAnalysisProblem* problem);
    // Why the module cannot be used, without opening it: the outcome of the last open, or, when it was not
    // opened yet, whether its file is there. Empty when it opened or looks usable.
    static QString check();
    // Where the module is looked for.
    static QString path();
    // A module file of one's own (tests); an empty path goes back to path().
    static void setPathForTesting(const QString& file);
    // A module folder of one's own, laid out like the program's, and whether the processor is taken to have
    // AVX2 (unset: as it has); an empty folder goes back to the program's.
    static void setFolderForTesting(const QString& folder, std::optional<bool> avx2 = std::nullopt);

    static constexpr const char* kFileName = "liblumrik-face.so";
};

} // namespace lumrik
