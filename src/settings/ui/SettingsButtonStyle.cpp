#include "settings/ui/SettingsButtonStyle.h"

#include <QAbstractButton>
#include <QColor>
#include <QString>

namespace lumrik {

namespace {

struct Colours {
    QColor fill;
    QColor text;
};

Colours coloursFor(SettingsButtonStyle::Kind kind)
{
    switch (kind) {
    case SettingsButtonStyle::Kind::Primary:
        return {QColor(0x0a, 0x84, 0xff), Qt::white};
    case SettingsButtonStyle::Kind::Destructive:
        return {QColor(0xff, 0x45, 0x3a, 0x2e), QColor(0xff, 0x45, 0x3a)};
    case SettingsButtonStyle::Kind::Secondary:
        break;
    }
    return {QColor(0x80, 0x80, 0x80, 0x33), QColor(0x20, 0x20, 0x20)};
}

QString rgba(const QColor& colour, double opacity)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(QString::number(colour.alphaF() * opacity, 'f', 3));
}

} // namespace

void SettingsButtonStyle::apply(QAbstractButton* button, Kind kind)
{
    const Colours colours = coloursFor(kind);
    button->setProperty("settingsButtonKind", static_cast<int>(kind));
    button->setStyleSheet(QStringLiteral("QAbstractButton { background: %1; color: %2; border: none;"
                                         " border-radius: 6px; padding: 4px 12px; }"
                                         "QAbstractButton:disabled { background: %3; color: %4; }")
                              .arg(rgba(colours.fill, 1.0), rgba(colours.text, 1.0), rgba(colours.fill, 0.45),
                                   rgba(colours.text, 0.45)));
}

} // namespace lumrik
