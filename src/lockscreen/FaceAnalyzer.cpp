#include "lockscreen/FaceAnalyzer.h"

#include "lockscreen/FaceAnalysisEngine.h"
#include "lockscreen/FaceAnalysisModule.h"
#include "platform/Log.h"

#include <QElapsedTimer>
#include <QThreadPool>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lumrik {

namespace {

// glibc's heap keeps freed memory at the top of a thread's heap up to twice the largest block it has handed
// back with munmap, and raises that bound as the models' big blocks come and go: after a look, a 7 MB top
// of freed memory stayed in the heap of the threads that loaded and analysed, which no trim reaches. Fixed
// bounds (blocks from 1 MB on mapped on their own, at most 2 MB of free top kept) give it back, at no cost
// to the analysis measured. Set once, when face unlock first loads its models; bounds the user set for the
// C library stand.
void boundFreedHeap()
{
#if defined(__GLIBC__)
    static std::once_flag once;
    std::call_once(once, [] {
        if (qEnvironmentVariable("GLIBC_TUNABLES").contains(QLatin1String("malloc.")) ||
            qEnvironmentVariableIsSet("MALLOC_MMAP_THRESHOLD_") ||
            qEnvironmentVariableIsSet("MALLOC_TRIM_THRESHOLD_"))
            return;
        mallopt(M_MMAP_THRESHOLD, 1 << 20);
        mallopt(M_TRIM_THRESHOLD, 2 << 20);
    });
#endif
}

std::shared_ptr<FaceAnalysisEngine> loadModels(const QString& folder, const QString& networkFolder,
                                               QString* problem)
{
    boundFreedHeap();
    QElapsedTimer timer;
    timer.start();
    FaceAnalysisProblem why;
    std::unique_ptr<FaceAnalysisEngine> engine;
    if (const FaceAnalysisModuleEntry* module = FaceAnalysisModule::open(&why))
        engine = module->loadAnalysis(folder, networkFolder, &why);
    if (!engine) {
        qCWarning(log::faceUnlock).noquote() << "Face models unavailable:" << log::escaped(why.logged);
        *problem = why.shown;
        return nullptr;
    }
    qCInfo(log::faceUnlock).noquote() << "Face models loaded in" << timer.elapsed() << "ms";
    // Freed, the models' pages go back to the system at once, whichever thread lets go of them last (the
    // heap keeps freed memory otherwise, some 2 MB of it here).
    return std::shared_ptr<FaceAnalysisEngine>(engine.release(), [](FaceAnalysisEngine* models) {
        delete models;
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    });
}

} // namespace

FaceAnalyzer::FaceAnalyzer(QString modelFolder, QString networkFolder)
    : m_modelFolder(std::move(modelFolder)), m_networkFolder(std::move(networkFolder))
{}

FaceAnalyzer::~FaceAnalyzer() = default;

QString FaceAnalyzer::defaultModelFolder()
{
    return QStringLiteral("/usr/share/dlib");
}

void FaceAnalyzer::prepare()
{
    std::lock_guard lock(m_mutex);
    if (m_loading.valid())
        return;
    auto promise = std::make_shared<std::promise<Loaded>>();
    m_loading = promise->get_future().share();
    QThreadPool::globalInstance()->start([promise, folder = m_modelFolder, networkFolder = m_networkFolder] {
        Loaded loaded;
        loaded.models = loadModels(folder, networkFolder, &loaded.problem);
        promise->set_value(std::move(loaded));
    });
}

void FaceAnalyzer::release()
{
    std::shared_future<Loaded> dropped;
    {
        std::lock_guard lock(m_mutex);
        // Kept models stay, and so does a load still running for them; a load that found no models is
        // dropped, so that the next look tries again (the model may have been installed since).
        const bool failed = m_loading.valid() &&
                            m_loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready &&
                            !m_loading.get().models;
        if (m_kept && !failed)
            return;
        dropped = std::move(m_loading);
        m_loading = {};
    }
    if (!dropped.valid())
        return;
    qCInfo(log::faceUnlock) << "Face models released";
    // Freeing the models and handing their pages back takes some 30 ms: not on the caller's (the GUI)
    // thread. An analysis still running holds them until it ends.
    QThreadPool::globalInstance()->start([dropped = std::move(dropped)]() mutable { dropped = {}; });
}

void FaceAnalyzer::keepLoaded(bool keep)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_kept == keep)
            return;
        m_kept = keep;
    }
    if (!keep)
        release();
}

bool FaceAnalyzer::keepsLoaded() const
{
    std::lock_guard lock(m_mutex);
    return m_kept;
}

QString FaceAnalyzer::loadProblem() const
{
    std::lock_guard lock(m_mutex);
    return m_loading.valid() && m_loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready
               ? m_loading.get().problem
               : QString();
}

bool FaceAnalyzer::isLoaded() const
{
    std::lock_guard lock(m_mutex);
    return m_loading.valid() && m_loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready &&
           m_loading.get().models;
}

FaceFrame FaceAnalyzer::analyze(const LumaImage& image, bool includeIdentity)
{
    // The models take one frame at a time; the looks sharing this analyser may overlap by a frame (an
    // enrolment ending as the screen locks and the lock's probe starts).
    std::lock_guard analysing(m_analysing);
    const std::shared_ptr<FaceAnalysisEngine> held = models();
    return held ? held->analyze(image, includeIdentity) : FaceFrame{};
}

std::shared_ptr<FaceAnalysisEngine> FaceAnalyzer::models()
{
    prepare();
    std::shared_future<Loaded> loading;
    {
        std::lock_guard lock(m_mutex);
        loading = m_loading;
    }
    return loading.valid() ? loading.get().models : nullptr;
}

} // namespace lumrik
