/*
 * Translates between Qt's keys and modifiers and the stored key codes and bits, and builds
 * shortcuts and their texts from them. A key press enters through fromEvent and fromKey, which map
 * the modifiers, then the key, then find a caption, and give up at the first step that yields
 * nothing. For display the way runs backwards, from the code to a Qt key that QKeySequence can
 * spell. Two constant tables serve all of this: one pairs Qt keys with codes, the other gives
 * captions to codes whose key has no suitable character.
 */
#include "common/ShortcutSpec.h"

#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>

#include <array>
#include <utility>

namespace lumrik {

namespace {

// Qt keys and their virtual key codes; shifted symbols share the code of their key.
constexpr std::array<std::pair<int, quint32>, 93> kKeyCodes{{
    {Qt::Key_A, 0},
    {Qt::Key_S, 1},
    {Qt::Key_D, 2},
    {Qt::Key_F, 3},
    {Qt::Key_H, 4},
    {Qt::Key_G, 5},
    {Qt::Key_Z, 6},
    {Qt::Key_X, 7},
    {Qt::Key_C, 8},
    {Qt::Key_V, 9},
    {Qt::Key_B, 11},
    {Qt::Key_Q, 12},
    {Qt::Key_W, 13},
    {Qt::Key_E, 14},
    {Qt::Key_R, 15},
    {Qt::Key_Y, 16},
    {Qt::Key_T, 17},
    {Qt::Key_1, 18},
    {Qt::Key_2, 19},
    {Qt::Key_3, 20},
    {Qt::Key_4, 21},
    {Qt::Key_6, 22},
    {Qt::Key_5, 23},
    {Qt::Key_Equal, 24},
    {Qt::Key_9, 25},
    {Qt::Key_7, 26},
    {Qt::Key_Minus, 27},
    {Qt::Key_8, 28},
    {Qt::Key_0, 29},
    {Qt::Key_BracketRight, 30},
    {Qt::Key_O, 31},
    {Qt::Key_U, 32},
    {Qt::Key_BracketLeft, 33},
    {Qt::Key_I, 34},
    {Qt::Key_P, 35},
    {Qt::Key_Return, 36},
    {Qt::Key_L, 37},
    {Qt::Key_J, 38},
    {Qt::Key_Apostrophe, 39},
    {Qt::Key_K, 40},
    {Qt::Key_Semicolon, 41},
    {Qt::Key_Backslash, 42},
    {Qt::Key_Comma, 43},
    {Qt::Key_Slash, 44},
    {Qt::Key_N, 45},
    {Qt::Key_M, 46},
    {Qt::Key_Period, 47},
    {Qt::Key_Tab, 48},
    {Qt::Key_Space, 49},
    {Qt::Key_QuoteLeft, 50},
    {Qt::Key_Backspace, 51},
    {Qt::Key_Escape, 53},
    {Qt::Key_Enter, 76},
    {Qt::Key_F1, 122},
    {Qt::Key_F2, 120},
    {Qt::Key_F3, 99},
    {Qt::Key_F4, 118},
    {Qt::Key_F5, 96},
    {Qt::Key_F6, 97},
    {Qt::Key_F7, 98},
    {Qt::Key_F8, 100},
    {Qt::Key_F9, 101},
    {Qt::Key_F10, 109},
    {Qt::Key_F11, 103},
    {Qt::Key_F12, 111},
    // Print Screen is the key that stands where F13 does.
    {Qt::Key_Print, 105},
    {Qt::Key_Insert, 114},
    {Qt::Key_Home, 115},
    {Qt::Key_PageUp, 116},
    {Qt::Key_Delete, 117},
    {Qt::Key_End, 119},
    {Qt::Key_PageDown, 121},
    {Qt::Key_Left, 123},
    {Qt::Key_Right, 124},
    {Qt::Key_Down, 125},
    {Qt::Key_Up, 126},
    {Qt::Key_Backtab, 48},
    {Qt::Key_Exclam, 18},
    {Qt::Key_At, 19},
    {Qt::Key_NumberSign, 20},
    {Qt::Key_Dollar, 21},
    {Qt::Key_Percent, 23},
    {Qt::Key_AsciiCircum, 22},
    {Qt::Key_Ampersand, 26},
    {Qt::Key_Asterisk, 28},
    {Qt::Key_ParenLeft, 25},
    {Qt::Key_ParenRight, 29},
    {Qt::Key_Underscore, 27},
    {Qt::Key_Plus, 24},
    {Qt::Key_BraceLeft, 33},
    {Qt::Key_BraceRight, 30},
    {Qt::Key_Bar, 42},
    {Qt::Key_Colon, 41},
}};

// Keyed by the same codes as kKeyCodes. Letters, digits and punctuation have no row, because
// keyLabel takes their caption from the characters.
const QHash<quint32, QString>& captions()
{
    static const QHash<quint32, QString> table{
        {49, QStringLiteral("Space")}, {36, QStringLiteral("↩")},    {48, QStringLiteral("⇥")},
        {51, QStringLiteral("⌫")},     {123, QStringLiteral("←")},   {124, QStringLiteral("→")},
        {126, QStringLiteral("↑")},    {125, QStringLiteral("↓")},   {122, QStringLiteral("F1")},
        {120, QStringLiteral("F2")},   {99, QStringLiteral("F3")},   {118, QStringLiteral("F4")},
        {96, QStringLiteral("F5")},    {97, QStringLiteral("F6")},   {98, QStringLiteral("F7")},
        {100, QStringLiteral("F8")},   {101, QStringLiteral("F9")},  {109, QStringLiteral("F10")},
        {103, QStringLiteral("F11")},  {111, QStringLiteral("F12")}, {105, QStringLiteral("Print")}};
    return table;
}

} // namespace

QString ShortcutSpec::modifierNames(quint32 bits)
{
    // Bits outside the mask name no modifier, so a value made only of such bits gives an empty
    // string.
    if (!(bits & kModifierMask))
        return {};
    // Qt names modifiers only together with a key: the key's one-letter name is cut off again.
    return QKeySequence(QKeyCombination(qtModifiers(bits), Qt::Key_A))
        .toString(QKeySequence::NativeText)
        .chopped(1);
}

QString ShortcutSpec::displayString() const
{
    // Code 18 belongs to both Key_1 and Key_Exclam; the lookup returns Key_1, so with kShift the
    // text names Shift and 1 rather than Shift and an exclamation mark.
    if (const auto key = qtKeyForKeyCode(keyCode))
        return QKeySequence(QKeyCombination(qtModifiers(modifiers), static_cast<Qt::Key>(*key)))
            .toString(QKeySequence::NativeText);
    return modifierNames(modifiers) + label;
}

QString ShortcutSpec::keyLabel(quint32 keyCode, const std::optional<QString>& characters)
{
    // The table wins over the characters: Space would otherwise be captioned with an invisible
    // blank.
    auto caption = captions().find(keyCode);
    if (caption != captions().end())
        return *caption;
    if (!characters || characters->isEmpty())
        return {};
    // Decoding to UCS-4 makes a character outside the basic plane count as one code point instead
    // of half a surrogate pair. The string is not empty at this point, so there is a first
    // character.
    const char32_t first = characters->toUcs4().value(0);
    if (QChar::category(first) == QChar::Other_Control)
        return {};
    return characters->toUpper();
}

Qt::KeyboardModifiers ShortcutSpec::qtModifiers(quint32 bits)
{
    Qt::KeyboardModifiers result;
    // Each masked value is either 0 or the bit itself, and converts to the bool that setFlag
    // expects.
    result.setFlag(Qt::ShiftModifier, bits & kShift);
    result.setFlag(Qt::ControlModifier, bits & kControl);
    result.setFlag(Qt::AltModifier, bits & kOption);
    result.setFlag(Qt::MetaModifier, bits & kCommand);
    return result;
}

// Builds the mask from four separate tests because Qt's flag values differ from the stored ones.
// Flags such as KeypadModifier leave no trace: Ctrl with the keypad flag gives just 0x40000.
quint32 ShortcutSpec::fromQtModifiers(Qt::KeyboardModifiers modifiers)
{
    quint32 bits = 0;
    if (modifiers & Qt::ShiftModifier)
        bits |= kShift;
    if (modifiers & Qt::ControlModifier)
        bits |= kControl;
    if (modifiers & Qt::AltModifier)
        bits |= kOption;
    if (modifiers & Qt::MetaModifier)
        bits |= kCommand;
    return bits;
}

std::optional<quint32> ShortcutSpec::keyCodeForQtKey(int qtKey)
{
    // The Qt keys in the table are distinct, so the order of rows does not matter in this
    // direction. Key_Backtab, which Qt reports for Shift+Tab, gives 48 just like Key_Tab.
    for (const auto& [key, code] : kKeyCodes) {
        if (key == qtKey)
            return code;
    }
    return std::nullopt;
}

// Here the order of rows does matter, because several keys share a code. A shifted symbol must
// stay below its plain key in the table, or displayString would spell the symbol.
std::optional<int> ShortcutSpec::qtKeyForKeyCode(quint32 keyCode)
{
    for (const auto& [key, code] : kKeyCodes) {
        if (code == keyCode)
            return key; // the first row of a code is its unshifted key
    }
    return std::nullopt;
}

std::optional<ShortcutSpec> ShortcutSpec::fromKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const quint32 bits = fromQtModifiers(modifiers);
    // Tested on the mapped bits, so a press that carries only the keypad flag is refused as well.
    // Shift alone is enough to pass.
    if (bits == 0)
        return std::nullopt;
    auto keyCode = keyCodeForQtKey(qtKey);
    if (!keyCode)
        return std::nullopt;
    // The characters of the key itself, whatever the modifiers make of them.
    std::optional<QString> characters;
    // Qt's printable Latin keys have their character code as value, while named keys start at
    // Key_Escape (0x01000000). The upper bound keeps those from being cut down to a meaningless
    // 16-bit character.
    if (qtKey > 0x20 && qtKey < Qt::Key_Escape)
        characters = QString(QChar(char16_t(qtKey)));
    const QString label = keyLabel(*keyCode, characters);
    // Key_Home, for example, has code 115 but neither a caption row nor a character, so it makes
    // no shortcut.
    if (label.isEmpty())
        return std::nullopt;
    return ShortcutSpec{*keyCode, bits, label};
}

std::optional<ShortcutSpec> ShortcutSpec::fromEvent(const QKeyEvent& event)
{
    return fromKey(event.key(), event.modifiers());
}

} // namespace lumrik
