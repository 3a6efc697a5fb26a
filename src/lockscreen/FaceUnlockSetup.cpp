/*
 * Gathers face unlock's prerequisites into one snapshot and answers questions about it. A
 * registered reader supplies the snapshot if there is one; otherwise a worker probes the camera,
 * has readFaceNow question the vault and check the model, and passes the result to done.
 * missingRequirements and needsPermission look only at the stored fields, so they describe the
 * moment of the read.
 */
#include "lockscreen/FaceUnlockSetup.h"

#include "lockscreen/FaceAnalysisModule.h"
#include "lockscreen/FaceDescriptorNetwork.h"
#include "lockscreen/FaceUnlockVault.h"
#include "platform/OffGuiThread.h"

namespace lumrik {

FaceUnlockCameraStatus FaceUnlockCameraStatus::of(const FaceCameraSelection::Choice& choice,
                                                  const FaceTemplate* face, bool hasBuiltInCamera)
{
    FaceUnlockCameraStatus status;
    if (!choice.camera) {
        status.kind = Kind::unavailable;
        status.reason = choice.reason;
        status.pickedName = choice.pickedName;
        return status;
    }
    status.device = choice.camera;
    // Without a face there is nothing the camera could fail to match, so a null face counts as
    // known and gives ready.
    const bool known = !face || face->templateForCamera(*choice.camera, hasBuiltInCamera).has_value();
    status.kind = known ? Kind::ready : Kind::needsEnrollment;
    return status;
}

std::vector<FaceUnlockRequirement> FaceUnlockSetup::missingRequirements() const
{
    std::vector<FaceUnlockRequirement> missing;
    if (!isAvailableInThisBuild)
        return missing;
    // Any result but Opens counts as missing here, while cameraAllowed turns down Refused alone.
    if (camera != CameraProbe::Result::Opens)
        missing.push_back(FaceUnlockRequirement::camera);
    if (!hasFace)
        missing.push_back(FaceUnlockRequirement::face);
    return missing;
}

std::optional<bool> FaceUnlockSetup::needsPermission() const
{
    // hasFace must be true to get past this, so only the camera can still be missing below: a
    // saved face with a camera that does not open gives true.
    if (!isAvailableInThisBuild || !modelProblem.isEmpty() || !hasFace)
        return std::nullopt;
    return !missingRequirements().empty();
}

void FaceUnlockSetup::readFaceNow(FaceUnlockVault& vault, Keyring keyring)
{
    // A keyring that is not asked reads as none below; keyringAsked tells that apart from a real
    // answer of no face.
    const bool asks =
        keyring == Keyring::ask || (keyring == Keyring::whenRunning && vault.keyringIsRunning());
    const FaceUnlockVault::SavedFace saved = asks ? vault.savedFaceNow() : FaceUnlockVault::SavedFace::none;
    keyringAsked = asks;
    hasFace = saved == FaceUnlockVault::SavedFace::usable;
    faceOutdated = saved == FaceUnlockVault::SavedFace::outdated;
    keyringProblem = saved == FaceUnlockVault::SavedFace::locked       ? KeyringProblem::locked
                     : saved == FaceUnlockVault::SavedFace::unreadable ? KeyringProblem::unreadable
                                                                       : KeyringProblem::none;
#if LUMRIK_HAVE_FACE_UNLOCK
    modelProblem = FaceDescriptorNetwork::check(FaceDescriptorNetwork::defaultFolder());
    // The module is checked only once the model passes, so modelProblem holds the first problem
    // found.
    if (modelProblem.isEmpty())
        modelProblem = FaceAnalysisModule::check();
#endif
}

namespace {

FaceUnlockSetup::Reader& reader()
{
    static FaceUnlockSetup::Reader read;
    return read;
}

} // namespace

void FaceUnlockSetup::setReader(Reader read)
{
    reader() = std::move(read);
}

void FaceUnlockSetup::read(FaceUnlockVault& vault, QObject* context,
                           std::function<void(const FaceUnlockSetup&)> done, Keyring keyring)
{
    if (reader()) {
        reader()(context, keyring, std::move(done));
        return;
    }
    // Without the program's reader: the build, the camera nodes and the keyring.
    runOffGuiThread<FaceUnlockSetup>(
        context,
        [&vault, keyring] {
            // The vault is captured by reference, so it has to outlive this worker.
            FaceUnlockSetup setup;
#if LUMRIK_HAVE_FACE_UNLOCK
            setup.isAvailableInThisBuild = true;
#else
            setup.isAvailableInThisBuild = false;
#endif
            setup.camera = CameraProbe::probe();
            setup.readFaceNow(vault, keyring);
            return setup;
        },
        [done = std::move(done)](FaceUnlockSetup setup) { done(setup); });
}

} // namespace lumrik
