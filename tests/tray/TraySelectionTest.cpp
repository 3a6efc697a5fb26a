/*
 * Checks the selection rules of the tray and the mapping from keys to tray commands, mostly as
 * tables of a start state, an input and the expected result. A selection is a set of paths plus an
 * optional anchor, where ranges start, and an optional cursor, the file last reached. The set has
 * no order of its own, so pressing, moving and listing take the tray's order as an argument. Whole
 * selections are compared, so a wrong anchor or cursor fails a case even when the right files are
 * selected.
 */
#include "tray/TraySelection.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace lumrik;
using namespace Qt::StringLiterals;

namespace {
// The digit in each path is its position in the tray, so ranges in the tables can be read off the
// names.
const QStringList order{u"/t/0"_s, u"/t/1"_s, u"/t/2"_s, u"/t/3"_s, u"/t/4"_s};
using Mods = TraySelection::Modifiers;
constexpr Mods plain{};
// The first flag is command, the second shift; the key cases below use Ctrl for it.
constexpr Mods command{true, false};
constexpr Mods shift{false, true};
constexpr Mods both{true, true};

TraySelection sel(QSet<QString> paths, std::optional<QString> anchor, std::optional<QString> cursor)
{
    return {std::move(paths), std::move(anchor), std::move(cursor)};
}
} // namespace

TEST(TraySelection, PressRules)
{
    struct Case {
        // Printed when a case fails, since the loop's line number is the same for every row.
        const char* what;
        TraySelection before;
        QString pressed;
        Mods modifiers;
        TraySelection after;
    };
    const TraySelection three = sel({u"/t/0"_s, u"/t/1"_s, u"/t/2"_s}, u"/t/0"_s, u"/t/2"_s);
    // With shift the anchor stays and the cursor goes to the pressed file: anchor 4 and a press on
    // 1 select 1 to 4, with the cursor at 1. With both modifiers that range is added: 0 and 4 are
    // selected, a press on 3 adds 3 to 4, and 0 stays. A ctrl deselect leaves paths empty but
    // keeps 2 as anchor, and the last row starts from that state: shift on 3 then selects 2 and 3.
    const Case cases[] = {
        {"a path outside the tray changes nothing", three, u"/t/9"_s, both, three},
        {"a plain press on a selected file keeps the group", three, u"/t/1"_s, plain, three},
        {"a plain press on another file selects it alone", three, u"/t/4"_s, plain,
         sel({u"/t/4"_s}, u"/t/4"_s, u"/t/4"_s)},
        {"shift with the anchor gone ranges from the press", sel({u"/t/2"_s}, u"/gone"_s, u"/gone"_s),
         u"/t/3"_s, shift, sel({u"/t/3"_s}, u"/t/3"_s, u"/t/3"_s)},
        {"shift from anchor 4 to 1", sel({u"/t/4"_s}, u"/t/4"_s, u"/t/4"_s), u"/t/1"_s, shift,
         sel({u"/t/1"_s, u"/t/2"_s, u"/t/3"_s, u"/t/4"_s}, u"/t/4"_s, u"/t/1"_s)},
        {"ctrl+shift adds the range", sel({u"/t/0"_s, u"/t/4"_s}, u"/t/4"_s, u"/t/4"_s), u"/t/3"_s, both,
         sel({u"/t/0"_s, u"/t/3"_s, u"/t/4"_s}, u"/t/4"_s, u"/t/3"_s)},
        {"ctrl on the only file empties paths, keeps anchor", sel({u"/t/2"_s}, u"/t/2"_s, u"/t/2"_s),
         u"/t/2"_s, command, sel({}, u"/t/2"_s, u"/t/2"_s)},
        {"ctrl adds", sel({u"/t/2"_s}, u"/t/2"_s, u"/t/2"_s), u"/t/0"_s, command,
         sel({u"/t/0"_s, u"/t/2"_s}, u"/t/0"_s, u"/t/0"_s)},
        {"shift after a ctrl deselect ranges from it", sel({}, u"/t/2"_s, u"/t/2"_s), u"/t/3"_s, shift,
         sel({u"/t/2"_s, u"/t/3"_s}, u"/t/2"_s, u"/t/3"_s)},
    };
    for (const Case& c : cases) {
        // The table is const, so each case works on a copy and leaves its row unchanged.
        TraySelection s = c.before;
        s.press(c.pressed, c.modifiers, order);
        EXPECT_EQ(s, c.after) << c.what;
    }
}

