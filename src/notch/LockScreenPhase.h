#pragma once

namespace lumrik {

// Why face unlock failed, as the lock-screen notch tells it.
enum class LockScreenFailure { NotRecognized, PasswordNeeded, FaceNeedsSetup, KeyboardBusy, Unavailable };
// How the lock screen's state is shown: with the notch opened (island) or in the closed notch (wing).
enum class LockScreenPresentation { Island, Wing };

// The lock-screen phase the notch shows. Every phase but hidden means the lock-screen notch is up. Two
// failed phases are equal only when their failures are.
struct LockScreenPhase {
    enum class Kind { Failed, Hidden, Locked, Tip, Scanning, Recognized, Unlocked };
    Kind kind = Kind::Hidden;
    LockScreenFailure failure = LockScreenFailure::NotRecognized; // meaningful for Failed only

    static LockScreenPhase failed(LockScreenFailure failure) { return {Kind::Failed, failure}; }
    bool isHidden() const { return kind == Kind::Hidden; }
    bool operator==(const LockScreenPhase& other) const
    {
        return kind == other.kind && (kind != Kind::Failed || failure == other.failure);
    }
};

} // namespace lumrik
