#pragma once

#include "clipboard/ClipboardBannerGate.h"
#include "clipboard/ClipboardBannerKind.h"
#include "clipboard/ClipboardSuggestion.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QHash>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

class ClipboardHistory;
class Clock;
class NotchNotification;
class NotchNotificationCenter;
struct ClipboardItem;

// Suggestions drawn from what the user copies, and the gate of the suggestion banner: whether a banner
// shows now, waits (retried each second for up to 20 s) or is declined; every decision is logged with the
// item's log id and a reason, never with the copied text.
class ClipboardSuggestions {
public:
    static constexpr const char* kBannerKey = "clipboard:suggestion";
    static constexpr double kWaitSeconds = 20;
    static constexpr double kRetrySeconds = 1;

    // Where the banner gate looks; all must be set before a banner is offered.
    struct BannerServices {
        Scheduler* scheduler = nullptr;
        Clock* clock = nullptr;
        NotchNotificationCenter* center = nullptr;
        std::function<bool()> suggestInNotch = [] { return true; };
        std::function<bool()> tourOrWelcomeUp = [] { return false; };
        std::function<bool()> fullScreen = [] { return false; };
        std::function<bool()> screenShared = [] { return false; };
        std::function<bool(ClipboardAction)> allows = [](ClipboardAction) { return true; };
        std::function<bool()> calendarUsable = [] { return true; };
        // The banner's button and tap.
        std::function<void(size_t fingerprint, const ClipboardBannerKind& kind)> performAction;
        std::function<void(size_t fingerprint)> reveal;
    };

    ClipboardSuggestions() = default;
    ClipboardSuggestions(const ClipboardSuggestions&) = delete;
    ClipboardSuggestions& operator=(const ClipboardSuggestions&) = delete;

    static ClipboardSuggestions& shared();
    // Connects to the history once: every capture is read (ClipboardTextAnalysis, off the GUI thread) and
    // its suggestion stored; the log names what was found, never the text.
    void attach(ClipboardHistory& history);
    // Reads a captured item; done (optional) runs on the GUI thread once its suggestion is stored.
    void captured(const ClipboardItem& item, std::function<void()> done = {});
    bool isAttached() const { return m_history != nullptr; }
    void setBannerServices(BannerServices services);

    // Open clipboard pages (never below 0); while above 0 no suggestion banner is shown.
    int visiblePages() const { return m_visiblePages; }
    void pageAppeared() { ++m_visiblePages; }
    void pageDisappeared() { m_visiblePages = m_visiblePages > 1 ? m_visiblePages - 1 : 0; }

    // The fingerprint of the item a tapped banner asks the clipboard page to show.
    std::optional<size_t> focusRequest() const { return m_focusRequest(); }
    void setFocusRequest(std::optional<size_t> fingerprint) { m_focusRequest.set(fingerprint); }

    // The page previews item (a sample of the tour when isSample).
    void itemAppeared(const ClipboardItem& item, bool isSample);

    // The engine's reading of each item, by fingerprint.
    void setSuggestion(size_t fingerprint, ClipboardSuggestion suggestion);
    const ClipboardSuggestion* suggestion(size_t fingerprint) const;
    // Texts Lumrik put on the clipboard itself, and the newest capture.
    void addOwnResult(size_t fingerprint) { m_ownResultFingerprints.insert(fingerprint); }
    void setLatestCapture(std::optional<size_t> fingerprint) { m_latestCapture = fingerprint; }

    // The banner gate.
    std::optional<ClipboardBannerKind> bannerKind(const ClipboardItem& item, bool logReasons) const;
    ClipboardBannerConditions bannerConditions(const ClipboardItem& item) const;
    void offerBanner(const ClipboardItem& item, bool quiet, const QDateTime& now);
    void cancelPendingBanner();
    // The screen became shared or recorded: a waiting banner is dropped, one on screen taken down.
    void takeDownBanner();
    NotchNotification bannerNotification(const ClipboardBannerKind& kind, const ClipboardItem& item) const;

    const ClipboardBannerGate& bannerGate() const { return m_bannerGate; }
    const std::optional<ClipboardShownBanner>& shownBanner() const { return m_shownBanner; }
    std::optional<size_t> pendingBannerFingerprint() const { return m_pendingBannerFingerprint; }
    bool isBannerPending() const { return m_pendingBanner.isPending(); }

private:
    ClipboardBannerGate::Decision presentBanner(const ClipboardItem& item, const ClipboardBannerKind& kind,
                                                const QDateTime& now);
    void waitForBanner(const ClipboardItem& item, const QString& reason, const QDateTime& now);
    void retryBanner(const ClipboardItem& item, const QDateTime& deadline);
    bool suggestionBannerIsUp() const;

    ClipboardHistory* m_history = nullptr;
    int m_visiblePages = 0;
    ObservationRegistrar m_registrar;
    Observed<std::optional<size_t>> m_focusRequest{m_registrar};

    BannerServices m_services;
    QHash<size_t, ClipboardSuggestion> m_suggestions;
    QSet<size_t> m_ownResultFingerprints;
    std::optional<size_t> m_latestCapture;
    ClipboardBannerGate m_bannerGate;
    std::optional<ClipboardShownBanner> m_shownBanner;
    ScheduledTask m_pendingBanner;
    std::optional<size_t> m_pendingBannerFingerprint;
    // Held weakly by the banner's callbacks, so they do nothing once this object is gone.
    std::shared_ptr<ClipboardSuggestions*> m_self = std::make_shared<ClipboardSuggestions*>(this);
};

} // namespace lumrik
