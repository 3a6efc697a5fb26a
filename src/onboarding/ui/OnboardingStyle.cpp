/*
 * Supplies the colours, fonts, labels and shared painting that the first-run window's widgets use.
 * The functions keep no state, and the two painters save and restore the QPainter, so callers can
 * go on drawing with their own settings.
 */
#include "onboarding/ui/OnboardingStyle.h"

#include "common/ui/GlassStyle.h"
#include "common/ui/NotchSymbol.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace lumrik {

QColor onboardingAccent()
{
    return QColor(200, 36, 47);
}

QColor onboardingAccentLight()
{
    return QColor(255, 126, 121);
}

QColor onboardingCream()
{
    return QColor(243, 241, 234);
}

QColor onboardingWhite(double opacity)
{
    QColor white(Qt::white);
    white.setAlphaF(static_cast<float>(opacity));
    return white;
}

// Amounts outside 0 to 1 are clamped, so a spring that overshoots to 1.05 gives the end colour.
QColor onboardingMix(const QColor& from, const QColor& to, double amount)
{
    // Through premultiplied components, so that a faint colour turning into a strong one passes through
    // neither's tint at the other's opacity.
    const float t = static_cast<float>(std::clamp(amount, 0.0, 1.0));
    const auto lerp = [t](float a, float b) { return a + (b - a) * t; };
    const float alpha = lerp(from.alphaF(), to.alphaF());
    // Two fully transparent ends have no colour to recover, and the division by alpha below would
    // be by zero.
    if (alpha <= 0)
        return QColor::fromRgbF(0, 0, 0, 0);
    const auto channel = [&](float a, float b) {
        // Dividing by the mixed alpha undoes the premultiplication. Halfway from transparent white
        // to opaque red, alpha is 0.5, red is 0.5 / 0.5 = 1 and green is 0, so the result is pure
        // red at half opacity; mixing plain components would give pink.
        return std::clamp(lerp(a * from.alphaF(), b * to.alphaF()) / alpha, 0.0f, 1.0f);
    };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()), alpha);
}

namespace OnboardingStyle {

QFont font(double pixelSize, QFont::Weight weight)
{
    QFont result;
    // Qt takes whole pixel sizes only, so a size of 12.5 becomes 13.
    result.setPixelSize(qRound(pixelSize));
    result.setWeight(weight);
    return result;
}

QLabel* label(const QString& text, double pixelSize, QFont::Weight weight, const QColor& color,
              QWidget* parent, Qt::Alignment alignment, bool wraps)
{
    auto* label = new QLabel(text, parent);
    // Plain text keeps Qt from reading markup in the string, so characters such as < show as they
    // are.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font(pixelSize, weight));
    label->setWordWrap(wraps);
    label->setAlignment(alignment);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    // Clicks on the text reach the widget beneath it, such as a tile or row.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

void paintSymbolDisc(QPainter& painter, const QRectF& disc, const QString& symbol, const QColor& color,
                     double symbolSize, double discOpacity)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = color;
    // The given opacity replaces the colour's own alpha in the disc only; the symbol is painted
    // with the colour unchanged.
    fill.setAlphaF(static_cast<float>(discOpacity));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(disc);
    NotchSymbol::paint(painter, disc, symbol, color, symbolSize);
    painter.restore();
}

void paintCard(QPainter& painter, const QRectF& rect, double cornerRadius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The accessibility settings are read at each paint, so a repaint is enough to pick up a
    // change in them.
    GlassStyle::paintGlassCard(painter, rect, cornerRadius, std::nullopt, DesktopAccessibility::current());
    painter.restore();
}

} // namespace OnboardingStyle

} // namespace lumrik
