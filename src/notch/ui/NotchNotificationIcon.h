#pragma once

#include "common/FrameTween.h"
#include "notch/NotchNotification.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

namespace lumrik {

class Clock;
class Scheduler;

// The leading icon of a notch banner: a coin logo or monogram, a tinted symbol on a circle, an image, a
// large glyph that drops into place, or the program's mark. Fills the size it is given (32 × 32 in a
// banner).
class NotchNotificationIcon : public QWidget {
    Q_OBJECT
public:
    // A glyph's drop-in runs on clock and scheduler.
    NotchNotificationIcon(NotchNotification::Icon icon, bool reduceMotion, Clock& clock, Scheduler& scheduler,
                          QWidget* parent = nullptr);

    const NotchNotification::Icon& icon() const { return m_icon; }
    // Replaces the icon in place; a glyph that has settled stays settled.
    void setIcon(NotchNotification::Icon icon);

    // Where a coin's logo comes from: it calls done with the logo, at once or later (a null image: none).
    // Without a source, or until it answers, a coin shows its monogram.
    using CoinLogoSource = std::function<void(const QString& id, const std::optional<QString>& imageURL,
                                              std::function<void(QImage)> done)>;
    void setCoinLogoSource(CoinLogoSource source);
    // The coin logo drawn now (null: the monogram).
    const QImage& coinLogo() const { return m_coinLogo; }

    // How a glyph is drawn before and after it has settled.
    struct GlyphEffect {
        qreal scale;
        qreal rotation; // degrees
        qreal offsetY;  // negative is upwards
        qreal blur;
        qreal opacity;
        bool operator==(const GlyphEffect&) const = default;
    };
    // Settled means the drop-in has run or motion is reduced; the opacity follows isSettled alone.
    static GlyphEffect glyphEffect(bool isSettled, bool reduceMotion);
    // The effect part way through the drop-in (progress 0 … 1).
    static GlyphEffect glyphEffectAt(qreal progress, bool reduceMotion);
    bool isGlyphSettled() const { return m_glyphSettled; }
    // How far the drop-in has come (0 … 1; the spring passes 1 a little before it rests).
    qreal glyphProgress() const { return m_glyphProgress; }
    // Runs the drop-in to its end at once (a host that shows the banner without animations).
    void finishAnimations();

    // The line height of the 13-point semibold title font, rounded to a whole point; the program mark's
    // height.
    static qreal titleLineHeight();
    // The letters of a coin's monogram: up to the first three letters of the ticker, upper-cased.
    static QString monogramText(const QString& symbol);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void paintCoin(QPainter& painter, const QRectF& rect, const NotchNotification::CoinIcon& coin) const;
    void paintGlyph(QPainter& painter, const QRectF& rect, const QString& name) const;
    void requestCoinLogo();

    NotchNotification::Icon m_icon;
    bool m_reduceMotion;
    bool m_glyphSettled = false;
    qreal m_glyphProgress = 0;
    bool m_glyphStarted = false;
    FrameTween m_glyphTween;
    CoinLogoSource m_coinLogoSource;
    QImage m_coinLogo;
    // Which request an answer belongs to: a later icon's logo never shows an earlier one's.
    int m_coinLogoRequest = 0;
};

} // namespace lumrik
