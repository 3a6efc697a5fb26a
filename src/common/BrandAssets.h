#pragma once

#include <QByteArray>
#include <QColor>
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
// The icon of every window of the program: the application icon in the sizes desktops ask for, each size
// read from its file the first time a window asks for it (and kept), none at start.
QIcon windowIcon();
// The icon of a window no switcher or task list shows (the notch's panels): it has no sizes, so the window
// carries no icon rather than every size of the application's.
QIcon noWindowIcon();

// The status icon: the menu-bar bird at 15 points high, as a template drawn in menuBarIconColor().
struct MenuBarIcon {
    QSize pointSize;               // empty images give 15 x 15
    QList<QImage> representations; // each scaled to pointSize times its pixel ratio
};
// Composes the icon from the images found for "menubar-bird" and "menubar-bird@2x", in that order.
MenuBarIcon composeMenuBarIcon(const QList<QImage>& images);
QIcon menuBarIcon();
// The icon drawn in the given colour.
QIcon menuBarIcon(const QColor& color);
// The status icon's colour while the panel's background is unknown: a mid grey that stands out (3.5 : 1)
// from dark and light panels alike.
QColor menuBarIconColor();
// The status icon's colour on a panel of the given background: black or white, whichever stands out
// more (at least 4.5 : 1 on any panel colour).
QColor menuBarIconColor(const QColor& panel);
// The status icon as a symbolic SVG (the desktop draws it in its panel's own text colour); empty when the
// bundle lacks it.
QByteArray menuBarSymbolicIcon();
// The contrast ratio of two opaque colours (1 to 21), from their relative luminance.
double contrastRatio(const QColor& a, const QColor& b);

} // namespace BrandAssets
} // namespace lumrik
