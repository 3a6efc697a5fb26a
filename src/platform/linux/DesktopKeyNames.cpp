#include "platform/linux/DesktopKeyNames.h"

#include "platform/linux/X11HotKeys.h"

#include <xkbcommon/xkbcommon.h>

#include <array>

namespace lumrik::DesktopKeyNames {

namespace {

// The settings' modifier bits and each desktop's names for them, in the order the desktops write them.
struct Modifier {
    quint32 bit;
    const char* gnome;
    const char* sway;
    const char* portal;
};
constexpr std::array<Modifier, 4> kModifiers = {{
    {0x100000, "<Super>", "Mod4", "LOGO"},
    {0x040000, "<Control>", "Ctrl", "CTRL"},
    {0x080000, "<Alt>", "Mod1", "ALT"},
    {0x020000, "<Shift>", "Shift", "SHIFT"},
}};
constexpr quint32 kModifierBits = 0x1E0000;

enum class Desktop { Gnome, Sway, Portal };

std::optional<QString> combination(int keyCode, quint32 modifiers, Desktop desktop)
{
    const std::optional<QString> key = keyName(keyCode);
    if (!key || (modifiers & kModifierBits) == 0)
        return std::nullopt;
    QString text;
    for (const Modifier& modifier : kModifiers) {
        if (!(modifiers & modifier.bit))
            continue;
        switch (desktop) {
        case Desktop::Gnome:
            text += QLatin1String(modifier.gnome);
            break;
        case Desktop::Sway:
            text += QLatin1String(modifier.sway) + QLatin1Char('+');
            break;
        case Desktop::Portal:
            text += QLatin1String(modifier.portal) + QLatin1Char('+');
            break;
        }
    }
    return text + *key;
}

} // namespace

std::optional<QString> keyName(int keyCode)
{
    const std::optional<quint32> keysym = X11HotKeys::keysymFor(keyCode);
    if (!keysym)
        return std::nullopt;
    std::array<char, 64> name{};
    const int length = xkb_keysym_get_name(*keysym, name.data(), name.size());
    if (length <= 0 || static_cast<size_t>(length) >= name.size())
        return std::nullopt;
    return QString::fromLatin1(name.data(), length);
}

std::optional<QString> gnomeAccelerator(int keyCode, quint32 modifiers)
{
    return combination(keyCode, modifiers, Desktop::Gnome);
}

std::optional<QString> swayCombination(int keyCode, quint32 modifiers)
{
    return combination(keyCode, modifiers, Desktop::Sway);
}

std::optional<QString> portalTrigger(int keyCode, quint32 modifiers)
{
    return combination(keyCode, modifiers, Desktop::Portal);
}

} // namespace lumrik::DesktopKeyNames
