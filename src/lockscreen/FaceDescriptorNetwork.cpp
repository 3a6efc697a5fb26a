/*
 * Fronts the face print engine: load() gets one from the analysis module and wraps it, and
 * describe() hands chips straight to it. check() looks at the model files alone, which lets load()
 * report a file problem even when the module can't be opened.
 */
#include "lockscreen/FaceDescriptorNetwork.h"

#include "common/TestHooks.h"
#include "lockscreen/FaceAnalysisModule.h"
#include "lockscreen/FaceModelFiles.h"
#include "platform/Log.h"

#ifndef LUMRIK_FACE_MODEL_DIR
#define LUMRIK_FACE_MODEL_DIR "/usr/local/share/lumrik/face"
#endif

namespace lumrik {

QString FaceDescriptorNetwork::defaultFolder()
{
    // A journey may point a test build at another copy of the files (an unpacked package's).
    if (const QString handed = TestHooks::value(TestHook::faceModel); !handed.isEmpty())
        return handed;
    return QStringLiteral(LUMRIK_FACE_MODEL_DIR);
}

QString FaceDescriptorNetwork::check(const QString& folder)
{
    QString problem;
    // What was read is dropped; only the problem text counts, and it stays empty when there is
    // none.
    FaceModelFiles::read(folder, &problem);
    return problem;
}

std::unique_ptr<FaceDescriptorNetwork> FaceDescriptorNetwork::load(const QString& folder, QString* problem)
{
    FaceAnalysisProblem why;
    std::unique_ptr<FacePrintEngine> engine;
    if (const FaceAnalysisModuleEntry* module = FaceAnalysisModule::open(&why))
        engine = module->loadPrint(folder, &why);
    else if (const QString files = check(folder); !files.isEmpty())
        why = {files, files}; // the files' problem first: it is the one to mend before the module's
    if (!engine) {
        qCWarning(log::faceUnlock).noquote() << "Face print unavailable:" << log::escaped(why.logged);
        if (problem)
            *problem = why.shown;
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<FaceDescriptorNetwork>(new FaceDescriptorNetwork(std::move(engine)));
}

std::vector<float> FaceDescriptorNetwork::describe(const std::vector<unsigned char>& chip) const
{
    return m_engine->describe(chip);
}

FaceDescriptorNetwork::FaceDescriptorNetwork(std::unique_ptr<FacePrintEngine> engine)
    : m_engine(std::move(engine))
{}

// Defined here because the header only declares FacePrintEngine, and unique_ptr needs the complete
// type to delete it.
FaceDescriptorNetwork::~FaceDescriptorNetwork() = default;

} // namespace lumrik
