#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>

namespace lumrik {

// The program's own images, from the "Brand" folder of the resource bundle; each loaded once.
namespace BrandAssets {

// A PNG of the "Brand" folder by name (without extension); nothing when it is missing or unreadable.
std::optional<QImage> image(const QString& name);

std::optional<QImage> bird();
std::optional<QImage> appIconFile();
std::optional<QImage> notchBackgroundNormal();
std::optional<QImage> notchBackgroundGlass();

// The application icon: the bundled "app-icon" when present, else the application's own window icon.
QIcon appIcon();

// The status icon: the menu-bar bird at 15 points high, as a template drawn in the given colour.
struct MenuBarIcon {
    QSize pointSize;               // empty images give 15 x 15
    QList<QImage> representations; // each scaled to pointSize times its pixel ratio
};
// Composes the icon from the images found for "menubar-bird" and "menubar-bird@2x", in that order.
MenuBarIcon composeMenuBarIcon(const QList<QImage>& images);
QIcon menuBarIcon();

} // namespace BrandAssets
} // namespace lumrik
