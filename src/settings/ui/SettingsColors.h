#pragma once

#include <QColor>

namespace lumrik {

// The named colours of the settings pages' symbol tiles.
namespace SettingsColors {

inline constexpr QColor red{255, 69, 58};
inline constexpr QColor orange{255, 159, 10};
inline constexpr QColor yellow{255, 214, 10};
inline constexpr QColor green{48, 209, 88};
inline constexpr QColor teal{64, 200, 224};
inline constexpr QColor cyan{100, 210, 255};
inline constexpr QColor blue{10, 132, 255};
inline constexpr QColor indigo{94, 92, 230};
inline constexpr QColor purple{191, 90, 242};
inline constexpr QColor pink{255, 55, 95};
inline constexpr QColor gray{142, 142, 147};

} // namespace SettingsColors

} // namespace lumrik
