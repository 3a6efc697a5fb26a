#include "settings/ui/SettingsButtonStyle.h"

#include "common/Palette.h"
#include "common/Spring.h"
#include "common/ui/LayerLookEffect.h"
#include "platform/DesktopAccessibility.h"
#include "settings/ui/SettingsMotion.h"
#include "settings/ui/SettingsStyle.h"

#include <QAbstractButton>
#include <QColor>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include <cmath>

namespace lumrik {

namespace {

struct Colours {
    QColor fill;
    QColor text;
};

constexpr QColor kSystemRed{255, 69, 58};

Colours coloursFor(SettingsButtonStyle::Kind kind)
{
    switch (kind) {
    case SettingsButtonStyle::Kind::Primary:
        return {Palette::accentCrimson, Qt::white};
    case SettingsButtonStyle::Kind::Destructive: {
        QColor fill = kSystemRed;
        fill.setAlphaF(0.14f);
        return {fill, kSystemRed};
    }
    case SettingsButtonStyle::Kind::Secondary:
        break;
    }
    return {SettingsStyle::white(0.10), SettingsStyle::white(0.85)};
}

constexpr double kPressedScale = 0.96;
constexpr Spring kPressSpring{0.2, 0.85, 0};

// The pressed button's scale: it follows pressed and released on a spring while it moves, and draws through
// an effect of its own only then (a disabled button's dimming, which takes the effect slot, is never
// pressed).
class PressScale final : public QObject {
public:
    static constexpr const char* kName = "settingsButtonPress";

    explicit PressScale(QAbstractButton* button) : QObject(button), m_button(button)
    {
        setObjectName(QLatin1String(kName));
        connect(button, &QAbstractButton::pressed, this, [this] { springTo(kPressedScale); });
        connect(button, &QAbstractButton::released, this, [this] { springTo(1); });
    }
    double scale() const { return m_scale; }

private:
    void springTo(double target)
    {
        if (target == m_target)
            return;
        m_target = target;
        const double from = m_scale;
        if (DesktopAccessibility::current().reduceMotion) {
            show(target);
            return;
        }
        m_tween.of(*m_button).start(
            kPressSpring.settleTime(), [](double t) { return kPressSpring.progress(t); },
            [this, from, target](double progress) { show(std::lerp(from, target, progress)); });
    }
    // Drawn from the button's picture: a widget drawn into its window's own painting leaves out a transform
    // its effect puts on the painter.
    void show(double scale)
    {
        m_scale = scale;
        if (m_button->graphicsEffect() && !qobject_cast<LayerLookEffect*>(m_button->graphicsEffect()))
            return; // another effect is drawing the button
        LayerLookEffect::apply(m_button, LayerLook{1, scale, {}}, QRectF(m_button->geometry()).center());
    }

    QAbstractButton* m_button;
    double m_scale = 1;
    double m_target = 1;
    SettingsMotion::Tween m_tween;
};

QString rgba(QColor colour, double opacity)
{
    colour.setAlphaF(static_cast<float>(colour.alphaF() * opacity));
    return SettingsStyle::css(colour);
}

} // namespace

void SettingsButtonStyle::apply(QAbstractButton* button, Kind kind)
{
    const Colours colours = coloursFor(kind);
    button->setProperty("settingsButtonKind", static_cast<int>(kind));
    button->setFont(SettingsStyle::font(13, QFont::DemiBold));
    button->setFixedHeight(32);
    button->setCursor(Qt::PointingHandCursor);
    if (!button->findChild<QObject*>(QLatin1String(PressScale::kName), Qt::FindDirectChildrenOnly))
        new PressScale(button);
    button->setStyleSheet(
        // The border is the keyboard's ring: clear until the button has the keyboard.
        QStringLiteral("QAbstractButton { background: %1; color: %2; border: 2px solid transparent;"
                       " border-radius: 16px; padding: 0px 14px; min-height: 28px; max-height: 28px; }"
                       // Pressed, it only shrinks (PressScale); its colours stay.
                       "QAbstractButton:focus { border-color: %5; }"
                       "QAbstractButton:disabled { background: %3; color: %4; }")
            .arg(rgba(colours.fill, 1.0), rgba(colours.text, 1.0),
                 rgba(colours.fill, SettingsStyle::kDisabledOpacity),
                 rgba(colours.text, SettingsStyle::kDisabledOpacity),
                 SettingsStyle::css(SettingsStyle::kFocusRing)));
}

double SettingsButtonStyle::pressScale(const QAbstractButton* button)
{
    const QObject* scale =
        button ? button->findChild<QObject*>(QLatin1String(PressScale::kName), Qt::FindDirectChildrenOnly)
               : nullptr;
    return scale ? static_cast<const PressScale*>(scale)->scale() : 1;
}

QPushButton* SettingsButtonStyle::make(const QString& text, Kind kind)
{
    auto* button = new QPushButton(text);
    apply(button, kind);
    return button;
}

} // namespace lumrik
