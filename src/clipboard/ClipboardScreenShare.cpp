#include "clipboard/ClipboardScreenShare.h"

#include "platform/Log.h"
#include "settings/SettingsManager.h"

namespace lumrik {

bool ScreenCaptureHold::update(bool watcherPresent, const QDateTime& now)
{
    if (watcherPresent) {
        isCaptured = true;
        absentSince.reset();
        return true;
    }
    if (!isCaptured)
        return false;
    if (!absentSince)
        absentSince = now;
    if (static_cast<double>(absentSince->msecsTo(now)) / 1000.0 < kHoldSeconds)
        return true;
    isCaptured = false;
    absentSince.reset();
    return false;
}

ClipboardScreenShare::ClipboardScreenShare(std::optional<Query> watcherPresent, std::function<bool()> isOn)
    : m_watcherPresent(std::move(watcherPresent)), m_isOn(std::move(isOn))
{
    if (!m_watcherPresent)
        qCInfo(log::app)
            << "Screen capture flag unavailable: the clipboard is not hidden while the screen is shared";
}

ClipboardScreenShare& ClipboardScreenShare::shared()
{
    static auto* guard = new ClipboardScreenShare(
        std::nullopt, [] { return SettingsManager::shared().clipboardHideWhileSharing(); });
    return *guard;
}

void ClipboardScreenShare::poll(const QDateTime& now)
{
    if (!m_isOn() || !m_watcherPresent) {
        reset();
        return;
    }
    const bool wasHidden = hidesClipboard();
    const bool captured = m_hold.update((*m_watcherPresent)(), now);
    if (captured == m_isCaptured.peek())
        return;
    m_isCaptured.set(captured);
    qCInfo(log::app) << "Screen capture"
                     << (captured ? "started: clipboard hidden" : "stopped: clipboard shown");
    if (!wasHidden && hidesClipboard() && onHide)
        onHide();
}

void ClipboardScreenShare::reset()
{
    m_hold = {};
    if (m_isCaptured.peek())
        m_isCaptured.set(false);
}

} // namespace lumrik
