#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace lumrik {

// Draws the banners' symbols by their symbol names. The few shapes banners draw themselves (close,
// more, arrows, the program's bird) are drawn as vectors; other names come from the desktop's icon
// theme under a matching freedesktop name, and a name the theme lacks draws a small dot, so a banner
// never shows a hole.
namespace NotchSymbol {

// Paints the symbol centred in rect at the given height of the symbol's em box.
void paint(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color, qreal size);
// The freedesktop icon name that stands for a symbol name, or an empty text.
QString themeIconName(const QString& name);

} // namespace NotchSymbol

// A font of the banners: the desktop's font at the given size in points (1/96 inch at the logical DPI).
QFont notchBannerFont(qreal size, QFont::Weight weight);

} // namespace lumrik
