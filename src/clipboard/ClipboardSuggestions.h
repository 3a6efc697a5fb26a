#pragma once

#include "clipboard/ClipboardBannerGate.h"
#include "clipboard/ClipboardBannerKind.h"
#include "clipboard/ClipboardSuggestion.h"
#include "clipboard/ClipboardTextRecognizer.h"
#include "clipboard/ClipboardTranslator.h"
#include "clipboard/IntelligenceModel.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

class ClipboardHistory;
class Clock;
class NotchNotification;
class NotchNotificationCenter;
class NotchTourSamples;
struct ClipboardItem;

// Suggestions drawn from what the user copies, and the gate of the suggestion banner: whether a banner
// shows now, waits (retried each second for up to 20 s) or is declined; every decision is logged with the
// item's log id and a reason, never with the copied text.
//
// A capture is read once copying has settled (1.5 s after the last copy of a burst; only that one is read),
// off the GUI thread; then the translation pair is checked and the banner offered. Texts Lumrik puts on the
// clipboard itself (the last 8) never get a banner. Suggestions live as long as their item is in the history.
class ClipboardSuggestions {
public:
    static constexpr const char* kBannerKey = "clipboard:suggestion";
    static constexpr double kWaitSeconds = 20;
    static constexpr double kRetrySeconds = 1;
    static constexpr double kSettleSeconds = 1.5;
    // An item whose card shows without a reading is read after this pause.
    static constexpr double kFocusSeconds = 0.4;
    // A banner that waits for the model's reading of an event shows the date detector's draft after this.
    static constexpr double kProvisionalBannerSeconds = 2.5;
    static constexpr qsizetype kMaxOwnResults = 8;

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
        // The banner's button (when unset, the engine's own perform) and tap.
        std::function<void(size_t fingerprint, const ClipboardBannerKind& kind)> performAction;
        std::function<void(size_t fingerprint)> reveal;
        // The master switch of suggestions; while off, copies are not looked at.
        std::function<bool()> isEnabled = [] { return true; };
        // The language suggestions translate into (two-letter code).
        std::function<QString()> translationTarget = [] { return QStringLiteral("en"); };
        // Whether a pair from one language into another is installed. Called on a worker thread.
        std::function<bool(const QString& from, const QString& to)> canTranslate =
            [](const QString&, const QString&) { return false; };
        // The actions' outlets, on the GUI thread; done runs there too (with an empty text on failure).
        std::function<ClipboardActions::AddEventOutcome(const ClipboardEventDraft& draft)> addEvent;
        std::function<void(const QString& text, const QString& from, const QString& to,
                           std::function<void(ClipboardTranslator::Outcome)> done)>
            translate;
        std::function<void(const QByteArray& image,
                           std::function<void(ClipboardTextRecognizer::Outcome)> done)>
            recognize;
        // The model's reading of a dated copy: why it may not read now (none: it may), the reading (done
        // on the GUI thread, possibly at once), and dropping the readings not answered yet.
        std::function<std::optional<QString>()> modelBlockReason = [] {
            return std::optional<QString>(QStringLiteral("no model"));
        };
        std::function<void(const QString& text, std::optional<QDateTime> detectedStart, const QDateTime& now,
                           std::function<void(std::optional<IntelligenceInsight>)> done)>
            eventInsight;
        std::function<void()> cancelAnalysis = [] {};
    };

    // tourSamples: while the guided tour shows its samples, their readings are kept.
    explicit ClipboardSuggestions(const NotchTourSamples& tourSamples) : m_tourSamples(tourSamples) {}
    ClipboardSuggestions(const ClipboardSuggestions&) = delete;
    ClipboardSuggestions& operator=(const ClipboardSuggestions&) = delete;

    static ClipboardSuggestions& shared();
    // Connects to the history once: every capture settles, is read (ClipboardTextAnalysis, off the GUI
    // thread) and its suggestion stored; the log names what was found, never the text.
    void attach(ClipboardHistory& history);
    // A capture of the history: waits for copying to settle, then reads the item and offers its banner.
    void handleCapture(const ClipboardItem& item);
    // The history's items changed: suggestions of items no longer there are dropped (all are kept while the
    // guided tour shows its samples, whose cards are read though never in the history).
    void itemsChanged(const QList<ClipboardItem>& items);
    bool isSettling() const { return m_settleTask.isPending(); }
    // Reads an item now; done (optional) runs on the GUI thread once its suggestion is stored (after the
    // banner was offered, when offerBanner).
    // With ignoreLiveness, an item not in the history (a sample of the tour) is read too.
    void captured(const ClipboardItem& item, std::function<void()> done = {}, bool offerBanner = false,
                  bool ignoreLiveness = false);
    bool isAttached() const { return m_history != nullptr; }
    void setBannerServices(BannerServices services);

    // Open clipboard pages (never below 0); while above 0 no suggestion banner is shown.
    int visiblePages() const { return m_visiblePages; }
    void pageAppeared() { ++m_visiblePages; }
    void pageDisappeared() { m_visiblePages = m_visiblePages > 1 ? m_visiblePages - 1 : 0; }

    // The fingerprint of the item a tapped banner asks the clipboard page to show.
    std::optional<size_t> focusRequest() const { return m_focusRequest(); }
    void setFocusRequest(std::optional<size_t> fingerprint) { m_focusRequest.set(fingerprint); }

    // The language of the last copy that could be translated once its pair is installed (a two-letter
    // code); the settings page shows it and clears it once the pair is there.
    std::optional<QString> missingTranslationLanguage() const { return m_missingTranslationLanguage(); }
    void setMissingTranslationLanguage(std::optional<QString> language)
    {
        m_missingTranslationLanguage.set(std::move(language));
    }

    // The page shows item's card (a sample of the tour when isSample): an item without a reading (copied
    // while suggestions were off, or a sample) is read after a short pause, never with a banner; a newer
    // appearance replaces the waiting one.
    void itemAppeared(const ClipboardItem& item, bool isSample);
    bool isFocusPending() const { return m_focusTask.isPending(); }

    // The engine's reading of each item, by fingerprint.
    void setSuggestion(size_t fingerprint, ClipboardSuggestion suggestion);
    const ClipboardSuggestion* suggestion(size_t fingerprint) const;
    // Moves on at every change of the suggestions (observable: views follow it).
    quint64 revision() const { return m_revision(); }
    // The chips of an item, in a fixed order: Add to Calendar, Translate, Copy Text (images), Tidy.
    QList<ClipboardAction> actions(const ClipboardItem& item) const;
    // Runs an action of an item's suggestion (one at a time per item). Its outcome becomes the
    // suggestion's result, which the card shows in its result panel; pressing the chip of the result on
    // show closes it. Tidy copies at once, Copy Text copies what it read as well. With reveal, the page
    // is asked to open at the item once the outcome is there.
    void perform(const ClipboardItem& item, ClipboardAction action, bool reveal = false);
    // The result panel's buttons: copy the shown text again, add the proposed event, close the panel.
    void copyResult(size_t fingerprint);
    void confirmEvent(size_t fingerprint);
    // The event banner's Add: the banner asked the question, so its button adds the event it showed at
    // once and opens the page at the item, where the card says what became of it.
    void addBannerEvent(const ClipboardItem& item, const ClipboardEventDraft& draft);
    void closeResult(size_t fingerprint);
    // Asks for the clipboard page to open at the item.
    void requestReveal(size_t fingerprint);
    // Puts a text on the clipboard through the history, remembered as Lumrik's own (no banner for it).
    void copyOwnText(const QString& text);
    // What the card shows for a translator's outcome: the translation, or a message that says what to do
    // (install the pair's package) or what went wrong, never the translator's own output.
    static ClipboardActionResult translationResult(const ClipboardTranslator::Outcome& outcome,
                                                   const QString& from, const QString& to);
    // The action whose result a panel shows (none for a message).
    static std::optional<ClipboardAction> actionOf(const ClipboardActionResult& result);
    // Texts Lumrik put on the clipboard itself (the last 8), and the newest capture.
    void addOwnResult(size_t fingerprint);
    bool isOwnResult(size_t fingerprint) const { return m_ownResultFingerprints.contains(fingerprint); }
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
    bool isProvisionalBannerPending() const { return m_provisionalBanner.isPending(); }
    // The fingerprints whose event the model is reading now.
    bool isReading(size_t fingerprint) const { return m_reading.contains(fingerprint); }

