#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

namespace lumrik {

// The symbols the notch's navigation bar draws, by the symbol names the bar uses ("music.note",
// "gearshape.fill", …). They are SVGs compiled into the program under ":/symbols/<name>.svg".
namespace NavigationSymbol {

bool exists(const QString& name);
// The symbol rendered at pointSize (its 24-unit box scaled to pointSize × devicePixelRatio device pixels)
// in colour; a null pixmap for an unknown name.
QPixmap pixmap(const QString& name, double pointSize, const QColor& color, double devicePixelRatio = 1.0);

} // namespace NavigationSymbol
} // namespace lumrik
