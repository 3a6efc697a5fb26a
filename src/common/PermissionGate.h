#pragma once

#include "common/PrivacyPermission.h"

namespace lumrik {

// What the owner of a gated switch knows, built afresh whenever it changes: the user's wish, the
// permission's state, whether the desktop can still ask (only the calendar folder here: its ask is the
// folder chooser) and whether an answer to an ask is still out.
struct PermissionGate {
    bool wanted = false;
    PermissionState state = PermissionState::unknown;
    bool desktopAsks = false;
    bool isAnswerPending = false;

    enum class PromptForm { none, ask, settings };

    // The switch shows on while wanted and allowed; an unreadable state counts as allowed.
    bool switchOn() const;
    // The waiting subtitle replaces the normal one while wanted but not allowed.
    bool showsWaitingSubtitle() const;
    // The pre-prompt under the switch, given whether the switch has just asked.
    PromptForm prompt(bool isAsking) const;

    // What the switch does when the state changes to next after an ask: whether it stops asking, and
    // whether it takes the wish back (a refusal of its own ask).
    struct Reaction {
        bool stopsAsking = false;
        bool dropsWish = false;
    };
    Reaction react(PermissionState next, bool isAsking) const;

    bool operator==(const PermissionGate&) const = default;
};

} // namespace lumrik
