/*
 * Turns one key press in the open switcher into a command and keeps no state of its own. Keys with
 * a fixed meaning are decided by keysym in forKey; the rest go to characterCommand, which judges
 * the typed text. Whether a query is being typed decides if some keys act on the switcher or
 * become part of the query.
 */
#include "switcher/AltTabCommand.h"

#include "platform/GraphemeCount.h"

#include <QList>

namespace lumrik {

namespace {

// X keysyms of the keys with a meaning of their own.
enum Keysym : quint32 {
    kTab = 0xff09,
    kLeftTab = 0xfe20, // Shift+Tab on most layouts
    kGrave = 0x60,
    kSection = 0xa7,
    kLeft = 0xff51,
    kUp = 0xff52,
    kRight = 0xff53,
    kDown = 0xff54,
    kReturn = 0xff0d,
    kKeypadEnter = 0xff8d,
    kEscape = 0xff1b,
    kBackSpace = 0xff08,
    kDelete = 0xffff,
};

using Kind = AltTabCommand::Kind;

AltTabCommand characterCommand(const std::optional<QString>& characters, bool searching)
{
    if (!characters)
        return {};
    // One character as the user sees it (a letter with its marks, an emoji with its modifiers), judged by
    // its first code point.
    const QString lower = characters->toLower();
    if (lower.isEmpty() || graphemeCount(lower, 1) != 1)
        return {};
    // toUcs4 joins a surrogate pair, so an emoji is judged by its whole code point and not by half
    // of it.
    const uint scalar = lower.toUcs4().front();
    const QChar::Category category = QChar::category(char32_t(scalar));
    if (category == QChar::Other_Control || category == QChar::Other_Format ||
        (scalar >= 0xF700 && scalar <= 0xF8FF))
        return {};
    // The text is in lower case by now, so W with Shift closes a window too. A space cannot begin
    // a query but is typed once one is under way.
    if (!searching) {
        if (lower == QLatin1String("w"))
            return {Kind::CloseWindow, {}};
        if (lower == QLatin1String("q"))
            return {Kind::QuitApp, {}};
        if (lower == QLatin1String(" "))
            return {};
    }
    return {Kind::Type, lower};
}

} // namespace

AltTabCommand AltTabCommand::forKey(quint32 keysym, const std::optional<QString>& characters, bool shift,
                                    bool searching)
{
    switch (keysym) {
    case kTab:
        return {shift ? Kind::Previous : Kind::Next, {}};
    case kLeftTab:
        return {Kind::Previous, {}};
    // During a search the key is text. Otherwise it runs opposite to Tab: back without Shift,
    // forward with it.
    case kGrave:
    case kSection:
        if (searching)
            return characterCommand(characters, searching);
        return {shift ? Kind::Next : Kind::Previous, {}};
    case kRight:
        return {Kind::Next, {}};
    case kLeft:
        return {Kind::Previous, {}};
    case kUp:
        return {Kind::Up, {}};
    case kDown:
        return {Kind::Down, {}};
    case kReturn:
    case kKeypadEnter:
        return {Kind::Commit, {}};
    case kEscape:
        return {Kind::Dismiss, {}};
    case kBackSpace:
    case kDelete:
        return {Kind::Erase, {}};
    default:
        return characterCommand(characters, searching);
    }
}

} // namespace lumrik
