#include "switcher/ui/AltTabGlassSurface.h"

#include "common/ui/GlassStyle.h"
#include "notch/NotchSurface.h"
#include "platform/DesktopAccessibility.h"
#include "platform/DesktopSettingsMonitor.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace lumrik {

namespace {

// The shadow is blurred at a quarter of its size: it is soft anyway, and that keeps the first frame quick.
constexpr int kShadowDownscale = 4;

// One box blur of the alpha channel along rows (or columns), radius r: three of them come close to a
// Gaussian.
void boxBlur(QImage& image, int r, bool rows)
{
    const int w = image.width();
    const int h = image.height();
    const int lines = rows ? h : w;
    const int length = rows ? w : h;
    std::vector<int> line(static_cast<size_t>(length));
    for (int l = 0; l < lines; ++l) {
        auto alphaAt = [&](int i) -> uchar& {
            uchar* bits = image.bits();
            const int x = rows ? i : l;
            const int y = rows ? l : i;
            return bits[y * image.bytesPerLine() + x * 4 + 3];
        };
        for (int i = 0; i < length; ++i)
            line[size_t(i)] = alphaAt(i);
        int sum = 0;
        for (int i = -r; i <= r; ++i)
            sum += line[size_t(std::clamp(i, 0, length - 1))];
        for (int i = 0; i < length; ++i) {
            alphaAt(i) = uchar(sum / (2 * r + 1));
            sum += line[size_t(std::min(i + r + 1, length - 1))] - line[size_t(std::max(i - r, 0))];
        }
    }
}

} // namespace

AltTabGlassSurface::Look AltTabGlassSurface::current(bool translucent, const DesktopSettingsMonitor& desktop)
{
    const DesktopAccessibility accessibility = desktop.accessibility();
    return {translucent, accessibility.reduceTransparency, accessibility.increaseContrast,
            desktop.colorScheme() == DesktopSettingsMonitor::ColorScheme::Dark};
}

std::array<AltTabGlassSurface::Border, 2> AltTabGlassSurface::borders(const Look& look)
{
    return {Border{QColor::fromRgbF(1, 1, 1, look.dark ? 0.14f : 0.5f), 1},
            Border{QColor::fromRgbF(0, 0, 0, look.dark ? 0.5f : 0.08f), 0.5}};
}

QImage AltTabGlassSurface::shadow(const QPainterPath& shape, QSize size, double pixelRatio, const Look& look)
{
    if (!hasShadow(look) || size.isEmpty())
        return {};
    const double scale = pixelRatio / kShadowDownscale;
    QImage small(QSize(std::max(1, int(std::ceil(size.width() * scale))),
                       std::max(1, int(std::ceil(size.height() * scale)))),
                 QImage::Format_ARGB32);
    small.fill(Qt::transparent);
    {
        QPainter p(&small);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.translate(0, kShadowOffset);
        p.fillPath(shape, QColor::fromRgbF(0, 0, 0, float(shadowOpacity(look))));
    }
    // A Gaussian of radius R is close to three box blurs of about R / 2 each.
    const int r = std::max(1, int(std::lround(kShadowRadius * scale / 2)));
    for (int pass = 0; pass < 3; ++pass) {
        boxBlur(small, r, true);
        boxBlur(small, r, false);
    }
    QImage full(QSize(int(std::ceil(size.width() * pixelRatio)), int(std::ceil(size.height() * pixelRatio))),
                QImage::Format_ARGB32_Premultiplied);
    full.setDevicePixelRatio(pixelRatio);
    full.fill(Qt::transparent);
    QPainter p(&full);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), small);
    // Only what lies outside the shape stays.
    p.setRenderHint(QPainter::Antialiasing);
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.fillPath(shape, Qt::black);
    return full;
}

void AltTabGlassSurface::paintBody(QPainter& painter, const QPainterPath& shape, const Look& look)
{
    // The smoked tint without its rim: the hairlines take the rim's place.
    static const GlassSurfaceStyle style = [] {
        GlassSurfaceStyle body = GlassSurfaceStyle::switcherPanel();
        body.rimWidth = 0;
        return body;
    }();
    painter.save();
    painter.setClipPath(shape, Qt::IntersectClip);
    paintNotchSurface(painter, shape.boundingRect(), shape, look.translucent, style, true,
                      look.reduceTransparency);
    painter.restore();
}

void AltTabGlassSurface::paintEdge(QPainter& painter, const QPainterPath& shape, const Look& look)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Inside the edge: clipped to the shape, each line twice as wide.
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    for (const Border& border : borders(look)) {
        painter.setPen(QPen(border.color, 2 * border.width));
        painter.drawPath(shape);
    }
    painter.restore();
    GlassStyle::paintContrastBorder(painter, shape, look.increaseContrast);
}

} // namespace lumrik
