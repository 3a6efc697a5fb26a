/*
 * Decides which optional permissions the privacy page lists, asks for them and, at the end of the
 * tour, switches off the features left without theirs. The first refresh builds the rows, request
 * records an ask and then makes it, and notAllowedRows judges rows, states and requests together.
 * Permission states are not kept here: readState asks its callback each time, while the rows, the
 * requests and a revision counter are observed. callbacksOver wires the callbacks to the status
 * table, the user defaults and the download hooks; it holds the first two by reference, so both
 * must outlive the callbacks.
 */
#include "onboarding/OnboardingPermissions.h"

#include "onboarding/PrivacyStatusModel.h"
#include "platform/Log.h"
#include "platform/UserDefaults.h"

namespace lumrik {

namespace OnboardingPermissionNames {
QString rawValue(OnboardingPermission permission)
{
    switch (permission) {
    case OnboardingPermission::bluetooth:
        return QStringLiteral("bluetooth");
    case OnboardingPermission::downloads:
        return QStringLiteral("downloads");
    }
    return {};
}
} // namespace OnboardingPermissionNames

namespace {

PrePromptContext prePromptContext(OnboardingPermission permission)
{
    // Every value but bluetooth lands on the download banners, so a further permission needs its
    // own branch here or it would share their "Not now" key.
    return permission == OnboardingPermission::bluetooth ? PrePromptContext::bluetoothBanners
                                                         : PrePromptContext::downloadBanners;
}

bool isOpen(PermissionState state)
{
    // Unknown counts as undecided, just like notAsked: the row can still be asked for, and without
    // an ask its feature is switched off at the end.
    return state == PermissionState::notAsked || state == PermissionState::unknown;
}

} // namespace

OnboardingPermissions::DownloadHooks& OnboardingPermissions::downloadHooks()
{
    // Built on first use and shared by the whole program. The callbacks look the hooks up on each
    // call, so hooks registered after callbacksOver ran still take effect.
    static DownloadHooks hooks;
    return hooks;
}

OnboardingPermissions::OnboardingPermissions(Callbacks callbacks) : m_callbacks(std::move(callbacks))
{}

OnboardingPermissions::Callbacks OnboardingPermissions::callbacksOver(PrivacyStatusModel& status,
                                                                      UserDefaults& defaults,
                                                                      BluetoothBanners bluetooth)
{
    Callbacks callbacks;
    callbacks.context = [areOn = bluetooth.areOn] {
        OnboardingPermissionContext context;
        context.bluetoothBannersOn = areOn && areOn();
        // Nothing needs declaring before Bluetooth may be watched here; a missing service reads as unknown.
        context.bluetoothAvailable = true;
        const auto& downloads = downloadHooks();
        context.downloadBannersOn = downloads.isEnabled && downloads.isEnabled();
        return context;
    };
    callbacks.readState = [&status](OnboardingPermission permission) {
        if (permission == OnboardingPermission::bluetooth)
            return status.state(PrivacyPermission::bluetooth);
        const auto& downloads = downloadHooks();
        return downloads.state ? downloads.state() : PermissionState::unknown;
    };
    callbacks.isAnswerPending = [&status](OnboardingPermission permission) {
        // Agreeing that the downloads folder is read is the answer itself; Bluetooth is read again.
        return permission == OnboardingPermission::bluetooth &&
               status.isProbing(PrivacyPermission::bluetooth);
    };
    callbacks.refreshStates = [&status] {
        // A refused or missing downloads folder is tried again before its state is read.
        if (const auto& retry = downloadHooks().retry)
            retry();
        status.refresh();
    };
    callbacks.ask = [&status, apply = bluetooth.apply](OnboardingPermission permission) {
        if (permission == OnboardingPermission::bluetooth) {
            if (apply)
                apply();
            // Starts a Bluetooth probe unless one is still running; until it is answered,
            // isAnswerPending holds back further questions.
            status.refresh();
        } else if (const auto& grant = downloadHooks().grantConsent) {
            grant();
        }
    };
    callbacks.turnOff = [bluetooth](OnboardingPermission permission) {
        if (permission == OnboardingPermission::bluetooth) {
            // The switch goes off before apply runs, so that apply works from the new setting.
            if (bluetooth.switchOff)
                bluetooth.switchOff();
            if (bluetooth.apply)
                bluetooth.apply();
        } else if (const auto& off = downloadHooks().switchOff) {
            off();
        }
    };
    callbacks.saidNotNow = [&defaults](OnboardingPermission permission) {
        return defaults.boolValue(PrePromptContexts::notNowKey(prePromptContext(permission))).value_or(false);
    };
    callbacks.rememberNotNow = [&defaults](OnboardingPermission permission) {
        defaults.set(PrePromptContexts::notNowKey(prePromptContext(permission)), true);
    };
    return callbacks;
}

PermissionState OnboardingPermissions::readState(OnboardingPermission permission) const
{
    return m_callbacks.readState ? m_callbacks.readState(permission) : PermissionState::unknown;
}

bool OnboardingPermissions::isAnswerPending(OnboardingPermission permission) const
{
    return m_callbacks.isAnswerPending && m_callbacks.isAnswerPending(permission);
}

// The remembered answer lives behind a callback and cannot be observed itself. Reading the
// revision ties the observer to sayNotNow, which raises it after each stored answer.
bool OnboardingPermissions::saidNotNow(OnboardingPermission permission) const
{
    (void)m_notNowRevision.get();
    return m_callbacks.saidNotNow && m_callbacks.saidNotNow(permission);
}

QList<OnboardingPermission> OnboardingPermissions::makeRows(const OnboardingPermissionContext& context)
{
    QList<OnboardingPermission> rows;
    if (context.bluetoothBannersOn && context.bluetoothAvailable)
        rows.push_back(OnboardingPermission::bluetooth);
    if (context.downloadBannersOn)
        rows.push_back(OnboardingPermission::downloads);
    return rows;
}

void OnboardingPermissions::refresh()
{
    if (m_callbacks.refreshStates)
        m_callbacks.refreshStates();
    if (m_isPrepared)
        return;
    // Set before the rows, so whoever reacts to the new rows already finds isPrepared true.
    m_isPrepared = true;
    m_rows.set(makeRows(m_callbacks.context ? m_callbacks.context() : OnboardingPermissionContext{}));
}

bool OnboardingPermissions::hasPendingPrompt() const
{
    for (OnboardingPermission permission : m_rows.get()) {
        // A row holds back further questions only while it was asked in this tour, is still
        // undecided and has its answer out. With the callbacks of callbacksOver a downloads ask
        // never does, since only Bluetooth can be pending there.
        if (m_requested.get().count(permission) && isOpen(readState(permission)) &&
            isAnswerPending(permission))
            return true;
    }
    return false;
}

void OnboardingPermissions::request(OnboardingPermission permission)
{
    if (!m_rows.peek().contains(permission) || hasPendingPrompt())
        return;
    if (!isOpen(readState(permission)) || m_requested.peek().count(permission))
        return;
    // The request is recorded before the ask, so an answer or a second tap that comes in during
    // the ask already finds it and cannot ask again.
    auto next = m_requested.peek();
    next.insert(permission);
    m_requested.set(std::move(next));
    if (m_callbacks.ask)
        m_callbacks.ask(permission);
}

void OnboardingPermissions::sayNotNow(OnboardingPermission permission)
{
    // Once the permission was asked for, that ask decides the row, and a later "Not now" is
    // neither stored nor counted.
    if (!m_rows.peek().contains(permission) || m_requested.peek().count(permission))
        return;
    if (m_callbacks.rememberNotNow)
        m_callbacks.rememberNotNow(permission);
    m_notNowRevision.set(m_notNowRevision.peek() + 1);
}

QList<OnboardingPermission>
OnboardingPermissions::notAllowedRows(const QList<OnboardingPermission>& rows,
                                      const std::function<PermissionState(OnboardingPermission)>& readState,
                                      const std::set<OnboardingPermission>& requested)
{
    QList<OnboardingPermission> result;
    for (OnboardingPermission permission : rows) {
        const PermissionState state = readState(permission);
        // A refusal always counts; an undecided state counts only without an ask. With Bluetooth
        // asked but still unknown and downloads notAsked and never requested, only downloads is
        // returned, so a late Bluetooth answer finds its feature still on.
        if (state == PermissionState::denied || (isOpen(state) && !requested.count(permission)))
            result.push_back(permission);
    }
    return result;
}

QList<OnboardingPermission> OnboardingPermissions::notAllowed() const
{
    return notAllowedRows(
        m_rows.get(), [this](OnboardingPermission permission) { return readState(permission); },
        m_requested.get());
}

void OnboardingPermissions::turnOffNotAllowed()
{
    // The list is complete before the first switch-off, so a state that changes through one
    // turnOff cannot alter which other rows are switched off.
    const auto rows = notAllowedRows(
        m_rows.peek(), [this](OnboardingPermission permission) { return readState(permission); },
        m_requested.peek());
    for (OnboardingPermission permission : rows) {
        qCDebug(log::app).noquote() << QStringLiteral("Onboarding: %1 not allowed, turned off")
                                           .arg(OnboardingPermissionNames::rawValue(permission));
        if (m_callbacks.turnOff)
            m_callbacks.turnOff(permission);
    }
}

} // namespace lumrik
