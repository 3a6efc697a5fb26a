#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QPainter;
class QRectF;
class QWidget;

namespace lumrik {

// What every settings control shares: fonts, the white text steps of the dark backdrop, the symbol tile
// and the dimming of disabled controls.
namespace SettingsStyle {

// The desktop's font at size points (1/96 inch at the logical DPI) and weight.
QFont font(qreal size, QFont::Weight weight = QFont::Normal);
QColor white(double opacity);
// A colour as a style sheet writes it: rgba() with the alpha as a fraction.
QString css(const QColor& colour);
// Opacity of a disabled control.
constexpr double kDisabledOpacity = 0.45;

// A symbol by name (the program's one symbol lookup) centred in rect, size points high.
void paintSymbol(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color, qreal size);
// The symbol on a rounded square of its colour at fillOpacity.
void paintSymbolTile(QPainter& painter, const QRectF& tile, qreal cornerRadius, const QString& name,
                     const QColor& color, qreal symbolSize, double fillOpacity);

// The keyboard's ring round a control that has it (the one ring of the settings window): rect is the
// control's outline, radius its corners'. Controls drawn by a style sheet take its colour for their border.
inline constexpr QColor kFocusRing{255, 255, 255, 217};
void paintFocusRing(QPainter& painter, const QRectF& rect, qreal radius);

// Gives a label the font, colour and wrapping of a settings text.
void styleText(QWidget* label, qreal size, QFont::Weight weight, double opacity, bool wraps = false);

} // namespace SettingsStyle

} // namespace lumrik
