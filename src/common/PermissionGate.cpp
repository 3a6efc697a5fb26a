/*
 * Derives what a gated switch shows and does from one snapshot of wish and permission; nothing
 * here changes the gate, so the owner applies a reaction itself.
 */
#include "common/PermissionGate.h"

namespace lumrik {

namespace {

bool missing(PermissionState state)
{
    return state == PermissionState::notAsked || state == PermissionState::denied;
}

} // namespace

bool PermissionGate::switchOn() const
{
    return wanted && (state == PermissionState::granted || state == PermissionState::unknown);
}

bool PermissionGate::showsWaitingSubtitle() const
{
    return wanted && missing(state);
}

PermissionGate::PromptForm PermissionGate::prompt(bool isAsking) const
{
    if (!wanted || !missing(state) || isAnswerPending || isAsking)
        return PromptForm::none;
    // Only notAsked can lead to the ask form; after a denial the settings form appears even if
    // desktopAsks is true.
    return state == PermissionState::notAsked && desktopAsks ? PromptForm::ask : PromptForm::settings;
}

PermissionGate::Reaction PermissionGate::react(PermissionState next, bool isAsking) const
{
    // A state of notAsked is no answer yet, so the asking goes on.
    if (!isAsking || next == PermissionState::notAsked)
        return {};
    return {true, next == PermissionState::denied && wanted};
}

} // namespace lumrik
