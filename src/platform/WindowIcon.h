#pragma once

#include <QImage>

#include <cstddef>
#include <cstdint>

namespace lumrik::WindowIcon {

// The most of a _NET_WM_ICON property that is read: 1 MiB of 32-bit values.
constexpr std::size_t kMaxValues = 256 * 1024;
// The largest side of one icon taken from it.
constexpr std::uint32_t kMaxSide = 512;

// The icon of a _NET_WM_ICON value list (width, height, then width × height ARGB values, repeated) nearest
// to size: the smallest at least that large, else the largest. A list longer than kMaxValues, an icon with a
// side of 0 or above kMaxSide, or one whose pixels run past the list's end ends the reading: what came
// before it still counts.
QImage choose(const std::uint32_t* values, std::size_t count, int size);

} // namespace lumrik::WindowIcon
