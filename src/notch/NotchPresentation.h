#pragma once

namespace lumrik {

// Whether a notch is closed or open.
enum class NotchPresentation { Collapsed, Expanded };

} // namespace lumrik