TEST(TraySelection, MoveRules)
{
    struct Case {
        const char* what;
        TraySelection before;
        int step;
        bool extending;
        TraySelection after;
    };
    // The step is taken from the cursor, and the ends do not wrap: at 4, a step of 1 stays on 4
    // and, without extending, leaves just that file. Extending keeps the anchor, so anchor 0 and
    // cursor 2 become 0 to 3. When the cursor's file has gone, the step starts from the edge of
    // the selection on the side it heads for: with 1 and 3 selected, right goes from 3 to 4 and
    // left from 1 to 0.
    const Case cases[] = {
        {"right with nothing selects the first", {}, 1, true, sel({u"/t/0"_s}, u"/t/0"_s, u"/t/0"_s)},
        {"left with nothing selects the last", {}, -1, false, sel({u"/t/4"_s}, u"/t/4"_s, u"/t/4"_s)},
        {"right at the end collapses to the cursor",
         sel({u"/t/2"_s, u"/t/3"_s, u"/t/4"_s}, u"/t/2"_s, u"/t/4"_s), 1, false,
         sel({u"/t/4"_s}, u"/t/4"_s, u"/t/4"_s)},
        {"shift-right extends from the anchor", sel({u"/t/0"_s, u"/t/1"_s, u"/t/2"_s}, u"/t/0"_s, u"/t/2"_s),
         1, true, sel({u"/t/0"_s, u"/t/1"_s, u"/t/2"_s, u"/t/3"_s}, u"/t/0"_s, u"/t/3"_s)},
        {"cursor gone: right from the last selected", sel({u"/t/1"_s, u"/t/3"_s}, std::nullopt, u"/gone"_s),
         1, false, sel({u"/t/4"_s}, u"/t/4"_s, u"/t/4"_s)},
        {"cursor gone: left from the first selected", sel({u"/t/1"_s, u"/t/3"_s}, std::nullopt, u"/gone"_s),
         -1, false, sel({u"/t/0"_s}, u"/t/0"_s, u"/t/0"_s)},
        {"a step of 0 does nothing", sel({u"/t/1"_s}, u"/t/1"_s, u"/t/1"_s), 0, true,
         sel({u"/t/1"_s}, u"/t/1"_s, u"/t/1"_s)},
    };
    for (const Case& c : cases) {
        TraySelection s = c.before;
        s.move(c.step, c.extending, order);
        EXPECT_EQ(s, c.after) << c.what;
    }
    TraySelection none;
    // With no files there is no first one to pick, so the move must leave the selection empty and
    // not index into the list.
    none.move(1, false, {});
    EXPECT_TRUE(none.isEmpty()) << "an empty tray";
}

TEST(TraySelection, UrlsKeepTrayOrderAndPruneDropsWhatLeft)
{
    const QList<QUrl> files{QUrl::fromLocalFile(u"/t/0"_s), QUrl::fromLocalFile(u"/t/1"_s),
                            QUrl::fromLocalFile(u"/t/2"_s)};
    // Named in the reverse of tray order, with file 0 as cursor, so that sorting and pruning both
    // have something to show.
    TraySelection s = sel({u"/t/2"_s, u"/t/0"_s}, u"/t/2"_s, u"/t/0"_s);
    EXPECT_EQ(s.urls(files), (QList<QUrl>{files[0], files[2]}));
    // The anchor, file 2, is still in the tray and survives; the anchor and the cursor are checked
    // separately.
    s.prune({u"/t/1"_s, u"/t/2"_s});
    EXPECT_EQ(s, sel({u"/t/2"_s}, u"/t/2"_s, std::nullopt)) << "removing the cursor's file leaves no cursor";
}

