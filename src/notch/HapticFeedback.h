#pragma once

namespace lumrik {

// Haptic feedback of the navigation bar and its rearrange mode (the level-change pattern). Linux has no
// trackpad haptics that programs can drive: performing it does nothing, and the callers keep their
// "only while hapticsEnabled" rule.
namespace HapticFeedback {

inline void performLevelChange()
{}

} // namespace HapticFeedback
} // namespace lumrik
