#include "lockscreen/FaceUnlockVault.h"

namespace lumrik::FaceUnlockVault {

void migrateItems()
{
    // No face-unlock item has been saved in an older form by this program yet: nothing to move.
}

} // namespace lumrik::FaceUnlockVault
