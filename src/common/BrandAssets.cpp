/*
 * Loads the program's pictures from the resource folder and builds the window and menu bar icons
 * from them. Everything read as PNG passes through image, which gives nothing on failure, and the
 * callers then fall back to another picture or an empty one. Window icons are served by an icon
 * engine that reads each size on demand, while menu bar icons are template shapes recoloured for
 * the panel. Pictures that are asked for repeatedly are kept in function statics for the rest of
 * the run.
 */
#include "common/BrandAssets.h"

#include "common/ResourceBundle.h"
#include "platform/ImageDecoding.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lumrik::BrandAssets {

namespace {
// In logical pixels; the device pixel ratio of each picture is derived from it.
constexpr int kMenuBarHeight = 15;

// The template shape in one colour: keeps the alpha of the image, replaces its colour.
QImage tinted(const QImage& image, const QColor& color)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // The painter works in logical coordinates while the rectangle is in device pixels, so at a
    // ratio of 2 it is larger than the picture and is clipped; the whole picture is covered.
    painter.fillRect(result.rect(), color);
    return result;
}

// Each size drawn from the vector icon at build time, read as it is the first time a window asks for it: a
// window's icon is sent to the window manager in every size the icon has, so nothing is decoded for
// windows that carry none.
constexpr int kWindowIconSides[] = {16, 24, 32, 48, 64, 128, 256};

QPixmap windowIconSize(int side)
{
    static QHash<int, QPixmap> read; // GUI thread only, as pixmaps are
    if (const auto found = read.constFind(side); found != read.cend())
        return *found;
    QPixmap pixmap;
    if (const auto sized = image(QStringLiteral("app-icon-%1").arg(side)))
        pixmap = QPixmap::fromImage(*sized);
    else if (const auto large = appIconFile())
        pixmap = QPixmap::fromImage(large->scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // A null pixmap is stored too, so a missing file is looked for only once.
    read.insert(side, pixmap);
    return pixmap;
}

// Serves two kinds of icon: with sizes it draws from the files, without them it reports no sizes
// and paints nothing.
class WindowIconEngine final : public QIconEngine {
public:
    explicit WindowIconEngine(bool hasSizes) : m_hasSizes(hasSizes) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap drawn = pixmap(rect.size(), mode, state);
        if (!drawn.isNull())
            painter->drawPixmap(rect, drawn);
    }
    // The size that is asked for, else the smallest larger one drawn down to it, else the largest.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        if (!m_hasSizes || size.isEmpty())
            return {};
        const int wanted = std::max(size.width(), size.height());
        // The sides are in ascending order, so the first that fits is the smallest: 40 picks 48,
        // while 300 finds none and takes 256.
        const auto larger = std::find_if(std::begin(kWindowIconSides), std::end(kWindowIconSides),
                                         [wanted](int side) { return side >= wanted; });
        const int side = larger == std::end(kWindowIconSides)
                             ? kWindowIconSides[std::size(kWindowIconSides) - 1]
                             : *larger;
        const QPixmap read = windowIconSize(side);
        // A side no larger than the request is returned as it is, never scaled up. A request of 32
        // by 20 picks 32 and is drawn down to 20 by 20.
        if (read.isNull() || side <= std::min(size.width(), size.height()))
            return read;
        return read.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        if (m_hasSizes)
            for (const int side : kWindowIconSides)
                sizes.append(QSize(side, side));
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // Measured on the real pixmap, so a request of 300 answers 256 and an engine without sizes
        // answers an empty size.
        return pixmap(size, mode, state).size();
    }
    // Not null even without sizes: Qt puts the application's icon in the place of a null window
    // icon, which would defeat noWindowIcon.
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new WindowIconEngine(m_hasSizes); }
    QString key() const override { return QStringLiteral("lumrik-window-icon"); }

private:
    bool m_hasSizes;
};
} // namespace

// The name comes without folder or extension: "bird" reads Brand/bird.png. A missing, unreadable
// or undecodable file gives nothing.
std::optional<QImage> image(const QString& name)
{
    const auto path = ResourceBundle::resourcePath(QStringLiteral("Brand/") + name + QStringLiteral(".png"));
    if (!path)
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QImage loaded = ImageDecoding::ownPng(file.read(ImageDecoding::kLargestData), *path);
    if (loaded.isNull())
        return std::nullopt;
    return loaded;
}

std::optional<QImage> bird()
{
    // Read on the first call and kept, a failure included; the three functions below work the same
    // way.
    static const std::optional<QImage> value = image(QStringLiteral("bird"));
    return value;
}

