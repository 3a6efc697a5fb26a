#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QLabel;
class QPainter;
class QWidget;

namespace lumrik {

class Clock;
struct MarketLogos;
class Scheduler;

// What the window's views animate on.
struct OnboardingEnvironment {
    Clock& clock;
    Scheduler& scheduler;
    const MarketLogos& coinLogos; // the pictures of the coins offered
    bool reduceMotion = false;
};

// The first-run window's own colours and type.
QColor onboardingAccent();      // the deep red: primary buttons, the current step, the notch's glow
QColor onboardingAccentLight(); // the light red: symbols and highlights
QColor onboardingCream();       // the lit wire, the glint and the notes
QColor onboardingWhite(double opacity);
// From one colour to another (amount 0 to 1, clamped), as one drawn over the other would fade.
QColor onboardingMix(const QColor& from, const QColor& to, double amount);

namespace OnboardingStyle {

// The desktop's font at a pixel size and weight (the window is laid out in pixels).
QFont font(double pixelSize, QFont::Weight weight = QFont::Normal);
// A plain-text label in the window's type; wrapping labels centre or lead as asked.
QLabel* label(const QString& text, double pixelSize, QFont::Weight weight, const QColor& color,
              QWidget* parent, Qt::Alignment alignment = Qt::AlignCenter, bool wraps = true);
// A symbol in a tinted disc (the tiles', rows' and badges' icons).
void paintSymbolDisc(QPainter& painter, const QRectF& disc, const QString& symbol, const QColor& color,
                     double symbolSize, double discOpacity = 0.16);
// The glass card behind rows, tiles and tips.
void paintCard(QPainter& painter, const QRectF& rect, double cornerRadius);

} // namespace OnboardingStyle

} // namespace lumrik
