#pragma once

#include <QColor>

namespace lumrik {

namespace palette_detail {
constexpr ushort channel(double fraction)
{
    const double clamped = fraction < 0 ? 0 : (fraction > 1 ? 1 : fraction);
    return static_cast<ushort>(clamped * 65535.0 + 0.5);
}
} // namespace palette_detail

// Grey of the given white level (0…1) at the given opacity, at QColor's full 16-bit precision.
constexpr QColor greyColor(double whiteLevel, double opacity = 1.0)
{
    using palette_detail::channel;
    return QColor(QColor::Rgb, channel(opacity), channel(whiteLevel), channel(whiteLevel),
                  channel(whiteLevel));
}

// The program's colours, shared by every view (sRGB; components over 255 unless stated).
struct Palette {
    static constexpr QColor brandCrimson{200, 36, 47};
    static constexpr QColor accentCrimson = brandCrimson;
    static constexpr QColor brandCoral{255, 126, 121};
    static constexpr QColor accentCoral = brandCoral;
    static constexpr QColor brandCream{243, 241, 234};
    static constexpr QColor brandInk{11, 11, 16};

    // Flat fill of the window backdrop when transparency is reduced, and its tint layer.
    static constexpr QColor glassBase = greyColor(0.11);
    // Flat fill of a glass card when transparency is reduced; banners.
    static constexpr QColor cardFill = greyColor(0.17);
    // The border drawn when the desktop asks for increased contrast.
    static constexpr QColor contrastStroke = greyColor(1.0, 0.45);

    static constexpr QColor marketUp{104, 185, 134};
    static constexpr QColor marketDown{215, 104, 107};
    // Prices while price colours are off.
    static constexpr QColor marketNeutral{255, 255, 255};
};

} // namespace lumrik
