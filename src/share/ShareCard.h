#pragma once

#include "share/ShareCardPage.h"
#include "share/ShareNotchImage.h"

#include <QImage>
#include <QUrl>

#include <cstdint>
#include <optional>

class QPainter;

namespace lumrik {

// The share card: an 800 × 450-point picture with a dark backdrop (red and gold glows, a fine grain and a
// vignette), the open notch hanging from the top edge, a headline with a sub-line and a footer with the
// brand and the site's host. Without a picture of the notch it shows a black notch outline of the page's
// placeholder height. Drawing is synchronous and the same card always gives the same bytes.
namespace ShareCard {

inline constexpr double width = 800;
inline constexpr double height = 450;

// The card rendered opaque at scale pixels per point (1600 × 900 pixels at scale 2). site is the product's
// web address whose host the footer shows (nothing when empty).
QImage render(ShareCardPage page, const std::optional<ShareNotchImage>& notch, const QUrl& site,
              double scale = 2);

// Where the notch sits on the card (points): centred, touching the top edge.
QRectF notchRect(ShareCardPage page, const std::optional<ShareNotchImage>& notch);

// The footer's text for the site: its host kept percent-encoded, or its whole address when it has none.
QString siteText(const QUrl& site);

// The grain's generator: SplitMix64 from a fixed seed, with wrapping arithmetic.
class Grain {
public:
    static constexpr std::uint64_t seed = 0x5EEDCA2D;
    std::uint64_t next();
    // The next number as a unit value in [0, 1].
    double nextUnit();

private:
    std::uint64_t m_state = seed;
};

// The grain over a canvas of size: 7000 tiny white dots of 3 to 10 % opacity, always the same ones.
void paintGrain(QPainter& painter, const QSizeF& size);

} // namespace ShareCard

} // namespace lumrik