std::optional<QImage> appIconFile()
{
    static const std::optional<QImage> value = image(QStringLiteral("app-icon"));
    return value;
}

std::optional<QImage> notchBackgroundNormal()
{
    static const std::optional<QImage> value = image(QStringLiteral("notch-background-normal"));
    return value;
}

std::optional<QImage> notchBackgroundGlass()
{
    static const std::optional<QImage> value = image(QStringLiteral("notch-background-glass"));
    return value;
}

QIcon appIcon()
{
    // The program always runs as a bare executable here, never from an application bundle.
    if (const auto file = appIconFile())
        return QIcon(QPixmap::fromImage(*file));
    return QGuiApplication::windowIcon();
}

QIcon windowIcon()
{
    // The icon takes ownership of the engine.
    return QIcon(new WindowIconEngine(true));
}

QIcon noWindowIcon()
{
    return QIcon(new WindowIconEngine(false));
}

// A middle grey for a panel of unknown colour: its contrast is about 4 to 1 against white and 5 to
// 1 against black.
QColor menuBarIconColor()
{
    return QColor(0x7f, 0x7f, 0x7f);
}

// The WCAG contrast ratio, from 1 for equal colours to 21 for black on white; the order of the
// arguments does not matter.
double contrastRatio(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](float channel) {
            // Turns an sRGB channel into linear light, which the luminance weights expect.
            return channel <= 0.04045F ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        const QColor rgb = colour.toRgb();
        return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
    };
    const double first = luminance(a), second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor menuBarIconColor(const QColor& panel)
{
    const QColor dark(Qt::black), light(Qt::white);
    // A tie goes to black. On a panel of the middle grey above, black reaches about 5.2 and white
    // 4.0, so black is chosen.
    return contrastRatio(dark, panel) >= contrastRatio(light, panel) ? dark : light;
}

// The first picture sets the shape: 36 by 30 pixels has the ratio 1.2 and becomes 18 by 15. With
// no usable first picture the result is a 15 by 15 size without representations.
MenuBarIcon composeMenuBarIcon(const QList<QImage>& images)
{
    MenuBarIcon icon;
    if (images.isEmpty() || images.first().height() <= 0) {
        icon.pointSize = QSize(kMenuBarHeight, kMenuBarHeight);
        return icon;
    }
    const QImage& first = images.first();
    const double ratio = static_cast<double>(first.width()) / first.height();
    const int width = static_cast<int>(std::lround(ratio * kMenuBarHeight));
    icon.pointSize = QSize(width, kMenuBarHeight);
    for (const QImage& representation : images) {
        QImage scaled = representation;
        // Gives each picture the same logical height: 30 pixels get a ratio of 2, 15 pixels a
        // ratio of 1.
        scaled.setDevicePixelRatio(static_cast<double>(representation.height()) / kMenuBarHeight);
        icon.representations.push_back(scaled);
    }
    return icon;
}

QByteArray menuBarSymbolicIcon()
{
    const auto path = ResourceBundle::resourcePath(QStringLiteral("Brand/menubar-bird-symbolic.svg"));
    if (!path)
        return {};
    QFile file(*path);
    constexpr qint64 kLargestIcon = 64 * 1024;
    // The size is checked before reading, so a file above 64 KiB is never loaded; a failure gives
    // empty bytes.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestIcon)
        return {};
    return file.readAll();
}

QIcon menuBarIcon()
{
    // Composed once, on the first call; it holds pixmaps, so the GUI application must exist by
    // then.
    static const QIcon icon = menuBarIcon(menuBarIconColor());
    return icon;
}

QIcon menuBarIcon(const QColor& color)
{
    QList<QImage> images;
    // Either file may be missing; the icon is then built from the other alone.
    for (const QString& name : {QStringLiteral("menubar-bird"), QStringLiteral("menubar-bird@2x")}) {
        if (auto found = image(name))
            images.push_back(*found);
    }
    const MenuBarIcon composed = composeMenuBarIcon(images);
    QIcon result;
    for (const QImage& representation : composed.representations) {
        QPixmap pixmap = QPixmap::fromImage(tinted(representation, color));
        pixmap.setDevicePixelRatio(representation.devicePixelRatio());
        result.addPixmap(pixmap);
    }
    // With neither file found, a transparent pixmap of the composed size keeps the icon from being
    // null, so it still takes up its space.
    if (result.isNull()) {
        QPixmap empty(composed.pointSize);
        empty.fill(Qt::transparent);
        result.addPixmap(empty);
    }
    return result;
}

} // namespace lumrik::BrandAssets
