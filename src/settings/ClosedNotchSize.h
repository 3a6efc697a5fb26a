#pragma once

#include <QVariant>

#include <optional>

namespace lumrik {

// The user's closed-notch size preference: offsets in points from the default closed size, and whether
// the notch sits flush with the top of the screen.
struct ClosedNotchSize {
    double widthOffset = 0;
    double heightOffset = 0;
    bool isFlush = true;

    bool operator==(const ClosedNotchSize&) const = default;
    bool isDefault() const { return *this == ClosedNotchSize{}; }

    static constexpr double kMinWidthOffset = -100;
    static constexpr double kMaxWidthOffset = 120;
    static constexpr double kMinHeightOffset = -12;
    static constexpr double kMaxHeightOffset = 8;

    // The stored dictionary: "width", "height" (numbers) and "flush" (Boolean).
    QVariantMap storedDictionary() const;
    // Reads a stored object: nothing unless it is a dictionary. "width" and "height" are read as numbers
    // (missing, a Boolean or no number gives 0; a non-finite number gives 0) and clamped to their ranges;
    // "flush" is not read: the result is always flush.
    static std::optional<ClosedNotchSize> fromStored(const QVariant& stored);
};

} // namespace lumrik