TEST(TrayCommand, KeyMapping)
{
    using K = TrayCommand::Kind;
    const Qt::KeyboardModifiers none;
    struct Case {
        const char* what;
        int key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        // The physical key, used for shortcuts when the text is not a Latin letter; in these cases
        // 38 is A's key and 54 is C's.
        quint32 scanCode;
        // Swaps left and right, so the step follows the order on screen: Left gives 1 instead of
        // -1.
        bool rtl;
        std::optional<TrayCommand> command;
    };
    // Modifiers must fit exactly: Ctrl+A selects all but Ctrl+Shift+A does nothing, while
    // Backspace works both alone and with Ctrl. A letter's case is ignored, so the text "C"
    // copies. The key position counts only when the text gives no ASCII letter: the Cyrillic
    // letter 0x0441 at 54 copies, but "q" at 38, where a French keyboard has it, must not select
    // all.
    const Case cases[] = {
        {"return opens", Qt::Key_Return, u""_s, none, 36, false, TrayCommand{K::Open}},
        {"keypad enter opens", Qt::Key_Enter, u""_s, none, 104, false, TrayCommand{K::Open}},
        {"space previews", Qt::Key_Space, u" "_s, none, 65, false, TrayCommand{K::QuickLook}},
        {"alt-space nothing", Qt::Key_Space, u" "_s, Qt::AltModifier, 65, false, std::nullopt},
        {"backspace removes", Qt::Key_Backspace, u""_s, none, 22, false, TrayCommand{K::Remove}},
        {"ctrl-backspace removes", Qt::Key_Backspace, u""_s, Qt::ControlModifier, 22, false,
         TrayCommand{K::Remove}},
        {"shift-backspace nothing", Qt::Key_Backspace, u""_s, Qt::ShiftModifier, 22, false, std::nullopt},
        {"delete removes", Qt::Key_Delete, u""_s, none, 119, false, TrayCommand{K::Remove}},
        {"escape clears", Qt::Key_Escape, u""_s, none, 9, false, TrayCommand{K::ClearSelection}},
        {"shift-return nothing", Qt::Key_Return, u""_s, Qt::ShiftModifier, 36, false, std::nullopt},
        {"ctrl-return nothing", Qt::Key_Return, u""_s, Qt::ControlModifier, 36, false, std::nullopt},
        {"left moves back", Qt::Key_Left, u""_s, none, 113, false, TrayCommand::moving(-1, false)},
        {"shift-right extends", Qt::Key_Right, u""_s, Qt::ShiftModifier, 114, false,
         TrayCommand::moving(1, true)},
        {"right to left swaps", Qt::Key_Left, u""_s, none, 113, true, TrayCommand::moving(1, false)},
        {"super-left nothing", Qt::Key_Left, u""_s, Qt::MetaModifier, 113, false, std::nullopt},
        {"ctrl-left nothing", Qt::Key_Left, u""_s, Qt::ControlModifier, 113, false, std::nullopt},
        {"ctrl-down opens", Qt::Key_Down, u""_s, Qt::ControlModifier, 116, false, TrayCommand{K::Open}},
        {"ctrl-a selects all", Qt::Key_A, u"a"_s, Qt::ControlModifier, 38, false, TrayCommand{K::SelectAll}},
        {"ctrl-shift-a nothing", Qt::Key_A, u"a"_s, Qt::ControlModifier | Qt::ShiftModifier, 38, false,
         std::nullopt},
        {"ctrl-o opens", Qt::Key_O, u"o"_s, Qt::ControlModifier, 32, false, TrayCommand{K::Open}},
        {"ctrl-r reveals", Qt::Key_R, u"r"_s, Qt::ControlModifier, 27, false, TrayCommand{K::Reveal}},
        {"ctrl-c copies", Qt::Key_C, u"C"_s, Qt::ControlModifier, 54, false, TrayCommand{K::Copy}},
        {"ctrl-x nothing", Qt::Key_X, u"x"_s, Qt::ControlModifier, 53, false, std::nullopt},
        {"a non-Latin letter at C's key copies", 0x0441, QString(QChar(0x0441)), Qt::ControlModifier, 54,
         false, TrayCommand{K::Copy}},
        {"no text at A's key selects all", 0, u""_s, Qt::ControlModifier, 38, false,
         TrayCommand{K::SelectAll}},
        {"an ASCII letter is never replaced by the key position", Qt::Key_Q, u"q"_s, Qt::ControlModifier, 38,
         false, std::nullopt},
        {"a plain letter nothing", Qt::Key_A, u"a"_s, none, 38, false, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrayCommand::fromKey(c.key, c.text, c.modifiers, c.scanCode, c.rtl), c.command) << c.what;
}
