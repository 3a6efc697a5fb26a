#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

namespace lumrik {

// The symbols the notch's navigation bar draws, by the symbol names the bar uses ("music.note",
// "gearshape.fill", …). They are SVGs compiled into the program under ":/symbols/<name>.svg".
namespace NavigationSymbol {

// How heavy a symbol's lines are drawn: the SVGs are drawn at Regular; the heavier weights widen every
// edge outwards (by 0.15 and 0.3 of the 24-unit box on each side), as a font's medium and semibold cuts of
// the same glyph do.
enum class Weight { Regular, Medium, Semibold };

bool exists(const QString& name);
// The symbol rendered at pointSize (its 24-unit box scaled to pointSize × devicePixelRatio device pixels)
// in colour and weight; a null pixmap for an unknown name.
QPixmap pixmap(const QString& name, double pointSize, const QColor& color, double devicePixelRatio = 1.0,
               Weight weight = Weight::Regular);

} // namespace NavigationSymbol
} // namespace lumrik
