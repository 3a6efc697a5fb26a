/*
 * Turns a key code and the settings' modifier bits into the shortcut notation each desktop
 * expects. The key code first becomes an X keysym; the text forms then take that keysym's XKB
 * name, while Qt's form maps the number itself to a Qt key. The three text forms share one builder
 * and differ in the modifier words and separators it picks. Nothing is kept between calls, and an
 * empty result means the combination cannot be expressed.
 */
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
// The four bits of kModifiers together: 0x100000 + 0x080000 + 0x040000 + 0x020000. Other bits in a
// modifier value are ignored, so a value holding nothing but those counts as no modifier. A fifth
// modifier has to be added here, in kModifiers and in kQtModifiers.
constexpr quint32 kModifierBits = 0x1E0000;

enum class Desktop { Gnome, Sway, Portal };

// The order of the words comes from kModifiers, not from the caller. With 0x0A0000 (Alt and Shift)
// and the key "n", the loop gives "<Alt><Shift>n" for GNOME, "Mod1+Shift+n" for sway and
// "ALT+SHIFT+n" for the portal. GNOME's words carry their own brackets, so they need no "+".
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
    // xkbcommon returns the length the full name needs even when it had to cut it, and a negative
    // number for an invalid keysym. A length of 64 or more therefore means a truncated name, which
    // is dropped rather than passed on.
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

std::optional<int> qtKeyCombination(int keyCode, quint32 modifiers)
{
    const std::optional<quint32> keysym = X11HotKeys::keysymFor(keyCode);
    if (!keysym || (modifiers & kModifierBits) == 0)
        return std::nullopt;
    // Qt's keys: printable ones are their upper-case character; the others from X's keysyms.
    constexpr std::pair<quint32, int> kSpecial[] = {
        {0xff1b, 0x01000000}, {0xff09, 0x01000001}, {0xff08, 0x01000003}, {0xff0d, 0x01000004},
        {0xffff, 0x01000007}, {0xff50, 0x01000010}, {0xff57, 0x01000011}, {0xff51, 0x01000012},
        {0xff52, 0x01000013}, {0xff53, 0x01000014}, {0xff54, 0x01000015}, {0xff55, 0x01000016},
        {0xff56, 0x01000017}, {0xff6a, 0x01000058},
    };
    int key = 0;
    // Letters go to upper case because Qt names the key, not the character: "n" (0x6e) becomes
    // 0x4e. Function keys keep their distance from F1: F5 is 0xffc2, 4 past 0xffbe, so it becomes
    // 0x01000034.
    if (*keysym >= 0x20 && *keysym <= 0x7e)
        key = static_cast<int>(*keysym >= 'a' && *keysym <= 'z' ? *keysym - 'a' + 'A' : *keysym);
    else if (*keysym >= 0xffbe && *keysym <= 0xffe0) // F1 … F35
        key = 0x01000030 + static_cast<int>(*keysym - 0xffbe);
    // These keysyms lie outside both ranges above, so a match never replaces a key already found.
    // A keysym found nowhere leaves key at 0, which ends in no result.
    for (const auto& [sym, qt] : kSpecial) {
        if (sym == *keysym)
            key = qt;
    }
    if (!key)
        return std::nullopt;
    // Qt's Meta, Control, Alt and Shift.
    constexpr std::pair<quint32, int> kQtModifiers[] = {
        {0x100000, 0x10000000}, {0x040000, 0x04000000}, {0x080000, 0x08000000}, {0x020000, 0x02000000}};
    // The bits are joined to the key in one number: Super and Alt with "n" give 0x10000000 |
    // 0x08000000 | 0x4e = 0x1800004e.
    for (const auto& [bit, qt] : kQtModifiers) {
        if (modifiers & bit)
            key |= qt;
    }
    return key;
}

} // namespace lumrik::DesktopKeyNames
