/*
 * Gives the notch content registry a factory that builds a LockScreenNotchView on the
 * LockScreenController from the notch state's features, with the clock, frame scheduler and parent
 * the factory receives.
 */
#include "lockscreen/ui/LockScreenNotchContent.h"

#include "lockscreen/LockScreenController.h"
#include "lockscreen/ui/LockScreenNotchView.h"
#include "notch/NotchViewState.h"
#include "notch/ui/NotchContentRegistry.h"

namespace lumrik::LockScreenNotchContent {

void registerContent()
{
    NotchContentRegistry::setLockLayer([](NotchViewState& state, Clock& clock, Scheduler& frames,
                                          QWidget* parent) -> NotchLockLayer* {
        return new LockScreenNotchView(state.features().get<LockScreenController>(), clock, frames, parent);
    });
}

} // namespace lumrik::LockScreenNotchContent
