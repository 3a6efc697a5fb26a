#pragma once

#include "support/CapturedLog.h"

namespace lumrik::test {

// The face-unlock log lines written while it lives.
class FaceUnlockLog : public CapturedLog {
public:
    FaceUnlockLog() : CapturedLog("com.quorvanta.app.FaceUnlock") {}
};

} // namespace lumrik::test
