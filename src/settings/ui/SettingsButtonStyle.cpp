#include "settings/ui/SettingsButtonStyle.h"

#include "common/Palette.h"
#include "settings/ui/SettingsStyle.h"

#include <QAbstractButton>
#include <QColor>
#include <QPushButton>
#include <QString>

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
    button->setStyleSheet(
        // The border is the keyboard's ring: clear until the button has the keyboard.
        QStringLiteral("QAbstractButton { background: %1; color: %2; border: 2px solid transparent;"
                       " border-radius: 16px; padding: 0px 14px; min-height: 28px; max-height: 28px; }"
                       "QAbstractButton:focus { border-color: %6; }"
                       "QAbstractButton:pressed { background: %5; }"
                       "QAbstractButton:disabled { background: %3; color: %4; }")
            .arg(rgba(colours.fill, 1.0), rgba(colours.text, 1.0),
                 rgba(colours.fill, SettingsStyle::kDisabledOpacity),
                 rgba(colours.text, SettingsStyle::kDisabledOpacity), rgba(colours.fill.lighter(130), 1.0),
                 SettingsStyle::css(SettingsStyle::kFocusRing)));
}

QPushButton* SettingsButtonStyle::make(const QString& text, Kind kind)
{
    auto* button = new QPushButton(text);
    apply(button, kind);
    return button;
}

} // namespace lumrik