private:
    // Adds draft to the calendar; what the card shows for the outcome (none when access was asked for:
    // the proposal stays for the person to try again).
    std::optional<ClipboardActionResult> addEvent(size_t fingerprint, const ClipboardEventDraft& draft);
    ClipboardBannerGate::Decision presentBanner(const ClipboardItem& item, const ClipboardBannerKind& kind,
                                                const QDateTime& now);
    void waitForBanner(const ClipboardItem& item, const QString& reason, const QDateTime& now);
    void retryBanner(const ClipboardItem& item, const QDateTime& deadline);
    bool suggestionBannerIsUp() const;
    void settle(const ClipboardItem& item);
    void stored(const ClipboardItem& item, bool offerBanner);
    // Asks the model to read an unrefined event draft and merges its reading; a banner offered meanwhile
    // shows the date detector's draft after kProvisionalBannerSeconds and is updated once the model answers.
    void refineEvent(const ClipboardItem& item, const ClipboardEventDraft& draft, bool offerBanner);
    void eventRead(const ClipboardItem& item, const ClipboardEventDraft& draft,
                   const std::optional<IntelligenceInsight>& insight, const QDateTime& asked,
                   bool offerBanner);
    void storeReading(size_t fingerprint, ClipboardSuggestion suggestion);
    // Changes an item's suggestion in place, when it still exists.
    bool update(size_t fingerprint, const std::function<void(ClipboardSuggestion&)>& change);
    void runAction(const ClipboardItem& item, ClipboardAction action, bool reveal,
                   const std::function<void(std::function<void(ClipboardActionResult)>)>& work);

    const NotchTourSamples& m_tourSamples;
    ClipboardHistory* m_history = nullptr;
    ScheduledTask m_settleTask;
    std::optional<size_t> m_settlingFingerprint;
    ScheduledTask m_focusTask;
    std::optional<QSet<size_t>> m_liveFingerprints; // none until the history reports its items
    int m_visiblePages = 0;
    ObservationRegistrar m_registrar;
    Observed<std::optional<size_t>> m_focusRequest{m_registrar};
    Observed<quint64> m_revision{m_registrar, 0};
    Observed<std::optional<QString>> m_missingTranslationLanguage{m_registrar};

    BannerServices m_services;
    QHash<size_t, ClipboardSuggestion> m_suggestions;
    QList<size_t> m_ownResultFingerprints; // oldest first
    std::optional<size_t> m_latestCapture;
    ClipboardBannerGate m_bannerGate;
    std::optional<ClipboardShownBanner> m_shownBanner;
    ScheduledTask m_pendingBanner;
    std::optional<size_t> m_pendingBannerFingerprint;
    ScheduledTask m_provisionalBanner;
    std::optional<size_t> m_provisionalFingerprint;
    QSet<size_t> m_reading;
    // Held weakly by the banner's callbacks, so they do nothing once this object is gone.
    std::shared_ptr<ClipboardSuggestions*> m_self = std::make_shared<ClipboardSuggestions*>(this);
};

} // namespace lumrik
