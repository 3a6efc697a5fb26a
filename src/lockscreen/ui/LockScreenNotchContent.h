#pragma once

namespace lumrik::LockScreenNotchContent {
// Registers the lock-screen picture (LockScreenNotchView) as every notch's lock-screen layer.
void registerContent();
} // namespace lumrik::LockScreenNotchContent
