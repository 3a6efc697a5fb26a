#pragma once

#include "lockscreen/FaceAuthenticationScan.h"
#include "lockscreen/FaceCamera.h"
#include "lockscreen/FaceTemplate.h"
#include "lockscreen/FaceUnlockCoordinator.h"

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

// Face unlock's looks through the camera: the presence probe (two attentive frames are attention) and the
// face scan against the saved face, which takes over the probe's running camera. At most one look runs;
// every end releases the camera and with it the analyser's models. Reports go to the coordinator.
class CameraFaceLooks final : public FaceUnlockLooks {
public:
    using Report = std::function<void(const FaceUnlockPolicy::Event&)>;
    // Reads the saved face off the GUI thread and answers on it (nothing when there is none).
    using LoadFace = std::function<void(std::function<void(std::optional<FaceTemplate>)>)>;
    using MakeCamera = std::function<std::unique_ptr<FaceCamera>(FaceCamera::Mode)>;

    // device names the camera to look through, asked as each look starts (listing cameras loads the
    // multimedia backends: not before a look).
    CameraFaceLooks(Scheduler& scheduler, LoadFace loadFace, MakeCamera makeCamera,
                    std::function<QString()> device);
    ~CameraFaceLooks() override;
    void setReport(Report report) { m_report = std::move(report); }
    // Hints of a running scan, for the lock screen.
    void setHintHandler(std::function<void(FaceScanHint)> handler) { m_onHint = std::move(handler); }

    void startProbe() override;
    void startScan(FaceScanTrigger trigger, double timeout, bool automaticLook,
                   qint64 attentiveFrames) override;
    void stop() override;

private:
    void scanWith(const FaceTemplate& face, double timeout, qint64 attentiveFrames);
    void report(const FaceUnlockPolicy::Event& event);

    Scheduler& m_scheduler;
    LoadFace m_loadFace;
    MakeCamera m_makeCamera;
    std::function<QString()> m_device;
    Report m_report;
    std::function<void(FaceScanHint)> m_onHint;
    std::optional<FaceTemplate> m_face;
    std::unique_ptr<FaceCamera> m_camera;
    std::unique_ptr<FaceAuthenticationScan> m_scan;
    std::optional<FaceAttentionProbe> m_probe;
    quint64 m_generation = 0;
    ScheduledTask m_finishing;
};

} // namespace lumrik
