#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace lumrik {

// Draws the program's symbols by their symbol names. The few shapes banners draw themselves (close,
// more, arrows, the program's bird) are drawn as vectors, the others are the program's own SVGs; a name
// that has neither comes from the desktop's icon theme under a matching freedesktop name, and a name the
// theme lacks too draws a small dot (and is remembered), so a view never shows a hole.
namespace NotchSymbol {

// Paints the symbol centred in rect at the given height of the symbol's em box.
void paint(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color, qreal size);
// The symbol as an icon of side logical pixels (for menus), sharp at the screens' pixel ratios.
QIcon icon(const QString& name, const QColor& color, int side = 16);
// The freedesktop icon name that stands for a symbol name, or an empty text.
QString themeIconName(const QString& name);
// Whether the program draws the symbol itself (a vector or one of its SVGs).
bool isDrawn(const QString& name);
// The names painted since the program started that it does not draw itself (taken from the theme, or
// the dot where the theme lacks them), sorted.
QStringList fallbacks();

} // namespace NotchSymbol

// A font of the banners: the desktop's font at the given size in points (1/96 inch at the logical DPI).
QFont notchBannerFont(qreal size, QFont::Weight weight);

} // namespace lumrik
