#pragma once

#include "lockscreen/FaceAuthenticationScan.h"
#include "lockscreen/FaceCamera.h"
#include "lockscreen/FaceCameraSelection.h"
#include "lockscreen/FaceUnlockCoordinator.h"
#include "lockscreen/StoredFaceTemplate.h"

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

// Face unlock's looks through the camera: the presence probe (two attentive frames are attention) and the
// face scan against the saved face, which takes over the probe's running camera. At most one look runs;
// every end releases the camera and the analyser's models (which face unlock, on, keeps loaded). Reports go
// to the coordinator. The saved face is read afresh at each lock; a scan that finds none read (yet) waits for
// a read, the camera released.
class CameraFaceLooks final : public FaceUnlockLooks {
public:
    using Report = std::function<void(const FaceUnlockPolicy::Event&)>;
    // Reads the saved face off the GUI thread and answers on it (nothing when there is none).
    using LoadFace = std::function<void(std::function<void(std::optional<StoredFaceTemplate>)>)>;
    // A scan ended: its result and, after a match, what it could teach.
    using Taught = std::function<void(FaceScanResult, std::optional<FaceUnlockLesson>)>;
    using MakeCamera = std::function<std::unique_ptr<FaceCamera>(FaceCamera::Mode)>;

    // What the camera of a look is chosen from (the cameras present, the lid and screens, the Camera
    // setting), read as each look starts: listing cameras loads the multimedia backends, not before a look.
    using ReadCameras = std::function<FaceCameraSituation()>;

    CameraFaceLooks(Scheduler& scheduler, LoadFace loadFace, MakeCamera makeCamera, ReadCameras cameras);
    ~CameraFaceLooks() override;
    void setReport(Report report) { m_report = std::move(report); }
    // Hints of a running scan, for the lock screen.
    void setHintHandler(std::function<void(FaceScanHint)> handler) { m_onHint = std::move(handler); }
    // Told before the scan's scanEnded is reported.
    void setTaughtHandler(Taught handler) { m_onTaught = std::move(handler); }
    // The face a lock's read found.
    void setFaceReadHandler(std::function<void(const StoredFaceTemplate&)> handler)
    {
        m_onFaceRead = std::move(handler);
    }

    // The camera a running look goes through.
    const std::optional<FaceCameraDevice>& activeCamera() const { return m_activeCamera; }

    FaceUnlockCameraReport cameraReport() override;
    void startProbe() override;
    void startScan(FaceScanTrigger trigger, double timeout, bool automaticLook,
                   qint64 attentiveFrames) override;
    void stop() override;
    qint64 probeAttentiveFrames() const override { return m_probe ? m_probe->attentiveFrames : 0; }
    void reloadFace() override;

private:
    struct WaitingScan {
        quint64 generation = 0;
        double timeout = 0;
        qint64 attentiveFrames = 0;
    };
    FaceCameraSituation readCameras() const;
    void readFace(bool atLock);
    void scanWith(const StoredFaceTemplate& face, double timeout, qint64 attentiveFrames);
    void report(const FaceUnlockPolicy::Event& event);

    Scheduler& m_scheduler;
    LoadFace m_loadFace;
    MakeCamera m_makeCamera;
    ReadCameras m_cameras;
    Report m_report;
    std::function<void(FaceScanHint)> m_onHint;
    Taught m_onTaught;
    std::function<void(const StoredFaceTemplate&)> m_onFaceRead;
    std::optional<StoredFaceTemplate> m_face;
    // The newest read of the saved face, whether it is still out, and the scan waiting for it.
    quint64 m_faceRead = 0;
    bool m_readingFace = false;
    std::optional<WaitingScan> m_waitingScan;
    std::unique_ptr<FaceCamera> m_camera;
    std::optional<FaceCameraDevice> m_activeCamera;
    std::unique_ptr<FaceAuthenticationScan> m_scan;
    std::optional<FaceAttentionProbe> m_probe;
    quint64 m_generation = 0;
    ScheduledTask m_finishing;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace lumrik
