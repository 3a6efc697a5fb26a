#pragma once

#include "settings/NotchMode.h"

#include <QString>

#include <array>
#include <optional>

namespace lumrik {

// The notch page a share card shows.
enum class ShareCardPage { Crypto, Music, Calendar };

namespace ShareCardPages {

inline constexpr std::array<ShareCardPage, 3> all{ShareCardPage::Crypto, ShareCardPage::Music,
                                                  ShareCardPage::Calendar};

// "crypto", "music", "calendar".
QString rawValue(ShareCardPage page);
std::optional<ShareCardPage> fromRawValue(const QString& raw);
// The notch page of the card's page.
NotchMode notchMode(ShareCardPage page);
// The height of the black notch the card shows while no picture of the notch exists yet.
double placeholderHeight(ShareCardPage page);

} // namespace ShareCardPages

} // namespace lumrik
